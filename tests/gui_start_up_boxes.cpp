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

        QStringList texts;
        QStringList outside;
        std::function<void(QMessageBox *)> answer = [&](QMessageBox *box) {
            texts.append(box->text());
            if (!comesBackWithinScreensFromHuge(box))
                outside.append(sizeText(box->windowHandle()->size()));
            if (texts.size() < 2)
                whenMessageBox(answer);
            box->button(QMessageBox::Ok)->click();
        };
        whenMessageBox(answer);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());

        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.first(), QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!"));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("boxes of ") + outside.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(StartUpBoxesTest)
#include "gui_start_up_boxes.moc"
