// Presenting a question: numbering labels, the key in display order, the modes of answering,
// the texts on screen and the restoring of earlier marks.

#include "run/answer_key.h"
#include "run/answer_label.h"
#include "support/run_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// Drives the presentation of one question through the answer-label and key helpers and a fixture
// run, checking what lands on the form model rather than on real widgets.
class PresentationTest : public QObject {
    Q_OBJECT
private slots:
    void answerLabel_data();
    void answerLabel();
    void permuteAnswerKey_data();
    void permuteAnswerKey();
    void questionModes_data();
    void questionModes();
    void questionTexts();
    void showAnswerKey_data();
    void showAnswerKey();
    void restoringMarksCountsClicks_data();
    void restoringMarksCountsClicks();
    void counterAfterGoingBack();
};

void PresentationTest::answerLabel_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("labels");
    // Each row is named after its style number, so a failing style is easy to spot in the output.
    const auto row = [](int style, const QStringList &labels) {
        QTest::addRow("style %d", style) << style << labels;
    };
    // Every label is five characters wide, whether it is blank, a bullet, a number or a roman
    // numeral, so the answer texts line up whatever style is chosen.
    row(0, {"     ", "     ", "     ", "     ", "     ", "     "});
    row(1, {" -   ", " -   ", " -   ", " -   ", " -   ", " -   "});
    row(2, {" *   ", " *   ", " *   ", " *   ", " *   ", " *   "});
    row(3, {" 1.  ", " 2.  ", " 3.  ", " 4.  ", " 5.  ", " 6.  "});
    row(4, {" 1)  ", " 2)  ", " 3)  ", " 4)  ", " 5)  ", " 6)  "});
    row(5, {" A.  ", " B.  ", " C.  ", " D.  ", " E.  ", " F.  "});
    row(6, {" a)  ", " b)  ", " c)  ", " d)  ", " e)  ", " f)  "});
    row(7, {" А.  ", " Б.  ", " В.  ", " Г.  ", " Д.  ", " Е.  "});
    row(8, {" а)  ", " б)  ", " в)  ", " г)  ", " д)  ", " е)  "});
    row(9, {" I.  ", " II. ", " III.", " IV. ", " V.  ", " VI. "});
    row(10, {" i)  ", " ii) ", " iii)", " iv) ", " v)  ", " vi) "});
    // Style 11 and style -1 lie outside the numbered styles and give the same blank labels as
    // style 0, so out-of-range settings show no numbering instead of failing.
    row(11, {"     ", "     ", "     ", "     ", "     ", "     "});
    row(-1, {"     ", "     ", "     ", "     ", "     ", "     "});
}

void PresentationTest::answerLabel()
{
    QFETCH(int, style);
    QFETCH(QStringList, labels);
    // Positions run from 1 to 6, matching the six answer rows the form can show.
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(AnswerLabel(style, i), labels[i - 1]);
    // The Cyrillic letters are not their Latin look-alikes.
    if (style == 7)
        QCOMPARE(AnswerLabel(style, 1)[1], QChar(0x0410));
}

void PresentationTest::permuteAnswerKey_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("expected");

    // Display position i shows content answer order[i]. For "3142", the positions read content
    // answers 3, 1, 4, 2 of the key, giving 1, 0, 1, 0. The result is padded to six characters, so
    // the key's seventh character is dropped.
    QTest::newRow("key to display order") << 4 << "3142" << "0011000" << "1" << "101000";
    // Direction 2 undoes row one: marks on display positions 1 and 3 go to content answers 3 and
    // 4, giving "001100".
    QTest::newRow("marks back to content order") << 4 << "3142" << "101000" << "2" << "001100";
    QTest::newRow("identity") << 6 << "123456" << "0101011" << "1" << "010101";
    // A character missing from the source reads as 0. Display position 1 asks for content answer
    // 3, which is absent, and position 2 takes the single '1' from content answer 1.
    QTest::newRow("short source") << 4 << "3142" << "1" << "1" << "010000";
    QTest::newRow("short source back") << 4 << "3142" << "11" << "2" << "101000";
    QTest::newRow("two answers") << 2 << "21" << "1000000" << "1" << "010000";
    // Any direction other than "1" gives the same result as "2".
    QTest::newRow("other direction reads as back") << 4 << "3142" << "101000" << "7" << "001100";
}

void PresentationTest::permuteAnswerKey()
{
    QFETCH(int, answers);
    QFETCH(QString, order);
    QFETCH(QString, source);
    QFETCH(QString, direction);
    // QTEST reads the expected value straight from the row's "expected" column.
    QTEST(PermuteAnswerKey(order, source, direction, answers), "expected");
}

