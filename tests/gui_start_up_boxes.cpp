// The message boxes that the start-up shows before the main window is built are bounded by the
// screens like every other window: the bound is installed the way the program installs it,
// before the start-up's first box, and no main window is ever built here.

#include "app/screen_bound.h"
#include "gui_driving.h"
#include "screen_fit.h"
#include "support/startup_fixture.h"

#include <QFile>
#include <QMessageBox>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

class StartUpBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { boundWindowsToScreens(); }

    // A start on a removable drive with a retake marker of no length: the drive warning, then
    // message 10, which ends the program. The window system makes each box as large as an X11
    // window can be; each comes back within the screens, and the learner answers it.
    void boxesMadeHugeComeBackWithinTheScreens()
    {
        FakePlatform platform(DriveRemovable);
        writeSettings(platform);
        QFile marker(platform.drive.testFile(QStringLiteral("TINY.0AS")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        RunUnderTest logic(platform.services(), tinyContent());
        GuiWindow view; // never opened: the start-up's boxes only
        view.useRealBoxes(logic);

        auto boxes = std::make_shared<HugeBoxes>();
        answerBoxesMadeHuge(2, boxes);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());

        QCOMPARE(boxes->texts.size(), 2);
        QCOMPARE(boxes->texts.first(), QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!"));
        QVERIFY2(boxes->outside.isEmpty(), qPrintable(QStringLiteral("boxes of ") + boxes->outside.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(StartUpBoxesTest)
#include "gui_start_up_boxes.moc"
