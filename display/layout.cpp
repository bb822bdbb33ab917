#include "display/layout.h"

namespace veriton {

namespace {

// A quotient in single precision; a zero divisor gives 0 instead of a division by zero (a
// control of zero extent keeps zero extent, an empty table places nothing).
float quotient(double dividend, double divisor)
{
    if (divisor == 0)
        return 0;
    return float(dividend) / float(divisor);
}

bool isAcross(int column)
{
    return column == ProportionalLayout::Left || column == ProportionalLayout::Width;
}

} // namespace

std::array<Control *, LayoutRowCount> ProportionalLayout::rows(FormModel &form)
{
    std::array<Control *, LayoutRowCount> table{};
    size_t r = 0;
    for (auto &c : form.Text_otg) table[r++] = &c;                  // 0..7
    for (auto &c : form.cmdTest) table[r++] = &c;                   // 8..13
    for (int i = 1; i <= 6; ++i) table[r++] = &form.Otgowor_E[i];   // 14..19
    for (int i = 1; i <= 6; ++i) table[r++] = &form.Otgowor_M[i];   // 20..25
    for (auto &c : form.Label1) table[r++] = &c;                    // 26..29
    for (auto &c : form.Text_Dru) table[r++] = &c;                  // 30..34
    for (auto &c : form.klas) table[r++] = &c;                      // 35, 36
    table[r++] = &form.Frame[1];                                    // 37
    table[r++] = &form.Frame[2];                                    // 38
    table[r++] = &form.Picture_T;                                   // 39
    table[r++] = &form.HScroll_T;                                   // 40
    table[r++] = &form.VScroll_T;                                   // 41
    for (auto &c : form.Shape_Lenta) table[r++] = &c;               // 42..48
    return table;
}

void ProportionalLayout::capture(FormModel &form, int answerCount, int singleAnswerButtons)
{
    const double w = form.innerWidth;
    const double h = form.innerHeight;
    if (w <= 0 || h <= 0)
        return;

    const auto table = rows(form);
    for (int r = 0; r < LayoutRowCount; ++r) {
        const TwipRect &rect = table[size_t(r)]->rect;
        auto &row = ratios_[size_t(r)];
        row[Left] = quotient(w, rect.left);
        row[Top] = quotient(h, rect.top);
        row[Width] = quotient(w, rect.width);
        row[Height] = quotient(h, rect.height);
    }

    // Only one answer frame is seen before the first question; each question shows its own.
    if (singleAnswerButtons == 1)
        form.Frame[2].visible = false;
    else
        form.Frame[1].visible = false;

    // With fewer than six answers the help box grows into the place of the hidden rows: from
    // the top of row 6 (five answers) or row 5 (two to four), in both cases as high as row 6
    // and the help box together. It moves there at the next resize.
    const TwipRect &row5 = form.Text_otg[5].rect;
    const TwipRect &row6 = form.Text_otg[6].rect;
    const TwipRect &help = form.Text_otg[HelpBox].rect;
    auto &helpRow = ratios_[7];
    if (answerCount == 5) {
        helpRow[Top] = quotient(h, row6.top);
        helpRow[Height] = quotient(h, row6.height + help.height);
    } else if (answerCount < 5) {
        helpRow[Top] = quotient(h, row5.top);
        helpRow[Height] = quotient(h, row6.height + help.height);
    }

    captureWidth_ = w;
    captureHeight_ = h;
    captured_ = true;
}

void ProportionalLayout::resize(FormModel &form) const
{
    if (!captured_)
        return;
    const double w = form.innerWidth;
    const double h = form.innerHeight;
    const auto table = rows(form);
    for (int r = 0; r < LayoutRowCount; ++r) {
        Control &control = *table[size_t(r)];
        // The bar shapes stand in twips of the capture size; the view scales them with the
        // window like every other control (see FormModel::shownRect).
        const bool barShape = r >= BarRowFirst;
        const double rowWidth = barShape ? captureWidth_ : w;
        const double rowHeight = barShape ? captureHeight_ : h;
        TwipRect placed;
        placed.left = measureAt(r, Left, rowWidth);
        placed.top = measureAt(r, Top, rowHeight);
        placed.width = measureAt(r, Width, rowWidth);
        placed.height = measureAt(r, Height, rowHeight);
        // A combo box's height follows from its font.
        if (r == ComboRowFirst || r == ComboRowFirst + 1)
            placed.height = control.rect.height;
        control.rect = placed;
    }
    form.shapeScaleX = w / captureWidth_;
    form.shapeScaleY = h / captureHeight_;
}

float ProportionalLayout::measureAt(int row, int column, double innerSize) const
{
    return quotient(innerSize, ratios_[size_t(row)][size_t(column)]);
}

float ProportionalLayout::measureAtCapture(int row, int column) const
{
    return measureAt(row, column, isAcross(column) ? captureWidth_ : captureHeight_);
}

} // namespace veriton