void PresentationTest::questionModes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("helpText");

    // The blank is a single space rather than an empty string; the justification slot and help
    // text are compared against it.
    const QString blank = QStringLiteral(" ");
    const QString offer = QStringLiteral("Можете да получите чрез менюто Помощ допълнителна информация по въпроса");
    const QString slot = QStringLiteral("Моят довод");
    QTest::newRow("one correct, option buttons")
        << "0100000" << SettingValues{{SingleAnswerButtons, 1}} << 1 << 0 << blank;
    QTest::newRow("one correct, check boxes") << "0100000" << SettingValues{} << 0 << 0 << blank;
    QTest::newRow("none correct, option buttons")
        << "0000000" << SettingValues{{SingleAnswerButtons, 1}} << 1 << 0 << blank;
    QTest::newRow("two correct, always check boxes")
        << "0011000" << SettingValues{{SingleAnswerButtons, 1}} << 0 << 0 << blank;
    QTest::newRow("record 22 at 2 means check boxes")
        << "0100000" << SettingValues{{SingleAnswerButtons, 2}} << 2 << 0 << blank;
    // A '1' in the key's seventh character asks for a justification, and three marked characters
    // also force check boxes despite setting 22.
    QTest::newRow("key asks for justification")
        << "1010001" << SettingValues{{SingleAnswerButtons, 1}} << 0 << 1 << slot;
    // A six-character key, which has no seventh character, still gives argument mode 1 here.
    QTest::newRow("short key asks for justification")
        << "010000" << SettingValues{{SingleAnswerButtons, 1}} << 1 << 1 << slot;
    QTest::newRow("settings ask for justification")
        << "0100000" << SettingValues{{JustificationMode, 1}} << 0 << 1 << slot;
    QTest::newRow("record 21 at 2 shows no notice")
        << "0100000" << SettingValues{{JustificationMode, 2}} << 0 << 2 << blank;
    QTest::newRow("help offered") << "0100000" << SettingValues{{HelpHints, 1}} << 0 << 0 << offer;
    // The key's second mark lies in position 5, past the four answers, and the mode stays option
    // buttons.
    QTest::newRow("digit sum beyond the answers")
        << "0100100" << SettingValues{{SingleAnswerButtons, 1}} << 1 << 0 << blank;
}

void PresentationTest::questionModes()
{
    QFETCH(QString, key);
    QFETCH(SettingValues, settings);
    QFETCH(int, single);
    QFETCH(int, argument);
    // Six questions of four answers each, which is why the counter ends in /6 and answer rows 5
    // and 6 stay hidden below.
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = key;
    content.question(1).justification = QStringLiteral("Моят довод");
    RunFixture f(content, settings);
    f.registerLearner();
    const FormModel &form = f.form();

    QCOMPARE(int(f.t().singleAnswerMode()), single);
    QCOMPARE(int(f.t().argumentMode()), argument);
    // Frame 1 holds the option buttons and is shown only in mode 1; modes 0 and 2 show frame 2
    // with the check boxes.
    QCOMPARE(form.Frame[1].visible, single == 1);
    QCOMPARE(form.Frame[2].visible, single != 1);
    // Argument mode 1 raises exactly one dialog, code 27, at registration; the other modes raise
    // none.
    QCOMPARE(f.fake.dialogs.codes(), argument == 1 ? std::vector<int>{27} : std::vector<int>{});
    // Row 7 is the justification slot, editable only in argument mode 1.
    QCOMPARE(form.Text_otg[7].locked, argument != 1);
    QTEST(form.Text_otg[7].text, "helpText");
    // The notice takes the Help menu away until the learner moves on or the answers lock.
    QCOMPARE(form.mnu_help.enabled, argument != 1);
    // The boxes of the kind in use are free; the other kind keeps the state registration gave.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(single == 1 ? form.Otgowor_E[i].enabled : form.Otgowor_M[i].enabled);
}

void PresentationTest::questionTexts()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("0011000");
    content.question(1).weight = QStringLiteral("3");
    // c = 1, one discarded draw, then d100 = 2, 1, 4, 3: the answer order 2143.
    RunFixture f(content, {{ShuffleAnswers, 1}, {HelpHints, 1}, {HelpButton, 1}, {NumberingStyle, 7}},
                 {0.0f, 0.0f, 0.015f, 0.005f, 0.035f, 0.025f});
    f.registerLearner();
    const FormModel &form = f.form();

    // The question is put on screen during registerLearner, so the shuffle is already fixed when
    // it returns.
    QCOMPARE(f.t().order().AnswerOrder, QStringLiteral("2143"));
    QCOMPARE(form.Text_otg[0].text, QStringLiteral(" 1. Въпрос 1"));
    QCOMPARE(form.Text_otg[0].toolTip,
             QStringLiteral("Относителната тежест на въпроса при оценяване е 3"));
    QCOMPARE(form.Text_otg[1].text, QStringLiteral(" А.  ") + answerText(1, 2));
    QCOMPARE(form.Text_otg[2].text, QStringLiteral(" Б.  ") + answerText(1, 1));
    QCOMPARE(form.Text_otg[3].text, QStringLiteral(" В.  ") + answerText(1, 4));
    QCOMPARE(form.Text_otg[4].text, QStringLiteral(" Г.  ") + answerText(1, 3));
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(form.Text_otg[i].toolTip, QStringLiteral("Ползвайте допълнителната информация чрез менюто Помощ"));
    // Key "0011000" marks content answers 3 and 4. In order 2143, those answers sit at display
    // positions 4 and 3, giving "0011" padded to "001100".
    QCOMPARE(f.t().questions()[1].DisplayKeys, QStringLiteral("001100"));
    // The counter reads question on screen / furthest question reached / question count.
    QCOMPARE(form.Text_Dru[1].text, QStringLiteral("№1/1/6"));
    // Rows beyond the answer count stay hidden and untouched.
    for (int i = 5; i <= 6; ++i) {
        QVERIFY(!form.Text_otg[i].visible);
        QCOMPARE(form.Text_otg[i].text, QStringLiteral("Отговор %1").arg(i));
    }
}

