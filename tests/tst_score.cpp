// The weighted percentage over the positions reached and the mark from the grade scale.

#include "run/mark_text.h"
#include "support/results_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// A registered run of the quiz whose first questions have the given weights (the others 1),
// standing at `position`. `answers` gives per position "r" right, "w" wrong (one mark too
// many), "-" unanswered; `hints` a "1" where the wrong-answer removal was used.
std::unique_ptr<QuizRun> scoredRun(const QStringList &weights, const QString &answers,
                                   const QString &hints, const QMap<int, double> &settings,
                                   int position)
{
    // Weights land in the layout by index from 0, so the first listed weight belongs to question 1
    // and every question past the list keeps weight 1.
    QuizLayout layout;
    for (int i = 0; i < weights.size(); ++i)
        layout.weights[i] = weights[i];
    auto run = std::make_unique<QuizRun>(settings, DriveFixed, layout);
    run->start();
    run->t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                           QStringLiteral("2413"));
    // The run is moved to `position` before any answer is given, so the answers below are recorded
    // as questions already reached.
    run->t().standAt(position);
    for (int q = 1; q <= answers.size(); ++q) {
        // The key is the first four characters of question q's row in the key list; a right answer
        // gives it back unchanged.
        const QString key = run->t().content().row(KeyList(), q).left(4);
        QString wrong = key;
        // The wrong answer turns the key's first '0' into '1', which marks one box more than the
        // key does.
        wrong[key.indexOf(QLatin1Char('0'))] = QLatin1Char('1');
        if (answers[q - 1] == QLatin1Char('r'))
            run->t().answer(q, key);
        else if (answers[q - 1] == QLatin1Char('w'))
            run->t().answer(q, wrong);
        // mid() gives an empty string past the end of `hints`, so an empty or short hints string
        // means no removal on the remaining questions.
        run->t().setHintUsed(q, hints.mid(q - 1, 1) == QLatin1String("1"));
    }
    return run;
}

} // namespace

// Each data function's rows feed the slot of the same name through QFETCH; every row builds a
// fresh run, so nothing carries over between rows.
class ScoreTest : public QObject {
    Q_OBJECT

private slots:
    void percentage_data();
    void percentage();
    void beforeObligatoryCount_data();
    void beforeObligatoryCount();
    void nothingBeforeFirstPosition();
    void mark_data();
    void mark();
    void answersBarFlag_data();
    void answersBarFlag();
    void boxesFollowRecord4_data();
    void boxesFollowRecord4();
    void answeredQuestionLocked_data();
    void answeredQuestionLocked();
};

void ScoreTest::percentage_data()
{
    QTest::addColumn<QStringList>("weights");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<int>("record42");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("percent");
    // With heavyFirst the obligatory total weight is 3+1+1+1+1 = 7, so the heavy question alone
    // gives 3/7 = 42.9 and the others together 4/7 = 57.1, both truncated by the int() in
    // percentage().
    const QStringList ones = {"1", "1", "1", "1", "1"};
    const QStringList heavyFirst = {"3", "1", "1", "1", "1"};
    QTest::newRow("all right") << heavyFirst << "rrrrr" << "" << 0 << 5 << 100;
    QTest::newRow("only the heavy first right") << heavyFirst << "r----" << "" << 0 << 5 << 42;
    QTest::newRow("wrong answers count nothing") << heavyFirst << "rwwww" << "" << 0 << 5 << 42;
    QTest::newRow("one mark too many on the heavy one") << heavyFirst << "wrrrr" << "" << 0 << 5 << 57;
    QTest::newRow("hint at 30 %, first") << ones << "rrrrr" << "10000" << 30 << 5 << 93;
    QTest::newRow("hint at 30 %, last") << ones << "rrrrr" << "00001" << 30 << 5 << 93;
    QTest::newRow("hint at 10 %") << ones << "rrrrr" << "10000" << 10 << 5 << 98;
    QTest::newRow("hint costs nothing at 0 %") << ones << "rrrrr" << "11111" << 0 << 5 << 100;
    // The wrong first answer already scores 0, so the hint's penalty has nothing to take: 4 right
    // of 5 is 80.
    QTest::newRow("hint on a wrong answer") << ones << "wrrrr" << "10000" << 30 << 5 << 80;
    // Only positions 1 and 2 are answered, yet the total stays 7 because the obligatory five
    // count: (3+1)/7 = 57.1, truncated to 57.
    QTest::newRow("unreached positions count in the total") << heavyFirst << "rr" << "" << 0 << 2 << 57;
    // Seven positions reached raise the total to all seven weights, 13; six right give 3+1+1+3+1+1
    // = 10, and 10/13 = 76.9 truncates to 76.
    QTest::newRow("beyond the obligatory count")
        << QStringList{"3", "1", "1", "3", "1", "1", "3"} << "rrrrrr-" << "" << 0 << 7 << 76;
    // A zero total must still give 0 rather than a division by zero.
    QTest::newRow("counted weights add up to 0")
        << QStringList{"0", "0", "0", "0", "0"} << "rrrrr" << "" << 0 << 5 << 0;
}

