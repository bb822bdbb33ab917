/*
 * Builds the main window's model in its design state. This covers each control's kind, name,
 * index, rectangle in twips, colours, texts, tool tips and enabled and visible flags, plus the
 * menu items and the two timers. The answer-box setters change values the way the controls
 * themselves would, and they call the form's click callbacks only on a real change. helpItems and
 * controlsInOrder hand out pointers into the model's own members, so these pointers live only as
 * long as the model.
 */
#include "model/form_model.h"

#include "content/setting_names.h"

namespace veriton {

namespace {

// Design colours of the main window.
constexpr int WindowColor = rgb(65, 0, 0);
constexpr int ButtonColor = rgb(65, 128, 0);
constexpr int QuestionBack = rgb(18, 70, 30);
constexpr int QuestionFore = rgb(201, 206, 206);
constexpr int AnswerBack = rgb(30, 60, 90);
constexpr int AnswerFore = rgb(230, 230, 200);
constexpr int HelpBack = rgb(40, 40, 40);
constexpr int HelpFore = rgb(230, 230, 230);

} // namespace

// Only the identifying fields and the rectangle are set; every other field keeps the Control
// default until the constructor overrides it. Calls below pass a container only for controls
// placed inside a frame or the picture panel.
Control makeControl(ControlKind kind, const QString &name, int index, TwipRect rect,
                    const QString &container)
{
    Control c;
    c.kind = kind;
    c.name = name;
    c.index = index;
    c.rect = rect;
    c.container = container;
    return c;
}

FormModel::FormModel()
{
    // The window colour is reused below for both frames, Label1(0) and the picture panel, so that
    // these blend into the window.
    backColor = WindowColor;

    // The question box, the six answer rows and the help box.
    Text_otg[0] = makeControl(ControlKind::TextBox, "Text_otg", 0, {1500, 20, 9800, 750});
    Text_otg[0].text = QStringLiteral("Въпрос");
    Text_otg[0].backColor = QuestionBack;
    Text_otg[0].foreColor = QuestionFore;
    Text_otg[0].multiLine = true;
    Text_otg[0].locked = true;
    // The answer rows stack 650 twips apart and are 600 high each, starting at top 800. Row 6
    // starts at 800 + 5 × 650 = 4050 and ends at 4650, just above the help box at 4800. The
    // layout's capture reads rows 5 and 6 to enlarge the help box.
    for (int i = 1; i <= 6; ++i) {
        Text_otg[i] = makeControl(ControlKind::TextBox, "Text_otg", i, {1500, 800.0 + 650 * (i - 1), 9800, 600});
        Text_otg[i].text = QStringLiteral("Отговор %1").arg(i);
        Text_otg[i].backColor = AnswerBack;
        Text_otg[i].foreColor = AnswerFore;
        Text_otg[i].multiLine = true;
        Text_otg[i].locked = true;
    }
    // HelpBox must be index 7, the last of Text_otg: the layout's capture rewrites row 7's top and
    // height ratios for it.
    Text_otg[HelpBox] = makeControl(ControlKind::TextBox, "Text_otg", 7, {3700, 4800, 7600, 1700});
    Text_otg[HelpBox].text = QStringLiteral(" ");
    Text_otg[HelpBox].backColor = HelpBack;
    Text_otg[HelpBox].foreColor = HelpFore;
    Text_otg[HelpBox].multiLine = true;
    Text_otg[HelpBox].verticalScrollBar = true;
    Text_otg[HelpBox].locked = true;
    Text_otg[HelpBox].toolTip = QStringLiteral(" Използвайте менюто Помощ за допълнителна информация ");
    // The loop covers all eight boxes, 0 to 7, so the question, the answers and the help box share
    // one font and size.
    for (auto &box : Text_otg) {
        box.fontName = QStringLiteral("Times New Roman");
        box.fontSize = 12;
    }

    // Command buttons.
    const TwipRect buttonRects[6] = {{10000, 7050, 1100, 400}, {10000, 6600, 1100, 400},
                                     {8850, 6600, 1000, 400},  {3650, 6600, 690, 400},
                                     {4450, 6600, 690, 400},   {11400, 6580, 375, 540}};
    const QString captions[6] = {QStringLiteral("Въведи"), QStringLiteral("Оцени"),
                                 QStringLiteral("Обясни"), QString(), QString(),
                                 QStringLiteral("?")};
    const QString tips[6] = {
        QStringLiteral(" Едва след въвеждане на данни за име, № в клас и клас ще стартира задаването на въпроси! "),
        QStringLiteral(" Извежда текущата оценка "),
        QStringLiteral(" Извежда обяснения към зададения въпрос "),
        QStringLiteral(" Позволява връщане към предходен въпрос за корекция/преглед "),
        QStringLiteral(" Позволява преминаване към следващ въпрос "),
        QStringLiteral(" Маха грешен отговор, но намалява оценката "),
    };
    // The loop index is also the control index, so buttonRects, captions and tips must stay in
    // cmdTest index order. Only button 0 starts enabled.
    for (int i = 0; i < 6; ++i) {
        cmdTest[i] = makeControl(ControlKind::CommandButton, "cmdTest", i, buttonRects[i]);
        cmdTest[i].text = captions[i];
        cmdTest[i].toolTip = tips[i];
        cmdTest[i].backColor = ButtonColor;
        cmdTest[i].enabled = (i == 0);
    }
    // The ":/" prefix makes these Qt resource paths, built into the program rather than read from
    // the content.
    cmdTest[BackButton].picture = QStringLiteral(":/view/pictures/back.png");
    cmdTest[NextButton].picture = QStringLiteral(":/view/pictures/forward.png");
    // The hint button still has a row in the layout table, so it is resized even while hidden.
    cmdTest[HintButton].visible = false;

    // Answer boxes: option buttons in Frame(1), check boxes in Frame(2); disabled at design.
    for (int i = 1; i <= 6; ++i) {
        // Box i sits 650 twips below box i-1, matching the step of the answer rows, but in its
        // frame's coordinates. Both frames start at window top 800, so box 1 at top 150 is at
        // window top 950, inside row 1 (800 to 1400).
        Otgowor_E[i] = makeControl(ControlKind::OptionButton, "Otgowor_E", i,
                            {80, 150.0 + 650 * (i - 1), 200, 250}, QStringLiteral("Frame(1)"));
        Otgowor_E[i].enabled = false;
        Otgowor_M[i] = makeControl(ControlKind::CheckBox, "Otgowor_M", i,
                            {150, 150.0 + 650 * (i - 1), 200, 285}, QStringLiteral("Frame(2)"));
        Otgowor_M[i].enabled = false;
    }
    // The two frames nearly coincide; the layout's capture hides the one the settings do not use,
    // so only one shows.
    Frame[1] = makeControl(ControlKind::Frame, "Frame", 1, {1125, 800, 360, 3800});
    Frame[2] = makeControl(ControlKind::Frame, "Frame", 2, {1100, 800, 360, 3855});
    Frame[1].backColor = WindowColor;
    Frame[2].backColor = WindowColor;

    // Labels: the time counter, a hidden spare, the legends over the answers and time bars.
    Label1[0] = makeControl(ControlKind::Label, "Label1", 0, {10100, 7600, 1700, 400});
    Label1[0].text = QStringLiteral("  ");
    Label1[0].align = Align::Center;
    Label1[0].toolTip = QStringLiteral(" Показва съотношение между изтекло и общо време отделени за въпроса/теста ");
    Label1[0].backColor = WindowColor;
    Label1[0].foreColor = rgb(255, 255, 255);
    Label1[1] = makeControl(ControlKind::Label, "Label1", 1, {11295, 7180, 495, 300});
    Label1[1].visible = false;
    Label1[1].enabled = false;
    // Labels 2 and 3 start hidden, and their rectangles overlap the bar shapes Shape_Lenta(4) and
    // Shape_Lenta(0).
    Label1[2] = makeControl(ControlKind::Label, "Label1", 2, {11400, 240, 700, 6300});
    Label1[2].visible = false;
    Label1[2].toolTip = QStringLiteral("Показва съотношение междувъпроси/отговори: бяло - оставащи въпроси, зелено - верни отговори, червено - неверни");
    Label1[3] = makeControl(ControlKind::Label, "Label1", 3, {240, 840, 495, 3780});
    Label1[3].visible = false;
    Label1[3].toolTip = QStringLiteral(" Показва съотношение между изтекло и общо време отделени за въпроса/теста ");

    // Registration entries, counter, percentage, mark and the hint/hold box.
    Text_Dru[LearnerNameBox] = makeControl(ControlKind::TextBox, "Text_Dru", 0, {3650, 7050, 4300, 400});
    // The name entry takes at most 40 characters; the other Text_Dru boxes are locked displays
    // with centred text.
    Text_Dru[LearnerNameBox].maxLength = 40;
    Text_Dru[LearnerNameBox].toolTip = QStringLiteral(" Необходимо е да въведете името си във формат: Име Презиме Фамилия ");
    Text_Dru[CounterBox] = makeControl(ControlKind::TextBox, "Text_Dru", 1, {5200, 6600, 1200, 400});
    Text_Dru[CounterBox].text = QStringLiteral("№");
    Text_Dru[CounterBox].locked = true;
    Text_Dru[CounterBox].align = Align::Center;
    Text_Dru[PercentBox] = makeControl(ControlKind::TextBox, "Text_Dru", 2, {6480, 6600, 600, 400});
    Text_Dru[PercentBox].text = QStringLiteral("%");
    Text_Dru[PercentBox].locked = true;
    Text_Dru[PercentBox].align = Align::Center;
    Text_Dru[MarkBox] = makeControl(ControlKind::TextBox, "Text_Dru", 3, {7150, 6600, 1600, 400});
    Text_Dru[MarkBox].text = QStringLiteral("Оценка");
    Text_Dru[MarkBox].locked = true;
    Text_Dru[MarkBox].align = Align::Center;
    Text_Dru[HintLineBox] = makeControl(ControlKind::TextBox, "Text_Dru", 4, {3650, 7500, 6300, 400});
    Text_Dru[HintLineBox].text = QStringLiteral("/Трябва да се въведат Име, презиме, фамилия;    №;    клас/");
    Text_Dru[HintLineBox].locked = true;
    Text_Dru[HintLineBox].align = Align::Center;

    klas[0] = makeControl(ControlKind::ComboBox, "klas", 0, {8000, 7050, 900, 405});
    // arg(i, 2) pads the number to two characters on the left, so "1" becomes " 1" and lines up
    // with "10".
    for (int i = 1; i <= 30; ++i)
        klas[0].items.append(QStringLiteral("%1").arg(i, 2));
    klas[0].toolTip = QStringLiteral(" Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) номера си в клас ");
    klas[1] = makeControl(ControlKind::ComboBox, "klas", 1, {8950, 7050, 900, 405});
    const QString letters = QStringLiteral("абвгде");
    // Four grades times six letters give 24 items, each grade padded to two characters and
    // followed by a letter.
    for (int grade = 9; grade <= 12; ++grade)
        for (QChar letter : letters)
            klas[1].items.append(QStringLiteral("%1").arg(grade, 2) + letter);
    klas[1].toolTip = QStringLiteral(" Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) клас ");

    // Picture panel and its scroll bars.
    Picture_T = makeControl(ControlKind::PictureBox, "Picture_T", -1, {150, 4680, 3400, 3350});
    Picture_T.backColor = WindowColor;
    Picture_T.toolTip = QStringLiteral(" За да разгледате съдържанието на графиката посредством курсора преместете  плъзгачите или щракнете с левия бутон на мишката ");
    // Both bars lie in the picture panel's coordinates: the horizontal one along the top edge and
    // the vertical one down the left edge, each 150 twips thick. PicturePanel uses VScroll_T's
    // width and HScroll_T's height as the offset at which it pastes pictures, so changing this
    // thickness moves the pictures.
    HScroll_T = makeControl(ControlKind::HScrollBar, "HScroll_T", -1, {150, 1, 3250, 150}, QStringLiteral("Picture_T"));
    VScroll_T = makeControl(ControlKind::VScrollBar, "VScroll_T", -1, {1, 100, 150, 3250}, QStringLiteral("Picture_T"));

    // Bar shapes, hidden at design.
    struct ShapeDesign {
        TwipRect rect;
        ShapeKind shape;
        BorderLine border;
        int fill;
    };
    // Index order matters, because layout rows 42 to 48 take the shapes in this order. Shapes 2
    // and 3 start on the same rectangle, and shapes 5 and 6 share the same left and top.
    const ShapeDesign shapes[7] = {
        {{300, 500, 200, 4100}, ShapeKind::Circle, BorderLine::Solid, rgb(192, 192, 0)},
        {{300, 4580, 200, 20}, ShapeKind::Oval, BorderLine::Solid, rgb(224, 224, 224)},
        {{11500, 6400, 250, 20}, ShapeKind::Rectangle, BorderLine::None, rgb(192, 0, 0)},
        {{11500, 6400, 250, 20}, ShapeKind::Rectangle, BorderLine::None, rgb(0, 192, 0)},
        {{11500, 400, 250, 6000}, ShapeKind::Rectangle, BorderLine::None, rgb(255, 255, 255)},
        {{3720, 7950, 6600, 195}, ShapeKind::Oval, BorderLine::Dotted, rgb(192, 0, 0)},
        {{3720, 7950, 20, 200}, ShapeKind::Oval, BorderLine::Solid, rgb(0, 192, 0)},
    };
    for (int i = 0; i < 7; ++i) {
        Shape_Lenta[i] = makeControl(ControlKind::Shape, "Shape_Lenta", i, shapes[i].rect);
        Shape_Lenta[i].shape = shapes[i].shape;
        Shape_Lenta[i].borderLine = shapes[i].border;
        Shape_Lenta[i].fillColor = shapes[i].fill;
        // The shapes are hidden at design; when shown, shownRect scales them by the form's shape
        // scale.
        Shape_Lenta[i].visible = false;
    }

    // Menus.
    mnuKrajtest = {"mnuKrajtest", QStringLiteral("Изход")};
    mnu_cwiat_fint = {"mnu_cwiat_fint", QStringLiteral("Цвят/шрифт")};
    mnu_help = {"mnu_help", QStringLiteral("Помощ")};
    mnu_help_Za_Test = {"mnu_help_Za_Test", QStringLiteral("Общи положения")};
    mnu_Revim_na_Test = {"mnu_Revim_na_Test", QStringLiteral("Описание режима на теста")};
    mnu_Test_Dis_Otgowori0 = {"mnu_Test_Dis_Otgowori0", QStringLiteral("Използвана литература")};
    mnu_help_Ochakw_rez = {"mnu_help_Ochakw_rez", QStringLiteral("Въведение/Очаквани резултати")};
    mnu_help_dopuln_pomosh = {"mnu_help_dopuln_pomosh", QStringLiteral("Информация за материала на теста")};
    // The third value, false, is given only to these three help items; the other menu items keep
    // MenuItem's default for that field.
    mnu_help_dopuln_wypros = {"mnu_help_dopuln_wypros", QStringLiteral("Помощен  материал уточняващ въпроса"), false};
    mnu_Test_Dis_OtgoworiN = {"mnu_Test_Dis_OtgoworiN", QStringLiteral("Помощен  материал уточняващ  отговорите"), false};
    mnu_help_dopuln_pomoshN = {"mnu_help_dopuln_pomoshN", QStringLiteral("Друга допълнителна информация"), false};
    mnu_awtori = {"mnu_awtori", QStringLiteral("Автори")};
    awtor_T = {"awtor_T", QString()};

    // The first value is the on flag and the second the interval in milliseconds. The test clock
    // starts off at one tick per second. The reveal timer starts on at interval 0, and
    // PictureReveal::Timer2_Timer acts only while it is enabled.
    Timer1 = {false, 1000};
    Timer2 = {true, 0};
}

// Writing the value the box already holds does nothing, so a handler that sets its own box cannot
// trigger itself again. A new value is stored first and then reported through onCheckBoxClick(i),
// if a callback is set. i is expected in 1..6, the boxes the constructor builds.
void FormModel::setCheckBox(int i, int value)
{
    Control &box = Otgowor_M[i];
    if (box.value == value)
        return;
    box.value = value;
    if (onCheckBoxClick)
        onCheckBoxClick(i);
}

// Turning a button off clears only that button and reports nothing. Turning one on clears the
// other five, as a group of option buttons would, and calls onOptionClick(i) only if i was off
// before; setting button 3 on twice calls the handler once.
void FormModel::setOptionButton(int i, bool on)
{
    Control &button = Otgowor_E[i];
    if (!on) {
        button.value = 0;
        return;
    }
    const bool wasOn = button.value != 0;
    for (int k = 1; k <= 6; ++k)
        Otgowor_E[k].value = (k == i) ? 1 : 0;
    if (!wasOn && onOptionClick)
        onOptionClick(i);
}

// Returns the eight help items in a fixed order; mnu_help itself and mnu_awtori are not among
// them.
std::array<const MenuItem *, 8> FormModel::helpItems() const
{
    return {&mnu_help_Za_Test,       &mnu_Revim_na_Test,      &mnu_Test_Dis_Otgowori0,
            &mnu_help_Ochakw_rez,    &mnu_help_dopuln_pomosh, &mnu_help_dopuln_wypros,
            &mnu_Test_Dis_OtgoworiN, &mnu_help_dopuln_pomoshN};
}

// Only shapes are scaled, because the layout keeps them in twips of the capture size. Example: a
// capture 12000 wide and a window now 18000 wide give shapeScaleX 1.5, so a shape at left 11500 is
// shown at 17250.
TwipRect FormModel::shownRect(const Control &control) const
{
    if (control.kind != ControlKind::Shape)
        return control.rect;
    const TwipRect &r = control.rect;
    return {r.left * shapeScaleX, r.top * shapeScaleY, r.width * shapeScaleX, r.height * shapeScaleY};
}

// Lists the same 49 controls in the same order as ProportionalLayout::rows, so a control's
// position here is its layout row. A control added to one list must be added to the other at the
// same position.
std::vector<Control *> FormModel::controlsInOrder()
{
    std::vector<Control *> all;
    for (auto &c : Text_otg) all.push_back(&c);
    for (auto &c : cmdTest) all.push_back(&c);
    for (int i = 1; i <= 6; ++i) all.push_back(&Otgowor_E[i]);
    for (int i = 1; i <= 6; ++i) all.push_back(&Otgowor_M[i]);
    for (auto &c : Label1) all.push_back(&c);
    for (auto &c : Text_Dru) all.push_back(&c);
    for (auto &c : klas) all.push_back(&c);
    all.push_back(&Frame[1]);
    all.push_back(&Frame[2]);
    all.push_back(&Picture_T);
    all.push_back(&HScroll_T);
    all.push_back(&VScroll_T);
    for (auto &c : Shape_Lenta) all.push_back(&c);
    return all;
}

} // namespace veriton