void PresentationTest::showAnswerKey_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("underline");
    // Rows 1..4 start with row 4 bold and underlined, to see what each mode leaves.
    QTest::newRow("mode 1") << 1 << "1011" << "0101";
    QTest::newRow("mode 2") << 2 << "0000" << "0000";
    QTest::newRow("mode 3") << 3 << "0001" << "0001";
}

void PresentationTest::showAnswerKey()
{
    QFETCH(int, mode);
    QFETCH(QString, bold);
    QFETCH(QString, underline);
    FormModel form;
    form.Text_otg[4].bold = true;
    form.Text_otg[4].underline = true;
    // Rows 1 to 4 take the two six-character strings. Mode 1 sets bold on rows 1 and 3 and
    // underline on row 2, and clears nothing. Mode 2 clears every row. Mode 3 changes nothing, so
    // only row 4's preset remains.
    ShowAnswerKey(form, 4, QStringLiteral("101000"), QStringLiteral("110000"), mode);
    QString boldSeen, underlineSeen;
    for (int i = 1; i <= 4; ++i) {
        boldSeen += form.Text_otg[i].bold ? QLatin1Char('1') : QLatin1Char('0');
        underlineSeen += form.Text_otg[i].underline ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(boldSeen, bold);
    QCOMPARE(underlineSeen, underline);
}

void PresentationTest::restoringMarksCountsClicks_data()
{
    QTest::addColumn<int>("record22");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("clicksOnQuestion2");
    QTest::addColumn<int>("clicksOnQuestion1");

    // Leaving ticked boxes for an unanswered question clears them: one click each there.
    // Coming back ticks them again: one more click each on question 1.
    QTest::newRow("check boxes") << 0 << QList<int>{1, 3} << "101000" << 2 << 4;
    // Option buttons are only turned on: leaving costs nothing, coming back one click.
    QTest::newRow("option buttons") << 1 << QList<int>{2} << "010000" << 0 << 2;
}

void PresentationTest::restoringMarksCountsClicks()
{
    QFETCH(int, record22);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, marks);
    RunFixture f(fixtureContent(6, 4), {{GoingBack, 1}, {NextLeavesUnanswered, 1},
                                        {SingleAnswerButtons, record22}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    // Setting 22 at 1 means option buttons, so the clicks go there; any other value uses check
    // boxes.
    for (int i : clicks) {
        if (record22 == 1)
            t.learnerClicksOptionButton(i);
        else
            t.learnerClicksCheckBox(i);
    }
    QCOMPARE(t.questions()[1].UserMarks, marks);

    // Button 4 moves forward and button 3 moves back, as counterAfterGoingBack also relies on.
    t.cmdTest_Click(4);
    QCOMPARE(t.navigation().questionIndex(), int16_t(2));
    QCOMPARE(t.questions()[2].UserMarks, QStringLiteral("000000"));
    QTEST(int(t.questions()[2].AttemptCounts), "clicksOnQuestion2");

    t.cmdTest_Click(3);
    QCOMPARE(t.navigation().questionIndex(), int16_t(1));
    QCOMPARE(t.questions()[1].UserMarks, marks);
    QTEST(int(t.questions()[1].AttemptCounts), "clicksOnQuestion1");
    for (int i = 1; i <= 4; ++i) {
        // After coming back, each box's value must follow the restored marks, not only the stored
        // string.
        const int expected = marks[i - 1] == QLatin1Char('1') ? 1 : 0;
        QCOMPARE(record22 == 1 ? t.form().Otgowor_E[i].value : t.form().Otgowor_M[i].value, expected);
    }
}

void PresentationTest::counterAfterGoingBack()
{
    RunFixture f(fixtureContent(17, 4), {{GoingBack, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    for (int p = 1; p <= 4; ++p) {
        t.learnerClicksCheckBox(1);
        t.cmdTest_Click(4);
    }
    // Four answered questions put question 5 on screen and make it the furthest reached.
    QCOMPARE(t.form().Text_Dru[1].text, QStringLiteral("№5/5/17"));
    t.cmdTest_Click(3);
    // Going back lowers only the first number; the furthest reached stays at 5.
    QCOMPARE(t.form().Text_Dru[1].text, QStringLiteral("№4/5/17"));
    QCOMPARE(t.form().Text_otg[0].text, QStringLiteral(" 4. Въпрос 4"));
}

QTEST_GUILESS_MAIN(PresentationTest)
#include "tst_presentation.moc"
