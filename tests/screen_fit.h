#pragma once
// The checks of the GUI tests that a window stays within what the screens can show, and the
// window system's resize that tries it: a window manager or a tool such as xdotool may give a
// window any size up to the largest an X11 window can have, past the window's maximum size.

#include "gui_driving.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace veriton::test {

// The largest size an X11 window can be given.
constexpr int LargestX11Window = 32767;

// What the screens can show together.
inline QRect screensUnion()
{
    QRect all;
    for (const QScreen *screen : QGuiApplication::screens())
        all |= screen->geometry();
    return all;
}

// The size fits within what the screens can show together.
inline bool fitsScreens(QSize size)
{
    const QRect all = screensUnion();
    return size.width() <= all.width() && size.height() <= all.height();
}

inline QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The window system makes the window as large as an X11 window can be. True once the window,
// and its window as the window system has it, are back within the screens.
inline bool comesBackWithinScreensFromHuge(QWidget *window)
{
    window->windowHandle()->resize(QSize(LargestX11Window, LargestX11Window));
    return QTest::qWaitFor([window] {
        return fitsScreens(window->windowHandle()->size()) && fitsScreens(window->size());
    });
}

// The message boxes that answerBoxesMadeHuge() answered: their texts, and the sizes of those that
// did not come back within the screens.
struct HugeBoxes {
    QStringList texts;
    QStringList outside;
};

// Answers the next `count` message boxes with OK as the learner does, each once the window
// system has made it as large as an X11 window can be and it has had the time to come back.
inline void answerBoxesMadeHuge(int count, std::shared_ptr<HugeBoxes> boxes)
{
    whenMessageBox([count, boxes](QMessageBox *box) {
        boxes->texts.append(box->text());
        if (!comesBackWithinScreensFromHuge(box))
            boxes->outside.append(sizeText(box->windowHandle()->size()));
        if (count > 1)
            answerBoxesMadeHuge(count - 1, boxes);
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace veriton::test
