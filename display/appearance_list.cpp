/*
 * Keeps the appearance rows as text and moves them between that table and the main window's form
 * model. CaptureAppearance runs at start-up: it writes the form's current colours into rows 3..18
 * and then calls ApplyAppearance, which copies the rows back out to every themed control.
 * LoadFontNames must run while the list holds exactly its 19 setting rows, so that the names start
 * at row 19.
 */
#include "display/appearance_list.h"

#include "content/numbers.h"

namespace veriton {

int32_t wholeNumber(const QString &text)
{
    // Text that is not a number converts to 0; a fraction is rounded by roundHalfEven before the
    // cast.
    return int32_t(roundHalfEven(text.trimmed().toDouble()));
}

float pointsNumber(const QString &text)
{
    return text.trimmed().toFloat();
}

// Row 0 gets the font text and row 1 stays empty, so that applying the defaults leaves the text
// boxes' fonts alone; row 2 is the size 12.
AppearanceList::AppearanceList()
{
    // Design values. Rows 3..18 are overwritten by the capture at start-up before anything
    // reads them.
    rows_.append(QStringLiteral("Times New Roman"));
    rows_.append(QString());
    rows_.append(QStringLiteral("12"));
    // Fills rows 3..18 with "0", leaving exactly 19 rows.
    while (rows_.size() <= LastSettingRow)
        rows_.append(QStringLiteral("0"));
}

QString AppearanceList::row(int r) const
{
    return r >= 0 && r < rows_.size() ? rows_[r] : QString();
}

void AppearanceList::setRow(int r, const QString &text)
{
    while (rows_.size() <= r)
        rows_.append(QString());
    rows_[r] = text;
}

// Appends after whatever rows exist, so calling it twice would repeat the names. With fewer than
// 19 screen fonts nothing is added.
void AppearanceList::LoadFontNames(const QStringList &screenFonts)
{
    for (int i = SkippedScreenFonts; i < screenFonts.size(); ++i)
        rows_.append(screenFonts[i]);
}

// Colours hold red in the low byte: 0xFF8040 gives rows "16744512", then red 64, green 128, blue
// 255.
void AppearanceList::captureColour(int firstRow, int colour)
{
    setRow(firstRow, QString::number(colour));
    for (int part = 0; part < 3; ++part)
        setRow(firstRow + 1 + part, QString::number(colourPart(colour, part)));
}

// Reads only element 0 of Text_otg and cmdTest, so both arrays must be non-empty. Applying the
// result spreads those captured colours to every box and button.
void AppearanceList::CaptureAppearance(FormModel &form)
{
    captureColour(colourRow(WindowTarget), form.backColor);
    captureColour(colourRow(TextBackTarget), form.Text_otg[0].backColor);
    captureColour(colourRow(TextTarget), form.Text_otg[0].foreColor);
    captureColour(colourRow(ButtonTarget), form.cmdTest[0].backColor);
    ApplyAppearance(form);
}

void AppearanceList::ApplyAppearance(FormModel &form) const
{
    const int32_t window = wholeNumber(row(WindowColourRow));
    form.backColor = window;
    form.Frame[1].backColor = window;
    form.Frame[2].backColor = window;
    form.Picture_T.backColor = window;

    const int32_t textBack = wholeNumber(row(TextBackColourRow));
    const int32_t text = wholeNumber(row(TextColourRow));
    // The font size keeps its fraction as a float, while the colours are rounded to whole numbers.
    const float size = pointsNumber(row(FontSizeRow));
    const QString font = row(FontNameRow);
    for (Control &box : form.Text_otg) {
        box.backColor = textBack;
        box.foreColor = text;
        box.fontSize = size;
        if (!font.isEmpty())
            box.fontName = font;
    }

    const int32_t button = wholeNumber(row(ButtonColourRow));
    for (Control &c : form.cmdTest)
        c.backColor = button;
}

} // namespace veriton
