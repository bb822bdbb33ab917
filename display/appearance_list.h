#pragma once
// The appearance list of the main window: a table of text rows that the main window and the
// colour and font dialog share. Rows 0..18 hold a font name, a font size and four colours, each
// colour as its RGB value followed by its red, green and blue parts; from row 19 on the list
// holds screen font names. Nothing of it is saved: every start begins from the design colours.

#include "model/form_model.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace veriton {

// Rows of the appearance list.
enum AppearanceRow : int {
    UnusedRow = 0,          // "0" after a save in the dialog; read by nobody
    FontNameRow = 1,        // font of the text boxes; the empty text keeps their fonts
    FontSizeRow = 2,        // font size of the text boxes in points
    WindowColourRow = 3,    // window, answer frames and picture panel
    TextBackColourRow = 7,  // background of the text boxes
    TextColourRow = 11,     // text of the text boxes
    ButtonColourRow = 15,   // background of the command buttons
    LastSettingRow = 18,
    FirstFontRow = 19,
};

// The four colour targets, in the order of the dialog's option buttons.
enum ColourTarget : int { WindowTarget = 0, TextBackTarget = 1, TextTarget = 2, ButtonTarget = 3 };
constexpr int TargetCount = 4;
// Row of a target's colour; its red, green and blue parts follow in the next three rows.
constexpr int colourRow(int target) { return WindowColourRow + 4 * target; }

// The screen's first fonts are left out of the list; only the names after them are offered.
constexpr int SkippedScreenFonts = 18;

// The red, green or blue part (0, 1, 2) of a colour held as a number.
constexpr int colourPart(int32_t colour, int part) { return (colour >> (8 * part)) & 0xff; }

// The number held in a row of decimal text: as a whole number (halves to even) for colours and
// sizes, or as a single-precision number of points for the font size of the text boxes.
int32_t wholeNumber(const QString &text);
float pointsNumber(const QString &text);

class AppearanceList {
public:
    AppearanceList();

    // Row r; a row beyond the end reads as the empty text.
    QString row(int r) const;
    void setRow(int r, const QString &text);
    int rowCount() const { return int(rows_.size()); }
    // The screen font names held from row 19 on, in row order.
    QStringList fontNames() const { return rows_.mid(FirstFontRow); }

    // Appends the screen font names after row 18, leaving out the first 18 of the screen's
    // order. Called once at start-up.
    void LoadFontNames(const QStringList &screenFonts);
    // Writes rows 3..18 from the window's colours (window, question box background and text,
    // first command button), then applies the list. Called once at start-up.
    void CaptureAppearance(FormModel &form);
    // Applies the font, the size and the four colours to the window, the answer frames, the
    // picture panel, the text boxes Text_otg and the command buttons; no other control.
    void ApplyAppearance(FormModel &form) const;

private:
    void captureColour(int firstRow, int colour);

    QStringList rows_;
};

} // namespace veriton
