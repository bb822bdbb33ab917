#pragma once
// Sizes shared by the picture panel, the picture holders of the content, the enlarged view's
// viewer and the view that paints them. All in twips (1440 to the inch).

#include "content/test_content.h"

namespace veriton {

// The standard sunken border of a picture box, on each side: two pixels at 96 dots per inch.
// The panel, every content holder and the viewer have it, so a holder's inner size is its
// outer size less twice this.
constexpr double SunkenBorderTwips = 30;

// A picture's own pixel covers 15 twips (96 dots per inch): the natural size at which the
// panel and the viewer draw it.
constexpr double TwipsPerImagePixel = 15;

inline double innerOf(double outer) { return outer - 2 * SunkenBorderTwips; }

inline double holderInnerWidth(const ContentPicture &picture) { return innerOf(picture.outerWidth); }
inline double holderInnerHeight(const ContentPicture &picture) { return innerOf(picture.outerHeight); }

} // namespace veriton
