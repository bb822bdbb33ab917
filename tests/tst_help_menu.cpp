// The Help menu: the start-up instructions, the whole-test texts, the description of the mode,
// the per-question helps with their offer, and the record of the helps used.

#include "support/run_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// Help-box texts join their lines with CR LF.
const QString CrLf = QStringLiteral("\r\n");

using Handler = void (TestNach::*)();

// Returns one character per item, '1' when visible, for the question help, answers help and other
// help items in that order. For example, "100" means only the question help item is shown.
QString visibility(const FormModel &form)
{
    QString seen;
    for (const MenuItem *item : {&form.mnu_help_dopuln_wypros, &form.mnu_Test_Dis_OtgoworiN,
                                 &form.mnu_help_dopuln_pomoshN})
        seen += item->visible ? QLatin1Char('1') : QLatin1Char('0');
    return seen;
}

} // namespace

// Registering the member-pointer type lets data rows choose which menu handler a test row calls.
Q_DECLARE_METATYPE(Handler)

class HelpMenuTest : public QObject {
    Q_OBJECT
private slots:
    void instructions();
    void wholeTestTexts_data();
    void wholeTestTexts();
    void modeDescription_data();
    void modeDescription();
    void offerOfHelps_data();
    void offerOfHelps();
    void perQuestionItems_data();
    void perQuestionItems();
    void justificationQuestionKeepsItems();
    void usageOnRevisit_data();
    void usageOnRevisit();
    void helpButtonWithoutRecord12();
};

// The instructions fill box 7 at start-up: a leading " ", then the lines joined by CR LF, with no
// CR LF at the end. The menu item restores them after they are overwritten, and empty instructions
// leave just " ".
void HelpMenuTest::instructions()
{
    RunFixture f(fixtureContent(), {});
    const QString expected = QStringLiteral(" ") + CrLf + QStringLiteral("Прочетете въпроса.") + CrLf
        + QStringLiteral("Изберете отговор.");
    QCOMPARE(f.form().Text_otg[7].text, expected);
    f.form().Text_otg[7].text = QStringLiteral("друго");
    f.t().mnu_help_Za_Test_Click();
    QCOMPARE(f.form().Text_otg[7].text, expected);

    FixtureContent empty = fixtureContent();
    empty.instructions.clear();
    RunFixture g(empty, {});
    QCOMPARE(g.form().Text_otg[7].text, QStringLiteral(" "));
}

// Each whole-test text starts with a space and puts a CR LF after every line. Empty lists give " "
// alone.
void HelpMenuTest::wholeTestTexts_data()
{
    QTest::addColumn<Handler>("item");
    QTest::addColumn<bool>("emptyLists");
    QTest::addColumn<QString>("expected");

    QTest::newRow("introduction") << &TestNach::mnu_help_Ochakw_rez_Click << false
                                  << " Въведение" + CrLf + "Очаквани резултати" + CrLf;
    QTest::newRow("bibliography") << &TestNach::mnu_Test_Dis_Otgowori0_Click << false
                                  << " Литература 1" + CrLf + "Литература 2" + CrLf;
    QTest::newRow("material") << &TestNach::mnu_help_dopuln_pomosh_Click << false
                              << " Материал" + CrLf;
    QTest::newRow("empty introduction") << &TestNach::mnu_help_Ochakw_rez_Click << true << " ";
    QTest::newRow("empty material") << &TestNach::mnu_help_dopuln_pomosh_Click << true << " ";
}

void HelpMenuTest::wholeTestTexts()
{
    QFETCH(Handler, item);
    QFETCH(bool, emptyLists);
    FixtureContent content = fixtureContent();
    if (emptyLists) {
        content.introduction.clear();
        content.material.clear();
    }
    RunFixture f(content, {});
    f.registerLearner();
    (f.t().*item)();
    QTEST(f.form().Text_otg[7].text, "expected");
}

