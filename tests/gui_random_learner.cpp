// A random learner on the real window: thousands of clicks, keys, drags, resizes, clipboard
// changes, answers to every box and passing seconds from fixed seeds, under several classroom
// settings. Each seed runs in a child process of this program, so that a crash or a hang is
// reported with its seed and its last step instead of ending the test.
//
//   RANDOM_LEARNER_SEED=7 (or 1-200)  runs only those seeds;
//   RANDOM_LEARNER_STEPS=n            gives each seed n steps;
//   gui_random_learner --seed 7       replays seed 7 in this process (under a debugger), and
//                                      prints every step.
// A seed replays the same events and the program runs the same way, but for the few reactions
// that Qt times on the wall clock (a button clicked through its shortcut comes up 100 ms later),
// which can make a long replay part from the first run.

#include "platform/cp1251.h"
#include "random_learner/learner_run.h"
#include "random_learner/watchdog.h"
#include "support/results_fixture.h"
#include "support/results_shape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace veriton;
using namespace veriton::test;

namespace {

constexpr int DefaultSeedCount = 40;
// A seed that takes longer than this is killed and reported as hung (its own watchdog should
// have stopped it long before).
constexpr int SeedTimeoutMs = 120000;

// Seeds from RANDOM_LEARNER_SEED ("7" or "3-9"), else 1..DefaultSeedCount.
QList<quint32> seedsToRun()
{
    const QString wanted = qEnvironmentVariable("RANDOM_LEARNER_SEED");
    quint32 first = 1;
    quint32 last = DefaultSeedCount;
    if (!wanted.isEmpty()) {
        const QStringList parts = wanted.split(QLatin1Char('-'));
        first = parts.value(0).toUInt();
        last = parts.size() > 1 ? parts.value(1).toUInt() : first;
    }
    QList<quint32> seeds;
    for (quint32 seed = first; seed <= last; ++seed)
        seeds << seed;
    return seeds;
}

int stepsPerSeed()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("RANDOM_LEARNER_STEPS", &ok);
    return ok && steps > 0 ? steps : DefaultLearnerSteps;
}

// One seed in this process: every step is printed before it acts, so that the last line a
// crashed child leaves names its step.
int runSeedHere(int argc, char **argv, quint32 seed, int steps)
{
    // The learner models the offscreen screen's clipboard and timing; a replay by hand gets it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The offscreen screen says at every pop-up what a desktop would do that it does not.
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QStringLiteral("This plugin does not support")))
            qtHandler(type, context, message);
    });
    // Qt's own Bulgarian texts for the buttons of the boxes, as the program has them.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    Watchdog watchdog(seed, std::chrono::seconds(15));
    const LearnerOutcome outcome = runRandomLearner(seed, steps, [&](int step, const QString &action) {
        watchdog.stepped(step, action);
        std::printf("seed %u step %d: %s\n", unsigned(seed), step, qPrintable(action));
    });
    if (!outcome.problem.isEmpty()) {
        std::printf("random learner seed %u FAILED: %s\n", unsigned(seed), qPrintable(outcome.problem));
        return 1;
    }
    std::printf("seed %u done: %s\n", unsigned(seed), qPrintable(outcome.summary));
    return 0;
}

// A child process running one seed, with its output and a temporary folder of its own.
struct SeedProcess {
    quint32 seed = 0;
    QProcess process;
    QByteArray output;
    std::unique_ptr<QTemporaryDir> tmp;
    bool timedOut = false;
};

QString lastLines(const QByteArray &output, int count)
{
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines.join(QLatin1Char('\n'));
}

