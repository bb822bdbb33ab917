// Registration of the learner, the buttons it sets up and the state of a new run.

#include "support/failing_files.h"
#include "support/run_fixture.h"

#include <QFile>

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// Each slot drives one RunFixture through registration and checks the form, the navigation and
// what the fake services recorded; the _data slots add the rows.
class RegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void registrationCheck_data();
    void registrationCheck();
    void secondPressAfterRefusal();
    void headerThatCannotBeWrittenChangesNothing();
    void enteredNumberAndClassBecomeRowZero();
    void buttonsBySettings_data();
    void buttonsBySettings();
    void newRunState();
    void evaluateButton();
    void helpButtonPopsUpTheMenu();
};

void RegistrationTest::registrationCheck_data()
{
    // record19 is the RegistrationRequired setting. started says whether the run begins, and
    // nameAfter says what the name box holds afterwards.
    QTest::addColumn<int>("record19");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("klass");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("nameAfter");

    // With no check, an empty name is replaced by "Анонимен", while a typed name is kept as it is.
    QTest::newRow("no check, all empty") << 0 << "" << "" << "" << true << "Анонимен";
    QTest::newRow("no check, name kept") << 0 << "Мария" << "" << "" << true << "Мария";
    QTest::newRow("check, class empty") << 1 << "Мария" << " 3" << "" << false << "Мария";
    QTest::newRow("check, number empty") << 1 << "Мария" << "" << "11б" << false << "Мария";
    QTest::newRow("check, name empty") << 1 << "" << " 3" << "11б" << false << "";
    QTest::newRow("check, all filled") << 1 << "Мария" << " 3" << "11б" << true << "Мария";
    // A setting of 2 also demands the class, so the empty class is refused as it is under 1.
    QTest::newRow("check at 2") << 2 << "Мария" << " 3" << "" << false << "Мария";
}

void RegistrationTest::registrationCheck()
{
    QFETCH(int, record19);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, klass);
    QFETCH(bool, started);
    RunFixture f(fixtureContent(), {{RegistrationRequired, double(record19)}});

    f.registerLearner(name, number, klass);

    QTEST(f.form().Text_Dru[0].text, "nameAfter");
    if (started) {
        // A started run shows no dialog and stands at position 1 on question index 1. It runs
        // Timer1, locks the name box and puts the entered number and class into row 0 of the klas
        // combos.
        QVERIFY(f.fake.dialogs.codes().empty());
        QCOMPARE(f.t().navigation().position(), int16_t(1));
        QCOMPARE(f.t().navigation().questionIndex(), int16_t(1));
        QVERIFY(f.form().Timer1.enabled);
        QVERIFY(!f.form().Text_Dru[0].enabled);
        QCOMPARE(f.form().klas[0].items[0], number);
        QCOMPARE(f.form().klas[1].items[0], klass);
    } else {
        // A refusal shows dialog 4 exactly once and leaves everything open for another try: index
        // 0, Timer1 off, the entry boxes enabled, button 0 still reading "Въведи" and button 4
        // disabled.
        QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{4});
        QCOMPARE(f.t().navigation().questionIndex(), int16_t(0));
        QVERIFY(!f.form().Timer1.enabled);
        QVERIFY(f.form().Text_Dru[0].enabled);
        QVERIFY(f.form().klas[1].enabled);
        QCOMPARE(f.form().cmdTest[0].text, QStringLiteral("Въведи"));
        QVERIFY(!f.form().cmdTest[4].enabled);
        // Seeding waits for a successful registration: a refused press leaves the seed count at 0.
        QCOMPARE(f.fake.random.seeds, 0);
    }
}

void RegistrationTest::secondPressAfterRefusal()
{
    RunFixture f(fixtureContent(), {{RegistrationRequired, 1}});
    f.registerLearner(QStringLiteral("Мария"), QStringLiteral(" 3"), QString());
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{4});
    // The second press, with the class filled in, starts the run without showing dialog 4 again,
    // so the codes list still holds the single refusal.
    f.registerLearner(QStringLiteral("Мария"), QStringLiteral(" 3"), QStringLiteral("11б"));
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{4});
    QCOMPARE(f.t().navigation().position(), int16_t(1));
}

