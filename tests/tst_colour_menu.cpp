// Colours and fonts in the run: start-up fills, captures and applies the appearance list and
// loads the colour and font dialog; "Цвят/шрифт" shows the dialog and applies what it saved.

#include "run/test_nach.h"
#include "support/run_fixture.h"
#include "support/startup_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// Puts SkippedScreenFonts placeholder names ahead of the offered names in the fake screen list.
// The start-up test then expects only the offered names in fontNames(). With the default pair, the
// screen list holds SkippedScreenFonts + 2 entries, and the appearance list holds just "Times New
// Roman" and "Arial".
QStringList screenFonts(const QStringList &offered)
{
    QStringList fonts;
    for (int i = 0; i < SkippedScreenFonts; ++i)
        fonts.append(QStringLiteral("Hidden %1").arg(i));
    return fonts + offered;
}

// Declares platform before logic, so platform is built first and logic can take
// platform.services(). The constructor body then fills the fonts and writes the settings before
// Form_Load runs. The default settings switch the colour dialog on with the value 1.
struct StartedRun {
    explicit StartedRun(const QStringList &offered = {"Times New Roman", "Arial"},
                        const QMap<int, double> &settings = {{ColourDialog, 1}})
    {
        platform.fonts.fonts = screenFonts(offered);
        writeSettings(platform, settings);
        logic.Form_Load();
    }
    FakePlatform platform;
    RunUnderTest logic{platform.services(), tinyContent(QStringLiteral("17"), QStringLiteral("4"))};
};

} // namespace

class ColourMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Every question box in Text_otg must come out of start-up with the same back colour, fore
    // colour and size. The appearance list stores each colour row as the decimal text of the
    // packed rgb value.
    void startUpAppliesTheQuestionBoxColours()
    {
        StartedRun run;
        const FormModel &form = run.logic.form();
        for (const Control &box : form.Text_otg) {
            QCOMPARE(box.backColor, rgb(18, 70, 30));
            QCOMPARE(box.foreColor, rgb(201, 206, 206));
            QCOMPARE(box.fontSize, 12.0);
        }
        QCOMPARE(run.logic.appearance().row(WindowColourRow), QString::number(rgb(65, 0, 0)));
        QCOMPARE(run.logic.appearance().row(ButtonColourRow), QString::number(rgb(65, 128, 0)));
        QCOMPARE(run.logic.appearance().fontNames(), (QStringList{"Times New Roman", "Arial"}));
    }

    void startUpLoadsTheDialogFromTheList()
    {
        StartedRun run;
        const ColourFontDialog &dialog = run.logic.colourDialog();
        QVERIFY(dialog.isLoaded());
        QCOMPARE(dialog.AppearanceValues[colourRow(TextBackTarget)], rgb(18, 70, 30));
        QCOMPARE(dialog.Slider1[0].value, 65);
        QCOMPARE(dialog.List_font[0].items, (QStringList{"Arial", "Times New Roman"}));
        QCOMPARE(int(run.logic.reveal().RevealOrderCount), 30);
    }

    // With the font service set to null, start-up still finishes, and both the appearance font
    // names and the dialog's font list stay empty.
    void startUpWithoutScreenFonts()
    {
        FakePlatform platform;
        writeSettings(platform);
        WindowServices services = platform.services();
        services.fonts = nullptr;
        RunUnderTest logic(services, tinyContent());
        logic.Form_Load();
        QVERIFY(logic.appearance().fontNames().isEmpty());
        QVERIFY(logic.colourDialog().List_font[0].items.isEmpty());
    }

    // record17 is the ColourDialog setting: 0 disables the menu item and 1 enables it.
    void menuSwitchedOffBySettings_data()
    {
        QTest::addColumn<double>("record17");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("1") << 1.0 << true;
    }
    void menuSwitchedOffBySettings()
    {
        QFETCH(double, record17);
        QFETCH(bool, enabled);
        // Offers no fonts, because only the menu item's enabled state matters here.
        StartedRun run({}, {{ColourDialog, record17}});
        QCOMPARE(run.logic.form().mnu_cwiat_fint.enabled, enabled);
    }

    // The callback acts for the learner while the dialog is open: the option button picks the
    // target and each slider sets one component. The text back colour rgb(18, 70, 30) becomes
    // rgb(255, 70, 30) through slider 0, and the button colour rgb(65, 128, 0) becomes rgb(65,
    // 128, 200) through slider 2.
    void saveAppliesTheDialogsChoice()
    {
        StartedRun run;
        run.platform.dialogs.onColourDialog = [](ColourFontDialog &dialog) {
            dialog.setOptionButton(TextBackTarget);
            dialog.learnerMovesSlider(0, 255);
            dialog.setOptionButton(ButtonTarget);
            dialog.learnerMovesSlider(2, 200);
            // Looks up Arial's index in the sorted list instead of assuming a fixed row.
            dialog.selectListRow(0, int(dialog.List_font[0].items.indexOf("Arial")));
            dialog.selectListRow(1, 2); // "10"
            dialog.mnu_zapis_Click();
        };
        run.logic.mnu_cwiat_fint_Click();
        const FormModel &form = run.logic.form();
        // The dialog is shown once, and the window colour stays rgb(65, 0, 0) because no slider
        // touched it. Saving also unloads the dialog.
        QCOMPARE(run.platform.dialogs.colourDialogs, 1);
        for (const Control &box : form.Text_otg) {
            QCOMPARE(box.backColor, rgb(255, 70, 30));
            QCOMPARE(box.foreColor, rgb(201, 206, 206));
            QCOMPARE(box.fontName, QStringLiteral("Arial"));
            QCOMPARE(box.fontSize, 10.0);
        }
        for (const Control &button : form.cmdTest)
            QCOMPARE(button.backColor, rgb(65, 128, 200));
        QCOMPARE(form.backColor, rgb(65, 0, 0));
        QVERIFY(!run.logic.colourDialog().isLoaded());
    }

    // Both ways out without saving, the "Отказ" menu item and the window's close button, must
    // throw away every change made in the dialog.
    void closingWithoutSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Отказ") << false;
        QTest::newRow("close button") << true;
    }
    void closingWithoutSaveChangesNothing()
    {
        QFETCH(bool, closeButton);
        StartedRun run;
        run.platform.dialogs.onColourDialog = [closeButton](ColourFontDialog &dialog) {
            // Moves sliders and picks a size row, so that colours and the font size would all
            // differ if anything leaked through.
            dialog.learnerMovesSlider(1, 255);
            dialog.setOptionButton(TextTarget);
            dialog.learnerMovesSlider(0, 0);
            dialog.selectListRow(1, 0);
            if (closeButton)
                dialog.Form_QueryUnload();
            else
                dialog.mnu_Otkaz_Click();
        };
        run.logic.mnu_cwiat_fint_Click();
        const FormModel &form = run.logic.form();
        QCOMPARE(form.backColor, rgb(65, 0, 0));
        QCOMPARE(form.Text_otg[2].foreColor, rgb(201, 206, 206));
        QCOMPARE(form.Text_otg[2].fontSize, 12.0);
        QCOMPARE(form.Text_otg[2].fontName, QStringLiteral("Times New Roman"));

        // The next opening starts from the unchanged list.
        int sliders[3] = {};
        // On reopening, the sliders read 65, 0, 0, the same components as the unchanged window
        // colour. Slider 1's move to 255 in the first opening was dropped.
        run.platform.dialogs.onColourDialog = [&sliders](ColourFontDialog &dialog) {
            for (int j = 0; j < 3; ++j)
                sliders[j] = dialog.Slider1[j].value;
        };
        run.logic.mnu_cwiat_fint_Click();
        QCOMPARE(sliders[0], 65);
        QCOMPARE(sliders[1], 0);
        QCOMPARE(sliders[2], 0);
    }

    // Boxes set by hand to "Liberation Serif" while the dialog's font list has no selection
    // (listIndex -1). Saving then writes an empty FontNameRow, leaves the box fonts alone and
    // still applies size row 6 ("14").
    void savingWithoutTheDialogsFontKeepsTheFonts()
    {
        StartedRun run({"Liberation Serif", "DejaVu Sans"});
        for (Control &box : run.logic.form().Text_otg)
            box.fontName = QStringLiteral("Liberation Serif");
        run.platform.dialogs.onColourDialog = [](ColourFontDialog &dialog) {
            QCOMPARE(dialog.List_font[0].listIndex, -1);
            dialog.selectListRow(1, 6); // "14"
            dialog.mnu_zapis_Click();
        };
        run.logic.mnu_cwiat_fint_Click();
        QCOMPARE(run.logic.appearance().row(FontNameRow), QString());
        for (const Control &box : run.logic.form().Text_otg) {
            QCOMPARE(box.fontName, QStringLiteral("Liberation Serif"));
            QCOMPARE(box.fontSize, 14.0);
        }
    }

    void clockTicksOnUnderTheDialog()
    {
        // Two minutes per question: the time is up while the dialog is open. The ticks are
        // counted there; the time-up prompt comes once the dialog has closed and its choice
        // is applied, as the next event.
        RunFixture f(fixtureContent(6, 4), {{TimePerQuestionMinutes, 2}, {ColourDialog, 1},
                                            {NextLeavesUnanswered, 1}, {TimeCounter, 1}});
        f.registerLearner();
        RunUnderTest &t = f.t();
        // Drops the boxes recorded during registration, so codes() sees only what this test
        // causes.
        f.fake.dialogs.clear();
        // 119 ticks before the dialog opens plus 3 tick events inside it gives the label's 122 of
        // 120 seconds.
        f.tick(119);
        std::vector<int> codesWhileOpen;
        f.fake.dialogs.onColourDialog = [&](ColourFontDialog &dialog) {
            for (int i = 0; i < 3; ++i)
                f.tickEvent();
            codesWhileOpen = f.fake.dialogs.codes();
            dialog.setOptionButton(ButtonTarget);
            dialog.learnerMovesSlider(0, 0);
            dialog.mnu_zapis_Click();
        };
        // Queues the answer for the time-up prompt, which runQueued later shows as message 8.
        f.fake.dialogs.answers.push_back(AnswerNo);
        // handleEvent runs the click as one event, so the time-up prompt waits in the queue until
        // runQueued.
        t.handleEvent([&] { t.mnu_cwiat_fint_Click(); });
        QVERIFY(codesWhileOpen.empty());
        QCOMPARE(t.form().Label1[0].text, QStringLiteral(" t: 122/120 s "));
        // Slider 0 set to 0 under ButtonTarget zeroes the red part, leaving rgb(0, 128, 0) on the
        // Next button.
        QCOMPARE(t.form().cmdTest[NextButton].backColor, rgb(0, 128, 0));
        f.runQueued();
        QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{8});
    }
};

QTEST_GUILESS_MAIN(ColourMenuTest)
#include "tst_colour_menu.moc"
