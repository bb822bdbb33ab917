// Copy blocking, the Help menu on a right press and the exit menu on the real widgets.

#include "gui_driving.h"
#include "support/results_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// A registered run with copy blocking on and a results file, in the real window.
struct CopyBlockedWindow : RegisteredWindow {
    CopyBlockedWindow()
        : RegisteredWindow(false)
    {
    }
};

// A point of the window's surface that no control covers.
QPoint freeSpot(QWidget *surface)
{
    // Scans a 7-pixel grid starting at (5, 5) and returns the first point where no child widget
    // lies. The scan never visits (0, 0), so the null point returned when none is found cannot be
    // mistaken for a hit.
    for (int y = 5; y < surface->height(); y += 7)
        for (int x = 5; x < surface->width(); x += 7)
            if (!surface->childAt(QPoint(x, y)))
                return {x, y};
    return {};
}

} // namespace

class GuiCopyExitTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlSelectsOneCharacter();
    void rightPressOnTextBoxEmptiesClipboard();
    void rightPressOnWindowPopsUpHelp();
    void rightPressOnDisabledButtonPopsUpHelp();
    void rightPressInsideDisabledListPopsUpHelpOnce();
    void exitWithYesLeavesReport();
    void closeRequestAsksFirst();
};

// The Ctrl press must cut the selection down to one character and leave the clipboard empty.
void GuiCopyExitTest::ctrlSelectsOneCharacter()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    w.run.t().form().Text_otg[7].text = QStringLiteral("Кварц и фелдшпат");
    w.run.t().form().Text_otg[7].locked = false;
    w.view->refresh();
    QPlainTextEdit *box = w.view->textOtg(7);
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(2);
    box->setTextCursor(cursor);
    // The clipboard is filled first so that it can be seen to be emptied.
    QApplication::clipboard()->setText(QStringLiteral("преписано"));

    QTest::keyPress(box, Qt::Key_Control, Qt::ControlModifier);
    // With the cursor at position 2 of "Кварц…", the single selected character is the third
    // letter, "а".
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("а"));
    QCOMPARE(QApplication::clipboard()->text(), QString());

    // A long selection shrinks to its first character.
    cursor.setPosition(0);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keyPress(box, Qt::Key_Control, Qt::ControlModifier);
    // Nine characters are selected from position 0, and only the first, "К", stays selected.
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("К"));
}

void GuiCopyExitTest::rightPressOnTextBoxEmptiesClipboard()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QApplication::clipboard()->setText(QStringLiteral("преписано"));
    QPlainTextEdit *box = w.view->textOtg(0);
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // The clipboard is checked between press and release, so it must already be empty on the press
    // alone.
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

void GuiCopyExitTest::rightPressOnWindowPopsUpHelp()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QApplication::clipboard()->setText(QStringLiteral("преписано"));
    QWidget *surface = w.view->centralWidget();
    const QPoint spot = freeSpot(surface);
    QVERIFY(!spot.isNull());
    // Collects every popup menu shown while the press is delivered. Exactly one, the Help menu,
    // must appear.
    const QList<QMenu *> shown = popupMenusShownBy([&] { QTest::mousePress(surface, Qt::RightButton, {}, spot); });
    QCOMPARE(shown, QList<QMenu *>{w.view->helpMenu()});
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QTest::mouseRelease(surface, Qt::RightButton, {}, spot);
}

// A disabled control takes no mouse: the press belongs to the window, as on a free spot.
void GuiCopyExitTest::rightPressOnDisabledButtonPopsUpHelp()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    // The button is disabled through the form model, and refresh() carries the change to the
    // widget.
    w.run.t().form().cmdTest[1].enabled = false;
    w.view->refresh();
    QVERIFY(!w.view->button(1)->isEnabled());
    const QPoint centre = w.view->button(1)->rect().center();
    const QList<QMenu *> shown =
        popupMenusShownBy([&] { QTest::mousePress(w.view->button(1), Qt::RightButton, {}, centre); });
    QCOMPARE(shown, QList<QMenu *>{w.view->helpMenu()});
    QTest::mouseRelease(w.view->button(1), Qt::RightButton, {}, centre);
}

// A press on the entry field of a disabled list reaches the field, then the list: still one
// press of the window, and one Help menu.
void GuiCopyExitTest::rightPressInsideDisabledListPopsUpHelpOnce()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    w.run.t().form().klas[0].enabled = false;
    w.view->refresh();
    QLineEdit *field = w.view->klas(0)->lineEdit();
    QVERIFY(!field->isEnabled());
    const QPoint centre = field->rect().center();
    // The press and the release both happen inside the watched call, so a second menu from the
    // field or the list would show up in the result.
    const QList<QMenu *> menus = popupMenusShownBy([&] {
        QTest::mousePress(field, Qt::RightButton, {}, centre);
        QTest::mouseRelease(field, Qt::RightButton, {}, centre);
    });
    QCOMPARE(menus, QList<QMenu *>{w.view->helpMenu()});
}

void GuiCopyExitTest::exitWithYesLeavesReport()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    w.run.t().answer(1, QStringLiteral("1010"));
    QString question;
    whenMessageBox([&](QMessageBox *box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    w.view->exitAction()->trigger();
    QCOMPARE(question, QStringLiteral("Желаете ли изход от теста?"));
    QCOMPARE(w.view->endStatus(), 0);
    const QStringList lines = cp1251Lines(w.run.resultsBytes());
    // The results must hold one header line, 17 more and then 5, 23 lines in all.
    QCOMPARE(lines.size(), 1 + 17 + 5);
    QCOMPARE(lines.value(1), QStringLiteral("MERIDAX, 9а, 1,Ана, 1,1010  , 1_1010  , 3, 0, 0,_00000"));
    QVERIFY(!QFile::exists(w.run.fake.drive.testFile(QStringLiteral("MERIDAX.0AS"))));
}

// Closing the window from the desktop asks first; declined, the window stays and the run goes on.
void GuiCopyExitTest::closeRequestAsksFirst()
{
    CopyBlockedWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    // Switches to fake boxes so that the scripted "No" answers the close question.
    w.view.useFakeBoxes(w.run.t(), w.run.fake.dialogs);
    w.run.fake.dialogs.answers = {AnswerNo};
    const QByteArray header = w.run.resultsBytes();
    QVERIFY(!w.view->close());
    // Exactly one box was asked for, with code 2. The window stays visible, the run has no end
    // status and the results file is unchanged.
    QCOMPARE(w.run.fake.dialogs.codes(), std::vector<int>{2});
    QVERIFY(w.view->isVisible());
    QCOMPARE(w.view->endStatus(), -1);
    QCOMPARE(w.run.resultsBytes(), header);
}

QTEST_MAIN(GuiCopyExitTest)
#include "gui_copy_exit.moc"
