#pragma once
// The proportional layout of the main window. Once, during start-up, the capture records for
// 49 controls the ratios of the window's inner width and height to each control's left, top,
// width and height. Every resize then places each control at the current inner size divided by
// its ratios: the design layout stretched across and down independently. Fonts are not scaled.

#include "model/form_model.h"

#include <array>

namespace veriton {

constexpr int LayoutRowCount = 49;

class ProportionalLayout {
public:
    // Columns of a row of LayoutRatios.
    enum Column : int { Left = 1, Top = 2, Width = 3, Height = 4 };
    // The row of the first bar shape, Shape_Lenta(0); the seven shapes follow in index order.
    static constexpr int BarRowFirst = 42;
    // The rows of the two combo boxes klas(0) and klas(1), whose height follows their font.
    static constexpr int ComboRowFirst = 35;

    // The controls of the table in row order.
    static std::array<Control *, LayoutRowCount> rows(FormModel &form);

    // Records the ratios at the window's current inner size (the design size at start-up).
    // Hides the answer frame that settings record 22 does not use (record 22 = 1: the check
    // boxes' Frame(2), else the option buttons' Frame(1)) and, for fewer than six answers,
    // gives the help box the place of the hidden answer rows. A zero inner size records
    // nothing: there are no proportions to take.
    void capture(FormModel &form, int answerCount, int singleAnswerButtons);

    // The Resize event: places every control of the table at form.innerWidth x innerHeight.
    // Before the capture the controls keep their places. The bar shapes are kept in twips of
    // the capture size (their steps are counted in them) and the form's shape scale says how
    // much larger they are shown.
    void resize(FormModel &form) const;

    bool captured() const { return captured_; }
    float ratio(int row, int column) const { return ratios_[size_t(row)][size_t(column)]; }

    // A measure of a row's control at the given inner width (Left, Width) or height (Top,
    // Height): the inner size divided by the ratio in single precision; 0 for a zero ratio.
    float measureAt(int row, int column, double innerSize) const;
    // The same at the inner size of the capture.
    float measureAtCapture(int row, int column) const;

private:
    // Rows 0..70 and columns 1..4 as the table is defined; rows 49..70 and column 0 stay 0.
    std::array<std::array<float, 5>, 71> ratios_{};
    double captureWidth_ = 0;
    double captureHeight_ = 0;
    bool captured_ = false;
};

} // namespace veriton
