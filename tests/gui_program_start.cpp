// The start of the program itself (runProgram), as main() runs it: the bound on the windows is
// its own from the start-up's first box, and the main window takes what the screens offer. It
// runs on the offscreen platform with two screens side by side (tests/offscreen_two_screens.json),
// and again on a bare virtual X server (gui_program_start_x11), where no window manager sizes
// the window.

#include "app/main_view.h"
#include "app/program.h"
#include "gui_driving.h"
#include "screen_fit.h"
#include "support/sample_settings.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// Runs the program on the drive until its window is shown and exposed, does `act` with it, then
// leaves the event loop as the desktop would.
int runUntilShown(FakeDrive &drive, const std::function<void(MainView &)> &act)
{
    ProgramOptions options;
    options.drive = &drive;
    options.windowShown = [&act](MainView &view) {
        QTimer::singleShot(0, &view, [&view, &act] {
            if (QTest::qWaitForWindowExposed(&view))
                act(view);
            QApplication::exit(0);
        });
    };
    return runProgram(options);
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void startUpBoxesAreBounded(); // first: nothing but the program installs the bound
    void windowTakesTheScreen();
    void windowMayTakeEveryScreen();

private:
    SampleSettings sample;
};

// A start on a removable drive with a retake marker of no length: the drive warning, then
// message 10, which ends the program before any main window is built. The window system makes
// each box as large as an X11 window can be; each comes back within the screens.
void ProgramStartTest::startUpBoxesAreBounded()
{
    QVERIFY2(sample.error.isEmpty(), qPrintable(sample.error));
    FakePlatform platform(DriveRemovable);
    sample.write(platform);
    QFile marker(platform.drive.testFile(QStringLiteral("MERIDAX.0AS")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    auto boxes = std::make_shared<HugeBoxes>();
    answerBoxesMadeHuge(2, boxes);
    ProgramOptions options;
    options.drive = &platform.drive;
    options.windowShown = [](MainView &) { QFAIL("the start-up went on to the main window"); };
    runProgram(options);

    QCOMPARE(boxes->texts.size(), 2);
    QCOMPARE(boxes->texts.first(), QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!"));
    QVERIFY2(boxes->outside.isEmpty(), qPrintable(QStringLiteral("boxes of ") + boxes->outside.join(QStringLiteral(", "))));
}

// The window opens maximised. On a bare X server nothing maximises it: the program sets it to
// what the primary screen offers.
void ProgramStartTest::windowTakesTheScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the offscreen platform maximises the window itself: runs on a bare X server (gui_program_start_x11)");
    FakePlatform platform;
    sample.write(platform);
    const QRect offered = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(!offered.isEmpty());
    QRect shown;
    const int status = runUntilShown(platform.drive, [&shown](MainView &view) { shown = view.frameGeometry(); });
    QCOMPARE(status, 0);
    QVERIFY2(shown == offered, qPrintable(rectText(shown) + QStringLiteral(", not ") + rectText(offered)));
}

// With two screens side by side, the main window may be made as large as both together.
void ProgramStartTest::windowMayTakeEveryScreen()
{
    if (QGuiApplication::screens().size() < 2)
        QSKIP("needs two screens (tests/offscreen_two_screens.json)");
    const QRect both = screensUnion();
    FakePlatform platform;
    sample.write(platform);
    QSize reached;
    runUntilShown(platform.drive, [&](MainView &view) {
        view.showNormal();
        view.resize(both.size());
        QTest::qWait(0);
        reached = view.size();
    });
    QCOMPARE(reached, both.size());
}

QTEST_MAIN(ProgramStartTest)
#include "gui_program_start.moc"
