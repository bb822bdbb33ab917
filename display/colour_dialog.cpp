/*
 * Models the colour and font dialog: design() builds every control and clears the working copy,
 * and it runs on construction, on load and on unload. load() then runs Form_Load, which copies
 * rows 2..18 of the appearance list into AppearanceValues, fills and preselects the font and size
 * lists, and paints the samples. Option clicks and slider moves go through Update, which composes
 * CurrentColour and stores it and its parts in the copy for the selected target. "Запис" writes
 * the whole copy back as text and unloads; "Отказ" and the close button only unload, discarding
 * the copy. The program-made change helpers call the same handlers that the learner's events do.
 */
#include "display/colour_dialog.h"

#include "content/number_text.h"
#include "content/numbers.h"

#include <algorithm>

namespace veriton {

namespace {

const QString OwnFont = QStringLiteral("Times New Roman");
constexpr double OwnFontSize = 12;
constexpr double LabelFontSize = 9.75;
// Labels are opaque in the face colour of the controls, so that their captions stay legible
// on whatever background the learner composes for the dialog.
constexpr int LabelBack = rgb(240, 240, 240);
// The size list gets the entries "8" through "14", seven rows in all.
constexpr int SizeListFirst = 8;
constexpr int SizeListLast = 14;

// Tops of the rows of sliders and option buttons, in twips.
constexpr double RowTops[4] = {1560, 2040, 2520, 3000};

// The colours of the letters and values beside the red, green and blue sliders.
constexpr int PartColours[3] = {rgb(192, 0, 0), rgb(0, 192, 0), rgb(0, 0, 192)};

// Builds one Label_Cv element with the dialog's font, the label size and the opaque face-colour
// background.
Control label(int index, TwipRect rect, const QString &caption, const QString &toolTip)
{
    Control c = makeControl(ControlKind::Label, QStringLiteral("Label_Cv"), index, rect);
    c.text = caption;
    c.toolTip = toolTip;
    c.fontName = OwnFont;
    c.fontSize = LabelFontSize;
    c.backColor = LabelBack;
    return c;
}

} // namespace

ColourFontDialog::ColourFontDialog(AppearanceList &appearance) : appearance_(appearance)
{
    design();
}

// Every caption, colour, selection and value set elsewhere is reset here, so each load or unload
// starts again from these values.
void ColourFontDialog::design()
{
    caption = QStringLiteral("Формиране на цвят/избор на шрифт");
    backColor = rgb(128, 128, 128);
    fontName = OwnFont;
    fontSize = OwnFontSize;

    picColor = makeControl(ControlKind::PictureBox, QStringLiteral("picColor"), -1, {240, 120, 5055, 915});
    picColor.backColor = rgb(192, 192, 192);
    picColor.toolTip = QStringLiteral("Получен изходен цвят");

    const QString letters[3] = {QStringLiteral("Ч"), QStringLiteral("З"), QStringLiteral("С")};
    for (int j = 0; j < 3; ++j) {
        Label_Cv[j] = label(j, {120, RowTops[j], 320, 315}, letters[j], QString());
        Label_Cv[j].foreColor = PartColours[j];
    }
    Label_Cv[3] = label(3, {795, 1095, 4020, 255}, QStringLiteral("Цвят"),
                        QStringLiteral("Показва цифровата стойност на формирания цвят в 16-ична бройна система "));
    Label_Cv[3].align = Align::Center;
    Label_Cv[4] = label(4, {3650, 3600, 1695, 375}, QStringLiteral("Размер на шрифта"),
                        QStringLiteral("Показва размера на буквите във формирания текст "));
    const QString targets[4] = {QStringLiteral("Цвят форма"), QStringLiteral("Фон текст"),
                                QStringLiteral("Цвят текст"), QStringLiteral("Цвят бутон")};
    // What each target sets, in the tooltips of its label and its option button; those of the
    // option buttons all begin with a blank, those of the labels only for the last two targets.
    const QString targetTips[4] = {
        QStringLiteral("За настройване цвета на фона на формата "),
        QStringLiteral("За настройване цвета на фона в текстовите полета "),
        QStringLiteral("За настройване цвета на текста в текстовите полета "),
        QStringLiteral("За настройване цвета на фона на бутоните "),
    };
    for (int k = 0; k < TargetCount; ++k) {
        const QString labelTip = k < 2 ? targetTips[k] : QLatin1Char(' ') + targetTips[k];
        Label_Cv[5 + k] = label(5 + k, {4200, RowTops[k], 1155, 285}, targets[k], labelTip);
        Label_Cv[5 + k].align = Align::Center;
    }

    const QString sliderTips[3] = {
        QStringLiteral("Промяна на стойн остта на червената съставка "),
        QStringLiteral("Промяна на стойн остта на зелената съставка "),
        QStringLiteral("Промяна на стойн остта на синята съставка "),
    };
    const QString valueCaptions[3] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    const QString valueTips[3] = {
        QStringLiteral("Цифрова стойност на червения цвят в обхвата [0 - 255] "),
        QStringLiteral("Цифрова стойност на зеления цвят в обхвата [0 - 255] "),
        QStringLiteral("Цифрова стойност на синия цвят в обхвата [0 - 255] "),
    };
    for (int j = 0; j < 3; ++j) {
        Slider1[j] = makeControl(ControlKind::Slider, QStringLiteral("Slider1"), j, {440, RowTops[j], 3000, 315});
        Slider1[j].min = 0;
        Slider1[j].max = 255;
        Slider1[j].toolTip = sliderTips[j];
        Label_ST[j] = makeControl(ControlKind::Label, QStringLiteral("Label_ST"), j, {3440, RowTops[j], 315, 315});
        Label_ST[j].text = valueCaptions[j];
        Label_ST[j].toolTip = valueTips[j];
        Label_ST[j].foreColor = PartColours[j];
        Label_ST[j].fontName = OwnFont;
        Label_ST[j].fontSize = LabelFontSize;
        Label_ST[j].backColor = LabelBack;
    }

    for (int k = 0; k < TargetCount; ++k) {
        Option1[k] = makeControl(ControlKind::OptionButton, QStringLiteral("Option1"), k, {3860, RowTops[k], 345, 285});
        Option1[k].toolTip = QLatin1Char(' ') + targetTips[k];
        // The window target starts on, which is what selectedTarget and Form_Load expect.
        Option1[k].value = (k == WindowTarget) ? 1 : 0;
    }

    Text_Cv[0] = makeControl(ControlKind::TextBox, QStringLiteral("Text_Cv"), 0, {960, 3000, 1575, 405});
    Text_Cv[0].text = QStringLiteral("Шрифт");
    Text_Cv[0].align = Align::Center;
    Text_Cv[0].locked = true;
    Text_Cv[0].toolTip = QStringLiteral("Полето илюстрира шрифт, размер на букви, цвят и фон на букви ");
    Text_Cv[0].fontName = OwnFont;
    Text_Cv[0].fontSize = OwnFontSize;

    List_font[0] = makeControl(ControlKind::ListBox, QStringLiteral("List_font"), 0, {240, 3480, 3135, 1485});
    List_font[0].sorted = true;
    List_font[0].toolTip = QStringLiteral(" Определя избрания шрифт ");
    List_font[1] = makeControl(ControlKind::ListBox, QStringLiteral("List_font"), 1, {4080, 4200, 735, 630});
    for (int size = SizeListFirst; size <= SizeListLast; ++size)
        List_font[1].items.append(QString::number(size));
    List_font[1].toolTip = QStringLiteral(" Определя размера на буквите ");

    mnu_zapis = {QStringLiteral("mnu_zapis"), QStringLiteral("Запис")};
    mnu_Otkaz = {QStringLiteral("mnu_Otkaz"), QStringLiteral("Отказ")};

    AppearanceValues.fill(0);
    CurrentColour = 0;
}

void ColourFontDialog::load()
{
    // A second load keeps the learner's unsaved work instead of resetting it.
    if (loaded_)
        return;
    design();
    loaded_ = true;
    Form_Load();
}

void ColourFontDialog::unload()
{
    // Resetting to the design state drops AppearanceValues, which is how closing without "Запис"
    // discards the changes.
    loaded_ = false;
    design();
}

void ColourFontDialog::Form_Load()
{
    List_font[0].items.clear();
    List_font[0].listIndex = -1;
    // Starts at row 2 and reads each row as a whole number; element 1 is filled later by the font
    // list's click, and element 0 stays 0 from design.
    for (int i = FontSizeRow; i <= LastSettingRow; ++i)
        AppearanceValues[i] = wholeNumber(appearance_.row(i));
    // Selecting the dialog's own font here runs List_font_Click, which sets the sample's font and
    // stores that entry's index in element 1.
    FillFontList();

    Text_Cv[0].fontSize = AppearanceValues[FontSizeRow];
    // With size 12, row 4 ("12") is selected and its click stores 12 again. A size outside 8..14
    // matches no row, so this loop selects none.
    for (int row = 0; row < List_font[1].items.size(); ++row) {
        if (wholeNumber(List_font[1].items[row]) == AppearanceValues[FontSizeRow])
            selectListRow(1, row);
    }

    const int32_t window = AppearanceValues[colourRow(WindowTarget)];
    const int32_t textBack = AppearanceValues[colourRow(TextBackTarget)];
    const int32_t text = AppearanceValues[colourRow(TextTarget)];
    picColor.backColor = window;
    Option1[WindowTarget].backColor = window;
    Text_Cv[0].backColor = textBack;
    Option1[TextBackTarget].backColor = textBack;
    Text_Cv[0].foreColor = text;
    Option1[TextTarget].backColor = text;
    Option1[ButtonTarget].backColor = AppearanceValues[colourRow(ButtonTarget)];

    // Target 0, the window colour, is the selected one.
    setSliders(WindowTarget);
    // Update recomposes the window colour from the parts in rows 4..6 and overwrites row 3 with
    // it, and it also paints the dialog's own background.
    Update();
    // Clears and refills the font list, reselecting the own font and running its click again.
    FillFontList();
}

void ColourFontDialog::setSliders(int target)
{
    // Positions set by the program raise no Scroll event.
    for (int j = 0; j < 3; ++j)
        Slider1[j].value = std::clamp(AppearanceValues[colourRow(target) + 1 + j], 0, 255);
}

// Returns the first option whose value is nonzero.
int ColourFontDialog::selectedTarget() const
{
    for (int k = 0; k < TargetCount; ++k) {
        if (Option1[k].value != 0)
            return k;
    }
    return WindowTarget; // one of the group is always on; the window colour is the design choice
}

QString ColourFontDialog::colourCode(int32_t colour)
{
    // The hex part uses the unsigned bits, so a negative colour such as -1 shows as FFFFFFFF.
    return QStringLiteral("Цвят в 10/16-тичен код =") + numberText(colour) + QStringLiteral(" /H")
        + QString::number(uint32_t(colour), 16).toUpper();
}

void ColourFontDialog::Update()
{
    for (int j = 0; j < 3; ++j)
        Label_ST[j].text = QString::number(Slider1[j].value);
    // For slider values 255, 128 and 0 this gives 255 + 256 * 128 = 33023.
    CurrentColour = rgb(Slider1[0].value, Slider1[1].value, Slider1[2].value);

    const int k = selectedTarget();
    switch (k) {
    case WindowTarget: backColor = CurrentColour; break;
    case TextBackTarget: Text_Cv[0].backColor = CurrentColour; break;
    case TextTarget: Text_Cv[0].foreColor = CurrentColour; break;
    // For the button target only its option button and the swatch change.
    default: break; // the buttons have no sample here
    }
    Option1[k].backColor = CurrentColour;
    picColor.backColor = CurrentColour;

    // Writes the colour and its three parts into the target's four rows; target 1, for example,
    // fills rows 7..10.
    AppearanceValues[colourRow(k)] = CurrentColour;
    for (int j = 0; j < 3; ++j)
        AppearanceValues[colourRow(k) + 1 + j] = Slider1[j].value;

    Label_Cv[3].text = colourCode(CurrentColour);
}

void ColourFontDialog::List_font_Click(int index)
{
    const Control &list = List_font[index];
    // Does nothing when no row is selected or the index is past the end.
    if (list.listIndex < 0 || list.listIndex >= list.items.size())
        return;
    const QString entry = list.items[list.listIndex];
    if (index == 0) {
        Text_Cv[0].fontName = entry;
        // Stores the entry's index, not its name; mnu_zapis_Click later replaces row 1 with the
        // name.
        AppearanceValues[FontNameRow] = list.listIndex;
    } else {
        Text_Cv[0].fontSize = pointsNumber(entry);
        // The size is rounded back to a whole number for the copy.
        AppearanceValues[FontSizeRow] = int32_t(roundHalfEven(Text_Cv[0].fontSize));
    }
}

void ColourFontDialog::Option1_Click(int index)
{
    // Loads the new target's parts into the sliders, so Update re-stores that target's colour as
    // composed from its parts.
    setSliders(index);
    Update();
}

void ColourFontDialog::Slider1_Scroll(int)
{
    Update();
}

void ColourFontDialog::mnu_zapis_Click()
{
    // Row 0 is written as "0", and row 1 as the index number until the next line replaces it.
    for (int i = 0; i <= LastSettingRow; ++i)
        appearance_.setRow(i, QString::number(AppearanceValues[i]));
    const Control &fonts = List_font[0];
    const bool selected = fonts.listIndex >= 0 && fonts.listIndex < fonts.items.size();
    // With no font selected row 1 becomes empty, which ApplyAppearance treats as keeping the
    // boxes' fonts. Nothing here applies the list to the main window.
    appearance_.setRow(FontNameRow, selected ? fonts.items[fonts.listIndex] : QString());
    unload();
}

void ColourFontDialog::mnu_Otkaz_Click()
{
    unload();
}

void ColourFontDialog::Form_QueryUnload()
{
    unload();
}

void ColourFontDialog::FillFontList()
{
    Control &fonts = List_font[0];
    fonts.items.clear();
    fonts.listIndex = -1;
    for (const QString &name : appearance_.fontNames())
        addFontEntry(name);
    // Every matching entry is selected in turn and its click runs each time, so with duplicate
    // names the last match wins.
    for (int i = 0; i < fonts.items.size(); ++i) {
        if (fonts.items[i] == fontName)
            selectListRow(0, i);
    }
}

void ColourFontDialog::addFontEntry(const QString &name)
{
    // A sorted list places each entry alphabetically as it arrives, regardless of case.
    QStringList &items = List_font[0].items;
    // Using upper_bound keeps the list sorted ignoring case and places a name after any equal ones
    // already there. This relies on the list having been built only through this routine.
    const auto at = std::upper_bound(items.begin(), items.end(), name, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    items.insert(at, name);
}

void ColourFontDialog::selectListRow(int index, int row)
{
    // The row is not checked here; List_font_Click ignores an out-of-range row, but listIndex
    // keeps it.
    List_font[index].listIndex = row;
    List_font_Click(index);
}

void ColourFontDialog::setOptionButton(int k)
{
    const bool wasOn = Option1[k].value != 0;
    for (int i = 0; i < TargetCount; ++i)
        Option1[i].value = (i == k) ? 1 : 0;
    // Choosing the option that is already on runs no Click, so its sliders are not reloaded.
    if (!wasOn)
        Option1_Click(k);
}

void ColourFontDialog::learnerMovesSlider(int index, int position)
{
    // The position is clamped to the slider's range, so 300 becomes 255 and -5 becomes 0.
    Slider1[index].value = std::clamp(position, Slider1[index].min, Slider1[index].max);
    Slider1_Scroll(index);
}

} // namespace veriton
