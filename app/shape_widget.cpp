/*
 * Paints the control's shape on every repaint, reading border, fill colour and kind through a
 * reference, so the control must outlive the widget; mouse events pass through to whatever lies
 * beneath.
 */
#include "app/shape_widget.h"

#include "app/control_binding.h"

#include <QPainter>

namespace veriton {

ShapeWidget::ShapeWidget(const Control &control, QWidget *parent) : QWidget(parent), control_(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    if (control_.borderLine == BorderLine::None)
        pen = Qt::NoPen;
    else if (control_.borderLine == BorderLine::Dotted)
        pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(toColor(control_.fillColor));
    // The half-pixel inset puts a one-pixel stroke on pixel centres, so it stays sharp and inside
    // the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (control_.shape) {
    case ShapeKind::Rectangle: painter.drawRect(area); break;
    case ShapeKind::Oval: painter.drawEllipse(area); break;
    case ShapeKind::Circle: {
        // The circle takes the shorter side, centred: a 100 x 40 widget gives a 99 x 39 area and a
        // diameter of 39.
        const double d = std::min(area.width(), area.height());
        painter.drawEllipse(QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d));
        break;
    }
    }
}

} // namespace veriton
