/*
 * Turns a picture box's model into painting on a QPainter. drawAll fills the inner area with the
 * back colour, lays the background picture at natural size from the inner top-left corner, then
 * draws each copy in list order, so later copies cover earlier ones. Every twip rectangle goes
 * through toPixels, which offsets it by the inner area and scales it by pixels per twip. Each
 * drawing step saves the painter, clips and restores it, so no clip carries over to the next copy
 * or back to the caller.
 */
#include "display/panel_painter.h"

#include "display/picture_sizes.h"

#include <cmath>

namespace veriton {

PanelPainter::PanelPainter(QPainter &painter, PictureStore &store, const QRectF &inner,
                           double pixelsPerTwip)
    : painter_(painter), store_(store), inner_(inner), scale_(pixelsPerTwip)
{
}

QRectF PanelPainter::toPixels(const TwipRect &rect) const
{
    // Edges on whole pixels, each rounded by itself: rectangles that meet in twips (the tiles
    // of a reveal) meet in pixels too, with no gap and no overlap between them.
    const double left = std::round(inner_.left() + rect.left * scale_);
    const double top = std::round(inner_.top() + rect.top * scale_);
    // Example at one pixel per 15 twips with inner left 2: a tile from 300 to 600 twips spans
    // pixels 22 to 42, and the next tile, from 600 twips, starts at 42.
    const double right = std::round(inner_.left() + (rect.left + rect.width) * scale_);
    const double bottom = std::round(inner_.top() + (rect.top + rect.height) * scale_);
    return QRectF(left, top, right - left, bottom - top);
}

void PanelPainter::fill(const QColor &back)
{
    painter_.fillRect(inner_, back);
}

void PanelPainter::drawBackground(const QString &picture)
{
    const QImage &image = store_.image(picture);
    if (image.isNull())
        return;
    // The picture's own pixel size is turned into twips so that toPixels scales it like every
    // other rectangle.
    const double twips = TwipsPerImagePixel;
    const TwipRect whole{0, 0, image.width() * twips, image.height() * twips};
    painter_.save();
    // A picture larger than the panel is cut at the inner area's edge.
    painter_.setClipRect(inner_, Qt::IntersectClip);
    painter_.drawImage(toPixels(whole), image);
    painter_.restore();
}

void PanelPainter::drawCopy(const PictureCopy &copy, const QColor &back)
{
    // A target that rounds to zero width or height paints nothing, not even the back colour.
    const QRectF target = toPixels(copy.dest);
    if (target.isEmpty())
        return;
    painter_.save();
    // The clip is both the box's inner area and the copy's target, so neither the back colour nor
    // the picture spills past the copy's own rectangle.
    painter_.setClipRect(inner_.intersected(target), Qt::IntersectClip);
    // The back colour goes first, so it stays showing wherever the source reaches beyond the
    // picture.
    painter_.fillRect(target, back);
    const QImage &image = store_.image(copy.picture);
    if (!image.isNull()) {
        // The part of the source rectangle that lies on the picture, in the picture's pixels,
        // and where that part lands.
        const double twips = TwipsPerImagePixel;
        const QRectF source(copy.source.left / twips, copy.source.top / twips,
                            copy.source.width / twips, copy.source.height / twips);
        // Source and picture are both in the picture's pixels here, so the intersection is the
        // part that really exists.
        const QRectF onPicture = source.intersected(QRectF(image.rect()));
        if (!onPicture.isEmpty()) {
            // Scale from source pixels to target pixels; the source width is not zero here,
            // because an empty source gives an empty intersection.
            const double sx = target.width() / source.width();
            const double sy = target.height() / source.height();
            // Example: a source from -10 with width 100 onto a 200-pixel target gives sx 2; the
            // part on the picture starts at 0, so it lands 20 pixels into the target and is 180
            // wide.
            const QRectF landed(target.left() + (onPicture.left() - source.left()) * sx,
                                target.top() + (onPicture.top() - source.top()) * sy,
                                onPicture.width() * sx, onPicture.height() * sy);
            painter_.drawImage(landed, image, onPicture);
        }
    }
    painter_.restore();
}

void PanelPainter::drawAll(const QColor &back, const QString &background,
                           const std::vector<PictureCopy> &copies)
{
    // The order matters: the fill lies under the background picture, and the background picture
    // lies under the copies.
    fill(back);
    drawBackground(background);
    for (const PictureCopy &copy : copies)
        drawCopy(copy, back);
}

} // namespace veriton
