#include "app/screen_bound.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace veriton {

ScreenBound::ScreenBound(QWidget *window) : QObject(window), window_(window)
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        apply();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { apply(); });
    window_->installEventFilter(this);
    apply();
}

QRect ScreenBound::screensGeometry()
{
    QRect all;
    for (const QScreen *screen : QGuiApplication::screens())
        all |= screen->geometry();
    return all;
}

void ScreenBound::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { apply(); });
}

void ScreenBound::apply()
{
    // Without a screen (all of them unplugged for a moment) the last bound stays.
    const QRect screens = screensGeometry();
    if (!screens.isEmpty())
        window_->setMaximumSize(screens.size());
}

bool ScreenBound::eventFilter(QObject *watched, QEvent *event)
{
    // Before the window lays out and paints at a size past the bound, it is put back within.
    if (watched == window_ && event->type() == QEvent::Resize) {
        const QSize bounded = window_->size().boundedTo(window_->maximumSize());
        if (bounded != window_->size())
            window_->resize(bounded);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veriton
