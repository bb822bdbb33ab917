// The legends over the answers bar and the time bar, Label1(2) and Label1(3), show their
// tooltips when the pointer rests on them, as the time label Label1(0) does; a press on them
// still goes to the window (a right press pops up the Help menu).

#include "gui_driving.h"
#include "support/results_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// The time label, the time bar and the answers bar; copy blocking on. The learner registers
// with "Въведи" and answers in the real window; the boxes that some questions open (asking for
// a justification) are answered by the fake, the Help menu then pops up for real.
struct Window {
    Window()
        : run({{TimeCounter, 1}, {TimeBar, 1}, {AnswersBar, 1}, {ResultsFileNumber, 1},
               {ResultsFileFormat, 1}})
    {
        run.start();
        view.useRealClipboard(run.t());
        view.open(run.t(), GuiWindow::FakeBoxes, {1000, 750});
        active = QTest::qWaitForWindowActive(view.get());
        QTest::mouseClick(view->button(EnterButton), Qt::LeftButton);
    }
    // Goes on to the fifth question, the first that shows the answers bar with its legend (at
    // least five questions are obligatory), marking the first answer of each.
    void reachAnswersBar()
    {
        while (run.t().navigation().position() < 5) {
            QTest::mouseClick(firstAnswerBox(*view.get(), run.t()), Qt::LeftButton);
            QTest::mouseClick(view->button(NextButton), Qt::LeftButton);
        }
        view.useRealBoxes(run.t());
    }
    // A point of the label in the window's coordinates.
    QPoint inWindow(QLabel *label) const { return label->mapTo(view.get(), label->rect().center()); }

    QuizRun run;
    GuiWindow view;
    bool active = false;
};

} // namespace

class GuiBarLegendsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QToolTip::hideText(); }
    void hoverShowsTooltip_data();
    void hoverShowsTooltip();
    void pressGoesToTheWindow_data();
    void pressGoesToTheWindow();
};

void GuiBarLegendsTest::hoverShowsTooltip_data()
{
    QTest::addColumn<int>("label");
    QTest::newRow("time label") << 0;
    QTest::newRow("answers bar legend") << 2;
    QTest::newRow("time bar legend") << 3;
}

// The pointer moves onto the label through the window, which finds the widget under it.
void GuiBarLegendsTest::hoverShowsTooltip()
{
    QFETCH(int, label);
    Window w;
    QVERIFY(w.active);
    w.reachAnswersBar();
    QLabel *legend = w.view->label(label);
    QVERIFY(legend->isVisible());
    QVERIFY(!legend->toolTip().isEmpty());
    QTest::mouseMove(w.view->windowHandle(), w.inWindow(legend));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), legend->toolTip());
}

void GuiBarLegendsTest::pressGoesToTheWindow_data()
{
    QTest::addColumn<int>("label");
    QTest::newRow("answers bar legend") << 2;
    QTest::newRow("time bar legend") << 3;
}

// A right press on a legend is a right press on the window: the Help menu pops up, once, and
// the clipboard is emptied.
void GuiBarLegendsTest::pressGoesToTheWindow()
{
    QFETCH(int, label);
    Window w;
    QVERIFY(w.active);
    w.reachAnswersBar();
    QLabel *legend = w.view->label(label);
    QVERIFY(legend->isVisible());
    QApplication::clipboard()->setText(QStringLiteral("преписано"));

    const QPoint at = w.inWindow(legend);
    const QList<QMenu *> menus = popupMenusShownBy([&] {
        QTest::mousePress(w.view->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(w.view->windowHandle(), Qt::RightButton, {}, at);
    });
    QCOMPARE(menus, QList<QMenu *>{w.view->helpMenu()});
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QCOMPARE(w.view->endStatus(), -1);
}

QTEST_MAIN(GuiBarLegendsTest)
#include "gui_bar_legends.moc"
