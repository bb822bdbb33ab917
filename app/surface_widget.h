#pragma once
// The main window's own surface: the widget under all its controls. It shows the window's
// colour and, for the moment of a penalty burst, the burst's points; the controls lie above
// them.

#include "platform/window_surface.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace veriton {

class SurfaceWidget : public QWidget, public WindowSurface {
public:
    // `showModel` shows the window's model on its widgets.
    SurfaceWidget(QWidget *parent, std::function<void()> showModel);

    void drawPoints(int penWidth, const std::vector<SurfacePoint> &points) override;
    void clear() override;
    void showNow() override;

    // How long drawn points stay on screen at least: one frame of a 60 Hz screen and a little
    // more, so that the learner sees them even when clear() follows at once.
    static constexpr int ShownMilliseconds = 20;

    // How many times points have been drawn (for the tests).
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> showModel_;
    QImage points_;
    int drawings_ = 0;
};

} // namespace veriton
