// A press on selected text that moves on at once and lets go (a flick), in every text box of the
// window, with copying allowed and blocked: the box starts no drag of its text, the press
// selects as a press anywhere else does, and the exit menu opens afterwards; a Shift+press on
// selected text extends the selection.

#include "gui_driving.h"
#include "support/results_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

enum class Kind { Otg, Dru, Klas };

// The text box of the row, shown with the text, working and visible; a line edit for the entries
// of the lists.
QWidget *shownBox(RegisteredWindow &w, Kind kind, int index, const QString &text)
{
    FormModel &form = w.run.t().form();
    Control &control = kind == Kind::Otg ? form.Text_otg[index]
        : kind == Kind::Dru              ? form.Text_Dru[index]
                                         : form.klas[index];
    control.text = text;
    control.visible = true;
    control.enabled = true;
    w.view->refresh();
    if (kind == Kind::Otg)
        return w.view->textOtg(index);
    if (kind == Kind::Dru)
        return w.view->textDru(index);
    return w.view->klas(index)->lineEdit();
}

// Where a press at the point (in the coordinates of the box's mouse target) puts the cursor.
int positionAt(QWidget *box, QPoint point)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->cursorForPosition(point).position();
    return static_cast<QLineEdit *>(box)->cursorPositionAt(point);
}

// The first point on the text's first line where a press puts the cursor at the position (the
// middle of the character before it); a null point when the box shows no such point.
QPoint cursorPoint(QWidget *box, int position)
{
    int y = mouseTarget(box)->height() / 2;
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        y = edit->cursorRect(QTextCursor(edit->document())).center().y();
    for (int x = 0; x < mouseTarget(box)->width(); ++x)
        if (positionAt(box, {x, y}) == position)
            return {x, y};
    return {};
}

// A point inside the character at the position, just left of its middle: a press there puts the
// cursor before it.
QPoint insideCharacter(QWidget *box, int position)
{
    const QPoint next = cursorPoint(box, position + 1);
    return next.isNull() ? QPoint() : next - QPoint(1, 0);
}

QString selectedText(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->textCursor().selectedText();
    return static_cast<QLineEdit *>(box)->selectedText();
}

QString boxText(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->toPlainText();
    return static_cast<QLineEdit *>(box)->text();
}

int cursorPosition(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->textCursor().position();
    return static_cast<QLineEdit *>(box)->cursorPosition();
}

// The end of the selection that stays put when it is extended: the cursor's position when
// nothing is selected.
int anchorPosition(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->textCursor().anchor();
    auto *line = static_cast<QLineEdit *>(box);
    if (!line->hasSelectedText())
        return line->cursorPosition();
    return line->cursorPosition() == line->selectionStart() ? line->selectionEnd() : line->selectionStart();
}

// Selects with the mouse from one point to another: a press, a move, a release.
void selectByMouse(QWidget *box, QPoint from, QPoint to)
{
    QTest::mousePress(mouseTarget(box), Qt::LeftButton, {}, from);
    QTest::mouseMove(mouseTarget(box), to);
    QTest::mouseRelease(mouseTarget(box), Qt::LeftButton, {}, to);
}

// Notes a drag that starts from the box while the watch is on. A drag that runs an event loop
// of its own until it ends (as on X11) is met there by the watch's timer, which cancels it, so
// that a drag that would never end does not hang the test; one that ends at once (offscreen)
// stays among the box's children until control is back in the event loop: started(), called
// before that, finds it.
class DragWatch {
public:
    explicit DragWatch(QWidget *box)
        : box_(box)
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (dragging()) {
                seen_ = true;
                QDrag::cancel();
            }
        });
        timer_.start(10);
    }
    // Stops the watch; whether a drag started while it was on.
    bool started()
    {
        timer_.stop();
        return seen_ || dragging();
    }

private:
    bool dragging() const { return !box_->findChildren<QDrag *>().isEmpty(); }

    QWidget *box_;
    QTimer timer_;
    bool seen_ = false;
};

// Every text box of the window that holds a selection, with copying allowed and blocked.
void addTextBoxRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("copyingAllowed");
    for (const bool allowed : {true, false}) {
        const char *copying = allowed ? "copying allowed" : "copying blocked";
        for (int i = 0; i < 8; ++i)
            QTest::addRow("Text_otg(%d), %s", i, copying) << Kind::Otg << i << allowed;
        for (int i = 0; i < 5; ++i)
            QTest::addRow("Text_Dru(%d), %s", i, copying) << Kind::Dru << i << allowed;
        for (int i = 0; i < 2; ++i)
            QTest::addRow("klas(%d), %s", i, copying) << Kind::Klas << i << allowed;
    }
}

