#pragma once
// Paints a picture box as the model describes it: its background colour, its background
// picture at natural size from the top-left corner of its inner area, then the rectangles
// copied onto it, in order, each clipped to the inner area. Twips become pixels at the scale
// given; a picture's pixel is TwipsPerImagePixel twips.

#include "display/picture_store.h"
#include "model/form_model.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <vector>

namespace veriton {

class PanelPainter {
public:
    // `inner` is the box's inner area in the painter's pixels; `pixelsPerTwip` the scale.
    PanelPainter(QPainter &painter, PictureStore &store, const QRectF &inner, double pixelsPerTwip);

    void fill(const QColor &back);
    // A picture at natural size from the inner area's top-left corner ("" draws nothing).
    void drawBackground(const QString &picture);
    // One copy: the part of its source rectangle that lies on the picture, and the back colour
    // where it reaches beyond the picture's edge.
    void drawCopy(const PictureCopy &copy, const QColor &back);
    // Everything a panel shows.
    void drawAll(const QColor &back, const QString &background, const std::vector<PictureCopy> &copies);

private:
    QRectF toPixels(const TwipRect &rect) const;

    QPainter &painter_;
    PictureStore &store_;
    QRectF inner_;
    double scale_;
};

} // namespace veriton
