#include "app/surface_widget.h"

#include "app/control_binding.h"

#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace veriton {

SurfaceWidget::SurfaceWidget(QWidget *parent, std::function<void()> showModel)
    : QWidget(parent), showModel_(std::move(showModel))
{
    setObjectName(QStringLiteral("surface"));
    setAutoFillBackground(true);
}

// Every point is a round dot penWidth pixels across, set straight into an image: 30000 wide
// points painted one by one through QPainter would hold the tick up several times longer.
void SurfaceWidget::drawPoints(int penWidth, const std::vector<SurfacePoint> &points)
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) // no memory for an image of the window's size: no burst is shown
        return;
    image.fill(Qt::transparent);
    const double radius = penWidth / 2.0;
    const int reach = int(radius);
    std::vector<int> halfWidths; // of the dot's row dy, for dy = -reach..reach
    for (int dy = -reach; dy <= reach; ++dy)
        halfWidths.push_back(int(std::sqrt(std::max(0.0, radius * radius - dy * dy))));

    QRgb palette[16];
    for (int k = 0; k < 16; ++k) {
        const QColor colour = toColor(standardColour(k));
        palette[k] = colour.rgb();
    }
    const double pixelsPerTwip = 1.0 / pixelsToTwips(1, this);
    const int width = image.width();
    const int height = image.height();
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const SurfacePoint &point : points) {
        const int x = int(std::lround(point.x * pixelsPerTwip));
        const int y = int(std::lround(point.y * pixelsPerTwip));
        const QRgb colour = palette[point.colour & 15];
        for (int dy = -reach; dy <= reach; ++dy) {
            const int row = y + dy;
            if (row < 0 || row >= height)
                continue;
            const int half = halfWidths[size_t(dy + reach)];
            const int from = std::max(0, x - half);
            const int to = std::min(width - 1, x + half);
            auto *line = reinterpret_cast<QRgb *>(bits + row * stride);
            for (int column = from; column <= to; ++column)
                line[column] = colour;
        }
    }
    points_ = std::move(image);
    ++drawings_;
    repaint();
    QThread::msleep(ShownMilliseconds);
}

void SurfaceWidget::clear()
{
    if (points_.isNull())
        return;
    points_ = QImage();
    repaint();
}

void SurfaceWidget::showNow()
{
    if (showModel_)
        showModel_();
    window()->repaint();
}

void SurfaceWidget::paintEvent(QPaintEvent *)
{
    if (points_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, points_);
}

} // namespace veriton
