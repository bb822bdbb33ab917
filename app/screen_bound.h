#pragma once
// Keeps every window of the program within what the screens can show. A window larger than all
// the screens together shows nothing more of itself, yet every paint fills a buffer of its whole
// size: at 32767 x 32767 pixels (the largest an X11 window can be made) that is 4 GB. The bound
// is each window's maximum size, which a window manager honours; a window system that resizes a
// window past it anyway (a bare X server) has the window put back at once. The bound covers every
// window as it is shown (the start-up's message boxes, the main window, the enlarged picture
// view, the colour dialog, the boxes of the run) and follows the screens as they are plugged in,
// removed, moved or resized. It is worked out each time from the window's own maximum (the one
// the window had before the bound, or one that the program has given it since), so a window
// grows back when the screens do; a fixed-size window keeps its size. Screens of no size (none
// at all, or the placeholder that a window system reports while every output is off) bound
// nothing. When the screens change, a shown window that no longer lies wholly within them is
// brought back onto the screen that showed most of it, moved as little as it can be and made
// smaller only where it is larger than that screen: a window manager need not move it, and a
// box's buttons would stay out of reach. A window that lies within the screens keeps its place.

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>

class QScreen;
class QWidget;

namespace veriton {

// The geometries of the screens as they are now.
using ScreenGeometries = std::function<QList<QRect>()>;

// The geometries of Qt's screens.
QList<QRect> qtScreenGeometries();

class ScreenBound : public QObject {
    Q_OBJECT
public:
    // Bounds every window of the application from now on, for as long as `owner` lives, by the
    // screens that `screens` reports. The bound is applied again whenever Qt's screens change.
    explicit ScreenBound(QObject *owner, ScreenGeometries screens = qtScreenGeometries);

    // Bounds every window by the screens as they are now, and brings every shown window within
    // them; called when they have changed.
    void applyToAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QScreen *screen);
    void applyLater();
    // Bounds the window by the screens.
    void apply(QWidget *window, const QList<QRect> &screens);
    // Brings a shown window that lies beyond the screens back within them.
    void bringWithin(QWidget *window, const QList<QRect> &screens);

    ScreenGeometries screens_;
};

// Bounds every window of the program by Qt's screens for the rest of the application's life.
// The first call installs the bound on the application; later calls find it there.
void boundWindowsToScreens();

} // namespace veriton
