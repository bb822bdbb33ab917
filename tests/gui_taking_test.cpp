// Taking a test in the real window: registration, both kinds of answer boxes, next and
// previous, the explanation, the "?" button and the Help menu, clicked on the widgets.

#include "gui_driving.h"
#include "support/run_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

class TakingTest : public QObject {
    Q_OBJECT
private slots:
    void takingATest();
};

void TakingTest::takingATest()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("1100000");          // check boxes
    content.question(1).explanation = {QStringLiteral("Първи ред"), QStringLiteral("Втори ред")};
    content.question(2).key = QStringLiteral("0100000");          // option buttons
    content.question(2).otherHelp = QStringLiteral("Друга помощ");
    RunFixture f(content, {{GoingBack, 1}, {KeyAfterExplanation, 1}, {HelpHints, 1},
                           {HelpButton, 1}, {WrongAnswerRemoval, 1}, {SingleAnswerButtons, 1}});
    RunUnderTest &t = f.t();
    GuiWindow window;
    window.open(t, GuiWindow::FakeBoxes);
    MainView &view = *window.get();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // Registration.
    typeInto(view.textDru(0), QStringLiteral("Иван Петров"));
    QTest::mouseClick(view.klas(0)->lineEdit(), Qt::LeftButton);
    for (int k = 0; k < 5; ++k) // row 5 of the list: " 5"
        QTest::keyClick(view.klas(0), Qt::Key_Down);
    typeInto(view.klas(1)->lineEdit(), QStringLiteral("10б"));
    QTest::mouseClick(view.button(0), Qt::LeftButton);
    QCOMPARE(t.navigation().position(), int16_t(1));
    QCOMPARE(t.form().klas[0].items[0], QStringLiteral(" 5"));
    QCOMPARE(t.form().klas[1].items[0], QStringLiteral("10б"));
    QCOMPARE(view.textDru(0)->text(), QStringLiteral("Иван Петров"));
    QVERIFY(!view.textDru(0)->isEnabled());
    QCOMPARE(view.textOtg(0)->toPlainText(), QStringLiteral(" 1. Въпрос 1"));
    QCOMPARE(view.textDru(1)->text(), QStringLiteral("№1/1/6"));
    QCOMPARE(view.textOtg(1)->toPlainText(), QStringLiteral("     ") + answerText(1, 1));
    QVERIFY(view.check(1)->isVisible());
    QVERIFY(!view.option(1)->isVisible());

    // Check boxes.
    QTest::mouseClick(view.check(1), Qt::LeftButton);
    QTest::mouseClick(view.check(3), Qt::LeftButton);
    QTest::mouseClick(view.check(3), Qt::LeftButton);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("100000"));
    QCOMPARE(int(t.questions()[1].AttemptCounts), 3);
    QVERIFY(view.check(1)->isChecked());
    QVERIFY(!view.check(3)->isChecked());

    // Next: option buttons, one on at a time.
    QTest::mouseClick(view.button(4), Qt::LeftButton);
    QCOMPARE(view.textOtg(0)->toPlainText(), QStringLiteral(" 2. Въпрос 2"));
    QCOMPARE(view.textDru(1)->text(), QStringLiteral("№2/2/6"));
    QVERIFY(view.option(1)->isVisible());
    QVERIFY(!view.check(1)->isVisible());
    QTest::mouseClick(view.option(2), Qt::LeftButton);
    QTest::mouseClick(view.option(3), Qt::LeftButton);
    QTest::mouseClick(view.option(3), Qt::LeftButton);
    QCOMPARE(t.questions()[2].UserMarks, QStringLiteral("001000"));
    QCOMPARE(int(t.questions()[2].AttemptCounts), 2);
    QVERIFY(!view.option(2)->isChecked());
    QVERIFY(view.option(3)->isChecked());

    // "?" with Yes: question 2 starts at answer 2, which is correct, and strikes answer 3.
    f.fake.dialogs.answers.push_back(AnswerYes);
    QTest::mouseClick(view.button(5), Qt::LeftButton);
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{22});
    QVERIFY(view.textOtg(3)->font().underline());
    QVERIFY(!view.option(3)->isEnabled());
    QVERIFY(view.option(3)->isChecked());
    QVERIFY(!view.button(5)->isEnabled());

    // The per-question help through the "Помощ" button.
    QVERIFY(view.button(0)->isVisible());
    QCOMPARE(view.button(0)->text(), QStringLiteral("Помощ"));
    f.fake.dialogs.onPopup = [&] { view.helpAction(7)->trigger(); };
    QTest::mouseClick(view.button(0), Qt::LeftButton);
    QCOMPARE(f.fake.dialogs.popups, 1);
    QCOMPARE(view.textOtg(7)->toPlainText(), QStringLiteral(" Друга помощ\n"));
    QCOMPARE(t.questions()[2].HelpUsage, QStringLiteral("20020"));

    // Previous: question 1 comes back with its marks, and is locked after the evaluation
    // setting would let the learner see the key.
    QTest::mouseClick(view.button(3), Qt::LeftButton);
    QCOMPARE(view.textOtg(0)->toPlainText(), QStringLiteral(" 1. Въпрос 1"));
    QCOMPARE(view.textDru(1)->text(), QStringLiteral("№1/2/6"));
    QVERIFY(view.check(1)->isChecked());
    QVERIFY(!view.check(1)->isEnabled());

    // "Обясни": the explanation follows the help box text; the key is shown.
    QTest::mouseClick(view.button(2), Qt::LeftButton);
    QVERIFY(view.textOtg(7)->toPlainText().endsWith(QStringLiteral("\nПърви ред\nВтори ред")));
    QVERIFY(view.textOtg(1)->font().bold());
    QVERIFY(view.textOtg(2)->font().bold());
    QVERIFY(!view.textOtg(3)->font().bold());
    QVERIFY(view.textOtg(7)->isReadOnly());

    // The mode description from the menu bar.
    view.helpAction(1)->trigger();
    QVERIFY(view.textOtg(7)->toPlainText().startsWith(QStringLiteral(" \nРежимът на теста в момента е:\n")));
    QCOMPARE(view.endStatus(), -1);
}

QTEST_MAIN(TakingTest)
#include "gui_taking_test.moc"
