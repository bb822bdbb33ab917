#pragma once
// The colour and font dialog Cwiat ("Формиране на цвят/избор на шрифт"): the learner composes
// the four colours of the main window with red, green and blue sliders and picks the font and
// the size of its text boxes on a sample. The dialog works on a copy of rows 0..18 of the
// appearance list: "Запис" writes the copy back and closes the dialog, "Отказ" and the close
// button close it without writing. Like the main window's logic it works on a plain model of
// its controls; the Qt view shows that model and forwards the events here.
//
// The window is loaded on first use and unloaded when it closes; each load starts from the
// design state and runs the Load event, which fills the copy from the appearance list.

#include "display/appearance_list.h"
#include "model/form_model.h"

#include <QString>
#include <array>
#include <cstdint>

namespace veriton {

class ColourFontDialog {
public:
    explicit ColourFontDialog(AppearanceList &appearance);
    ColourFontDialog(const ColourFontDialog &) = delete;
    ColourFontDialog &operator=(const ColourFontDialog &) = delete;

    // ---- The window and its controls ------------------------------------------------------
    QString caption;
    int backColor = DefaultColor;
    double innerWidth = 5550; // twips
    double innerHeight = 5115;
    QString fontName;         // the dialog's own font
    double fontSize = 0;

    Control picColor;                 // the swatch of the composed colour
    std::array<Control, 9> Label_Cv;  // 0..2 "Ч З С", 3 colour code, 4 size legend, 5..8 targets
    std::array<Control, 3> Slider1;   // red, green, blue, 0..255
    std::array<Control, 3> Label_ST;  // the slider values
    std::array<Control, 4> Option1;   // the colour targets (ColourTarget)
    std::array<Control, 1> Text_Cv;   // the sample
    std::array<Control, 2> List_font; // 0 the font list (sorted), 1 the size list
    MenuItem mnu_zapis;
    MenuItem mnu_Otkaz;

    // ---- State ------------------------------------------------------------------------------
    // Working copy of rows 0..18 of the appearance list. Element 1 is the index of the selected
    // font entry, 2 the size, 3 + 4k the colour of target k and the next three its parts.
    std::array<int32_t, 19> AppearanceValues{};
    int32_t CurrentColour = 0; // red + 256 * green + 65536 * blue from the sliders

    // ---- Life of the window -----------------------------------------------------------------
    bool isLoaded() const { return loaded_; }
    // Loads the window when it is not loaded: design state, then the Load event.
    void load();
    // Closes the window: every control goes back to its design state.
    void unload();

    // ---- Events -------------------------------------------------------------------------------
    void Form_Load();
    void Form_QueryUnload();             // the window's close button
    void List_font_Click(int index);
    void Option1_Click(int index);
    void Slider1_Scroll(int index);
    void mnu_zapis_Click();              // "Запис"
    void mnu_Otkaz_Click();              // "Отказ"

    // ---- Routines -----------------------------------------------------------------------------
    // Shows the slider values, composes CurrentColour, applies it to the selected target's
    // sample and option button and to the swatch, stores it, and shows its code.
    void Update();
    // Fills the font list from the appearance list and preselects the dialog's own font.
    void FillFontList();

    // ---- Program-made changes, which run handlers as a learner's action would ------------------
    // Selects a row of List_font(index) and runs the list's Click handling.
    void selectListRow(int index, int row);
    // Turns Option1(k) on and the others off; runs its Click handling when it was off.
    void setOptionButton(int k);
    // The learner moves Slider1(index) to a position: the Scroll event follows.
    void learnerMovesSlider(int index, int position);

    // The target whose option button is on.
    int selectedTarget() const;
    // The caption of the colour code for a colour: "Цвят в 10/16-тичен код = 255 /HFF".
    static QString colourCode(int32_t colour);

private:
    void design();
    void addFontEntry(const QString &name);
    void setSliders(int target);

    AppearanceList &appearance_;
    bool loaded_ = false;
};

// The window of the colour and font dialog, which the view opens (the tests a fake of it).
class ColourDialogWindow {
public:
    virtual ~ColourDialogWindow() = default;
    // Shows the dialog (loaded) modally; returns once it has closed, which unloads it.
    virtual void showColourDialog(ColourFontDialog &dialog) = 0;
};

} // namespace veriton
