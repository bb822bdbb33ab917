/*
 * Paints picture boxes and runs the enlarged view's window. A PictureBoxWidget draws a sunken
 * border whose width follows the twip scale and places an inner Surface inside it; showModel
 * passes the model's colour, picture and copies on to that Surface, which paints them through
 * PanelPainter. The box turns a left press followed by a left release over it into clicked.
 * EnlargedViewWindow lays out its viewer from the model on every call, but sizes, centres and
 * raises itself only when the model's show count has moved on.
 */
#include "app/picture_widgets.h"

#include "app/control_binding.h"
#include "display/panel_painter.h"
#include "display/picture_sizes.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace veriton {

// The inner area of a picture box: it paints the model's picture and copies.
class PictureBoxWidget::Surface : public QWidget {
public:
    Surface(PictureStore &store, QWidget *parent) : QWidget(parent), store_(store)
    {
        // paintEvent hands the background colour to drawAll along with everything else, so Qt is
        // told it need not erase the surface first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("inner"));
    }

    void showModel(int backColor, const QString &picture, const std::vector<PictureCopy> *copies,
                   double pixelsPerTwip)
    {
        // Copies are compared by pointer, not by content, so the check alone misses tiles added in
        // place.
        const bool changed = backColor != backColor_ || picture != picture_ || copies != copies_
            || pixelsPerTwip != scale_;
        backColor_ = backColor;
        picture_ = picture;
        copies_ = copies;
        scale_ = pixelsPerTwip;
        // The copies change in place (a scrolled view replaces the last one, a reveal adds
        // tiles): a surface with copies repaints each time.
        if (changed || copies)
            update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // DefaultColor falls back to the palette's window colour instead of a model colour.
        const QColor back = backColor_ == DefaultColor ? palette().color(QPalette::Window) : toColor(backColor_);
        // An empty list lets a box without copies go through the same drawAll call.
        static const std::vector<PictureCopy> none;
        PanelPainter(painter, store_, rect(), scale_).drawAll(back, picture_, copies_ ? *copies_ : none);
    }

private:
    PictureStore &store_;
    int backColor_ = DefaultColor;
    QString picture_;
    const std::vector<PictureCopy> *copies_ = nullptr;
    // Pixels per twip: 15 twips make one pixel until showModel sets the real scale.
    double scale_ = 1.0 / 15;
};

PictureBoxWidget::PictureBoxWidget(PictureStore &store, QWidget *parent)
    : QWidget(parent), surface_(new Surface(store, this))
{
    placeSurface();
}

void PictureBoxWidget::showModel(int backColor, const QString &picture,
                                 const std::vector<PictureCopy> *copies, double pixelsPerTwip)
{
    // A new scale changes the border width, so the surface is placed anew and the border repainted
    // before the surface takes the model.
    if (pixelsPerTwip != scale_) {
        scale_ = pixelsPerTwip;
        placeSurface();
        update();
    }
    surface_->showModel(backColor, picture, copies, pixelsPerTwip);
}

QWidget *PictureBoxWidget::surface() const
{
    return surface_;
}

int PictureBoxWidget::borderPixels() const
{
    // The border is rounded to whole pixels; at 0 the surface fills the box and paintEvent draws
    // no border.
    return int(std::lround(SunkenBorderTwips * scale_));
}

void PictureBoxWidget::placeSurface()
{
    const int b = borderPixels();
    // Insets the surface by the border on every side, so its origin is the inner area's top-left
    // corner.
    surface_->setGeometry(rect().adjusted(b, b, -b, -b));
}

void PictureBoxWidget::resizeEvent(QResizeEvent *)
{
    placeSurface();
}

void PictureBoxWidget::paintEvent(QPaintEvent *)
{
    // The standard sunken border: dark outer and black inner lines at the top and left.
    QPainter painter(this);
    const int b = borderPixels();
    // A border of exactly 2 pixels gets the two-line panel; any other positive width gets a shaded
    // panel that wide.
    if (b == 2)
        qDrawWinPanel(&painter, rect(), palette(), true);
    else if (b > 0)
        qDrawShadePanel(&painter, rect(), palette(), true, b);
}

void PictureBoxWidget::mousePressEvent(QMouseEvent *event)
{
    // Remembered so that only a release after a left press counts as a click.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A click: pressed and released with the left button over the box.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    // Emitted last, after pressed_ is cleared and the base handler has run.
    if (click)
        emit clicked();
}

EnlargedViewWindow::EnlargedViewWindow(PictureStore &store, std::function<void()> onUnload)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      viewer_(new PictureBoxWidget(store, this)), onUnload_(std::move(onUnload))
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("Test_GraO"));
    viewer_->setObjectName(QStringLiteral("Grafika0"));
}

void EnlargedViewWindow::showModel(const EnlargedView &model, double pixelsPerTwip,
                                   const std::function<int(double)> &pixels)
{
    // The title is set only when it differs, so an unchanged caption costs nothing on each
    // refresh.
    if (windowTitle() != model.caption)
        setWindowTitle(model.caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toColor(model.backColor));
    setPalette(palette);
    const Control &viewer = model.Grafika0;
    viewer_->setGeometry(pixels(viewer.rect.left), pixels(viewer.rect.top), pixels(viewer.rect.width),
                         pixels(viewer.rect.height));
    // The viewer has no copies and keeps the default background.
    viewer_->showModel(DefaultColor, viewer.picture, nullptr, pixelsPerTwip);

    // Contents above are refreshed on every call; size, position and raising happen once per new
    // showCount.
    if (!model.shown || model.showCount == shownCount_)
        return;
    shownCount_ = model.showCount;
    // The outer size includes the frame and caption that the window system adds.
    const QSize decorations = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize outer(pixels(model.outerWidth), pixels(model.outerHeight));
    // expandedTo keeps the size at least 1×1 when the frame is larger than the outer size.
    setFixedSize((outer - decorations).expandedTo(QSize(1, 1)));
    if (!isVisible()) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect placed(QPoint(), outer);
            // Centred on the primary screen's available area, only when the window is not yet
            // visible.
            placed.moveCenter(screen->availableGeometry().center());
            move(placed.topLeft());
        }
        show();
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame != decorations)
            setFixedSize((outer - frame).expandedTo(QSize(1, 1)));
    }
    raise();
    activateWindow();
}

void EnlargedViewWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; onUnload_ then tells the program.
    event->accept();
    if (onUnload_)
        onUnload_();
}

} // namespace veriton
