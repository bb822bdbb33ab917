// Clock benchmark with the real window and logic of the program:
// - drift: the wall time at which the test clock's n-th tick arrives, against n seconds, beside
//   a bare Qt timer of 1000 ms in the same event loop as the baseline;
// - burst: how long the tick that starts a penalty hold (30000 points drawn and cleared) takes,
//   against the next tick of the same hold, which draws nothing.
//   clock_bench [DRIFT_SECONDS] [BURST_RUNS]

#include "app/main_view.h"
#include "app/qt_services.h"
#include "platform/local_files.h"
#include "platform/system_services.h"
#include "support/run_under_test.h"
#include "support/settings_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace veriton;

namespace {

// The program's window over the built-in test, shown maximised, on a fixed disk in a
// temporary folder (the tests' fake drive) with the given settings file; the other services
// are the real ones. Message boxes are answered with their default button as soon as they open.
struct Program {
    explicit Program(const QMap<int, double> &settings)
        : logic({{&drive, &files, &dialogs, &clock, &random, &clipboard}, &dialogs}, TestContent::builtIn())
    {
        writeSettingsFile(drive, QStringLiteral("MERIDAX"), settings);
        logic.Form_Load();
        view = std::make_unique<MainView>(logic);
        view->attachDialogs(dialogs);
        if (QScreen *screen = QApplication::primaryScreen())
            view->setGeometry(screen->availableGeometry());
        view->showMaximized();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents();
    }
    ~Program() { logic.closeOpenFiles(); }

    void event(const std::function<void()> &handler) { view->dispatch(handler); }

    test::FakeDrive drive;
    LocalFiles files;
    QtDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    QtClipboard clipboard;
    test::RunUnderTest logic;
    std::unique_ptr<MainView> view;
};

void answerBoxesAsTheyOpen()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->defaultButton() ? box->defaultButton()->click() : box->reject();
    });
    timer->start(50);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void drift(int seconds)
{
    Program program({{TimeCounter, 1}, {TimeBar, 1}, {RegistrationRequired, 0}, {ResultsFileFormat, 0}});
    program.event([&] { program.logic.cmdTest_Click(EnterButton); });
    QElapsedTimer wall;
    wall.start();

    // The baseline: a bare timer of 1000 ms in the same event loop.
    std::vector<qint64> bareTicks;
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bare, &QTimer::timeout, [&] { bareTicks.push_back(wall.elapsed()); });
    bare.start(1000);

    // The clock's ticks, as they arrive in the program's logic.
    std::vector<qint64> clockTicks;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        while (int(clockTicks.size()) < program.logic.clock().TestSeconds)
            clockTicks.push_back(wall.elapsed());
    });
    watch.start(1);

    QEventLoop loop;
    QTimer::singleShot(seconds * 1000 + 500, &loop, &QEventLoop::quit);
    loop.exec();

    const int n = std::min<int>(int(clockTicks.size()), int(bareTicks.size()));
    if (n < 1) {
        std::printf("no ticks\n");
        return;
    }
    const double clockDrift = clockTicks[size_t(n - 1)] - n * 1000.0;
    const double bareDrift = bareTicks[size_t(n - 1)] - n * 1000.0;
    std::printf("clock drift after %d ticks:   %+8.1f ms (%+.4f %%), TestSeconds %d\n", n, clockDrift,
                clockDrift / (n * 10.0), program.logic.clock().TestSeconds);
    std::printf("bare timer drift after %d ticks: %+8.1f ms (%+.4f %%)\n", n, bareDrift, bareDrift / (n * 10.0));
    std::printf("mean tick interval, clock / bare timer: %.5f\n",
                double(clockTicks[size_t(n - 1)] - clockTicks[0]) / double(bareTicks[size_t(n - 1)] - bareTicks[0]));
}

void burst(int runs)
{
    std::vector<double> withBurst, without;
    for (int run = 0; run < runs; ++run) {
        // Penalty holds with 1000 s a question, moving on without answering.
        Program program({{PenaltyHolds, 1}, {MinimumSecondsPerQuestion, 1000}, {NextLeavesUnanswered, 1},
                         {GoingBack, 1}, {RegistrationRequired, 0}, {ResultsFileFormat, 0}, {TimeCounter, 1}});
        program.event([&] { program.logic.cmdTest_Click(EnterButton); });
        for (int move = 0; move < 4; ++move)
            program.event([&] { program.logic.cmdTest_Click(NextButton); });
        QElapsedTimer timer;
        timer.start();
        program.event([&] { program.logic.Timer1_Timer(); }); // the hold starts: the burst
        withBurst.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        program.event([&] { program.logic.Timer1_Timer(); }); // the hold goes on
        without.push_back(timer.nsecsElapsed() / 1e6);
        if (program.logic.clock().PenaltyStart == 0)
            std::printf("no penalty hold started\n");
    }
    const double b = median(withBurst), p = median(without);
    std::printf("tick with the burst:    %7.2f ms (median of %d)\n", b, runs);
    std::printf("tick of the same hold:  %7.2f ms\n", p);
    std::printf("delay of the burst:     %7.2f ms (goal: at most 50 ms); ratio %.1f\n", b - p, b / p);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 10;
    answerBoxesAsTheyOpen();
    burst(std::max(1, runs));
    if (seconds > 0)
        drift(seconds);
    return 0;
}