const QString Sample = QStringLiteral("1234");

// The start of every test, built from the test's row: the row's box in a registered window with
// the row's copying setting, showing the sample, with its characters 1 and 2 selected by the
// mouse. Each step is checked; the test stops when one fails.
struct RowBoxWithSelection {
    RowBoxWithSelection()
        : w(rowCopyingAllowed())
    {
        select();
    }

    RegisteredWindow w;
    QWidget *box = nullptr;
    QPoint press; // where the selecting press landed: inside the first selected character

private:
    static bool rowCopyingAllowed()
    {
        QFETCH(bool, copyingAllowed);
        return copyingAllowed;
    }

    void select()
    {
        QFETCH(Kind, kind);
        QFETCH(int, index);
        QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
        QWidget *shown = shownBox(w, kind, index, Sample);
        const QPoint start = insideCharacter(shown, 1);
        const QPoint end = cursorPoint(shown, 3);
        QVERIFY2(!start.isNull() && !end.isNull(), "the box shows its text");
        selectByMouse(shown, start, end);
        QCOMPARE(selectedText(shown), Sample.mid(1, 2));
        box = shown;
        press = start;
    }
};

} // namespace

class GuiTextDragTest : public QObject {
    Q_OBJECT

private slots:
    void flickOnSelectionStartsNoDrag_data() { addTextBoxRows(); }
    void flickOnSelectionStartsNoDrag();
    void clickOnSelectionPlacesCursor_data() { addTextBoxRows(); }
    void clickOnSelectionPlacesCursor();
    void doubleClickOnSelectionSelectsWord_data() { addTextBoxRows(); }
    void doubleClickOnSelectionSelectsWord();
    void shiftPressOnSelectionExtendsIt_data() { addTextBoxRows(); }
    void shiftPressOnSelectionExtendsIt();
};

// The press lands on the first selected character, which a press on a text box with copying
// blocked leaves selected; the move goes past the distance that starts a drag. The press then
// places the cursor and the move selects from there, as on text that is not selected.
void GuiTextDragTest::flickOnSelectionStartsNoDrag()
{
    RowBoxWithSelection row;
    if (QTest::currentTestFailed())
        return;
    QWidget *box = row.box;

    const QPoint past = row.press + QPoint(QGuiApplication::styleHints()->startDragDistance() + 4, 0);
    DragWatch watch(box);
    QTest::mousePress(mouseTarget(box), Qt::LeftButton, {}, row.press);
    QTest::mouseMove(mouseTarget(box), past);
    QTest::mouseRelease(mouseTarget(box), Qt::LeftButton, {}, past);
    QVERIFY2(!watch.started(), "a flick on the selection dragged the text");
    QCOMPARE(selectedText(box), Sample.mid(1, positionAt(box, past) - 1));

    QCOMPARE(openExitMenuAndStay(row.w.view.get()), QStringLiteral("Желаете ли изход от теста?"));
    QCOMPARE(row.w.view->endStatus(), -1);
}

// A press on the selection and a release without a move place the cursor where they are.
void GuiTextDragTest::clickOnSelectionPlacesCursor()
{
    RowBoxWithSelection row;
    if (QTest::currentTestFailed())
        return;
    QWidget *box = row.box;

    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, {}, insideCharacter(box, 2));
    QCOMPARE(selectedText(box), QString());
    QCOMPARE(cursorPosition(box), 2);
}

// A double click on the selection selects the word under it.
void GuiTextDragTest::doubleClickOnSelectionSelectsWord()
{
    RowBoxWithSelection row;
    if (QTest::currentTestFailed())
        return;
    QWidget *box = row.box;

    QTest::mouseDClick(mouseTarget(box), Qt::LeftButton, {}, insideCharacter(box, 2));
    QCOMPARE(selectedText(box), Sample);
}

// A Shift+press on the selection moves its free end to where the press lands: the end where the
// selecting press started stays, nothing is dragged or dropped.
void GuiTextDragTest::shiftPressOnSelectionExtendsIt()
{
    RowBoxWithSelection row;
    if (QTest::currentTestFailed())
        return;
    QWidget *box = row.box;

    DragWatch watch(box);
    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, Qt::ShiftModifier, insideCharacter(box, 2));
    QVERIFY2(!watch.started(), "a Shift+press on the selection dragged the text");
    QCOMPARE(anchorPosition(box), 1);
    QCOMPARE(cursorPosition(box), 2);
    QCOMPARE(selectedText(box), Sample.mid(1, 1));
    QCOMPARE(boxText(box), Sample);
}

QTEST_MAIN(GuiTextDragTest)
#include "gui_text_drag.moc"
