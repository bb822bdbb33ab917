#pragma once
// Driving the real widgets in the GUI tests.
// The real main window over a run that the test has prepared (GuiWindow).
// Waiting for a modal box or a pop-up menu: a handler that opens one waits in its event loop;
// the test acts on it from a polling timer as soon as it is there, and gives up after a while,
// so that a box that never comes fails the test instead of hanging it.
// Typing any text, Cyrillic included, as key events (QTest::keyClicks takes Latin-1 only).

#include "app/main_view.h"
#include "app/qt_services.h"
#include "support/run_under_test.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace veriton::test {

// The real main window of a run that the test has prepared (started and, where it wants,
// registered, on the fakes of the platform). It stands for the window: window->textOtg(7),
// window.get(). Declared after the run, so that the window goes before the run's logic does.
class GuiWindow {
public:
    enum Boxes {
        FakeBoxes, // the platform's scripted boxes go on answering
        RealBoxes, // the logic shows Qt's message boxes, pop-up menu and colour dialog from now on
    };

    // Makes the window over the logic, at the given size (an invalid one keeps the designed
    // size), shows it and makes it the active window.
    void open(RunUnderTest &logic, Boxes boxes, QSize size = {})
    {
        if (boxes == RealBoxes) {
            logic.services().dialogs = &dialogs;
            logic.services().colourDialog = &dialogs;
        }
        view_ = std::make_unique<MainView>(logic);
        if (boxes == RealBoxes)
            view_->attachDialogs(dialogs);
        if (size.isValid())
            view_->resize(size);
        view_->show();
        view_->activateWindow();
    }

    MainView *operator->() const { return view_.get(); }
    MainView *get() const { return view_.get(); }

    QtDialogs dialogs;

private:
    std::unique_ptr<MainView> view_;
};

inline QMessageBox *openMessageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

inline QMenu *openPopupMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Calls act(widget) once find() returns a widget; polls every few milliseconds.
template <typename Widget>
void whenShown(std::function<Widget *()> find, std::function<void(Widget *)> act, int timeoutMs = 5000)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, find, act, deadline] {
        if (Widget *widget = find()) {
            timer->stop();
            timer->deleteLater();
            act(widget);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Acts on the next message box that opens.
inline void whenMessageBox(std::function<void(QMessageBox *)> act)
{
    whenShown<QMessageBox>(openMessageBox, std::move(act));
}

// Acts on the next pop-up menu that opens.
inline void whenPopupMenu(std::function<void(QMenu *)> act)
{
    whenShown<QMenu>(openPopupMenu, std::move(act));
}

// Types text into a widget, one key press and release per character, as a keyboard does.
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes text through the clipboard into a widget with Ctrl+V (after a click into it).
inline void pasteInto(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        QTest::mouseClick(area->viewport(), Qt::LeftButton);
    else
        QTest::mouseClick(widget, Qt::LeftButton);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

} // namespace veriton::test
