// The colour and font dialog: its load from the appearance list, the sliders and the colour
// targets, the font and size lists, "Запис", "Отказ" and the close button.

#include "display/appearance_list.h"
#include "display/colour_dialog.h"
#include "model/form_model.h"

#include <QtTest>

using namespace veriton;

namespace {

// The design colours that start-up capture leaves for the four targets, in target order: window,
// text background, text and buttons. The colour-code rows show rgb packing red into the low byte
// and blue into the high one, so Button is 65 + 128 * 256 = 32833.
const int Window = rgb(65, 0, 0);
const int TextBack = rgb(18, 70, 30);
const int Text = rgb(201, 206, 206);
const int Button = rgb(65, 128, 0);

// The main window's list as start-up leaves it (design colours captured), with `offered` as
// the screen fonts after the 18 that are left out, and the dialog loaded from it.
struct DialogFixture {
    // Builds the list, captures the form's design appearance into it, and only then loads the
    // dialog, because load reads the list's rows. "Times New Roman" in the default is the dialog's
    // own font, so the load preselects it.
    explicit DialogFixture(const QStringList &offered = {"Times New Roman", "Arial", "Courier New"})
    {
        QStringList screen;
        // Only names past the first SkippedScreenFonts reach the dialog's font list. These
        // numbered placeholders fill those places and never show in List_font[0].
        for (int i = 0; i < SkippedScreenFonts; ++i)
            screen.append(QStringLiteral("Hidden %1").arg(i));
        list.LoadFontNames(screen + offered);
        list.CaptureAppearance(form);
        dialog.load();
    }
    // The three sliders in part order: index 0 red, 1 green, 2 blue, matching colourPart(colour,
    // j).
    QList<int> sliders() const
    {
        return {dialog.Slider1[0].value, dialog.Slider1[1].value, dialog.Slider1[2].value};
    }
    // The captions beside the sliders, which carry the same values as text.
    QStringList valueCaptions() const
    {
        return {dialog.Label_ST[0].text, dialog.Label_ST[1].text, dialog.Label_ST[2].text};
    }
    // A row of the sorted font list, or -1 when the name is absent, as QStringList::indexOf
    // returns.
    int fontRow(const QString &name) const { return int(dialog.List_font[0].items.indexOf(name)); }

    FormModel form;
    AppearanceList list;
    // Members are initialised in declaration order, so form and list exist before the dialog binds
    // to list here.
    ColourFontDialog dialog{list};
};

} // namespace

