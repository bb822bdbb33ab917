// Pasting into every text box of the program, whatever the clipboard holds: Ctrl+V,
// Shift+Insert, the middle mouse button and Paste in the box's context menu. A paste without text does nothing, a paste of text
// inserts what the results file's code page can hold, and the program runs on.
// The middle button and Ctrl+Shift+Insert paste the selection clipboard: where the platform has
// none (offscreen) the middle button pastes nothing and the Ctrl+Shift+Insert test skips; under
// X11 (gui_paste_x11, on a virtual X server) the same tests check what they paste.

#include "app/colour_dialog_view.h"
#include "gui_driving.h"
#include "platform/cp1251.h"
#include "support/results_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

enum class Box { Name, Number, Class, HelpBox, QuestionBox, ColourSample };
// Cleared: the clipboard holds no data. NoFormats: it holds data that names no format, as the
// X11 clipboard hands over when nothing has been copied (or Ctrl has just emptied it).
enum class Held { Cleared, NoFormats, ImageOnly, Text };
enum class Gesture { CtrlV, ShiftInsert, MiddleClick, MenuPaste };

// Text with characters that code page 1251 cannot hold ("Ω", "ë"); the rest is kept.
const QString ClipboardText = QStringLiteral("Ωмега ë");
const QString KeptText = QStringLiteral("мега ");

// Justification on every question (the help box takes text), registration required, the
// colour menu on, a TXT results file.
QMap<int, double> settings(bool copyingAllowed)
{
    return {{CopyingAllowed, copyingAllowed ? 1 : 0}, {RegistrationRequired, 1}, {JustificationMode, 1},
            {ColourDialog, 1}, {ResultsFileNumber, 1}, {ResultsFileFormat, 3}};
}

// Fills one clipboard as the state asks; `text` is the text of Held::Text.
void fill(QClipboard::Mode mode, Held held, const QString &text = ClipboardText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (held) {
    case Held::Cleared: clipboard->clear(mode); break;
    case Held::NoFormats: clipboard->setMimeData(new QMimeData, mode); break;
    case Held::ImageOnly: {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        clipboard->setImage(image, mode);
        break;
    }
    case Held::Text: clipboard->setText(text, mode); break;
    }
}

// Fills both clipboards (the selection one where the platform has it) as the state asks.
void fillClipboard(Held held)
{
    fill(QClipboard::Clipboard, held);
    if (QGuiApplication::clipboard()->supportsSelection())
        fill(QClipboard::Selection, held);
}

// The text of a text box.
QString textOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return edit->toPlainText();
    return static_cast<QLineEdit *>(box)->text();
}

// Whether the learner can change the box's text.
bool editable(QWidget *box)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        return !edit->isReadOnly();
    return !static_cast<QLineEdit *>(box)->isReadOnly();
}

// The Paste action of a text box's context menu; nullptr when the menu has none. Qt names it
// "edit-paste" in a text edit's menu; a line edit's menu (before Qt 6.5) names none, and there it
// is the action with the line edit's own translation of "&Paste", followed by its shortcut.
QAction *pasteAction(const QMenu *menu)
{
    const QString lineEditPaste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == lineEditPaste)
            return action;
    return nullptr;
}