// A setting of 1 switches its line, and 2 counts as off. Either ShuffleQuestions or ShuffleAnswers
// gives the dynamic order line, SingleAnswerButtons the single-answer line, GoingBack the
// going-back line, JustificationMode the half-open line and TrainingMode the training line.
void HelpMenuTest::modeDescription_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QStringList>("modeLines");

    const QString order = QStringLiteral(" промяна поредността на въпроси/отговори");
    const QString answer = QStringLiteral(" отговор");
    const QString back = QStringLiteral(" възможност за връщане към предходен въпрос");
    const QString closed = QStringLiteral("   - затворен тест");
    const QString open = QStringLiteral("   - полуотворен тест - задължително се въвежда текст за аргументиране на отговора");
    const QString staticOrder = QStringLiteral("   - статичен - без") + order;
    const QString dynamicOrder = QStringLiteral("   - динамичен  - с") + order;
    const QString multi = QStringLiteral("   - многовариантен") + answer;
    const QString single = QStringLiteral("   - едновариантен") + answer;
    const QString noBack = QStringLiteral("   - без") + back;
    const QString withBack = QStringLiteral("   - с") + back;
    const QString assessing = QStringLiteral("   - оценяващ");
    const QString training = QStringLiteral("   - обучаващ и оценяващ");

    QTest::newRow("all off") << SettingValues{} << QStringList{staticOrder, multi, noBack, closed, assessing};
    QTest::newRow("shuffled questions")
        << SettingValues{{ShuffleQuestions, 1}} << QStringList{dynamicOrder, multi, noBack, closed, assessing};
    QTest::newRow("shuffled answers")
        << SettingValues{{ShuffleAnswers, 1}} << QStringList{dynamicOrder, multi, noBack, closed, assessing};
    QTest::newRow("2 is not set")
        << SettingValues{{ShuffleQuestions, 2}, {GoingBack, 2}, {TrainingMode, 2}, {JustificationMode, 2},
                         {SingleAnswerButtons, 2}}
        << QStringList{staticOrder, multi, noBack, closed, assessing};
    QTest::newRow("all on")
        << SettingValues{{ShuffleQuestions, 1}, {GoingBack, 1}, {TrainingMode, 1}, {JustificationMode, 1},
                         {SingleAnswerButtons, 1}}
        << QStringList{dynamicOrder, single, withBack, open, training};
}

void HelpMenuTest::modeDescription()
{
    QFETCH(SettingValues, settings);
    QFETCH(QStringList, modeLines);
    FixtureContent content = fixtureContent(6, 4);
    content.questionCountRow = QStringLiteral("4 въпроса");   // the run clamps it to 5
    RunFixture f(content, merged(settings, {{ObligatoryQuestions, 5}}));
    f.t().mnu_Revim_na_Test_Click();

    QStringList lines = {QStringLiteral(" "), QStringLiteral("Режимът на теста в момента е:")};
    lines += modeLines;
    // The description quotes the content's count row as written ("4 въпроса"), even though
    // QuestionCount becomes 5 with ObligatoryQuestions at 5.
    lines += QStringLiteral("     Броят въпроси в теста е 4 въпроса");
    lines += QStringLiteral("     Минималният брой въпроси, на който задължително трябва да отговорите е  5");
    QCOMPARE(f.t().setup().QuestionCount, uint8_t(5));
    QCOMPARE(f.form().Text_otg[7].text, lines.join(CrLf));
}

// In helps, '1' gives a text, 'b' a single space that still counts as present, and '0' the empty
// text. In usage, the five positions show '1' when offered: position 0 goes with the hint, 1 to 3
// with the three helps and 4 with the explanation. In every row the button is shown and enabled
// exactly when some item is visible.
void HelpMenuTest::offerOfHelps_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QString>("helps");        // question, answers, other: "1" present
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("usage");

    QTest::newRow("all helps") << SettingValues{{HelpHints, 1}} << "111" << "111" << true << "01110";
    QTest::newRow("answers help only") << SettingValues{{HelpHints, 1}} << "010" << "010" << true << "00100";
    QTest::newRow("no helps") << SettingValues{{HelpHints, 1}} << "000" << "000" << false << "00000";
    QTest::newRow("helps not offered") << SettingValues{} << "111" << "000" << false << "00000";
    QTest::newRow("justification question")
        << SettingValues{{HelpHints, 1}, {JustificationMode, 1}} << "111" << "000" << false << "00000";
    QTest::newRow("hint and explanation")
        << SettingValues{{HelpHints, 1}, {WrongAnswerRemoval, 1}, {TrainingMode, 1}}
        << "001" << "001" << true << "10011";
    QTest::newRow("blank help counts") << SettingValues{{HelpHints, 1}} << "b00" << "100" << true << "01000";
}