void RegistrationTest::headerThatCannotBeWrittenChangesNothing()
{
    // ResultsFileNumber 2 with format 1 gives the results name that the failure message below must
    // contain, FIXTEST02.CSV.
    RunFixture f(fixtureContent(), {{GoingBack, 1}, {Evaluation, 1}, {HelpButton, 1},
                                    {WrongAnswerRemoval, 1}, {ResultsFileNumber, 2},
                                    {ResultsFileFormat, 1}});
    FailingFiles failing;
    failing.readOnly = true;
    // From here on, the run's file services are the local FailingFiles, whose readOnly flag makes
    // the header write fail.
    f.t().services().files = &failing;
    f.registerLearner(QStringLiteral("Мария, Иванова"));

    // The learner is told, and the window waits for registration as before.
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{-1});
    QVERIFY(f.fake.dialogs.boxes[0].text.contains(QStringLiteral("\\TEST\\FIXTEST02.CSV")));
    QCOMPARE(f.t().navigation().questionIndex(), int16_t(0));
    const FormModel &form = f.form();
    QVERIFY(!form.Timer1.enabled);
    QCOMPARE(form.cmdTest[0].text, QStringLiteral("Въведи"));
    QVERIFY(form.cmdTest[0].enabled && form.cmdTest[0].visible);
    // Only button 0 is usable: buttons 1 to 4 are disabled and button 5 is hidden, as before any
    // registration.
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!form.cmdTest[i].enabled);
    QVERIFY(!form.cmdTest[5].visible);
    QVERIFY(form.Text_Dru[0].enabled && form.klas[0].enabled && form.klas[1].enabled);
    // The name still holds its comma; the blank that replaces it appears only once the header has
    // been written, as the end of this test shows.
    QCOMPARE(form.Text_Dru[0].text, QStringLiteral("Мария, Иванова"));
    QVERIFY(form.Text_Dru[4].visible);
    // The answer controls stay locked while no run has started.
    QVERIFY(!form.Otgowor_E[1].enabled && !form.Otgowor_M[1].enabled);

    // Once the folder takes the file, a second press starts the run.
    failing.readOnly = false;
    // The same button 0 press now succeeds, writes the results file and moves the run to position
    // 1.
    f.t().cmdTest_Click(0);
    QCOMPARE(f.t().navigation().position(), int16_t(1));
    QVERIFY(QFile::exists(f.fake.drive.testFile(QStringLiteral("FIXTEST02.CSV"))));
    // Once the file is written, the comma in the name has become a blank, which leaves two blanks
    // between the parts.
    QCOMPARE(f.form().Text_Dru[0].text, QStringLiteral("Мария  Иванова"));
}

void RegistrationTest::enteredNumberAndClassBecomeRowZero()
{
    RunFixture f(fixtureContent(), {});
    f.registerLearner(QStringLiteral("Мария"), QStringLiteral("31"), QStringLiteral("9ж"));
    for (int i = 0; i < 2; ++i) {
        const Control &combo = f.form().klas[i];
        // Each combo ends on row 0, with that row as its text, and disabled, so the entry cannot
        // be changed once the run has started.
        QCOMPARE(combo.listIndex, 0);
        QCOMPARE(combo.text, combo.items[0]);
        QVERIFY(!combo.enabled);
    }
    QCOMPARE(f.form().klas[0].items[0], QStringLiteral("31"));
    QCOMPARE(f.form().klas[0].items[1], QStringLiteral(" 2"));
    QCOMPARE(f.form().klas[0].items.size(), 30);
    QCOMPARE(f.form().klas[1].items[0], QStringLiteral("9ж"));
    QCOMPARE(f.form().klas[1].items.size(), 24);
}

void RegistrationTest::buttonsBySettings_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<bool>("helpVisible");
    QTest::addColumn<bool>("evaluate");
    QTest::addColumn<bool>("explain");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("hintVisible");
    QTest::addColumn<bool>("timeCounter");

    // "all off" passes no settings; each later row turns on one setting and names the control it
    // affects.
    QTest::newRow("all off") << SettingValues{} << false << false << false << false << false << false;
    QTest::newRow("evaluate")
        << SettingValues{{Evaluation, 1}} << false << true << false << false << false << false;
    QTest::newRow("key only")
        << SettingValues{{KeyAfterExplanation, 1}} << false << false << true << false << false << false;
    QTest::newRow("training")
        << SettingValues{{TrainingMode, 1}} << false << false << true << false << false << false;
    QTest::newRow("going back")
        << SettingValues{{GoingBack, 1}} << false << false << false << true << false << false;
    QTest::newRow("hint")
        << SettingValues{{WrongAnswerRemoval, 1}} << false << false << false << false << true << false;
    QTest::newRow("time counter")
        << SettingValues{{TimeCounter, 1}} << false << false << false << false << false << true;
    // -1 behaves like 0 for each of these settings: nothing is shown or enabled.
    QTest::newRow("negative values")
        << SettingValues{{GoingBack, -1}, {Evaluation, -1}, {KeyAfterExplanation, -1}, {TrainingMode, -1},
                         {WrongAnswerRemoval, -1}}
        << false << false << false << false << false << false;
}

