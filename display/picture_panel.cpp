#include "display/picture_panel.h"

#include "content/numbers.h"
#include "display/picture_sizes.h"

#include <algorithm>

namespace veriton {

namespace {

// Scroll range of a bar for the part of the picture that overhangs the panel: the overhang
// rounded (halves to even) with a tenth of it as both steps, or 0..10 in steps of 1 when the
// picture overhangs by 10 twips or less. The position is kept, brought down to the new maximum.
void setScrollRange(Control &bar, float overhang)
{
    if (overhang > 10) {
        // A bar's range is a signed 16-bit number; no built-in picture comes near its limit.
        bar.max = int(std::min(roundHalfEven(overhang), 32767.0));
        bar.largeChange = bar.max / 10;
        bar.smallChange = bar.max / 10;
    } else {
        bar.max = 10;
        bar.largeChange = 1;
        bar.smallChange = 1;
    }
    bar.value = std::clamp(bar.value, bar.min, bar.max);
}

TwipRect intersection(const TwipRect &a, const TwipRect &b)
{
    const double left = std::max(a.left, b.left);
    const double top = std::max(a.top, b.top);
    const double right = std::min(a.left + a.width, b.left + b.width);
    const double bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

bool isEmpty(const TwipRect &r) { return r.width <= 0 || r.height <= 0; }

bool contains(const TwipRect &outer, const TwipRect &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top
        && inner.left + inner.width <= outer.left + outer.width
        && inner.top + inner.height <= outer.top + outer.height;
}

} // namespace

PicturePanel::PicturePanel(FormModel &form, const TestContent &content, const int16_t &questionIndex)
    : form_(form), content_(content), questionIndex_(questionIndex)
{
}

double PicturePanel::innerWidth() const { return innerOf(outerWidth()); }
double PicturePanel::innerHeight() const { return innerOf(outerHeight()); }

bool PicturePanel::hasQuestionPicture(int q) const
{
    return content_.number(QuestionPictureKinds(), q) > 0;
}

bool PicturePanel::hasExplanationPicture(int q) const
{
    return content_.number(ExplanationPictureKinds(), q) > 0;
}

ContentPicture PicturePanel::pictureOfMode() const
{
    switch (PictureMode) {
    case QuestionPicture: return content_.picture(Holder::Test_GraW, questionIndex_);
    case ExplanationPicture: return content_.picture(Holder::Test_GraO, questionIndex_);
    default: return {};
    }
}

void PicturePanel::ShowQuestionPicture()
{
    form_.Picture_T.visible = false;
    PictureMode = NoPicture;
    if (hasQuestionPicture(questionIndex_)) {
        PictureMode = QuestionPicture;
        LoadPanelPicture();
        PaintPanelPicture();
        form_.Picture_T.visible = true;
    }
}

void PicturePanel::LoadPanelPicture()
{
    float pictureWidth = 0;    // the holder's inner width
    int16_t pictureHeight = 0; // its inner height in whole twips
    if (PictureMode != NoPicture) {
        const ContentPicture picture = pictureOfMode();
        form_.Picture_T.picture = picture.file;
        form_.Picture_T_copies.clear(); // a new background picture covers what was painted
        pictureWidth = float(holderInnerWidth(picture));
        pictureHeight = int16_t(roundHalfEven(holderInnerHeight(picture)));
    }
    setScrollRange(form_.HScroll_T, pictureWidth - float(innerWidth()));
    setScrollRange(form_.VScroll_T, float(pictureHeight) - float(innerHeight()));
}

void PicturePanel::PaintPanelPicture()
{
    if (PictureMode == NoPicture)
        return;
    const TwipRect source{double(form_.HScroll_T.value), double(form_.VScroll_T.value),
                          innerWidth(), innerHeight()};
    copyToPanel(pictureOfMode(), source, form_.VScroll_T.rect.width, form_.HScroll_T.rect.height);
}

void PicturePanel::Picture_T_Click()
{
    if (PictureMode == NoPicture)
        return;
    const ContentPicture source = pictureOfMode();
    // The fit test is strict: a picture as large as the panel in either direction opens.
    if (outerWidth() > source.outerWidth && outerHeight() > source.outerHeight)
        return;
    Control &viewer = enlargedView.Grafika0;
    viewer.rect.width = source.outerWidth;
    viewer.rect.height = source.outerHeight;
    viewer.picture = source.file;
    enlargedView.outerWidth = source.outerWidth + 150;
    enlargedView.outerHeight = source.outerHeight + 350;
    enlargedView.shown = true;
    ++enlargedView.showCount;
    PaintPanelPicture();
}

void PicturePanel::scrolled()
{
    if (PictureMode != NoPicture)
        PaintPanelPicture();
}

void PicturePanel::emptyBackground()
{
    form_.Picture_T.picture.clear();
    form_.Picture_T_copies.clear();
}

void PicturePanel::copyToPanel(const ContentPicture &picture, const TwipRect &source, double destX,
                               double destY)
{
    const PictureCopy copy{picture.file, source, {destX, destY, source.width, source.height}};
    // Earlier copies that this one paints over entirely are of no further use to a redraw.
    const TwipRect area{0, 0, innerWidth(), innerHeight()};
    const TwipRect visible = intersection(copy.dest, area);
    if (!isEmpty(visible)) {
        auto &copies = form_.Picture_T_copies;
        copies.erase(std::remove_if(copies.begin(), copies.end(),
                                    [&](const PictureCopy &earlier) {
                                        const TwipRect shown = intersection(earlier.dest, area);
                                        return isEmpty(shown) || contains(visible, shown);
                                    }),
                     copies.end());
    }
    form_.Picture_T_copies.push_back(copy);
}

} // namespace veriton
