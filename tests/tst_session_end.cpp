// The end of the desktop session during a run: the program, in a child process on a drive that
// the test made, is ended as a logout or a shutdown ends it (a signal, a session manager's
// "die", its display taken away). The run ends as the confirmed exit ends it, without asking:
// the whole report with the justification as typed, and no retake marker left behind, so that
// the next start goes on. A session manager's request to save, which a desktop may send without
// ending the session, leaves the run as it was. What needs an X server (the display, a real
// session manager over XSMP) runs only on a virtual X server of the test's own
// (tst_session_end_x11) and is skipped elsewhere.

#include "content/test_content.h"
#include "session_end/session_manager.h"
#include "support/results_shape.h"
#include "support/run_fixture.h"
#include "support/sample_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

// Where the child's standard output and error go: to the test through QProcess, or to a pipe of
// the test's own that the test can close as the reader of a launcher or a logger ends with the
// desktop session.
enum class ChildOutput { ToTheTest, ToAPipeOfItsOwn };

struct ChildRun {
    explicit ChildRun(const SampleSettings &sample)
    {
        sample.write(platform, Changes);
    }
    ~ChildRun() { closeOutputPipe(); }
    QString testFile(const QString &name) const { return platform.drive.testFile(name); }
    QByteArray results() const
    {
        QFile file(testFile(QStringLiteral("MERIDAX01.CSV")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Starts the child and waits until it has taken the scenario's steps; `output` keeps what
    // it says after that.
    bool start(const QString &scenario, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
               ChildOutput to = ChildOutput::ToTheTest)
    {
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        if (to == ChildOutput::ToAPipeOfItsOwn) {
            if (::pipe2(outputPipe, O_CLOEXEC) != 0)
                return false;
            // In the child, after the fork: both outputs to the pipe's writing end (dup2 leaves
            // the copies open across exec; the pipe's own ends close there).
            const int writer = outputPipe[1];
            child.setChildProcessModifier([writer] {
                ::dup2(writer, STDOUT_FILENO);
                ::dup2(writer, STDERR_FILENO);
            });
        }
        child.start(QStringLiteral(SESSION_END_CHILD), {platform.drive.rootPath(), scenario});
        if (outputPipe[1] >= 0) {
            ::close(outputPipe[1]);
            outputPipe[1] = -1;
        }
        if (!child.waitForStarted(10000) || !waitForOutput("READY\n"))
            return false;
        output.remove(0, output.indexOf("READY\n") + 6);
        return true;
    }
    bool waitForOutput(const QByteArray &line)
    {
        while (!output.contains(line)) {
            if (!readOutput())
                return false;
        }
        return true;
    }
    // Adds what the child says next to `output`; false when it says nothing within 30 s.
    bool readOutput()
    {
        if (outputPipe[0] < 0) {
            if (!child.waitForReadyRead(30000))
                return false;
            output += child.readAllStandardOutput();
            return true;
        }
        pollfd reader{outputPipe[0], POLLIN, 0};
        char bytes[4096];
        const ssize_t got = ::poll(&reader, 1, 30000) == 1 ? ::read(outputPipe[0], bytes, sizeof bytes) : -1;
        if (got <= 0)
            return false;
        output.append(bytes, got);
        return true;
    }
    // The reader of the child's outputs ends: from now on, a write by the child to either is a
    // write to a broken pipe.
    void closeOutputPipe()
    {
        for (int &end : outputPipe) {
            if (end >= 0)
                ::close(end);
            end = -1;
        }
    }
    // The child answers from its event loop: it runs and is not held in a box.
    bool answersFromItsEventLoop()
    {
        child.write("ping\n");
        return waitForOutput("PONG\n");
    }
    // What the child said after READY, and its errors, for a failure's message.
    QByteArray said()
    {
        output += child.readAllStandardOutput();
        return output + child.readAllStandardError();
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
    QByteArray output;
    int outputPipe[2] = {-1, -1};
};

// The test runs on a virtual X server of its own (scripts/on_virtual_x_server.sh gives its
// process id): the child can use the X11 platform there, where Qt's session management takes
// part, and no desktop of the developer's is touched. It connects to no session manager unless
// the test gives it one.
bool onVirtualXServer()
{
    return qEnvironmentVariableIntValue("VIRTUAL_X_SERVER_PID") > 0;
}

QProcessEnvironment x11Environment(const SessionManager *manager = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    if (manager)
        environment.insert(QStringLiteral("SESSION_MANAGER"), QString::fromLocal8Bit(manager->address()));
    return environment;
}

// A virtual X server of the test's own, whose end takes the child's display away. Xvfb picks a
// free display itself and reports it once it takes connections.
struct VirtualXServer {
    ~VirtualXServer()
    {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished();
        }
    }
    bool start()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("1366x768x24"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!server.waitForStarted(10000))
            return false;
        QByteArray number;
        while (!number.contains('\n')) {
            if (!server.waitForReadyRead(30000))
                return false;
            number += server.readAllStandardOutput();
        }
        display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }
    void end()
    {
        server.terminate();
        server.waitForFinished(10000);
    }
    QByteArray said() { return server.readAllStandardError(); }

    QProcess server;
    QString display;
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
    void endUnderTheDriveWarning();
    void sessionManagersSaveGoesOn_data();
    void sessionManagersSaveGoesOn();
    void endBySessionManager_data();
    void endBySessionManager();
    void displayTakenAway_data();
    void displayTakenAway();

private:
    void checkWholeReport(const ChildRun &run);
    void checkEndedWithWholeReport(ChildRun &run);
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

// The child has left in order, with status 0, and left the whole report.
void SessionEndTest::checkEndedWithWholeReport(ChildRun &run)
{
    QVERIFY2(run.finished(), run.said().constData());
    QCOMPARE(run.child.exitCode(), 0);
    checkWholeReport(run);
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
    checkEndedWithWholeReport(run);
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

// The session ends while the start-up warns that the program is not on a hard disk (a RAM disk,
// a removable drive): the start-up stops there. Going on would show the main window with the
// session's end already spent, and a later logout would lose the run.
void SessionEndTest::endUnderTheDriveWarning()
{
    ChildRun run(sample);
    QVERIFY2(run.start(QStringLiteral("driveWarning")), run.child.readAllStandardError().constData());
    run.end(SIGTERM);
    QVERIFY2(run.finished(), run.said().prepend("went on or crashed: ").constData());
    QCOMPARE(run.child.exitCode(), 0);
    QVERIFY2(!run.said().contains("WINDOW"), "the main window was shown");
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX.0AS"))));
    QVERIFY(!QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX01.CSV"))));
}

void SessionEndTest::displayTakenAway_data()
{
    QTest::addColumn<bool>("outputReaderGone");
    QTest::newRow("outputs read") << false;
    QTest::newRow("outputs to a pipe whose reader has ended") << true;
}

// The X server ends with the session: Qt leaves the program through exit() once its display
// connection breaks, after a warning on standard error. The program's outputs may go to a pipe
// whose reader (a launcher, a logger) ended with the session before: the warning is then a
// write to a broken pipe, which must not end the program before the run's end. Each row's child
// has a virtual X server of its own, which the test ends; it runs with the X11 tests
// (tst_session_end_x11), whose environment the child's display needs.
void SessionEndTest::displayTakenAway()
{
    if (!onVirtualXServer())
        QSKIP("runs with the X11 tests (scripts/on_virtual_x_server.sh)");
    QFETCH(bool, outputReaderGone);
    VirtualXServer server;
    QVERIFY2(server.start(), server.said().constData());
    QProcessEnvironment environment = x11Environment();
    environment.insert(QStringLiteral("DISPLAY"), server.display);
    // Qt leaves through exit() without taking down what it built: in the sanitizer build the
    // leak check would report what the font library still holds then.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    ChildRun run(sample);
    QVERIFY2(run.start(QStringLiteral("registered"), environment,
                       outputReaderGone ? ChildOutput::ToAPipeOfItsOwn : ChildOutput::ToTheTest),
             run.said().constData());
    if (outputReaderGone)
        run.closeOutputPipe();
    server.end();
    QVERIFY2(run.finished(), run.said().prepend("ended by a signal or held: ").constData());
    checkWholeReport(run);
}

void SessionEndTest::sessionManagersSaveGoesOn_data()
{
    QTest::addColumn<int>("saveType");
    QTest::newRow("its state (saveStateRequest)") << int(SessionManager::SaveLocal);
    QTest::newRow("its data and state (commitDataRequest too)") << int(SessionManager::SaveBoth);
}

// A real session manager asks the program over XSMP to save, as a desktop may at any time: the
// program answers, and the run goes on untouched, with no box (the exit question least of
// all), the results file still the header alone and the retake marker still there. The session
// that ends afterwards ends the run as always.
void SessionEndTest::sessionManagersSaveGoesOn()
{
    if (!onVirtualXServer())
        QSKIP("Qt's session management needs an X server (scripts/on_virtual_x_server.sh)");
    QFETCH(int, saveType);
    SessionManager manager;
    QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
    ChildRun run(sample);
    QVERIFY2(run.start(QStringLiteral("registered"), x11Environment(&manager)),
             run.child.readAllStandardError().constData());
    QVERIFY2(manager.waitForRegistered(1), "the program did not register with the session manager");

    QVERIFY(manager.saveYourself(SessionManager::SaveType(saveType), false, SessionManager::InteractNone));
    bool saved = false;
    QVERIFY2(manager.waitForSaveYourselfDone(&saved), "the program did not answer the request to save");
    QVERIFY(saved);
    QVERIFY2(run.answersFromItsEventLoop(), run.said().prepend("the program ended or is held: ").constData());
    QVERIFY2(!run.output.contains("BOX"), run.output.constData());
    const QString header = headerProblem(run.results(), layout);
    QVERIFY2(header.isEmpty(), qPrintable(header));
    QVERIFY(QFileInfo::exists(run.testFile(QStringLiteral("MERIDAX.0AS"))));

    run.end(SIGTERM);
    checkEndedWithWholeReport(run);
}

void SessionEndTest::endBySessionManager_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("logout"); // the request to save for the shutdown comes first
    QTest::newRow("die") << "registered" << false;
    QTest::newRow("logout: save for the shutdown, then die") << "registered" << true;
    QTest::newRow("die under the exit question") << "exitQuestion" << false;
}

// A real session manager ends the session over XSMP: Qt turns its "die" into a Quit event.
void SessionEndTest::endBySessionManager()
{
    if (!onVirtualXServer())
        QSKIP("Qt's session management needs an X server (scripts/on_virtual_x_server.sh)");
    QFETCH(QString, scenario);
    QFETCH(bool, logout);
    SessionManager manager;
    QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
    ChildRun run(sample);
    QVERIFY2(run.start(scenario, x11Environment(&manager)), run.child.readAllStandardError().constData());
    QVERIFY2(manager.waitForRegistered(1), "the program did not register with the session manager");
    const QString header = headerProblem(run.results(), layout);
    QVERIFY2(header.isEmpty(), qPrintable(header));

    if (logout) {
        QVERIFY(manager.saveYourself(SessionManager::SaveBoth, true, SessionManager::InteractAny));
        bool saved = false;
        QVERIFY2(manager.waitForSaveYourselfDone(&saved), "the program did not answer the request to save");
        QVERIFY(saved);
    }
    QVERIFY(manager.die());
    checkEndedWithWholeReport(run);
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_session_end.moc"