void HelpMenuTest::offerOfHelps()
{
    QFETCH(SettingValues, settings);
    QFETCH(QString, helps);
    FixtureContent content = fixtureContent(6, 4);
    const auto text = [&](int i) {
        return helps[i] == QLatin1Char('1') ? QStringLiteral("Помощ %1").arg(i)
            : helps[i] == QLatin1Char('b') ? QStringLiteral(" ")
                                           : QString();
    };
    content.question(1).help = text(0);
    content.question(1).answersHelp = text(1);
    content.question(1).otherHelp = text(2);
    RunFixture f(content, merged(settings, {{HelpButton, 1}}));
    f.registerLearner();
    QTEST(visibility(f.form()), "items");
    QTEST(f.form().cmdTest[0].visible, "button");
    QTEST(f.form().cmdTest[0].enabled, "button");
    QTEST(f.t().questions()[1].HelpUsage, "usage");
    // With HelpButton set, the button reads "Помощ". Without it, the button reads "Въведи", as
    // helpButtonWithoutRecord12 shows.
    QCOMPARE(f.form().cmdTest[0].text, QStringLiteral("Помощ"));
}

// Reading a help turns its usage digit from 1 to 2. Reading it a second time gives the same text
// and leaves the usage as it was.
void HelpMenuTest::perQuestionItems_data()
{
    QTest::addColumn<Handler>("item");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("usage");

    QTest::newRow("question help") << &TestNach::mnu_help_dopuln_wypros_Click
                                   << " За въпроса" + CrLf << "02110";
    QTest::newRow("answers help") << &TestNach::mnu_Test_Dis_OtgoworiN_Click
                                  << " За отговорите" + CrLf << "01210";
    QTest::newRow("other help") << &TestNach::mnu_help_dopuln_pomoshN_Click
                                << " Друго" + CrLf << "01120";
}

void HelpMenuTest::perQuestionItems()
{
    QFETCH(Handler, item);
    FixtureContent content = fixtureContent(6, 4);
    content.question(2).help = QStringLiteral("За въпроса");
    content.question(2).answersHelp = QStringLiteral("За отговорите");
    content.question(2).otherHelp = QStringLiteral("Друго");
    RunFixture f(content, {{HelpHints, 1}});
    f.registerLearner();
    // Ticks box 1 and presses Next (cmdTest 4) so that question 2 is the current one.
    f.t().learnerClicksCheckBox(1);
    f.t().cmdTest_Click(4);
    (f.t().*item)();
    QTEST(f.form().Text_otg[7].text, "expected");
    QTEST(f.t().questions()[2].HelpUsage, "usage");
    (f.t().*item)();
    QTEST(f.form().Text_otg[7].text, "expected");
    QTEST(f.t().questions()[2].HelpUsage, "usage");
}

// On question 2 the items still show question 1's "100", while the button is hidden and the usage
// is all zeros. Reading the question help there shows question 2's empty help as " " plus CR LF
// and marks position 1 as 2. The typed text is first saved to question 2's row 7.
void HelpMenuTest::justificationQuestionKeepsItems()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).help = QStringLiteral("За въпроса");
    content.question(2).key = QStringLiteral("0100001");
    content.question(2).justification = QStringLiteral("Довод");
    RunFixture f(content, {{HelpHints, 1}, {HelpButton, 1}});
    f.registerLearner();
    QCOMPARE(visibility(f.form()), QStringLiteral("100"));
    f.t().learnerClicksCheckBox(1);
    f.t().cmdTest_Click(4);

    QCOMPARE(f.t().navigation().questionIndex(), int16_t(2));
    QCOMPARE(visibility(f.form()), QStringLiteral("100"));
    QVERIFY(!f.form().cmdTest[0].visible);
    QCOMPARE(f.t().questions()[2].HelpUsage, QStringLiteral("00000"));
    // The item shows the current question's (empty) help in place of the justification, which
    // its slot keeps.
    f.form().Text_otg[7].text = QStringLiteral("Довод и още");
    f.t().mnu_help_dopuln_wypros_Click();
    QCOMPARE(f.form().Text_otg[7].text, QStringLiteral(" ") + CrLf);
    QCOMPARE(f.t().questions()[2].HelpUsage, QStringLiteral("02000"));
    QCOMPARE(f.t().content().row(AnswerList(2), 7), QStringLiteral("Довод и още"));
}

