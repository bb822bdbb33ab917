#pragma once
// Keeps every window of the program within what the screens can show. A window larger than all
// the screens together shows nothing more of itself, yet every paint fills a buffer of its whole
// size: at 32767 x 32767 pixels (the largest an X11 window can be made) that is 4 GB. The bound
// is each window's maximum size, which a window manager honours; a window system that resizes a
// window past it anyway (a bare X server) has the window put back at once. The bound follows the
// screens as they are plugged in, removed, moved or resized, and covers every window as it is
// shown: the main window, the enlarged picture view, the colour dialog and the message boxes.

#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

namespace veriton {

class ScreenBound : public QObject {
public:
    // Bounds every window of the application from now on, for as long as `owner` lives.
    explicit ScreenBound(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The union of the geometries of all screens: what they can show together.
    static QRect screensGeometry();
    void watch(QScreen *screen);
    void applyToAll();
    void apply(QWidget *window);
};

} // namespace veriton
