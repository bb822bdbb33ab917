// The end of the desktop session during a run: the program, in a child process on a drive that
// the test made, is ended as a logout or a shutdown ends it (a signal, a session manager's
// "die", its display taken away). The run ends as the confirmed exit ends it, without asking:
// the whole report with the justification as typed, and no retake marker left behind, so that
// the next start goes on.

#include "content/test_content.h"
#include "support/results_shape.h"
#include "support/run_fixture.h"
#include "support/sample_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace veriton;
using namespace veriton::test;

namespace {

// The classroom's sample settings, with a justification asked on every question, the answers
// in their own order, so that the first box is the first answer of the content, and a penalty
// hold at question 5 for a learner who took less than a minute a question.
const SettingValues Changes = {{JustificationMode, 1}, {ShuffleAnswers, 0}, {PenaltyHolds, 1},
                               {MinimumSecondsPerQuestion, 60}};

const QString Justification1 = QStringLiteral("Първа обосновка");
const QString Justification2 = QStringLiteral("Втора, недовършена");

// How the session ends the child: a signal, or a line on its standard input that makes it
// quit as a session manager's "die" does, or that ends its event loop from outside.
constexpr int QuitAsSessionManager = 0;
constexpr int EventLoopLeft = -1;

struct ChildRun {
    explicit ChildRun(const SampleSettings &sample)
    {
        sample.write(platform, Changes);
    }
    QString testFile(const QString &name) const { return platform.drive.testFile(name); }
    QByteArray results() const
    {
        QFile file(testFile(QStringLiteral("MERIDAX01.CSV")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Starts the child and waits until it has taken the scenario's steps.
    bool start(const QString &scenario, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(SESSION_END_CHILD), {platform.drive.rootPath(), scenario});
        if (!child.waitForStarted(10000))
            return false;
        QByteArray out;
        while (!out.contains("READY\n")) {
            if (!child.waitForReadyRead(30000))
                return false;
            out += child.readAllStandardOutput();
        }
        return true;
    }
    void end(int how)
    {
        if (how == QuitAsSessionManager)
            child.write("quit\n");
        else if (how == EventLoopLeft)
            child.write("leave\n");
        else
            ::kill(pid_t(child.processId()), how);
    }
    // Waits for the child to leave; false when it did not, or crashed.
    bool finished()
    {
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            return false;
        }
        return child.exitStatus() == QProcess::NormalExit;
    }

    FakePlatform platform;
    QProcess child;
};

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void endDuringTheRun_data();
    void endDuringTheRun();
    void endBeforeRegistration_data();
    void endBeforeRegistration();
    void endUnderTheStartUpsRefusal();
    void displayTakenAway();

private:
    void checkWholeReport(const ChildRun &run);
    SampleSettings sample;
    ResultsLayout layout;
    QString firstSlot, secondSlot; // what the justification slots of questions 1 and 2 hold at first
};

void SessionEndTest::initTestCase()
{
    QVERIFY2(sample.error.isEmpty(), qPrintable(sample.error));
    RunFixture layoutRun(merged(sample.source.values, Changes));
    layout = resultsLayoutOf(layoutRun.t());
    firstSlot = layoutRun.t().content().row(AnswerList(1), 7);
    secondSlot = layoutRun.t().content().row(AnswerList(2), 7);
}

// The report as the confirmed exit writes it, with both justifications, and no marker.
void SessionEndTest::checkWholeReport(const ChildRun &run)
{
    const QByteArray bytes = run.results();
    const QString problem = reportProblem(bytes, layout);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList lines = cp1251Lines(bytes);
    // The summary line, then each question's line and its justification.
    // The learner types after what the box holds as the question opens.
    QCOMPARE(lines.value(2), firstSlot + Justification1);
    QCOMPARE(lines.value(4), secondSlot + Justification2);
    const QString sep = layout.separator;
    QVERIFY2(lines.value(1).contains(sep + QStringLiteral("Мария Иванова") + sep), qPrintable(lines.value(1)));
    QCOMPARE(lines.value(1).split(sep).value(5), QStringLiteral("1000  "));
    QCOMPARE(lines.value(3).split(sep).value(5), QStringLiteral("1000  "));
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX.0AS"))));
}

void SessionEndTest::endDuringTheRun_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("how");
    QTest::newRow("TERM") << "registered" << SIGTERM;
    QTest::newRow("HUP") << "registered" << SIGHUP;
    QTest::newRow("INT") << "registered" << SIGINT;
    QTest::newRow("session manager's die") << "registered" << QuitAsSessionManager;
    QTest::newRow("event loop left from outside") << "registered" << EventLoopLeft;
    QTest::newRow("TERM under the exit question") << "exitQuestion" << SIGTERM;
    QTest::newRow("die under the exit question") << "exitQuestion" << QuitAsSessionManager;
    QTest::newRow("TERM under a notice") << "notice" << SIGTERM;
    QTest::newRow("TERM in the colour dialog") << "colourDialog" << SIGTERM;
    QTest::newRow("TERM during a reveal") << "reveal" << SIGTERM;
    QTest::newRow("TERM during a penalty hold") << "penaltyHold" << SIGTERM;
}