// What went wrong with a finished child, empty when the seed passed.
QString seedFailure(const SeedProcess &child)
{
    QString verdict;
    if (child.timedOut)
        verdict = QStringLiteral("hung (killed after %1 s)").arg(SeedTimeoutMs / 1000);
    else if (child.process.error() == QProcess::FailedToStart)
        verdict = QStringLiteral("did not start");
    else if (child.process.exitStatus() == QProcess::CrashExit)
        verdict = QStringLiteral("crashed (signal %1)").arg(child.process.exitCode());
    else if (child.process.exitCode() != 0)
        verdict = QStringLiteral("failed (exit code %1)").arg(child.process.exitCode());
    else
        return {};
    // The last step the child announced.
    const QString text = QString::fromUtf8(child.output);
    const QRegularExpression stepLine(QStringLiteral("^seed \\d+ (step \\d+: .*)$"), QRegularExpression::MultilineOption);
    QString lastStep = QStringLiteral("before its first step");
    for (auto it = stepLine.globalMatch(text); it.hasNext();)
        lastStep = QStringLiteral("at ") + it.next().captured(1);
    return QStringLiteral("seed %1 %2 %3\n  replay: RANDOM_LEARNER_SEED=%1 ctest -R gui_random_learner -V, "
                          "or gui_random_learner --seed %1 in one process\n--- last output of seed %1 ---\n%4\n")
        .arg(child.seed).arg(verdict, lastStep, lastLines(child.output, 60));
}

} // namespace

class RandomLearnerTest : public QObject {
    Q_OBJECT
private slots:
    void resultsShapeChecker_data();
    void resultsShapeChecker();
    void randomLearners();
};

// The checker of the results file's shape tells a whole file from a broken one.
void RandomLearnerTest::resultsShapeChecker_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");   // what the run left: "header" or "report"
    QTest::addColumn<QString>("change"); // what then breaks it
    QTest::addColumn<bool>("asReport");  // checked as a report, else as the header alone
    QTest::addColumn<bool>("whole");
    QTest::newRow("header alone") << 1 << "header" << "" << false << true;
    QTest::newRow("header alone taken for a report") << 1 << "header" << "" << true << false;
    QTest::newRow("report") << 1 << "report" << "" << true << true;
    QTest::newRow("report with TABs") << 3 << "report" << "" << true << true;
    QTest::newRow("report taken for a header") << 1 << "report" << "" << false << false;
    QTest::newRow("report cut in its last line") << 1 << "report" << "cut" << true << false;
    QTest::newRow("report without question 5") << 1 << "report" << "drop question 5" << true << false;
    QTest::newRow("report without the justification of question 1")
        << 1 << "report" << "drop justification 1" << true << false;
    QTest::newRow("report without the justification of question 17")
        << 1 << "report" << "drop justification 17" << true << false;
    QTest::newRow("report after the header") << 1 << "report" << "header first" << true << false;
    QTest::newRow("report with a wrong validity") << 1 << "report" << "wrong validity" << true << false;
    QTest::newRow("empty file as a report") << 1 << "report" << "empty" << true << false;
    QTest::newRow("empty file as a header") << 1 << "header" << "empty" << false << false;
}

void RandomLearnerTest::resultsShapeChecker()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    QFETCH(QString, change);
    QFETCH(bool, asReport);
    QFETCH(bool, whole);
    QuizLayout quiz;
    quiz.keys[16] = QStringLiteral("1000001"); // the last question asks for a justification too
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, double(format)}}, DriveFixed, quiz);
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"), QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    const QString header = fromCp1251(run.resultsBytes());
    run.t().answer(1, QStringLiteral("1010"));
    run.t().answer(2, QStringLiteral("0010"));
    // A justification may hold line ends, commas and TABs of its own, or nothing.
    run.t().setJustification(1, QStringLiteral("Защото,\r\nкварцът\tе твърд"));
    run.t().setJustification(17, QString());
    QVERIFY(run.t().writeReport());
    const QString sep = format == 1 ? QStringLiteral(",") : QStringLiteral("\t");

    QString text = file == QStringLiteral("header") ? header : fromCp1251(run.resultsBytes());
    if (change == QStringLiteral("cut")) {
        text.chop(5);
    } else if (change == QStringLiteral("drop question 5")) {
        const qsizetype at = text.indexOf(QStringLiteral("MERIDAX%1 9а%1 1%1Ана%1 5%1").arg(sep));
        QVERIFY(at > 0);
        text.remove(at, text.indexOf(QStringLiteral("\r\n"), at) + 2 - at);
    } else if (change == QStringLiteral("drop justification 1")) {
        QVERIFY(text.contains(QStringLiteral("Защото,\r\nкварцът\tе твърд\r\n")));
        text.remove(QStringLiteral("Защото,\r\nкварцът\tе твърд\r\n"));
    } else if (change == QStringLiteral("drop justification 17")) {
        QVERIFY(text.endsWith(QStringLiteral("\r\n\r\n")));
        text.chop(2);
    } else if (change == QStringLiteral("header first")) {
        text = header + text;
    } else if (change == QStringLiteral("wrong validity")) {
        QVERIFY(text.contains(QStringLiteral(" 1_1010  ")));
        text.replace(QStringLiteral(" 1_1010  "), QStringLiteral("-1_1010  "));
    } else if (change == QStringLiteral("empty")) {
        text.clear();
    }

    const ResultsLayout layout = resultsLayoutOf(run.t());
    const QByteArray bytes = toCp1251(text);
    const QString problem = asReport ? reportProblem(bytes, layout) : headerProblem(bytes, layout);
    QVERIFY2(problem.isEmpty() == whole, qPrintable(problem.isEmpty() ? QStringLiteral("taken as whole") : problem));
}

