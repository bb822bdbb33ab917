#pragma once
// Widgets of the pictures: a picture box with the standard sunken border that paints what the
// model holds for it (background colour, background picture, copied rectangles), and the
// enlarged view's window with its viewer.

#include "display/enlarged_view.h"
#include "display/picture_store.h"
#include "model/form_model.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace veriton {

// A picture box: the standard sunken border around an inner surface that paints what the
// model holds for the box. Child controls of the box (its scroll bars) belong on surface(),
// whose coordinates start at the top-left corner of the inner area, as the model's do.
class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    PictureBoxWidget(PictureStore &store, QWidget *parent);

    // What to paint: the box's background colour and picture, and the copies over it (none
    // for a box without a drawing surface).
    void showModel(int backColor, const QString &picture, const std::vector<PictureCopy> *copies,
                   double pixelsPerTwip);
    QWidget *surface() const;
    int borderPixels() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class Surface;
    void placeSurface();

    Surface *surface_;
    double scale_ = 1.0 / 15;
    bool pressed_ = false;
};

// The window Test_GraO: a fixed tool window, modeless, without an owner, that only the learner
// closes. It shows the model's EnlargedView; `onUnload` runs when the learner closes it.
class EnlargedViewWindow : public QWidget {
    Q_OBJECT
public:
    EnlargedViewWindow(PictureStore &store, std::function<void()> onUnload);

    // Shows the model: the caption, colours, the viewer's size and picture, the window's outer
    // size; shown (centred the first time, brought to the front) each time the program shows it.
    void showModel(const EnlargedView &model, double pixelsPerTwip,
                   const std::function<int(double)> &pixels);
    PictureBoxWidget *viewer() const { return viewer_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PictureBoxWidget *viewer_;
    std::function<void()> onUnload_;
    int shownCount_ = 0;
};

} // namespace veriton
