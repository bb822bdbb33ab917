#include "app/screen_bound.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace veriton {

ScreenBound::ScreenBound(QObject *owner) : QObject(owner)
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        applyToAll();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { applyToAll(); });
    qApp->installEventFilter(this);
    applyToAll();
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
    connect(screen, &QScreen::geometryChanged, this, [this] { applyToAll(); });
}

void ScreenBound::applyToAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        apply(window);
}

void ScreenBound::apply(QWidget *window)
{
    // Without a screen (all of them unplugged for a moment) the last bound stays. A window's own
    // smaller maximum (a fixed size) is kept.
    const QRect screens = screensGeometry();
    if (screens.isEmpty())
        return;
    const QSize bound = window->maximumSize().boundedTo(screens.size());
    if (bound != window->maximumSize())
        window->setMaximumSize(bound);
    // Before the window lays out and paints at a size past the bound, it is put back within.
    const QSize bounded = window->size().boundedTo(window->maximumSize());
    if (bounded != window->size())
        window->resize(bounded);
}

bool ScreenBound::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Show) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            apply(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veriton
