// An end of the program inside a modal box unwinds every level: the handler that opened the
// box stops at once, the files are closed and the exit status is the one of the end.

#include "gui_driving.h"
#include "support/results_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void endInsideABoxStopsTheHandlerThatOpenedIt_data();
    void endInsideABoxStopsTheHandlerThatOpenedIt();
    void cleanup();
};

void ProgramEndTest::endInsideABoxStopsTheHandlerThatOpenedIt_data()
{
    QTest::addColumn<bool>("fromHelpMenu");
    QTest::newRow("message box") << false;
    QTest::newRow("Help pop-up menu") << true;
}

// The outer handler opens a message box or the Help pop-up; inside it the learner leaves
// through the exit menu and confirms: the run ends with status 0 and its report.
void ProgramEndTest::endInsideABoxStopsTheHandlerThatOpenedIt()
{
    QFETCH(bool, fromHelpMenu);
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}});
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    GuiWindow view;
    view.open(run.t(), GuiWindow::RealBoxes);
    QSignalSpy ended(view.get(), &MainView::programEnded);

    bool exitAsked = false;
    const auto exitInside = [&] {
        whenMessageBox([&](QMessageBox *box) {
            exitAsked = box->text() == QStringLiteral("Желаете ли изход от теста?");
            box->button(QMessageBox::Yes)->click();
        });
        view->exitAction()->trigger();
    };
    if (fromHelpMenu)
        whenPopupMenu([&](QMenu *) { exitInside(); });
    else
        whenMessageBox([&](QMessageBox *) { exitInside(); });

    bool outerWentOn = false;
    view->dispatch([&] {
        if (fromHelpMenu)
            run.t().services().dialogs->popupHelpMenu();
        else
            run.t().Greska_Otgowor1(24);
        outerWentOn = true;
        throw ProgramEnd{7}; // would replace the status of the end, were it reached
    });

    QVERIFY(exitAsked);
    QVERIFY(!outerWentOn);
    QCOMPARE(view->endStatus(), 0);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 0);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!QApplication::activeModalWidget());
    // The report is written, the retake marker closed and removed.
    QCOMPARE(cp1251Lines(run.resultsBytes()).size(), 1 + 17 + 5);
    QVERIFY(!QFile::exists(run.fake.drive.testFile(QStringLiteral("MERIDAX.0AS"))));
    // Nothing runs after the end.
    bool ranAfterEnd = false;
    view->dispatch([&] { ranAfterEnd = true; });
    QVERIFY(!ranAfterEnd);
}

// The end left every event loop; a new test needs boxes that open again.
void ProgramEndTest::cleanup()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

QTEST_MAIN(ProgramEndTest)
#include "gui_program_end.moc"