// Right-clicks the box at the point (in its mouse target) and chooses Paste in the context menu
// that opens, where Paste is enabled; else closes the menu. Fails when no menu opens, and when
// the menu of an editable box has no Paste or that of a read-only box has one.
void pasteThroughMenu(QWidget *box, QPoint at)
{
    bool opened = false;
    bool offered = false;
    whenPopupMenu([&opened, &offered](QMenu *menu) {
        opened = true;
        QAction *paste = pasteAction(menu);
        offered = paste != nullptr;
        if (paste && paste->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Through the window system, as a mouse does: only that way does a right click bring the
    // context menu.
    QWidget *window = box->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, mouseTarget(box)->mapTo(window, at));
    QVERIFY(QTest::qWaitFor([&opened] { return opened && !QApplication::activePopupWidget(); }, 3000));
    QCOMPARE(offered, editable(box));
}

// The point near the lower right corner of the box where the mouse gestures land: past the end
// of a short text.
QPoint nearEnd(QWidget *target)
{
    return QPoint(target->width() - 4, target->height() - 4);
}

// Clicks into the box and goes to the end of its text.
void clickToTheEnd(QWidget *box)
{
    QTest::mouseClick(mouseTarget(box), Qt::LeftButton, {}, nearEnd(mouseTarget(box)));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End);
}

// Pastes into the box with the gesture. The middle button pastes the selection clipboard, at
// the end of the text where the click lands.
void pasteWith(QWidget *box, Gesture gesture)
{
    QWidget *target = mouseTarget(box);
    switch (gesture) {
    case Gesture::CtrlV: pressPasteKeys(box, PasteKeys::CtrlV); break;
    case Gesture::ShiftInsert: pressPasteKeys(box, PasteKeys::ShiftInsert); break;
    case Gesture::MiddleClick: QTest::mouseClick(target, Qt::MiddleButton, {}, nearEnd(target)); break;
    case Gesture::MenuPaste: pasteThroughMenu(box, nearEnd(target)); break;
    }
}

// Clicks into the box, goes to the end of its text and pastes with the gesture.
void paste(QWidget *box, Gesture gesture)
{
    clickToTheEnd(box);
    pasteWith(box, gesture);
}

// A run before registration in the real window with the real clipboard and dialogs.
struct Window {
    explicit Window(bool copyingAllowed) : run(settings(copyingAllowed))
    {
        view.useRealClipboard(run.t());
        run.start();
        view.open(run.t(), GuiWindow::RealBoxes, {1000, 750});
        active = QTest::qWaitForWindowActive(view.get());
    }
    QWidget *name() const { return view->textDru(0); }
    QWidget *number() const { return view->klas(0)->lineEdit(); }
    QWidget *klass() const { return view->klas(1)->lineEdit(); }

    // Registers as the learner does and stands at question 1, which asks for a justification.
    void registerLearner()
    {
        typeInto(name(), QStringLiteral("Ана"));
        typeInto(number(), QStringLiteral("1"));
        typeInto(klass(), QStringLiteral("9а"));
        // The first question asks for a justification and says so in a box.
        whenMessageBox([](QMessageBox *box) { box->buttons().constFirst()->click(); });
        QTest::mouseClick(view->button(EnterButton), Qt::LeftButton);
        // The window is active again once the box has gone (the offscreen platform leaves
        // no window active).
        view->activateWindow();
        active = QTest::qWaitForWindowActive(view.get());
    }

    // The box (the help box at question 1, after registration) with "Ан" typed at its end and
    // "н" selected by the keyboard; before the selection, the box's text is *typed.
    QWidget *boxWithLastLetterSelected(Box box, QString *typed)
    {
        QWidget *target = box == Box::Name ? name() : box == Box::Number ? number() : klass();
        if (box == Box::HelpBox) {
            registerLearner();
            target = view->textOtg(7);
        }
        QTest::mouseClick(mouseTarget(target), Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        typeKeys(target, QStringLiteral("Ан"));
        *typed = textOf(target);
        QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
        return target;
    }

    // Leaves through the exit menu with Yes; the results file then holds the report.
    void leave()
    {
        whenMessageBox([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        view->exitAction()->trigger();
    }

    QuizRun run;
    GuiWindow view;
    bool active = false;
};

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Gesture)

class GuiPasteTest : public QObject {
    Q_OBJECT
private slots:
    void pasteIntoEveryTextBox_data();
    void pasteIntoEveryTextBox();
    void pasteWithoutTextKeepsTheSelection_data();
    void pasteWithoutTextKeepsTheSelection();
    void ctrlShiftInsertPastesTheSelection_data();
    void ctrlShiftInsertPastesTheSelection();
    void ctrlVWithCopyBlockingKeepsTheRun();
    void dropsWithoutTextAreRefused();
};

void GuiPasteTest::pasteIntoEveryTextBox_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Held>("held");
    QTest::addColumn<Gesture>("gesture");
    const std::pair<Box, const char *> boxes[] = {{Box::Name, "name"},
                                                  {Box::Number, "number"},
                                                  {Box::Class, "class"},
                                                  {Box::HelpBox, "help box"},
                                                  {Box::QuestionBox, "question box (read-only)"},
                                                  {Box::ColourSample, "colour sample (read-only)"}};
    const std::pair<Held, const char *> states[] = {{Held::Cleared, "cleared clipboard"},
                                                    {Held::NoFormats, "data without formats"},
                                                    {Held::ImageOnly, "image only"},
                                                    {Held::Text, "text"}};
    const std::pair<Gesture, const char *> gestures[] = {{Gesture::CtrlV, "Ctrl+V"},
                                                         {Gesture::ShiftInsert, "Shift+Insert"},
                                                         {Gesture::MiddleClick, "middle click"},
                                                         {Gesture::MenuPaste, "context menu Paste"}};
    for (const auto &[box, boxName] : boxes)
        for (const auto &[held, heldName] : states)
            for (const auto &[gesture, gestureName] : gestures)
                QTest::addRow("%s, %s, %s", boxName, heldName, gestureName) << box << held << gesture;
}

void GuiPasteTest::pasteIntoEveryTextBox()
{
    QFETCH(Box, box);
    QFETCH(Held, held);
    QFETCH(Gesture, gesture);
    Window w(true);
    QVERIFY(w.active);
    // The middle button pastes the selection clipboard, which not every platform has.
    const bool pastes = held == Held::Text
        && (gesture != Gesture::MiddleClick || QGuiApplication::clipboard()->supportsSelection());
    const bool readOnly = box == Box::QuestionBox || box == Box::ColourSample;
    const QString added = pastes && !readOnly ? KeptText : QString();

    QString before, after;
    if (box == Box::ColourSample) {
        QVERIFY(inColourDialog(w.view.get(), [&](ColourDialogView *dialog) {
            before = dialog->sample()->text();
            fillClipboard(held);
            paste(dialog->sample(), gesture);
            after = dialog->sample()->text();
        }));
        QCOMPARE(after, before + added);
        QCOMPARE(w.view->endStatus(), -1);
        return;
    }
    QWidget *target = nullptr;
    switch (box) {
    case Box::Name: target = w.name(); break;
    case Box::Number: target = w.number(); break;
    case Box::Class: target = w.klass(); break;
    case Box::HelpBox:
    case Box::QuestionBox:
        w.registerLearner();
        QVERIFY(w.active);
        QCOMPARE(w.run.t().navigation().position(), int16_t(1));
        target = w.view->textOtg(box == Box::HelpBox ? 7 : 0);
        QCOMPARE(static_cast<QPlainTextEdit *>(target)->isReadOnly(), readOnly);
        break;
    case Box::ColourSample: break;
    }
    if (!readOnly)
        typeInto(target, QStringLiteral("Ан"));
    before = textOf(target);
    fillClipboard(held);
    paste(target, gesture);
    QCOMPARE(textOf(target), before + added);
    QCOMPARE(w.view->endStatus(), -1);
}

void GuiPasteTest::pasteWithoutTextKeepsTheSelection_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Held>("held");
    QTest::addColumn<Gesture>("gesture");
    const std::pair<Box, const char *> boxes[] = {
        {Box::Name, "name"}, {Box::Number, "number"}, {Box::Class, "class"}, {Box::HelpBox, "help box"}};
    const std::pair<Held, const char *> states[] = {{Held::Cleared, "cleared clipboard"},
                                                    {Held::NoFormats, "data without formats"},
                                                    {Held::ImageOnly, "image only"},
                                                    {Held::Text, "foreign text only"}};
    for (const auto &[box, boxName] : boxes)
        for (const auto &[held, heldName] : states) {
            QTest::addRow("%s, %s, Ctrl+V", boxName, heldName) << box << held << Gesture::CtrlV;
            QTest::addRow("%s, %s, Shift+Insert", boxName, heldName) << box << held << Gesture::ShiftInsert;
            QTest::addRow("%s, %s, context menu Paste", boxName, heldName) << box << held << Gesture::MenuPaste;
        }
}

// A paste that brings nothing the box can take leaves the selected text where it is.
void GuiPasteTest::pasteWithoutTextKeepsTheSelection()
{
    QFETCH(Box, box);
    QFETCH(Held, held);
    QFETCH(Gesture, gesture);
    Window w(true);
    QVERIFY(w.active);
    QString before;
    QWidget *target = w.boxWithLastLetterSelected(box, &before);
    QVERIFY(w.active);
    if (held == Held::Text)
        QApplication::clipboard()->setText(QStringLiteral("Ωë")); // nothing the box can keep
    else
        fillClipboard(held);
    pasteWith(target, gesture);
    QCOMPARE(textOf(target), before);
    QCOMPARE(w.view->endStatus(), -1);
}

void GuiPasteTest::ctrlShiftInsertPastesTheSelection_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Held>("selection");
    QTest::addColumn<QString>("text");      // the selection's text, for "text"
    QTest::addColumn<QString>("pasted");    // what replaces the selected "н"; empty: it stays
    const std::pair<Box, const char *> boxes[] = {
        {Box::Name, "name"}, {Box::Number, "number"}, {Box::Class, "class"}, {Box::HelpBox, "help box"}};
    for (const auto &[box, boxName] : boxes) {
        QTest::addRow("%s, text", boxName) << box << Held::Text << ClipboardText << KeptText;
        QTest::addRow("%s, foreign text only", boxName) << box << Held::Text << QStringLiteral("Ωë") << QString();
        QTest::addRow("%s, cleared", boxName) << box << Held::Cleared << QString() << QString();
        QTest::addRow("%s, data without formats", boxName) << box << Held::NoFormats << QString() << QString();
        QTest::addRow("%s, image only", boxName) << box << Held::ImageOnly << QString() << QString();
    }
}