void ScoreTest::percentage()
{
    QFETCH(QStringList, weights);
    QFETCH(QString, answers);
    QFETCH(QString, hints);
    QFETCH(int, record42);
    QFETCH(int, position);
    QFETCH(int, percent);
    auto run = scoredRun(weights, answers, hints, {{ObligatoryQuestions, 5},
                                                   {HintPenaltyPercent, record42},
                                                   {Evaluation, 1}}, position);
    // The argument is the quiet flag that beforeObligatoryCount varies: 1 keeps dialogs away,
    // which percentage() relies on for every row.
    run->t().computeScore(1);
    QCOMPARE(int(run->t().score().percent()), percent);
    // The percentage text is only checked from position 5, the obligatory count, on; below it the
    // text is left as it was (see beforeObligatoryCount).
    if (position >= 5)
        QCOMPARE(run->t().form().Text_Dru[2].text, QStringLiteral(" %1%").arg(percent));
}

void ScoreTest::beforeObligatoryCount_data()
{
    QTest::addColumn<int>("quiet");
    QTest::addColumn<std::vector<int>>("codes");
    // Not quiet, the run shows the dialog whose code is 25 instead of the percentage; quiet, no
    // dialog appears at all.
    QTest::newRow("Оцени") << 0 << std::vector<int>{25};
    QTest::newRow("for the report") << 1 << std::vector<int>{};
}

// At position 3 of an obligatory 5 the percentage is stored, not shown.
void ScoreTest::beforeObligatoryCount()
{
    QFETCH(int, quiet);
    QFETCH(std::vector<int>, codes);
    // Positions 1 to 3 right give 3+1+1 = 5 out of the obligatory 3+1+1+3+1 = 9, so 55.6,
    // truncated to 55.
    auto run = scoredRun({"3", "1", "1", "3", "1"}, "rrr", "", {{ObligatoryQuestions, 5},
                                                                {Evaluation, 1}}, 3);
    // Both texts are preset so that the checks below can prove computeScore left them alone.
    run->t().form().Text_Dru[2].text = QStringLiteral("earlier");
    run->t().form().Text_Dru[3].text = QStringLiteral("mark");
    run->t().computeScore(quiet);
    QCOMPARE(int(run->t().score().percent()), 55);
    QCOMPARE(run->fake.dialogs.codes(), codes);
    QCOMPARE(run->t().form().Text_Dru[2].text, QStringLiteral("earlier"));
    QCOMPARE(run->t().form().Text_Dru[3].text, QStringLiteral("mark"));
}

void ScoreTest::nothingBeforeFirstPosition()
{
    QuizRun run({{ObligatoryQuestions, 5}, {Evaluation, 1}, {AnswersBar, 1}});
    run.start();
    // No position has been reached, so computeScore must keep this preset 12, draw no score step
    // and show no box.
    run.t().setPercent(12);
    run.t().computeScore(0);
    QCOMPARE(int(run.t().score().percent()), 12);
    QCOMPARE(run.t().bars()[ProgressBars::ScoreStepDrawn], 0.0f);
    QVERIFY(run.fake.dialogs.boxes.empty());
}

