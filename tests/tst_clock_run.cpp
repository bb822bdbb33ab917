// The test clock, the bars and the layout in a run of the program, through the window's
// handlers: seconds in the results file, the time-up prompt and the timed end, the penalty hold
// at the next button, the answers bar with the evaluation's handshake, a tick under a message
// box, and the placing of the controls at start-up and resize.

#include "support/run_fixture.h"

#include <QRegularExpression>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// The question line of question w in the results file, or an empty text.
QString questionLine(const QStringList &lines, int w)
{
    const QRegularExpression line(QStringLiteral("FIXTEST,[^,]*,[^,]*,[^,]*, %1,.*").arg(w));
    const int index = int(lines.indexOf(line));
    return index < 0 ? QString() : lines[index];
}

// Field 9 of a question line: the seconds.
QString secondsOf(const QString &line)
{
    return line.split(QLatin1Char(',')).value(8);
}

// Two minutes per question, "next" may leave a question unanswered, going back allowed.
const SettingValues PerQuestionLimit = {{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, 1}, {GoingBack, 1}};

// A run with the per-question limit and the counter shown, registered, with no box shown yet
// and the first question's time up at the next tick.
struct OneTickBeforeTimeUp : RunFixture {
    OneTickBeforeTimeUp() : RunFixture(fixtureContent(6, 4), merged(PerQuestionLimit, {{TimeCounter, 1}}))
    {
        registerLearner();
        fake.dialogs.clear();
        tick(119);
    }
};

struct CountingSurface : WindowSurface {
    void drawPoints(int, const std::vector<SurfacePoint> &points) override { drawn += int(points.size()); }
    void clear() override { ++clears; }
    void showNow() override { ++shown; }
    int drawn = 0;
    int clears = 0;
    int shown = 0;
};

} // namespace

class ClockRunTest : public QObject {
    Q_OBJECT
private slots:
    void secondsColumn();
    void timeUpPrompt_data();
    void timeUpPrompt();
    void timedEndWritesTheReport();
    void timedEndKeepsTheTypedJustification();
    void penaltyHoldAtTheNextButton();
    void answersBarAndTheEvaluation_data();
    void answersBarAndTheEvaluation();
    void saveBarStepsWithEachLine();
    void timeUpUnderAnotherBoxComesAfterIt();
    void timedEndUnderABoxEndsAfterIt();
    void promptIsAnEventOfItsOwn_data();
    void promptIsAnEventOfItsOwn();
    void queuedPromptInsideAnotherBoxWaitsForIt();
    void nothingQueuedRunsAfterTheEnd_data();
    void nothingQueuedRunsAfterTheEnd();
    void layoutCapturedAtStartUp();
};

