// Draws the arrow pictures of the previous and next buttons.
//
//   gen_button_arrows <folder>      e.g. gen_button_arrows app/pictures
//
// Writes <folder>/back.png and <folder>/forward.png: 40 x 22 pixels, a dark green arrow with
// a light edge on a transparent background.

#include "tools/picture_kit.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cstdio>

namespace {

QImage arrow(bool pointsLeft)
{
    QImage image(40, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn pointing right, mirrored for the back button.
    QPolygonF shape({{3, 8}, {23, 8}, {23, 2}, {37, 11}, {23, 20}, {23, 14}, {3, 14}});
    if (pointsLeft)
        for (QPointF &pt : shape)
            pt.setX(40 - pt.x());
    QLinearGradient fill(0, 2, 0, 20);
    fill.setColorAt(0, QColor(70, 150, 90));
    fill.setColorAt(1, QColor(20, 90, 45));
    p.setBrush(fill);
    p.setPen(QPen(QColor(10, 50, 25), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(shape);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    return kit::runGenerator(argc, argv, "gen_button_arrows <folder>", [](const QString &folder) {
        const bool ok = arrow(true).save(folder + QStringLiteral("/back.png"), "PNG")
            && arrow(false).save(folder + QStringLiteral("/forward.png"), "PNG");
        if (!ok)
            std::fprintf(stderr, "cannot write the arrow pictures\n");
        return ok ? 0 : 1;
    });
}
