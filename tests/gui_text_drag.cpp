// A press on selected text that moves on at once and lets go (a flick), in every text box of the
// window, with copying allowed and blocked: the box starts no drag of its text, the press
// selects as a press anywhere else does, and the exit menu opens afterwards.

#include "gui_driving.h"
#include "support/results_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

enum class Kind { Otg, Dru, Klas };

// A registered run with copying allowed or blocked, in the real window with Qt's message boxes
// and the system clipboard.
struct Window {
    explicit Window(bool copyingAllowed)
        : run({{CopyingAllowed, copyingAllowed ? 1 : 0}, {ResultsFileNumber, 1}, {ResultsFileFormat, 1}})
    {
        run.start();
        run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                              QStringLiteral("1234"));
        run.t().writeHeader();
        view.useRealClipboard(run.t());
        view.open(run.t(), GuiWindow::RealBoxes, {1000, 750});
    }
    QuizRun run;
    GuiWindow view;
};

// The text box of the row, shown with the text, working and visible; a line edit for the entries
// of the lists.
QWidget *shownBox(Window &w, Kind kind, int index, const QString &text)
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

int cursorPosition(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->textCursor().position();
    return static_cast<QLineEdit *>(box)->cursorPosition();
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

// Clicks the exit menu on the menu bar, as the learner does, and declines the exit in the box
// that asks. Returns the box's question, empty when no box came.
QString openExitMenuAndStay(MainView *view)
{
    QString question;
    whenMessageBox([&question](QMessageBox *box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    QMenuBar *bar = view->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view->exitAction()).center());
    return question;
}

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

// Shows the sample in the row's box and selects its characters 1 and 2 with the mouse. The box,
// or nullptr when it shows no place to press.
QWidget *boxWithSelection(Window &w, Kind kind, int index)
{
    QWidget *box = shownBox(w, kind, index, Sample);
    const QPoint start = insideCharacter(box, 1);
    const QPoint end = cursorPoint(box, 3);
    if (start.isNull() || end.isNull())
        return nullptr;
    selectByMouse(box, start, end);
    return box;
}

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
};

// The press lands on the first selected character, which a press on a text box with copying
// blocked leaves selected; the move goes past the distance that starts a drag. The press then
// places the cursor and the move selects from there, as on text that is not selected.
void GuiTextDragTest::flickOnSelectionStartsNoDrag()
{
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(bool, copyingAllowed);
    Window w(copyingAllowed);
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QWidget *box = boxWithSelection(w, kind, index);
    QVERIFY2(box, "the box shows its text");
    QCOMPARE(selectedText(box), Sample.mid(1, 2));

    const QPoint start = insideCharacter(box, 1);
    const QPoint past = start + QPoint(QGuiApplication::styleHints()->startDragDistance() + 4, 0);
    DragWatch watch(box);
    QTest::mousePress(mouseTarget(box), Qt::LeftButton, {}, start);
    QTest::mouseMove(mouseTarget(box), past);
    QTest::mouseRelease(mouseTarget(box), Qt::LeftButton, {}, past);
    QVERIFY2(!watch.started(), "a flick on the selection dragged the text");
    QCOMPARE(selectedText(box), Sample.mid(1, positionAt(box, past) - 1));

    QCOMPARE(openExitMenuAndStay(w.view.get()), QStringLiteral("Желаете ли изход от теста?"));
    QCOMPARE(w.view->endStatus(), -1);
}

// A press on the selection and a release without a move place the cursor where they are.
void GuiTextDragTest::clickOnSelectionPlacesCursor()
{
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(bool, copyingAllowed);
    Window w(copyingAllowed);
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QWidget *box = boxWithSelection(w, kind, index);
    QVERIFY2(box, "the box shows its text");
    QCOMPARE(selectedText(box), Sample.mid(1, 2));

    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, {}, insideCharacter(box, 2));
    QCOMPARE(selectedText(box), QString());
    QCOMPARE(cursorPosition(box), 2);
}

// A double click on the selection selects the word under it.
void GuiTextDragTest::doubleClickOnSelectionSelectsWord()
{
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(bool, copyingAllowed);
    Window w(copyingAllowed);
    QVERIFY(QTest::qWaitForWindowActive(w.view.get()));
    QWidget *box = boxWithSelection(w, kind, index);
    QVERIFY2(box, "the box shows its text");
    QCOMPARE(selectedText(box), Sample.mid(1, 2));

    QTest::mouseDClick(mouseTarget(box), Qt::LeftButton, {}, insideCharacter(box, 2));
    QCOMPARE(selectedText(box), Sample);
}

QTEST_MAIN(GuiTextDragTest)
#include "gui_text_drag.moc"