// Every seed runs to its end without a crash, a hang or a broken results file.
void RandomLearnerTest::randomLearners()
{
    const QList<quint32> seeds = seedsToRun();
    const int steps = stepsPerSeed();
    const int parallel = qBound(1, QThread::idealThreadCount() / 2, 4);
    QElapsedTimer clock;
    clock.start();

    QList<SeedProcess *> waiting;
    for (quint32 seed : seeds) {
        auto *child = new SeedProcess;
        child->seed = seed;
        waiting << child;
    }
    QList<SeedProcess *> done;
    int running = 0;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        while (running < parallel && !waiting.isEmpty()) {
            SeedProcess *child = waiting.takeFirst();
            ++running;
            child->tmp = std::make_unique<QTemporaryDir>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The child's temporary drive root, removed with this folder even when it crashes.
            environment.insert(QStringLiteral("TMPDIR"), child->tmp->path());
            child->process.setProcessEnvironment(environment);
            child->process.setProcessChannelMode(QProcess::MergedChannels);
            QObject::connect(&child->process, &QProcess::readyRead, &loop,
                             [child] { child->output += child->process.readAll(); });
            auto *timeout = new QTimer(&child->process);
            timeout->setSingleShot(true);
            QObject::connect(timeout, &QTimer::timeout, &loop, [child] {
                child->timedOut = true;
                child->process.kill();
            });
            const auto finish = [&, child, timeout] {
                timeout->stop();
                child->output += child->process.readAll();
                done << child;
                --running;
                if (waiting.isEmpty() && running == 0)
                    loop.quit();
                else
                    startNext();
            };
            QObject::connect(&child->process, &QProcess::finished, &loop, finish);
            QObject::connect(&child->process, &QProcess::errorOccurred, &loop, [child, finish](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                child->output += "the seed's process did not start\n";
                finish();
            });
            qInfo("seed %u starts", unsigned(child->seed));
            child->process.start(QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--seed"), QString::number(child->seed),
                                  QStringLiteral("--steps"), QString::number(steps)});
            timeout->start(SeedTimeoutMs);
        }
    };
    startNext();
    if (running > 0)
        loop.exec();

    QStringList failures;
    for (SeedProcess *child : done) {
        const QString failure = seedFailure(*child);
        if (!failure.isEmpty())
            failures << failure;
        else
            qInfo("%s", qPrintable(lastLines(child->output, 1)));
        delete child;
    }
    qInfo("%d seeds of %d steps in %lld ms, %d failed", int(seeds.size()), steps,
          static_cast<long long>(clock.elapsed()), int(failures.size()));
    // In full here: the test's own failure message is cut short.
    for (const QString &failure : failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    QStringList headlines;
    for (const QString &failure : failures)
        headlines << failure.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + headlines.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    // "--seed N [--steps M]": one seed in this process.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--seed") != 0)
            continue;
        int steps = stepsPerSeed();
        for (int j = 1; j + 1 < argc; ++j)
            if (qstrcmp(argv[j], "--steps") == 0)
                steps = QByteArray(argv[j + 1]).toInt();
        return runSeedHere(argc, argv, QByteArray(argv[i + 1]).toUInt(), steps);
    }
    QApplication app(argc, argv);
    RandomLearnerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "gui_random_learner.moc"
