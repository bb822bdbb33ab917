#include "app/screen_bound.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace veriton {

namespace {

// What the bound keeps on each window: its own maximum size, and the maximum size that the
// bound last gave it. A maximum other than the one last given was set by the program since.
constexpr char OwnMaximum[] = "veriton_ownMaximumSize";
constexpr char GivenMaximum[] = "veriton_boundMaximumSize";

// The name of the bound that lives on the application.
const QString ApplicationBound = QStringLiteral("veriton_screenBound");

// What the screens show together.
QRect unionOf(const QList<QRect> &screens)
{
    QRect all;
    for (const QRect &screen : screens)
        all |= screen;
    return all;
}

// The largest size that a window may have on these screens: its own maximum within the union of
// the screens, yet not below its minimum (a fixed-size window keeps its size); its own maximum
// where the screens show nothing.
QSize boundedMaximum(QSize minimum, QSize ownMaximum, const QList<QRect> &screens)
{
    const QRect all = unionOf(screens);
    if (all.isEmpty())
        return ownMaximum;
    return ownMaximum.boundedTo(all.size()).expandedTo(minimum);
}

} // namespace

QList<QRect> qtScreenGeometries()
{
    QList<QRect> geometries;
    for (const QScreen *screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

ScreenBound::ScreenBound(QObject *owner, ScreenGeometries screens)
    : QObject(owner), screens_(std::move(screens))
{
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        applyLater();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenBound::applyLater);
    qApp->installEventFilter(this);
    applyToAll();
}

void ScreenBound::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenBound::applyLater);
}

void ScreenBound::applyLater()
{
    // Once Qt has moved the windows of a screen that went away to the screens that are left.
    QMetaObject::invokeMethod(this, &ScreenBound::applyToAll, Qt::QueuedConnection);
}

void ScreenBound::applyToAll()
{
    const bool screensShow = !unionOf(screens_()).isEmpty();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        apply(window);
        // A window shown while the screens showed nothing may have been sized from them to no
        // area; Qt keeps such a window off the screen and does not size it again when a screen
        // comes. It lays itself out again (a message box sizes itself by its screen), or else
        // takes the size that Qt gives a window of its content on its screen.
        if (screensShow && window->isVisible() && (window->width() == 0 || window->height() == 0)) {
            QEvent layout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(window, &layout);
            if (window->width() == 0 || window->height() == 0)
                window->adjustSize();
        }
    }
}

void ScreenBound::apply(QWidget *window)
{
    // The window's own maximum: the one it had when the bound first saw it, unless the program
    // has set another since the bound last gave it one.
    const QVariant given = window->property(GivenMaximum);
    const QSize own = given.isValid() && given.toSize() == window->maximumSize()
        ? window->property(OwnMaximum).toSize()
        : window->maximumSize();
    const QSize bound = boundedMaximum(window->minimumSize(), own, screens_());
    window->setProperty(OwnMaximum, own);
    window->setProperty(GivenMaximum, bound);
    if (bound != window->maximumSize())
        window->setMaximumSize(bound);
    // Before the window lays out and paints at a size past the bound, it is put back within.
    const QSize bounded = window->size().boundedTo(bound);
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

void boundWindowsToScreens()
{
    if (qApp->findChild<ScreenBound *>(ApplicationBound, Qt::FindDirectChildrenOnly))
        return;
    auto *bound = new ScreenBound(qApp);
    bound->setObjectName(ApplicationBound);
    // The bound goes first when the application ends, before the application takes its
    // windows and screens down (which would have the bound apply itself to them once more).
    qAddPostRoutine([] {
        delete qApp->findChild<ScreenBound *>(ApplicationBound, Qt::FindDirectChildrenOnly);
    });
}

} // namespace veriton