// offered is the usage on arrival, used is the usage after the steps, and revisited is the usage
// after Next then Back. In "22122", answers help position 2 stays 1 because it was never read. On
// the revisit the hint falls back to 1, giving "12122".
void HelpMenuTest::usageOnRevisit_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QList<Handler>>("helps");   // the per-question helps the learner reads
    QTest::addColumn<QString>("offered");        // HelpUsage on arrival
    QTest::addColumn<QString>("used");           // after the hint, the helps and the explanation
    QTest::addColumn<QString>("revisited");      // on coming back to the question

    const SettingValues base{{GoingBack, 1}, {TrainingMode, 1}, {NextLeavesUnanswered, 1},
                             {WrongAnswerRemoval, 1}};
    QTest::newRow("hint and explanation") << base << QList<Handler>{} << "10001" << "20002" << "10002";
    // Only the hint is offered afresh on a visit: a help read stays read, one not read stays
    // on offer.
    QTest::newRow("per-question helps")
        << merged(base, {{HelpHints, 1}})
        << QList<Handler>{&TestNach::mnu_help_dopuln_wypros_Click, &TestNach::mnu_help_dopuln_pomoshN_Click}
        << "11111" << "22122" << "12122";
}

// The learner uses the hint, reads helps, ticks an answer and reads the explanation, moves on
// and comes back.
void HelpMenuTest::usageOnRevisit()
{
    QFETCH(SettingValues, settings);
    QFETCH(QList<Handler>, helps);
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).help = QStringLiteral("За въпроса");
    content.question(1).answersHelp = QStringLiteral("За отговорите");
    content.question(1).otherHelp = QStringLiteral("Друго");
    content.question(1).explanation = {QStringLiteral("Обяснение")};
    RunFixture f(content, settings);
    f.registerLearner();
    RunUnderTest &t = f.t();
    QTEST(t.questions()[1].HelpUsage, "offered");
    f.fake.dialogs.answers.push_back(AnswerYes);
    // Button 5 uses the hint, the helps are read, box 3 is ticked, and button 2 shows the
    // explanation.
    t.cmdTest_Click(5);          // strikes answer 2
    for (const Handler help : helps)
        (t.*help)();
    t.learnerClicksCheckBox(3);
    t.cmdTest_Click(2);
    QTEST(t.questions()[1].HelpUsage, "used");
    t.cmdTest_Click(4);
    t.cmdTest_Click(3);
    QCOMPARE(t.navigation().questionIndex(), int16_t(1));
    QTEST(t.questions()[1].HelpUsage, "revisited");
    // HintUsed stays 1 after the revisit, even though the usage digit for the hint went back to 1.
    QCOMPARE(int(t.questions()[1].HintUsed), 1);
}

// Without HelpButton, the button still shows and is enabled because HelpHints offers the other
// help. Pressing it pops up the menu, and the item chosen there fills box 7. The run stays at
// position 1.
void HelpMenuTest::helpButtonWithoutRecord12()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).otherHelp = QStringLiteral("Друго");
    RunFixture f(content, {{HelpHints, 1}});
    f.registerLearner();
    QVERIFY(f.form().cmdTest[0].visible);
    QVERIFY(f.form().cmdTest[0].enabled);
    QCOMPARE(f.form().cmdTest[0].text, QStringLiteral("Въведи"));
    f.fake.dialogs.onPopup = [&] { f.t().mnu_help_dopuln_pomoshN_Click(); };
    f.t().cmdTest_Click(0);
    QCOMPARE(f.fake.dialogs.popups, 1);
    QCOMPARE(f.form().Text_otg[7].text, QStringLiteral(" Друго") + CrLf);
    QCOMPARE(int(f.t().navigation().position()), 1);
}

QTEST_GUILESS_MAIN(HelpMenuTest)
#include "tst_help_menu.moc"