void RegistrationTest::buttonsBySettings()
{
    QFETCH(SettingValues, settings);
    RunFixture f(fixtureContent(), settings);
    f.registerLearner();
    const FormModel &form = f.form();
    // Record 12 below 1 hides "Въведи" for good; no question of the fixture offers a help.
    QTEST(form.cmdTest[0].visible, "helpVisible");
    QCOMPARE(form.cmdTest[0].text, QStringLiteral("Въведи"));
    QTEST(form.cmdTest[1].enabled, "evaluate");
    QTEST(form.cmdTest[2].enabled, "explain");
    QTEST(form.cmdTest[3].enabled, "back");
    // Button 4 is enabled in every row, whereas after a refused registration it stays disabled.
    QVERIFY(form.cmdTest[4].enabled);
    QTEST(form.cmdTest[5].visible, "hintVisible");
    // Button 5 is enabled in every row, even where it is hidden, so only its visibility follows
    // WrongAnswerRemoval.
    QVERIFY(form.cmdTest[5].enabled);
    QTEST(form.Label1[0].visible, "timeCounter");
    // Label1[3] shows and Label1[1] stays hidden whatever the settings are.
    QVERIFY(form.Label1[3].visible);
    QVERIFY(!form.Label1[1].visible);
}

void RegistrationTest::newRunState()
{
    // The content built from 6 and 4 gives rows 1 to 6 to check below. Answer controls 1 to 4 are
    // usable, while 5 and 6 are locked.
    RunFixture f(fixtureContent(6, 4), {{HelpButton, 1}, {JustificationMode, 1}});
    f.registerLearner(QStringLiteral("Мария Иванова"));
    RunUnderTest &t = f.t();
    const FormModel &form = f.form();

    // Row 0 of the question table holds "7     " rather than marks. Rows 1 to 6 start with six
    // zero marks, five zero help flags and no hint used.
    QCOMPARE(t.questions()[0].UserMarks, QStringLiteral("7     "));
    for (int q = 1; q <= 6; ++q) {
        QCOMPARE(t.questions()[q].UserMarks, QStringLiteral("000000"));
        QCOMPARE(t.questions()[q].HelpUsage, QStringLiteral("00000"));
        QCOMPARE(t.questions()[q].HintUsed, uint8_t(0));
    }
    QCOMPARE(form.caption, QStringLiteral("Пробен тест"));
    QCOMPARE(t.navigation().maxPosition(), int16_t(1));
    QCOMPARE(form.Text_Dru[0].text, QStringLiteral("Мария Иванова"));
    QCOMPARE(form.Text_Dru[0].mousePointer, Pointer::NoDrop);
    QVERIFY(!form.Text_Dru[4].visible);
    QVERIFY(!form.Text_Dru[4].enabled);
    QVERIFY(form.Text_Dru[2].text.isEmpty());
    QVERIFY(form.Text_Dru[3].text.isEmpty());
    // JustificationMode 1 gives the justification box this tooltip.
    QCOMPARE(form.Text_otg[7].toolTip, QStringLiteral(" Изложете аргументите за избрания от Вас отговор! "));
    // Record 12 at 1 makes "Въведи" the help button; the question offers no help, so it hides.
    QCOMPARE(form.cmdTest[0].text, QStringLiteral("Помощ"));
    QCOMPARE(form.cmdTest[0].toolTip,
             QStringLiteral(" Ще покаже допълнително обяснение (ако е въведено такова)"));
    QVERIFY(!form.cmdTest[0].visible);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(form.Otgowor_E[i].enabled || form.Otgowor_M[i].enabled);
    for (int i = 5; i <= 6; ++i) {
        QVERIFY(!form.Otgowor_E[i].enabled);
        QVERIFY(!form.Otgowor_M[i].enabled);
    }
}

void RegistrationTest::evaluateButton()
{
    RunFixture f(fixtureContent(), {{Evaluation, 1}, {GoingBack, 1}});
    f.registerLearner();
    // Pressing button 1 with nothing marked shows dialog 24.
    f.t().cmdTest_Click(1);
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{24});
    f.t().learnerClicksCheckBox(1);
    // After a mark, the second press shows no further dialog, so the codes list still holds only
    // the first 24.
    f.t().cmdTest_Click(1);
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{24});
}

void RegistrationTest::helpButtonPopsUpTheMenu()
{
    RunFixture f(fixtureContent(), {});
    f.registerLearner();
    // With no settings, pressing button 0 after registration pops up one menu and leaves the
    // position at 1. The seed count of 1 shows the random service was seeded once along the way.
    f.t().cmdTest_Click(0);
    QCOMPARE(f.fake.dialogs.popups, 1);
    QCOMPARE(f.fake.random.seeds, 1);
    QCOMPARE(f.t().navigation().position(), int16_t(1));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RegistrationTest)
#include "tst_registration.moc"
