#pragma once
// Driving the real widgets in the GUI tests, on the window that GuiWindow opens.
// Waiting for a modal box or a pop-up menu: a handler that opens one waits in its event loop;
// the test acts on it from a polling timer as soon as it is there, and gives up after a while,
// so that a box that never comes fails the test instead of hanging it.
// Typing any text, Cyrillic included, as key events (QTest::keyClicks takes Latin-1 only).

#include "app/colour_dialog_view.h"
#include "support/gui_window.h"
#include "support/results_fixture.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace veriton::test {

// A registered run with copying allowed or blocked and a results file (its header written),
// shown in the real window with Qt's message boxes, pop-up menu and the system clipboard. The
// test waits for the window to be active.
struct RegisteredWindow {
    explicit RegisteredWindow(bool copyingAllowed)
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

inline QMessageBox *openMessageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

inline QMenu *openPopupMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Calls act(widget) once find() returns a widget; polls every few milliseconds.
template <typename Widget>
void whenShown(std::function<Widget *()> find, std::function<void(Widget *)> act, int timeoutMs = 5000)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, find, act, deadline] {
        if (Widget *widget = find()) {
            timer->stop();
            timer->deleteLater();
            act(widget);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Acts on the next message box that opens.
inline void whenMessageBox(std::function<void(QMessageBox *)> act)
{
    whenShown<QMessageBox>(openMessageBox, std::move(act));
}

// Acts on the next pop-up menu that opens.
inline void whenPopupMenu(std::function<void(QMenu *)> act)
{
    whenShown<QMenu>(openPopupMenu, std::move(act));
}

// Runs act (presses that may pop up menus) and returns the pop-up menus shown meanwhile and in
// the short while after, in order. Every pop-up menu is closed as soon as it is open, so that a
// second one would show too. The watch and its closing timer end with the call.
inline QList<QMenu *> popupMenusShownBy(const std::function<void()> &act)
{
    struct ShowWatch : QObject {
        QList<QMenu *> shown;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *menu = qobject_cast<QMenu *>(object))
                    shown.append(menu);
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &closer, [] {
        if (QMenu *menu = openPopupMenu())
            menu->close();
    });
    closer.start(5);
    act();
    QTest::qWait(50);
    closer.stop();
    qApp->removeEventFilter(&watch);
    return watch.shown;
}

// Types text into a widget, one key press and release per character, as a keyboard does.
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The widget that takes the mouse of a text box: the viewport of a scrolled one (a
// QPlainTextEdit), else the box itself. The keys go to the box.
inline QWidget *mouseTarget(QWidget *box)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        return area->viewport();
    return box;
}

// Clicks into an entry, as the learner does, and types.
inline void typeInto(QWidget *entry, const QString &text)
{
    QTest::mouseClick(mouseTarget(entry), Qt::LeftButton);
    typeKeys(entry, text);
}

// Fills the registration as a learner does: types the name, then chooses the number and the
// class from their lists with the down arrow, `numberSteps` and `classSteps` rows down (7 and 8
// give " 7" and "10б"). "Въведи" is left to the caller.
inline void fillRegistration(MainView &view, const QString &name, int numberSteps, int classSteps)
{
    QTest::mouseClick(view.textDru(LearnerNameBox), Qt::LeftButton);
    typeKeys(view.textDru(LearnerNameBox), name);
    QTest::mouseClick(view.klas(0)->lineEdit(), Qt::LeftButton);
    for (int k = 0; k < numberSteps; ++k)
        QTest::keyClick(view.klas(0), Qt::Key_Down);
    QTest::mouseClick(view.klas(1)->lineEdit(), Qt::LeftButton);
    for (int k = 0; k < classSteps; ++k)
        QTest::keyClick(view.klas(1), Qt::Key_Down);
}

// The keys that paste. Ctrl+Shift+Insert pastes the selection clipboard (where the platform
// has one), the others the clipboard.
enum class PasteKeys { CtrlV, ShiftInsert, CtrlShiftInsert };

// Presses the keys that paste into the widget, as a keyboard does: the Ctrl key goes down first,
// on its own, and up last.
inline void pressPasteKeys(QWidget *widget, PasteKeys keys)
{
    switch (keys) {
    case PasteKeys::CtrlV:
        QTest::keyPress(widget, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(widget, Qt::Key_Control);
        break;
    case PasteKeys::ShiftInsert: QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteKeys::CtrlShiftInsert:
        QTest::keyPress(widget, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(widget, Qt::Key_Control);
        break;
    }
}

// Pastes text through the clipboard into a widget with Ctrl+V (after a click into it).
inline void pasteInto(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(mouseTarget(widget), Qt::LeftButton);
    pressPasteKeys(widget, PasteKeys::CtrlV);
}

// Clicks the action on the window's menu bar, as the learner does.
inline void clickMenuBar(MainView *view, QAction *action)
{
    QMenuBar *bar = view->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

// The "Цвят/шрифт" action of the window's menu bar, found by its object name (the name of its
// menu item); nullptr when the bar has none.
inline QAction *colourAction(MainView *view)
{
    for (QAction *action : view->menuBar()->actions())
        if (action->objectName() == QLatin1String("mnu_cwiat_fint"))
            return action;
    return nullptr;
}

// Clicks the exit menu on the menu bar, as the learner does, and declines the exit in the box
// that asks. Returns the box's question, empty when no box came.
inline QString openExitMenuAndStay(MainView *view)
{
    QString question;
    whenMessageBox([&question](QMessageBox *box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    clickMenuBar(view, view->exitAction());
    return question;
}

// Clicks "Цвят/шрифт" on the window's menu bar and acts on the colour dialog while it is open.
// A dialog still open after act (a check that failed half-way) is closed, so that the test
// ends instead of waiting. Returns whether the dialog opened (false too when the bar has no
// such action); it has closed by then.
inline bool inColourDialog(MainView *view, const std::function<void(ColourDialogView *)> &act)
{
    QAction *colour = colourAction(view);
    if (!colour)
        return false;
    bool seen = false;
    whenShown<ColourDialogView>(
        [] { return qobject_cast<ColourDialogView *>(QApplication::activeModalWidget()); },
        [&seen, act](ColourDialogView *dialog) {
            seen = true;
            QPointer<ColourDialogView> open(dialog);
            act(dialog);
            if (open && open->isVisible())
                open->close();
        });
    clickMenuBar(view, colour);
    return seen;
}

// The box of the first answer of the question on screen, of the kind the question uses: its
// option button when the run takes one answer, else its check box.
inline QAbstractButton *firstAnswerBox(const MainView &view, const RunUnderTest &logic)
{
    if (logic.singleAnswerMode() == 1)
        return view.option(1);
    return view.check(1);
}

// What the screen shows of a widget: its part of the window as last painted. Unlike
// QWidget::grab(), which paints afresh, it misses a change that the widget was never asked to
// repaint.
inline QImage onScreen(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height()).toImage();
}

} // namespace veriton::test