// Ctrl+Shift+Insert pastes the selection clipboard, never the clipboard, which holds other
// text here; a selection without text the box can keep leaves the selected text in place.
// Only X11 has a selection clipboard: the test runs on a virtual X server (gui_paste_x11).
void GuiPasteTest::ctrlShiftInsertPastesTheSelection()
{
    QFETCH(Box, box);
    QFETCH(Held, selection);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("the platform has no selection clipboard");
    Window w(true);
    QVERIFY(w.active);
    QString before;
    QWidget *target = w.boxWithLastLetterSelected(box, &before);
    QVERIFY(w.active);
    fill(QClipboard::Clipboard, Held::Text, QStringLiteral("буфер"));
    fill(QClipboard::Selection, selection, text);
    pressPasteKeys(target, PasteKeys::CtrlShiftInsert);
    QCOMPARE(textOf(target), pasted.isEmpty() ? before : before.chopped(1) + pasted);
    QCOMPARE(w.view->endStatus(), -1);
}

// With copy blocking on, the Ctrl key empties the clipboard just before V pastes it: the run
// goes on, and leaving it writes the report with the justification as typed.
void GuiPasteTest::ctrlVWithCopyBlockingKeepsTheRun()
{
    Window w(false);
    QVERIFY(w.active);
    w.registerLearner();
    QVERIFY(w.active);
    QCOMPARE(w.run.t().navigation().position(), int16_t(1));
    QPlainTextEdit *helpBox = w.view->textOtg(7);
    QVERIFY(!helpBox->isReadOnly());
    QTest::mouseClick(helpBox->viewport(), Qt::LeftButton);
    QTest::keyClick(helpBox, Qt::Key_End, Qt::ControlModifier);
    typeKeys(helpBox, QStringLiteral("кварц"));
    const QString before = helpBox->toPlainText();
    QApplication::clipboard()->setText(ClipboardText);
    paste(helpBox, Gesture::CtrlV);
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QCOMPARE(helpBox->toPlainText(), before);
    QCOMPARE(w.view->endStatus(), -1);

    w.leave();
    QCOMPARE(w.view->endStatus(), 0);
    const QString results = fromCp1251(w.run.resultsBytes());
    QVERIFY2(results.contains(QStringLiteral("кварц")), qPrintable(results));
    QVERIFY(cp1251Lines(w.run.resultsBytes()).size() > 1);
}

// A drag over the help box without text in it (an image) is refused, one with text is taken.
void GuiPasteTest::dropsWithoutTextAreRefused()
{
    Window w(true);
    QVERIFY(w.active);
    w.registerLearner();
    QPlainTextEdit *helpBox = w.view->textOtg(7);
    QWidget *viewport = helpBox->viewport();
    const QString before = helpBox->toPlainText();
    const QPoint at = viewport->rect().center();

    const auto drag = [&](const QMimeData &data) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    };

    QMimeData image;
    image.setImageData(QImage(8, 8, QImage::Format_RGB32));
    QVERIFY(!drag(image));
    QMimeData empty;
    QVERIFY(!drag(empty));
    QCOMPARE(helpBox->toPlainText(), before);

    QMimeData text;
    text.setText(ClipboardText);
    QVERIFY(drag(text));
    QVERIFY2(helpBox->toPlainText().contains(KeptText), qPrintable(helpBox->toPlainText()));
    QVERIFY(!helpBox->toPlainText().contains(QChar(0x03A9)));
    QCOMPARE(w.view->endStatus(), -1);
}

QTEST_MAIN(GuiPasteTest)
#include "gui_paste.moc"