// Each slot builds its own list and dialog, so no state passes from one test to the next.
class ColourDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Everything checked here is set before any load: the captions, the grey sample, the size list
    // and the slider range. The texts must match exactly, trailing blanks included.
    void designBeforeLoad()
    {
        AppearanceList list;
        ColourFontDialog dialog(list);
        QVERIFY(!dialog.isLoaded());
        QCOMPARE(dialog.caption, QStringLiteral("Формиране на цвят/избор на шрифт"));
        QCOMPARE(dialog.Label_Cv[3].text, QStringLiteral("Цвят"));
        QCOMPARE(dialog.picColor.backColor, rgb(192, 192, 192));
        // The size list runs from 8 to 14, so row 4 is "12" and row 6 is "14".
        QCOMPARE(dialog.List_font[1].items, (QStringList{"8", "9", "10", "11", "12", "13", "14"}));
        QCOMPARE(dialog.Slider1[2].max, 255);
        QCOMPARE(dialog.Slider1[1].toolTip, QStringLiteral("Промяна на стойн остта на зелената съставка "));
        QCOMPARE(dialog.Label_Cv[7].toolTip, QStringLiteral(" За настройване цвета на текста в текстовите полета "));
        QCOMPARE(dialog.mnu_zapis.caption, QStringLiteral("Запис"));
        QCOMPARE(dialog.mnu_Otkaz.caption, QStringLiteral("Отказ"));
    }

    // The tooltips of the four colour targets: their option buttons' all begin with a blank,
    // their labels' only for the last two.
    void targetTooltips_data()
    {
        // The target's label is Label_Cv[5 + target]; its option button is Option1[target].
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("labelTip");
        QTest::addColumn<QString>("optionTip");
        QTest::newRow("window") << 0 << "За настройване цвета на фона на формата "
                                << " За настройване цвета на фона на формата ";
        QTest::newRow("text background") << 1 << "За настройване цвета на фона в текстовите полета "
                                         << " За настройване цвета на фона в текстовите полета ";
        QTest::newRow("text") << 2 << " За настройване цвета на текста в текстовите полета "
                              << " За настройване цвета на текста в текстовите полета ";
        QTest::newRow("buttons") << 3 << " За настройване цвета на фона на бутоните "
                                 << " За настройване цвета на фона на бутоните ";
    }
    void targetTooltips()
    {
        QFETCH(int, target);
        QFETCH(QString, labelTip);
        QFETCH(QString, optionTip);
        AppearanceList list;
        ColourFontDialog dialog(list);
        QCOMPARE(dialog.Label_Cv[5 + target].toolTip, labelTip);
        QCOMPARE(dialog.Option1[target].toolTip, optionTip);
    }

    // After a load the window target is selected, so the sliders, the sample and the code caption
    // all show the window colour.
    void loadShowsTheAppearanceList()
    {
        DialogFixture f;
        const ColourFontDialog &d = f.dialog;
        QVERIFY(d.isLoaded());
        QCOMPARE(d.selectedTarget(), int(WindowTarget));
        QCOMPARE(f.sliders(), (QList<int>{65, 0, 0}));
        QCOMPARE(f.valueCaptions(), (QStringList{"65", "0", "0"}));
        QCOMPARE(d.CurrentColour, Window);
        QCOMPARE(d.backColor, Window);
        QCOMPARE(d.picColor.backColor, Window);
        // The caption gives the colour in decimal, then in hex after "/H" with no leading zeros:
        // 65 is 41.
        QCOMPARE(d.Label_Cv[3].text, QStringLiteral("Цвят в 10/16-тичен код = 65 /H41"));
        QCOMPARE(d.Text_Cv[0].backColor, TextBack);
        QCOMPARE(d.Text_Cv[0].foreColor, Text);
        const int optionColours[4] = {Window, TextBack, Text, Button};
        for (int k = 0; k < TargetCount; ++k)
            QCOMPARE(d.Option1[k].backColor, optionColours[k]);
        // Row 4 of the 8 to 14 size list is 12.
        QCOMPARE(d.List_font[1].listIndex, 4); // "12"
        QCOMPARE(d.Text_Cv[0].fontSize, 12.0);
        // The offered fonts are sorted, so the dialog's own font moves from offered position 0 to
        // row 2.
        QCOMPARE(d.List_font[0].items, (QStringList{"Arial", "Courier New", "Times New Roman"}));
        QCOMPARE(d.List_font[0].listIndex, 2);
        QCOMPARE(d.Text_Cv[0].fontName, QStringLiteral("Times New Roman"));
        // The working copy keeps the font as a row index of the sorted list, not as a name. Row 0
        // stays 0.
        QCOMPARE(d.AppearanceValues[FontNameRow], 2);
        QCOMPARE(d.AppearanceValues[FontSizeRow], 12);
        QCOMPARE(d.AppearanceValues[0], 0);
        // Every row from 3 on is loaded as a number whose text equals the list's row.
        for (int i = 3; i <= LastSettingRow; ++i)
            QCOMPARE(QString::number(d.AppearanceValues[i]), f.list.row(i));
    }

    void fontListIsSortedWithoutRegardToCase()
    {
        // The sort ignores case: "Arial" comes before "arial black", and lower-case "verdana"
        // sorts after "Times New Roman", which ends in row 3.
        DialogFixture f({"verdana", "Arial", "Times New Roman", "arial black", "Bitstream"});
        QCOMPARE(f.dialog.List_font[0].items,
                 (QStringList{"Arial", "arial black", "Bitstream", "Times New Roman", "verdana"}));
        QCOMPARE(f.dialog.List_font[0].listIndex, 3);
    }

    void colourCode_data()
    {
        // Red is the low byte and blue the high one: blue 255 is 255 * 65536 = 16711680. Dark
        // green 10 gives 10 * 256 = 2560, which is A00 in hex.
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("caption");
        QTest::newRow("pure red") << rgb(255, 0, 0) << "Цвят в 10/16-тичен код = 255 /HFF";
        QTest::newRow("pure blue") << rgb(0, 0, 255) << "Цвят в 10/16-тичен код = 16711680 /HFF0000";
        QTest::newRow("black") << rgb(0, 0, 0) << "Цвят в 10/16-тичен код = 0 /H0";
        QTest::newRow("white") << rgb(255, 255, 255) << "Цвят в 10/16-тичен код = 16777215 /HFFFFFF";
        QTest::newRow("dark green") << rgb(0, 10, 0) << "Цвят в 10/16-тичен код = 2560 /HA00";
    }
    void colourCode()
    {
        QFETCH(int, colour);
        QFETCH(QString, caption);
        DialogFixture f;
        // Setting all three parts one slider at a time must compose exactly the given colour.
        for (int j = 0; j < 3; ++j)
            f.dialog.learnerMovesSlider(j, colourPart(colour, j));
        QCOMPARE(f.dialog.CurrentColour, colour);
        QCOMPARE(f.dialog.Label_Cv[3].text, caption);
    }

    void sliderMoveUpdatesTheSelectedTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("window") << int(WindowTarget);
        QTest::newRow("text background") << int(TextBackTarget);
        QTest::newRow("text") << int(TextTarget);
        QTest::newRow("buttons") << int(ButtonTarget);
    }
    void sliderMoveUpdatesTheSelectedTarget()
    {
        QFETCH(int, target);
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.setOptionButton(target);
        const int before = d.CurrentColour;
        d.learnerMovesSlider(1, 200); // green
        // The mask 0xff00ff keeps red and blue and clears green. For the window, 65 with green 200
        // gives 65 + 200 * 256 = 51265.
        const int composed = (before & 0xff00ff) | (200 << 8);

        QCOMPARE(d.Label_ST[1].text, QStringLiteral("200"));
        QCOMPARE(d.CurrentColour, composed);
        QCOMPARE(d.picColor.backColor, composed);
        QCOMPARE(d.Label_Cv[3].text, ColourFontDialog::colourCode(composed));
        QCOMPARE(d.Option1[target].backColor, composed);
        // The target's colour row holds the packed colour; the three rows after it hold red, green
        // and blue, so + 2 is green.
        QCOMPARE(d.AppearanceValues[colourRow(target)], composed);
        QCOMPARE(d.AppearanceValues[colourRow(target) + 2], 200);

        // Only the selected target's sample takes it.
        QCOMPARE(d.backColor, target == WindowTarget ? composed : Window);
        QCOMPARE(d.Text_Cv[0].backColor, target == TextBackTarget ? composed : TextBack);
        QCOMPARE(d.Text_Cv[0].foreColor, target == TextTarget ? composed : Text);
        // The stored colours of the other targets must stay as captured in both the option buttons
        // and the working copy.
        const int stored[4] = {Window, TextBack, Text, Button};
        for (int k = 0; k < TargetCount; ++k) {
            if (k == target)
                continue;
            QCOMPARE(d.Option1[k].backColor, stored[k]);
            QCOMPARE(d.AppearanceValues[colourRow(k)], stored[k]);
        }
    }

    // Choosing a target loads the sliders from its stored colour. The option values mark the
    // chosen target with 1 and the others with 0.
    void selectingATargetShowsItsStoredColour()
    {
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.setOptionButton(ButtonTarget);
        QCOMPARE(f.sliders(), (QList<int>{65, 128, 0}));
        QCOMPARE(f.valueCaptions(), (QStringList{"65", "128", "0"}));
        QCOMPARE(d.picColor.backColor, Button);
        QCOMPARE(d.Label_Cv[3].text, ColourFontDialog::colourCode(Button));
        QCOMPARE(d.Option1[WindowTarget].value, 0);
        QCOMPARE(d.Option1[ButtonTarget].value, 1);
    }

    // Each target keeps its edited colour in the working copy. The red of 250 given to the text
    // background survives a switch to the window and back.
    void switchingTargetsRestoresTheSliders()
    {
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.setOptionButton(TextBackTarget);
        QCOMPARE(f.sliders(), (QList<int>{18, 70, 30}));
        d.learnerMovesSlider(0, 250);
        d.setOptionButton(WindowTarget);
        QCOMPARE(f.sliders(), (QList<int>{65, 0, 0}));
        QCOMPARE(d.backColor, Window);
        d.setOptionButton(TextBackTarget);
        QCOMPARE(f.sliders(), (QList<int>{250, 70, 30}));
        QCOMPARE(d.Text_Cv[0].backColor, rgb(250, 70, 30));
    }

    // The font is stored as its row in the sorted list (Arial is row 0) and the size as its
    // number.
    void pickingFontAndSizeChangesTheSample()
    {
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.selectListRow(0, f.fontRow("Arial"));
        QCOMPARE(d.Text_Cv[0].fontName, QStringLiteral("Arial"));
        QCOMPARE(d.AppearanceValues[FontNameRow], 0);
        d.selectListRow(1, 0); // "8"
        QCOMPARE(d.Text_Cv[0].fontSize, 8.0);
        QCOMPARE(d.AppearanceValues[FontSizeRow], 8);
    }

    // Save writes the working copy back to the list as text and unloads the dialog. Row 1 then
    // holds the font's name, although the working copy held its row index.
    void saveWritesTheWorkingCopy()
    {
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.learnerMovesSlider(0, 10);
        d.setOptionButton(TextTarget);
        d.learnerMovesSlider(2, 255);
        d.selectListRow(0, f.fontRow("Courier New"));
        d.selectListRow(1, 6); // "14"
        d.mnu_zapis_Click();

        QVERIFY(!d.isLoaded());
        // Row 0, the font name, the size, then four groups of a packed colour and its red, green
        // and blue, in target order.
        const QStringList expected = {"0", "Courier New", "14",
                                      QString::number(rgb(10, 0, 0)), "10", "0", "0",
                                      QString::number(TextBack), "18", "70", "30",
                                      QString::number(rgb(201, 206, 255)), "201", "206", "255",
                                      QString::number(Button), "65", "128", "0"};
        for (int i = 0; i <= LastSettingRow; ++i)
            QCOMPARE(f.list.row(i), expected[i]);
        // The list's own font names keep their offered order; only the dialog's list is sorted.
        QCOMPARE(f.list.fontNames(), (QStringList{"Times New Roman", "Arial", "Courier New"}));

        // Text_otg[4] stands for the text boxes that apply the saved text colour, font and size.
        f.list.ApplyAppearance(f.form);
        QCOMPARE(f.form.backColor, rgb(10, 0, 0));
        QCOMPARE(f.form.Text_otg[4].foreColor, rgb(201, 206, 255));
        QCOMPARE(f.form.Text_otg[4].fontName, QStringLiteral("Courier New"));
        QCOMPARE(f.form.Text_otg[4].fontSize, 14.0);
    }

    // Every part of every colour goes back to the list, the last row (the buttons' blue) too,
    // and the next opening starts from it.
    void saveWritesEveryColourPart_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("part");
        // Twelve rows, one for each of the three parts of each of the four targets, named like
        // "buttons blue".
        const char *targets[] = {"window", "text background", "text", "buttons"};
        const char *parts[] = {"red", "green", "blue"};
        for (int k = 0; k < TargetCount; ++k)
            for (int j = 0; j < 3; ++j)
                QTest::addRow("%s %s", targets[k], parts[j]) << k << j;
    }
    void saveWritesEveryColourPart()
    {
        QFETCH(int, target);
        QFETCH(int, part);
        // 123 differs from every part of the design colours, so a save that dropped it could not
        // pass by leaving the old value.
        const int moved = 123; // no part of the design colours
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.setOptionButton(target);
        const int before = d.CurrentColour;
        d.learnerMovesSlider(part, moved);
        // Clears the moved part's byte and sets the new value. Window blue: 65 | 123 << 16 =
        // 8060993.
        const int composed = (before & ~(0xff << (8 * part))) | (moved << (8 * part));
        d.mnu_zapis_Click();

        QCOMPARE(f.list.row(colourRow(target)), QString::number(composed));
        for (int j = 0; j < 3; ++j)
            QCOMPARE(f.list.row(colourRow(target) + 1 + j), QString::number(colourPart(composed, j)));

        // Save unloaded the dialog, so this load reads the saved list afresh.
        d.load();
        d.setOptionButton(target);
        QCOMPARE(d.Slider1[part].value, moved);
        QCOMPARE(d.CurrentColour, composed);
        QCOMPARE(d.Option1[target].backColor, composed);
    }

    void saveWithoutTouchingTheFontList_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("row1");
        // The dialog's own font is written to row 1 only when it is offered; otherwise the row is
        // empty.
        QTest::newRow("own font offered") << QStringList{"Arial", "Times New Roman"} << "Times New Roman";
        QTest::newRow("own font missing") << QStringList{"Arial", "DejaVu Serif"} << "";
        QTest::newRow("no fonts offered") << QStringList{} << "";
    }
    void saveWithoutTouchingTheFontList()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, row1);
        DialogFixture f(offered);
        f.dialog.mnu_zapis_Click();
        QCOMPARE(f.list.row(FontNameRow), row1);
        for (Control &box : f.form.Text_otg)
            box.fontName = QStringLiteral("Liberation Serif");
        // Applying an empty font row leaves the boxes' font as it was, while the size of 12 is
        // applied in every case.
        f.list.ApplyAppearance(f.form);
        QCOMPARE(f.form.Text_otg[0].fontName, row1.isEmpty() ? QStringLiteral("Liberation Serif") : row1);
        QCOMPARE(f.form.Text_otg[0].fontSize, 12.0);
    }

    void closingWithoutSaveLeavesTheList_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Отказ") << false;
        QTest::newRow("close button") << true;
    }
    void closingWithoutSaveLeavesTheList()
    {
        QFETCH(bool, closeButton);
        DialogFixture f;
        // A text snapshot of every row, taken before any edit.
        const QStringList before = [&] {
            QStringList rows;
            for (int i = 0; i < f.list.rowCount(); ++i)
                rows.append(f.list.row(i));
            return rows;
        }();
        ColourFontDialog &d = f.dialog;
        d.learnerMovesSlider(0, 0);
        d.setOptionButton(ButtonTarget);
        d.learnerMovesSlider(2, 99);
        d.selectListRow(0, f.fontRow("Arial"));
        d.selectListRow(1, 0);
        // Both ways of closing throw the working copy away and unload the dialog.
        if (closeButton)
            d.Form_QueryUnload();
        else
            d.mnu_Otkaz_Click();

        QVERIFY(!d.isLoaded());
        for (int i = 0; i < f.list.rowCount(); ++i)
            QCOMPARE(f.list.row(i), before[i]);

        // The next opening starts again from the list.
        d.load();
        QCOMPARE(d.selectedTarget(), int(WindowTarget));
        QCOMPARE(f.sliders(), (QList<int>{65, 0, 0}));
        QCOMPARE(d.Option1[ButtonTarget].backColor, Button);
        QCOMPARE(d.Text_Cv[0].fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(d.List_font[1].listIndex, 4);
    }

    // After a save, a reload selects the window target again but shows the saved button colour,
    // whose red is now 1.
    void reopeningAfterSaveStartsFromTheNewList()
    {
        DialogFixture f;
        ColourFontDialog &d = f.dialog;
        d.setOptionButton(ButtonTarget);
        d.learnerMovesSlider(0, 1);
        d.selectListRow(0, f.fontRow("Arial"));
        d.mnu_zapis_Click();
        d.load();
        QCOMPARE(f.sliders(), (QList<int>{65, 0, 0})); // the window colour again
        QCOMPARE(d.Option1[ButtonTarget].backColor, rgb(1, 128, 0));
        // The font list preselects the dialog's own font again, not the one saved.
        QCOMPARE(d.Text_Cv[0].fontName, QStringLiteral("Times New Roman"));
    }

    // Sizes outside 8 to 14 leave no row selected (-1), yet the sample still takes the size and a
    // save writes it back unchanged.
    void sizeOutsideTheSizeList_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("row");
        QTest::newRow("16 not listed") << "16" << -1;
        QTest::newRow("7 not listed") << "7" << -1;
        QTest::newRow("8 first row") << "8" << 0;
        QTest::newRow("14 last row") << "14" << 6;
    }
    void sizeOutsideTheSizeList()
    {
        QFETCH(QString, size);
        QFETCH(int, row);
        FormModel form;
        AppearanceList list;
        list.CaptureAppearance(form);
        // Replaces only the size row after the capture, before the dialog loads.
        list.setRow(FontSizeRow, size);
        ColourFontDialog dialog(list);
        dialog.load();
        QCOMPARE(dialog.List_font[1].listIndex, row);
        QCOMPARE(dialog.Text_Cv[0].fontSize, size.toDouble());
        dialog.mnu_zapis_Click();
        QCOMPARE(list.row(FontSizeRow), size);
    }

    // While the dialog is loaded, a second load does nothing, so the moved slider keeps 7.
    void loadingTwiceRunsTheLoadOnce()
    {
        DialogFixture f;
        f.dialog.learnerMovesSlider(0, 7);
        f.dialog.load(); // already loaded: nothing is refilled
        QCOMPARE(f.dialog.Slider1[0].value, 7);
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(ColourDialogTest)
#include "tst_colour_dialog.moc"
