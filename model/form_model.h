#pragma once
// A plain model of the main window's controls. The logic changes it; the Qt view shows it.
// Control arrays keep their names and indices: Text_otg[0..7], cmdTest[0..5], Otgowor_E[1..6],
// Otgowor_M[1..6], Label1[0..3], Text_Dru[0..4], klas[0..1], Frame[1..2], Shape_Lenta[0..6].
// Geometry is in twips, colours are RGB values (red + 256 * green + 65536 * blue).

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace veriton {

constexpr int rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int DefaultColor = -1;

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect &) const = default;
};

enum class ControlKind {
    TextBox,
    ComboBox,
    CommandButton,
    OptionButton,
    CheckBox,
    Label,
    Frame,
    PictureBox,
    HScrollBar,
    VScrollBar,
    Shape,
    ListBox,
    Slider,
};

enum class Align { Left, Center, Right };
enum class Pointer { Default, NoDrop };
enum class ShapeKind { Rectangle, Oval, Circle };
enum class BorderLine { None, Solid, Dotted };

struct Control {
    ControlKind kind = ControlKind::TextBox;
    QString name;       // "Text_otg"
    int index = -1;     // 3, or -1 for a single control
    QString container;  // "" for the window itself, else "Frame(1)", "Picture_T"
    TwipRect rect;

    QString text;       // text of a text box or combo box, caption of a button or label
    QString toolTip;
    bool visible = true;
    bool enabled = true;
    bool locked = false; // text boxes: read-only
    int value = 0;       // check box 0/1; option button 0/1; scroll bar position

    // Text appearance.
    bool bold = false;
    bool underline = false;
    QString fontName;
    double fontSize = 0; // points; 0 = the view's default
    int backColor = DefaultColor;
    int foreColor = DefaultColor;
    Align align = Align::Left;
    bool multiLine = false;
    bool verticalScrollBar = false;
    int maxLength = 0;   // 0 = no limit
    Pointer mousePointer = Pointer::Default;
    bool border = false; // labels: single fixed border
    bool autoSize = false;

    // Text selection (text boxes and combo boxes).
    int selStart = 0;
    int selLength = 0;

    // List of a combo box or list box; a sorted list box keeps its items in alphabetical order.
    QStringList items;
    int listIndex = -1;
    bool sorted = false;

    // Scroll bar or slider range.
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;

    // Shape.
    ShapeKind shape = ShapeKind::Rectangle;
    BorderLine borderLine = BorderLine::Solid;
    int fillColor = DefaultColor;

    QString picture;     // resource path of a button's or panel's picture, empty for none
};

// A rectangle of a picture copied one-to-one onto the drawing surface of a picture box.
struct PictureCopy {
    QString picture; // file of the source picture
    TwipRect source; // in the picture, from its top-left corner
    TwipRect dest;   // in the box, from the top-left corner of its inner area; clipped to it
    bool operator==(const PictureCopy &) const = default;
};

// A control of the given kind, name, index (-1 for a single control) and place.
Control makeControl(ControlKind kind, const QString &name, int index, TwipRect rect,
                    const QString &container = QString());

struct MenuItem {
    QString name;
    QString caption;
    bool visible = true;
    bool enabled = true;
};

struct WindowTimer {
    bool enabled = false;
    int interval = 0; // milliseconds; 0 never fires
};

// Indices of the text boxes Text_otg: the question (0), the answer texts 1..6 (by their
// number) and the help box, which holds help pages, hints and the learner's justification.
enum TextOtgIndex : int {
    QuestionBox = 0,
    HelpBox = 7,
};

// Indices of the other text boxes Text_Dru.
enum TextDruIndex : int {
    LearnerNameBox = 0, // the learner's name, entered at registration
    CounterBox = 1,     // "№" + position + "/" + question count
    PercentBox = 2,     // the percentage
    MarkBox = 3,        // the mark
    HintLineBox = 4,    // the registration hint, later the penalty hold
};

// The main window Test_Nach.
class FormModel {
public:
    FormModel();

    // Window.
    QString caption;
    int backColor = DefaultColor;
    double innerWidth = 11880;  // twips
    double innerHeight = 8310;
    bool maximized = true;
    bool keyPreview = false;
    // The bar shapes Shape_Lenta(0..6) are kept in twips of the layout's capture size, where
    // their steps are counted; they are shown that much larger (the current inner size over
    // the capture size, across and down), as the layout stretches every other control.
    double shapeScaleX = 1;
    double shapeScaleY = 1;

    std::array<Control, 8> Text_otg;
    std::array<Control, 6> cmdTest;
    std::array<Control, 7> Otgowor_E; // [0] unused
    std::array<Control, 7> Otgowor_M; // [0] unused
    std::array<Control, 4> Label1;
    std::array<Control, 5> Text_Dru;
    std::array<Control, 2> klas;
    std::array<Control, 3> Frame;     // [0] unused
    Control Picture_T;  // its picture is the panel's background picture
    // What has been painted over the panel's background picture since it was last set,
    // oldest first. The view paints the background picture and then these, so a redraw by
    // the window system shows what was last painted.
    std::vector<PictureCopy> Picture_T_copies;
    Control HScroll_T;
    Control VScroll_T;
    std::array<Control, 7> Shape_Lenta;

    // Menu bar: "Изход", "Цвят/шрифт", "Помощ" (eight items), "Автори" (awtor_T).
    MenuItem mnuKrajtest;
    MenuItem mnu_cwiat_fint;
    MenuItem mnu_help;
    MenuItem mnu_help_Za_Test;
    MenuItem mnu_Revim_na_Test;
    MenuItem mnu_Test_Dis_Otgowori0;
    MenuItem mnu_help_Ochakw_rez;
    MenuItem mnu_help_dopuln_pomosh;
    MenuItem mnu_help_dopuln_wypros;
    MenuItem mnu_Test_Dis_OtgoworiN;
    MenuItem mnu_help_dopuln_pomoshN;
    MenuItem mnu_awtori;
    MenuItem awtor_T;

    WindowTimer Timer1;
    WindowTimer Timer2;

    // Program-made changes run the click handling of the answer boxes, as a learner's click
    // would. The logic installs these handlers.
    std::function<void(int)> onCheckBoxClick;   // Otgowor_M(i)
    std::function<void(int)> onOptionClick;     // Otgowor_E(i)

    // Sets check box Otgowor_M(i) to value (0/1); a change runs its click handling.
    void setCheckBox(int i, int value);
    // Turns option button Otgowor_E(i) on or off. Turning one on turns the others of the
    // frame off and, when it was off, runs its click handling.
    void setOptionButton(int i, bool on);

    // The eight items of the Help menu, in menu order.
    std::array<const MenuItem *, 8> helpItems() const;

    // A control's rectangle as the window shows it, in twips of the current inner size.
    TwipRect shownRect(const Control &control) const;

    // All controls in the window's order of controls (the order FindEmptyField walks).
    std::vector<Control *> controlsInOrder();
};

} // namespace veriton