void SessionEndTest::endDuringTheRun()
{
    QFETCH(QString, scenario);
    QFETCH(int, how);
    ChildRun run(sample);
    QVERIFY2(run.start(scenario), run.child.readAllStandardError().constData());
    const QString header = headerProblem(run.results(), layout);
    QVERIFY2(header.isEmpty(), qPrintable(header));
    run.end(how);
    QVERIFY2(run.finished(), run.child.readAllStandardError().constData());
    QCOMPARE(run.child.exitCode(), 0);
    checkWholeReport(run);
}

void SessionEndTest::endBeforeRegistration_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("TERM") << SIGTERM;
    QTest::newRow("session manager's die") << QuitAsSessionManager;
}

// As the exit ends it there: the start-up has deleted the earlier results file, and nothing is
// written in its place; the marker of the run is gone.
void SessionEndTest::endBeforeRegistration()
{
    QFETCH(int, how);
    ChildRun run(sample);
    QFile earlier(run.testFile(QStringLiteral("MERIDAX01.CSV")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier learner's results\r\n");
    earlier.close();
    QVERIFY2(run.start(QStringLiteral("unregistered")), run.child.readAllStandardError().constData());
    QVERIFY(QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX.0AS"))));
    run.end(how);
    QVERIFY2(run.finished(), run.child.readAllStandardError().constData());
    QCOMPARE(run.child.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX01.CSV"))));
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX.0AS"))));
}

// A start refused because an earlier run was killed (its retake marker empty): the end of the
// session while the refusal is on screen leaves that marker for the teacher.
void SessionEndTest::endUnderTheStartUpsRefusal()
{
    ChildRun run(sample);
    QFile marker(run.testFile(QStringLiteral("MERIDAX.0AS")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY2(run.start(QStringLiteral("startUpBox")), run.child.readAllStandardError().constData());
    run.end(SIGTERM);
    QVERIFY2(run.finished(), run.child.readAllStandardError().constData());
    QVERIFY(QFileInfo::exists(marker.fileName()));
    QCOMPARE(QFileInfo(marker.fileName()).size(), 0);
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX01.CSV"))));
}

// The X server ends with the session: Qt leaves the program through exit() once its display
// connection breaks. Runs where a virtual X server of the test's own is there to be ended
// (scripts/on_virtual_x_server.sh gives its process id).
void SessionEndTest::displayTakenAway()
{
    const qint64 server = qEnvironmentVariableIntValue("VIRTUAL_X_SERVER_PID");
    if (server <= 0)
        QSKIP("needs a virtual X server of its own (scripts/on_virtual_x_server.sh)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt leaves through exit() without taking down what it built: in the sanitizer build the
    // leak check would report what the font library still holds then.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    ChildRun run(sample);
    QVERIFY2(run.start(QStringLiteral("registered"), environment), run.child.readAllStandardError().constData());
    ::kill(pid_t(server), SIGTERM);
    QVERIFY2(run.finished(), run.child.readAllStandardError().constData());
    checkWholeReport(run);
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_session_end.moc"