void ScoreTest::mark_data()
{
    QTest::addColumn<QList<int>>("thresholds"); // grades 1..count
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("mark");
    const QList<int> rising = {50, 70};
    QTest::newRow("70 reaches grade 2") << rising << 70 << "Добър (4.00)";
    QTest::newRow("69 stays at grade 1") << rising << 69 << "Среден (3.00)";
    QTest::newRow("49 gets grade 0") << rising << 49 << "Слаб (2.00)";
    QTest::newRow("100") << rising << 100 << "Добър (4.00)";
    QTest::newRow("no grades from the settings") << QList<int>{} << 100 << "Слаб (2.00)";
    // The thresholds are taken in grade order and the search stops at the first one not reached:
    // 60 misses grade 1's 70 and so stays at grade 0 even though it reaches grade 2's 50.
    QTest::newRow("unsorted, between") << QList<int>{70, 50} << 60 << "Слаб (2.00)";
    // At 80 both thresholds are reached, so grade 2 wins whatever their order.
    QTest::newRow("unsorted, above both") << QList<int>{70, 50} << 80 << "Добър (4.00)";
}

void ScoreTest::mark()
{
    QFETCH(QList<int>, thresholds);
    QFETCH(int, percent);
    QFETCH(QString, mark);
    GradeScale grades;
    // Index 0 is never filled by the loop below; grade 0 gets its text only from SetDefaultGrade.
    const QStringList texts = {QString(), "Среден (3.00)", "Добър (4.00)"};
    for (int a = 1; a <= thresholds.size(); ++a) {
        grades.thresholds[a] = uint8_t(thresholds[a - 1]);
        grades.texts[a] = texts[a];
    }
    grades.count = uint8_t(thresholds.size());
    SetDefaultGrade(grades);
    QCOMPARE(markText(grades, percent), mark);
}

void ScoreTest::answersBarFlag_data()
{
    QTest::addColumn<int>("record16");
    QTest::addColumn<QList<float>>("flags"); // after each of three presses
    // With the bar on, the drawn flag alternates 1, 0, 1 over successive computeScore calls on the
    // same run; with it off it stays 0.
    QTest::newRow("bar drawn") << 1 << QList<float>{1, 0, 1};
    QTest::newRow("no bar") << 0 << QList<float>{0, 0, 0};
}

void ScoreTest::answersBarFlag()
{
    QFETCH(int, record16);
    QFETCH(QList<float>, flags);
    auto run = scoredRun({}, "rrrrr", "", {{ObligatoryQuestions, 5}, {AnswersBar, record16}}, 5);
    for (float flag : flags) {
        run->t().computeScore(0);
        QCOMPARE(run->t().bars()[ProgressBars::ScoreStepDrawn], flag);
    }
}

void ScoreTest::boxesFollowRecord4_data()
{
    QTest::addColumn<int>("record4");
    QTest::addColumn<bool>("shown");
    QTest::newRow("evaluation shown") << 1 << true;
    QTest::newRow("evaluation hidden") << 0 << false;
}

void ScoreTest::boxesFollowRecord4()
{
    QFETCH(int, record4);
    QFETCH(bool, shown);
    // Four of five equal weights give 80%, and with no grade scale set the mark is the default
    // grade's text.
    auto run = scoredRun({"1", "1", "1", "1", "1"}, "rrrr-", "", {{ObligatoryQuestions, 5},
                                                                  {Evaluation, record4}}, 5);
    run->t().computeScore(0);
    // The Evaluation setting only decides whether the two boxes are visible; their texts are
    // filled either way, as the next two checks show.
    QCOMPARE(run->t().form().Text_Dru[2].visible, shown);
    QCOMPARE(run->t().form().Text_Dru[3].visible, shown);
    QCOMPARE(run->t().form().Text_Dru[2].text, QStringLiteral(" 80%"));
    QCOMPARE(run->t().form().Text_Dru[3].text, QStringLiteral("Слаб (2.00)"));
}

void ScoreTest::answeredQuestionLocked_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("locked");
    QTest::newRow("answered") << "rrrrw" << true;
    QTest::newRow("unanswered") << "rrrr-" << false;
}

void ScoreTest::answeredQuestionLocked()
{
    QFETCH(QString, answers);
    QFETCH(bool, locked);
    auto run = scoredRun({}, answers, "", {{ObligatoryQuestions, 5}}, 5);
    // The lock is cleared first, so a true result can only come from computeScore.
    run->t().form().Text_otg[7].locked = false;
    // Only the answered fifth question ("w") leaves Text_otg[7] locked; the unanswered "-" leaves
    // it unlocked.
    run->t().computeScore(0);
    QCOMPARE(run->t().form().Text_otg[7].locked, locked);
}

QTEST_GUILESS_MAIN(ScoreTest)
#include "tst_score.moc"
