#include "app/screen_bound.h"

#include <QApplication>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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

// The screen that shows most of the rectangle; the first screen (the primary one) when none
// shows any of it.
QRect screenShowingMost(const QRect &rect, const QList<QRect> &screens)
{
    QRect best = screens.value(0);
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect shown = screen & rect;
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The position that puts a span of `length` from `start` within the screen's span from `low`
// to `high` (inclusive), moving it as little as it can; a span longer than the screen's
// starts where the screen does.
int placedWithin(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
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
    const QList<QRect> now = screens_();
    for (QWidget *window : QApplication::topLevelWidgets())
        apply(window, now);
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
    const QList<QRect> now = screens_();
    const bool screensShow = !unionOf(now).isEmpty();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        apply(window, now);
        if (!screensShow || !window->isVisible())
            continue;
        // A window shown while the screens showed nothing may have been sized from them to no
        // area; Qt keeps such a window off the screen and does not size it again when a screen
        // comes. It lays itself out again (a message box sizes itself by its screen), or else
        // takes the size that Qt gives a window of its content on its screen.
        if (window->width() == 0 || window->height() == 0) {
            QEvent layout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(window, &layout);
            if (window->width() == 0 || window->height() == 0)
                window->adjustSize();
        }
        bringWithin(window, now);
    }
}

void ScreenBound::apply(QWidget *window, const QList<QRect> &screens)
{
    // The window's own maximum: the one it had when the bound first saw it, unless the program
    // has set another since the bound last gave it one.
    const QVariant given = window->property(GivenMaximum);
    const QSize own = given.isValid() && given.toSize() == window->maximumSize()
        ? window->property(OwnMaximum).toSize()
        : window->maximumSize();
    const QSize bound = boundedMaximum(window->minimumSize(), own, screens);
    window->setProperty(OwnMaximum, own);
    window->setProperty(GivenMaximum, bound);
    if (bound != window->maximumSize())
        window->setMaximumSize(bound);
    // Before the window lays out and paints at a size past the bound, it is put back within.
    const QSize bounded = window->size().boundedTo(bound);
    if (bounded != window->size())
        window->resize(bounded);
}

void ScreenBound::bringWithin(QWidget *window, const QList<QRect> &screens)
{
    QRegion shown;
    for (const QRect &screen : screens)
        shown += screen;
    // Its frame, as the window system places it: the title bar and the borders of a window
    // manager included.
    const QRect frame = window->frameGeometry();
    if (frame.isEmpty() || QRegion(frame).subtracted(shown).isEmpty())
        return;
    const QRect screen = screenShowingMost(frame, screens);
    const QSize borders = frame.size() - window->size();
    const QSize size = window->size().boundedTo(screen.size() - borders).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QSize framed = size + borders;
    // A window's position is that of its frame.
    window->move(placedWithin(frame.left(), framed.width(), screen.left(), screen.right()),
                 placedWithin(frame.top(), framed.height(), screen.top(), screen.bottom()));
}

bool ScreenBound::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Show) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            apply(widget, screens_());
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