void ClockRunTest::secondsColumn()
{
    RunFixture f(fixtureContent(6, 4), {{ResultsFileNumber, 5}, {ResultsFileFormat, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.tick(37);
    t.learnerClicksCheckBox(1);
    t.cmdTest_Click(NextButton);
    f.tick(5);
    t.cmdTest_Click(BackButton); // going back is off: the question on screen stays
    f.tick(2);
    f.fake.dialogs.answers.push_back(AnswerYes);
    QCOMPARE(endStatus([&] { t.mnuKrajtest_Click(); }), 0);
    const QStringList lines = cp1251Lines(f.resultsBytes());
    QCOMPARE(lines.value(0).split(QLatin1Char(',')).value(8), QStringLiteral(" Секунди "));
    QCOMPARE(secondsOf(questionLine(lines, 1)), QStringLiteral(" 37"));
    QCOMPARE(secondsOf(questionLine(lines, 2)), QStringLiteral(" 7"));
    QCOMPARE(secondsOf(questionLine(lines, 3)), QStringLiteral(" 0"));
}

void ClockRunTest::timeUpPrompt_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QList<int>>("answers");  // to the prompts, in turn
    QTest::addColumn<int>("seconds");         // ticked on the first question
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("position");
    QTest::newRow("Yes moves on") << PerQuestionLimit << QList<int>{AnswerYes} << 120 << QList<int>{8} << 2;
    QTest::newRow("No waits") << PerQuestionLimit << QList<int>{AnswerNo} << 239 << QList<int>{8} << 1;
    QTest::newRow("No, asked again") << PerQuestionLimit << QList<int>{AnswerNo, AnswerYes} << 240
                                     << QList<int>{8, 8} << 2;
    QTest::newRow("record 7 at 0")
        << SettingValues{{TimePerQuestionMinutes, 2}, {GoingBack, 1}}
        << QList<int>{} << 480 << QList<int>{} << 1;
    QTest::newRow("whole-test limit")
        << SettingValues{{TimeForTestMinutes, 10}, {NextLeavesUnanswered, 1}, {GoingBack, 1}}
        << QList<int>{} << 600 << QList<int>{} << 1;
}

void ClockRunTest::timeUpPrompt()
{
    QFETCH(SettingValues, settings);
    QFETCH(QList<int>, answers);
    QFETCH(int, seconds);
    QFETCH(QList<int>, codes);
    QFETCH(int, position);
    RunFixture f(fixtureContent(6, 4), settings);
    f.registerLearner();
    f.fake.dialogs.clear();
    f.fake.dialogs.answers.assign(answers.begin(), answers.end());
    RunUnderTest &t = f.t();
    f.tick(seconds);
    const std::vector<int> shown = f.fake.dialogs.codes();
    QCOMPARE(QList<int>(shown.begin(), shown.end()), codes);
    QCOMPARE(int(t.navigation().position()), position);
    if (position == 2) {
        // The move is the next button's: the new visit's time starts from 0.
        QCOMPARE(t.clock().LimitSeconds, 0);
        QCOMPARE(int(t.navigation().questionIndex()), 2);
    }
}

void ClockRunTest::timedEndWritesTheReport()
{
    RunFixture f(fixtureContent(6, 4), {{TimeForTestMinutes, 10}, {ResultsFileNumber, 5},
                                        {ResultsFileFormat, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    t.learnerClicksCheckBox(1);
    f.tick(600);
    QCOMPARE(endStatus([&] { f.tick(); }), 0);
    QCOMPARE(t.clock().TestSeconds, 601);
    const QStringList lines = cp1251Lines(f.resultsBytes());
    QVERIFY(lines.value(0).startsWith(QStringLiteral("% успеваемост: ")));
    QCOMPARE(secondsOf(questionLine(lines, 1)), QStringLiteral(" 601"));
    QVERIFY(questionLine(lines, 1).contains(QStringLiteral(", 1_1000  ,")));
}

void ClockRunTest::timedEndKeepsTheTypedJustification()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("1000001");
    content.question(1).justification = QStringLiteral("?");
    RunFixture f(content, {{TimeForTestMinutes, 1}, {ResultsFileNumber, 5}, {ResultsFileFormat, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(int(t.argumentMode()), 1);
    t.form().Text_otg[7].text = QStringLiteral("Корундът е Al2O3."); // typed by the learner
    f.tick(60);
    QCOMPARE(endStatus([&] { f.tick(); }), 0);
    const QStringList lines = cp1251Lines(f.resultsBytes());
    const int question1 = int(lines.indexOf(questionLine(lines, 1)));
    QVERIFY(question1 > 0);
    QCOMPARE(lines.value(question1 + 1), QStringLiteral("Корундът е Al2O3."));
}

void ClockRunTest::penaltyHoldAtTheNextButton()
{
    RunFixture f(fixtureContent(17, 4), {{PenaltyHolds, 1}, {MinimumSecondsPerQuestion, 20},
                                         {NextLeavesUnanswered, 1}, {GoingBack, 1}, {TimeBar, 1},
                                         {TimePerQuestionMinutes, 2}});
    CountingSurface surface;
    f.t().services().surface = &surface;
    f.registerLearner();
    RunUnderTest &t = f.t();
    for (int move = 0; move < 4; ++move)
        t.cmdTest_Click(NextButton);
    QCOMPARE(int(t.navigation().maxPosition()), 5);
    f.tick(1);
    QCOMPARE(surface.drawn, 30000);
    QCOMPARE(surface.clears, 1);
    QVERIFY(t.form().Text_Dru[4].visible);
    QCOMPARE(t.form().Text_Dru[4].text, QStringLiteral("Наказателно задържане от: 0/99 [s]"));
    QVERIFY(!t.form().cmdTest[NextButton].enabled);
    // Going back and forth does not end the hold; the buttons other than "next" stay usable.
    t.cmdTest_Click(BackButton);
    QCOMPARE(int(t.navigation().position()), 4);
    f.tick(1);
    QVERIFY(!t.form().cmdTest[NextButton].enabled);
    QVERIFY(t.form().cmdTest[BackButton].enabled);
    // Every second of the hold starts the time bar again.
    QCOMPARE(t.bars()[ProgressBars::TimeStepsDone], 0.0f);
    f.tick(97);
    QVERIFY(!t.form().cmdTest[NextButton].enabled);
    f.tick(1);
    QCOMPARE(t.clock().TestSeconds, 100);
    QVERIFY(t.form().cmdTest[NextButton].enabled);
    QVERIFY(!t.form().Text_Dru[4].visible);
    QCOMPARE(surface.drawn, 30000);
}

void ClockRunTest::answersBarAndTheEvaluation_data()
{
    QTest::addColumn<bool>("evaluateAtThree");
    QTest::newRow("moving on") << false;
    QTest::newRow("evaluation at position 3") << true;
}

void ClockRunTest::answersBarAndTheEvaluation()
{
    QFETCH(bool, evaluateAtThree);
    // 17 questions: a step of 352 twips; position 3 answered wrongly.
    RunFixture f(fixtureContent(17, 4), {{AnswersBar, 1}, {Evaluation, 1}, {ObligatoryQuestions, 5}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    const Control &white = t.form().Shape_Lenta[4];
    const Control &green = t.form().Shape_Lenta[3];
    const Control &red = t.form().Shape_Lenta[2];
    t.learnerClicksCheckBox(1);
    t.cmdTest_Click(NextButton);
    t.learnerClicksCheckBox(2);
    t.cmdTest_Click(NextButton);
    t.learnerClicksCheckBox(1);
    if (evaluateAtThree) {
        t.cmdTest_Click(EvaluateButton);
        QCOMPARE(white.rect.height, 6000.0 - 3 * 352);
        QCOMPARE(t.bars()[ProgressBars::ScoreStepDrawn], 1.0f);
    }
    t.cmdTest_Click(NextButton);
    QCOMPARE(t.bars()[ProgressBars::ScoreStepDrawn], 0.0f);
    QCOMPARE(int(t.bars().BarUpdates), 3);
    QCOMPARE(white.rect.top, 400.0);
    QCOMPARE(white.rect.height, 4944.0);
    QCOMPARE(green.rect.top, 5344.0);
    QCOMPARE(green.rect.height, 724.0);
    QCOMPARE(red.rect.top, 6048.0);
    QCOMPARE(red.rect.height, 372.0);
    // Hidden below the obligatory position, shown from it with every step so far.
    QVERIFY(!white.visible && !t.form().Label1[2].visible);
    t.learnerClicksCheckBox(4);
    t.cmdTest_Click(NextButton);
    QCOMPARE(int(t.navigation().position()), 5);
    QVERIFY(white.visible && green.visible && red.visible && t.form().Label1[2].visible);
    QCOMPARE(white.rect.height, 6000.0 - 4 * 352);
}

void ClockRunTest::saveBarStepsWithEachLine()
{
    RunFixture f(fixtureContent(6, 4), {{ResultsFileNumber, 5}, {ResultsFileFormat, 1}});
    CountingSurface surface;
    f.t().services().surface = &surface;
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.fake.dialogs.answers.push_back(AnswerYes);
    QCOMPARE(endStatus([&] { t.mnuKrajtest_Click(); }), 0);
    QCOMPARE(surface.shown, 6);
    QVERIFY(t.form().Shape_Lenta[5].visible && t.form().Shape_Lenta[6].visible);
    // 6600 / 6 = 1100 twips a line: the green strip is full, the red one gone.
    QCOMPARE(t.form().Shape_Lenta[6].rect.width, 20.0 + 6600);
    QCOMPARE(t.form().Shape_Lenta[5].rect.width, 0.0);
}

void ClockRunTest::timeUpUnderAnotherBoxComesAfterIt()
{
    OneTickBeforeTimeUp f;
    RunUnderTest &t = f.t();
    // "Обясни" on the unanswered question: message 24 stays open for three seconds, in which
    // the time for the question is up.
    std::vector<int> codesInBox;
    bool opened = false;
    f.fake.dialogs.onBox = [&](const MessageRequest &) {
        if (opened)
            return;
        opened = true;
        for (int i = 0; i < 3; ++i)
            f.tickEvent();
        codesInBox = f.fake.dialogs.codes();
    };
    f.fake.dialogs.answers.push_back(AnswerYes);
    t.handleEvent([&] { t.cmdTest_Click(ExplainButton); });
    QCOMPARE(codesInBox, std::vector<int>{24});
    QCOMPARE(t.form().Label1[0].text, QStringLiteral(" t: 122/120 s ")); // counted under the box
    // Right after it, as the next event: message 8, once; "Yes" moves on.
    QCOMPARE(f.fake.events.events.size(), size_t(1));
    f.runQueued();
    QCOMPARE(f.fake.dialogs.codes(), (std::vector<int>{24, 8}));
    QCOMPARE(int(t.navigation().position()), 2);
    f.tick(3);
    QCOMPARE(f.fake.dialogs.codes(), (std::vector<int>{24, 8}));
}

void ClockRunTest::timedEndUnderABoxEndsAfterIt()
{
    RunFixture f(fixtureContent(6, 4), {{TimeForTestMinutes, 10}, {ResultsFileNumber, 5},
                                        {ResultsFileFormat, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.tick(600);
    bool handlerFinished = false;
    int endsInside = 0;
    f.fake.dialogs.onBox = [&](const MessageRequest &) {
        endsInside += endStatus([&] { f.tickEvent(); }) >= 0 ? 1 : 0;
    };
    const int status = endStatus([&] {
        t.handleEvent([&] {
            t.cmdTest_Click(ExplainButton); // message 24
            handlerFinished = true;
        });
        f.runQueued();
    });
    QCOMPARE(endsInside, 0);
    QVERIFY(handlerFinished);
    QCOMPARE(status, 0);
    QCOMPARE(secondsOf(questionLine(cp1251Lines(f.resultsBytes()), 1)), QStringLiteral(" 601"));
}

void ClockRunTest::promptIsAnEventOfItsOwn_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("position");
    QTest::newRow("No") << int(AnswerNo) << 1;
    QTest::newRow("Yes") << int(AnswerYes) << 2;
}

void ClockRunTest::promptIsAnEventOfItsOwn()
{
    QFETCH(int, answer);
    QFETCH(int, position);
    OneTickBeforeTimeUp f;
    RunUnderTest &t = f.t();
    // The tick at which the time is up, and one more before the queue is run: neither asks
    // anything itself, and the prompt is queued once.
    f.tickEvent();
    f.tickEvent();
    QVERIFY(f.fake.dialogs.codes().empty());
    QCOMPARE(f.fake.events.events.size(), size_t(1));

    // Message 8 stays open for three seconds: the ticks under it count on screen and queue
    // nothing more.
    QString counterInBox;
    size_t queuedInBox = 0;
    f.fake.dialogs.onBox = [&](const MessageRequest &) {
        for (int i = 0; i < 3; ++i)
            f.tickEvent();
        counterInBox = t.form().Label1[0].text;
        queuedInBox = f.fake.events.events.size();
    };
    f.fake.dialogs.answers.push_back(answer);
    f.runQueued();
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{8});
    QCOMPARE(counterInBox, QStringLiteral(" t: 124/120 s "));
    QCOMPARE(queuedInBox, size_t(0));
    QCOMPARE(t.questions()[1].QuestionSeconds, int16_t(124));
    QCOMPARE(int(t.navigation().position()), position);
    QVERIFY(f.fake.events.events.empty());
    f.fake.dialogs.onBox = nullptr;
    f.tick(5);
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{8});
}

void ClockRunTest::queuedPromptInsideAnotherBoxWaitsForIt()
{
    OneTickBeforeTimeUp f;
    RunUnderTest &t = f.t();
    f.tickEvent();
    QCOMPARE(f.fake.events.events.size(), size_t(1));
    // "Обясни" came first: the queued prompt is delivered in the loop of its message 24. It
    // asks nothing there, and is queued again once the click has been handled.
    std::vector<int> codesInBox;
    f.fake.dialogs.onBox = [&](const MessageRequest &) {
        if (!codesInBox.empty())
            return;
        f.runQueued();
        codesInBox = f.fake.dialogs.codes();
    };
    t.handleEvent([&] { t.cmdTest_Click(ExplainButton); });
    QCOMPARE(codesInBox, std::vector<int>{24});
    QCOMPARE(f.fake.events.events.size(), size_t(1));
    f.runQueued();
    QCOMPARE(f.fake.dialogs.codes(), (std::vector<int>{24, 8}));
    QVERIFY(f.fake.events.events.empty());
}

void ClockRunTest::nothingQueuedRunsAfterTheEnd_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<int>("dueAt");
    QTest::newRow("time-up prompt")
        << merged(PerQuestionLimit, {{ResultsFileNumber, 5}, {ResultsFileFormat, 1}})
        << 120;
    QTest::newRow("timed end")
        << SettingValues{{TimeForTestMinutes, 2}, {ResultsFileNumber, 5}, {ResultsFileFormat, 1}} << 121;
}

void ClockRunTest::nothingQueuedRunsAfterTheEnd()
{
    QFETCH(SettingValues, settings);
    QFETCH(int, dueAt);
    RunFixture f(fixtureContent(6, 4), settings);
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.tick(dueAt - 1);
    QVERIFY(f.fake.events.events.empty());
    f.tickEvent();
    QCOMPARE(f.fake.events.events.size(), size_t(1));
    // Before it runs, the learner leaves through the exit menu.
    f.fake.dialogs.clear();
    f.fake.dialogs.answers.push_back(AnswerYes);
    QCOMPARE(endStatus([&] { t.handleEvent([&] { t.mnuKrajtest_Click(); }); }), 0);
    const std::vector<int> codesAtTheEnd = f.fake.dialogs.codes();
    const QByteArray report = f.resultsBytes();
    QCOMPARE(endStatus([&] { f.runQueued(); }), -1);
    QCOMPARE(f.fake.dialogs.codes(), codesAtTheEnd);
    QCOMPARE(f.resultsBytes(), report);
}

void ClockRunTest::layoutCapturedAtStartUp()
{
    RunFixture f(fixtureContent(6, 4), {{TimePerQuestionMinutes, 2}, {SingleAnswerButtons, 1}});
    RunUnderTest &t = f.t();
    QVERIFY(t.layout().captured());
    QCOMPARE(t.bars()[ProgressBars::AnswersStep], 1000.0f);
    QCOMPARE(t.bars()[ProgressBars::TimeStep], 34.0f);
    QVERIFY(t.form().Frame[1].visible);
    QVERIFY(!t.form().Frame[2].visible);
    // The window shown maximised on a screen of 1366 x 768 pixels.
    t.form().innerWidth = 20490;
    t.form().innerHeight = 10950;
    t.Form_Resize();
    QVERIFY(qAbs(t.form().Text_otg[0].rect.width - 9800.0 * 20490 / 11880) < 0.1);
    QVERIFY(qAbs(t.form().Text_otg[7].rect.top - 3400.0 * 10950 / 8310) < 0.1); // 4 answers
    QVERIFY(qAbs(t.form().shownRect(t.form().Shape_Lenta[0]).height - 4100.0 * 10950 / 8310) < 0.1);
}

QTEST_GUILESS_MAIN(ClockRunTest)
#include "tst_clock_run.moc"
