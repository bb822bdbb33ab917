/*
 * Drives the main window with random mouse, keyboard, clipboard, timer and resize input, one step
 * per event-loop turn, choosing actions from a source seeded by the caller. step() queues its
 * successor before it acts, so a modal box that an action opens, and whose own loop blocks that
 * action, still receives steps from inside that loop; running_ holds the loop levels of the steps
 * in progress. act() hands each step to the pop-up, the modal box or the main window, whose
 * handlers pick targets through pointIn() and pointOnMenuBar() and name them to report(). Once the
 * step budget is spent, windDown() closes what is open and then leaves the application's loop.
 * Nothing runs until start() is called and an event loop turns.
 */
#include "random_learner/learner_events.h"

#include "app/main_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace veriton::test {

namespace {

// How many steps the closing of the boxes may take once the steps have run out.
constexpr int WindDownSteps = 400;

} // namespace

// Builds a one-line label for the step log: the class name, then the object name if set, then a
// button's caption or the first 60 characters of a message box's text with its line breaks turned
// into spaces, so that each report stays on one line.
QString describeWidget(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char(' ') + widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    if (const auto *box = qobject_cast<const QMessageBox *>(widget))
        text += QStringLiteral(" \"%1\"").arg(box->text().left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return text;
}

// The seed fixes the sequence of picks, so the same seed replays the same run. steps is how many
// steps act before the winding down starts.
RandomLearner::RandomLearner(MainView &view, quint32 seed, int steps)
    : view_(view), random_(seed), steps_(steps)
{
}

void RandomLearner::start()
{
    // Deferring the first step means it runs only from an event loop, as every later step does,
    // and so loopLevel() is meaningful when it is read.
    QTimer::singleShot(0, this, &RandomLearner::step);
}

void RandomLearner::step()
{
    // The view ending or an earlier decision to stop ends the chain: no further step is queued
    // from here.
    if (finished_ || view_.endStatus() >= 0) {
        finished_ = true;
        return;
    }
    const int level = QThread::currentThread()->loopLevel();
    // If the innermost step still running sits at this same loop level, this call came from events
    // that step delivered itself, not from a newer loop. Acting now would nest one step inside
    // another, so the step is only requeued.
    if (!running_.empty() && running_.back() == level) {
        // Reached from the events that a step delivers itself, not from a box's own loop: the
        // step comes again once the loop runs.
        QTimer::singleShot(0, this, &RandomLearner::step);
        return;
    }
    // The next step runs from whichever loop runs next: the loop of a box that this step opens.
    QTimer::singleShot(0, this, &RandomLearner::step);
    running_.push_back(level);
    ++step_;
    // A pending release takes precedence over the budget. With steps_ = 3, steps 1 to 3 act, and
    // step 4 and every later step wind down.
    if (releaseDue_)
        releaseButton();
    else if (step_ > steps_)
        windDown();
    else
        act();
    // Popped in every case, so running_ only lists the steps whose calls have not yet returned.
    running_.pop_back();
}

void RandomLearner::report(const QString &action)
{
    if (onStep)
        onStep(step_, action);
}

// A pop-up is checked first because it can be open on top of a modal box, and it is what takes the
// input then.
void RandomLearner::act()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        actOnPopup(popup);
    else if (QWidget *box = QApplication::activeModalWidget())
        actOnBox(box);
    else
        actOnMainWindow();
}

void RandomLearner::windDown()
{
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *box = QApplication::activeModalWidget();
    // With nothing open, only the outermost step may end the run. A step nested inside a box that
    // has just closed returns instead, and its queued successor runs again from the outer loop.
    if (!popup && !box) {
        // A box that has just closed leaves its loop once this step returns.
        if (running_.size() == 1) {
            report(QStringLiteral("the steps have run out; leaving the window"));
            finished_ = true;
            wound_ = true;
            QApplication::exit(0);
        }
        return;
    }
    // windSteps_ counts only the winding-down steps that found something open, so 400 such steps
    // end the run with exit code 1 and the reason kept in windProblem_.
    if (++windSteps_ > WindDownSteps) {
        windProblem_ = QStringLiteral("the boxes did not close in %1 steps after the last step").arg(WindDownSteps);
        report(windProblem_);
        finished_ = true;
        // Every loop is left; a box that opens after this returns at once.
        QApplication::exit(1);
        return;
    }
    if (popup) {
        key(Qt::Key_Escape, QString(), Qt::NoModifier, QStringLiteral("Escape (closing the pop-up)"));
        return;
    }
    const auto buttons = box->findChildren<QAbstractButton *>();
    // A message box is answered by one of its own buttons, chosen at random. Any other box, or a
    // message box without buttons, gets Escape.
    if (qobject_cast<QMessageBox *>(box) && !buttons.isEmpty()) {
        QAbstractButton *button = buttons[pick(int(buttons.size()))];
        click(box, centreOf(box, button), Qt::LeftButton, {}, false, describeWidget(button));
    } else {
        key(Qt::Key_Escape, QString(), Qt::NoModifier, QStringLiteral("Escape (closing the box)"));
    }
}

void RandomLearner::actOnMainWindow()
{
    QWidget *top = &view_;
    QWidget *enlarged = view_.enlargedView();
    // The enlarged view is used for roughly one step in seven, and only while it is visible.
    if (enlarged && enlarged->isVisible() && chance(15))
        top = enlarged;
    const Qt::KeyboardModifiers modifiers = chance(90) ? Qt::NoModifier
        : chance(50)                                   ? Qt::ShiftModifier
                                                       : Qt::ControlModifier;
    QString what;
    // r selects the action by bands out of 1000: 0 to 299 left click, 300 to 349 right click, 350
    // to 379 middle click, 380 to 409 the fourth argument set, 410 to 439 drag, 440 to 459 menu
    // bar, and so on. For example, r = 985 requests a close, a band one value wide.
    const int r = pick(1000);
    if (r < 300) {
        const QPoint at = pointIn(top, &what);
        click(top, at, Qt::LeftButton, modifiers, false, what);
    } else if (r < 350) {
        const QPoint at = pointIn(top, &what);
        click(top, at, Qt::RightButton, modifiers, false, what);
    } else if (r < 380) {
        const QPoint at = pointIn(top, &what);
        click(top, at, Qt::MiddleButton, modifiers, false, what);
    } else if (r < 410) {
        const QPoint at = pointIn(top, &what);
        click(top, at, Qt::LeftButton, modifiers, true, what);
    } else if (r < 440) {
        const QPoint from = pointIn(top, &what);
        const QPoint to = anywhereIn(top);
        drag(top, from, to, what);
    } else if (r < 460) {
        const QPoint at = pointOnMenuBar(top, &what);
        click(top, at, Qt::LeftButton, {}, false, what);
    } else if (r < 480) {
        fillEntries();
    } else if (r < 510) {
        writeInTextBox();
    } else if (r < 550) {
        pasteIntoTextBox();
    } else if (r < 750) {
        pressKey();
    } else if (r < 800) {
        typeWord();
    } else if (r < 910) {
        letTimePass();
    } else if (r < 960) {
        changeClipboard();
    } else if (r < 985) {
        resizeWindow();
    } else if (r < 986) {
        requestClose(top);
    } else {
        click(top, anywhereIn(top), randomButton(), {}, false, QStringLiteral("anywhere"));
    }
}

void RandomLearner::actOnBox(QWidget *box)
{
    QString what;
    const int r = pick(100);
    if (r < 45) {
        QList<QAbstractButton *> buttons;
        // Only buttons whose window is the box itself count, so a button in another window is not
        // clicked as if it belonged to this box.
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->window() == box)
                buttons << button;
        // With no button to press, the step falls back to the menu bar, and pointOnMenuBar() falls
        // back to any point in the box.
        if (buttons.isEmpty()) {
            const QPoint at = pointOnMenuBar(box, &what);
            click(box, at, Qt::LeftButton, {}, false, what);
            return;
        }
        QAbstractButton *button = buttons[pick(int(buttons.size()))];
        click(box, centreOf(box, button), Qt::LeftButton, {}, false, describeWidget(button));
    } else if (r < 55) {
        const QPoint at = pointIn(box, &what);
        click(box, at, randomButton(), {}, false, what);
    } else if (r < 60) {
        const QPoint at = pointOnMenuBar(box, &what);
        click(box, at, Qt::LeftButton, {}, false, what);
    } else if (r < 65) {
        const QPoint from = pointIn(box, &what);
        drag(box, from, anywhereIn(box), what);
    } else if (r < 80) {
        pressKey();
    } else if (r < 88) {
        letTimePass();
    } else if (r < 91) {
        changeClipboard();
    } else if (r < 94) {
        requestClose(box);
    } else if (r < 97) {
        // The window under the box takes no mouse while the box is open.
        const QPoint at = pointIn(&view_, &what);
        click(&view_, at, Qt::LeftButton, {}, false, what + QStringLiteral(" (under the box)"));
    } else {
        resizeWindow();
    }
}

void RandomLearner::actOnPopup(QWidget *popup)
{
    QString what;
    const int r = pick(100);
    auto *menu = qobject_cast<QMenu *>(popup);
    if (r < 45 && menu && !menu->actions().isEmpty()) {
        const auto actions = menu->actions();
        QAction *action = actions[pick(int(actions.size()))];
        const QRect place = menu->actionGeometry(action);
        // An action with an empty geometry has no place to click, so the step moves through the
        // menu with Down instead.
        if (place.isEmpty()) {
            key(Qt::Key_Down, QString(), Qt::NoModifier, QStringLiteral("Down"));
            return;
        }
        click(popup, place.center(), Qt::LeftButton, {}, false,
              QStringLiteral("menu item \"%1\"%2").arg(action->text(), action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    } else if (r < 55) {
        const QPoint at = pointIn(popup, &what);
        click(popup, at, randomButton(), {}, false, what);
    } else if (r < 75) {
        pressKey();
    } else if (r < 88) {
        // A press outside the pop-up closes it.
        QWidget *under = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &view_;
        const QPoint at = pointIn(under, &what);
        click(under, at, randomButton(), {}, false, what + QStringLiteral(" (outside the pop-up)"));
    } else if (r < 96) {
        letTimePass();
    } else {
        changeClipboard();
    }
}

QPoint RandomLearner::pointIn(QWidget *top, QString *what)
{
    // A learner's clicks go mostly to the buttons and answer boxes and to the text boxes, then
    // to any control, and sometimes anywhere.
    QList<QWidget *> widgets;
    QList<QWidget *> buttons;
    QList<QWidget *> texts;
    // Only visible widgets with some area in the same top window are candidates; widgets of other
    // windows are left out.
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != top || widget->rect().isEmpty())
            continue;
        widgets << widget;
        if (qobject_cast<QAbstractButton *>(widget))
            buttons << widget;
        else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
            texts << widget;
    }
    const int r = pick(100);
    // A band whose list is empty falls through to the next band. For example, r = 10 with no
    // buttons takes the text boxes, or every widget if there are none. Any r of 80 or more goes
    // anywhere.
    const QList<QWidget *> &from = r < 40 && !buttons.isEmpty() ? buttons
        : r < 60 && !texts.isEmpty()                            ? texts
                                                                : widgets;
    if (r < 80 && !from.isEmpty()) {
        QWidget *widget = from[pick(int(from.size()))];
        const QPoint at = widget->mapTo(top, QPoint(pick(widget->width()), pick(widget->height())));
        // A point that a partly hidden widget maps outside the window is dropped for a random
        // point in the whole window.
        if (top->rect().contains(at)) {
            *what = describeWidget(widget);
            return at;
        }
    }
    *what = QStringLiteral("anywhere");
    return anywhereIn(top);
}

QPoint RandomLearner::anywhereIn(const QWidget *top)
{
    // std::max keeps the bound at least 1, so a window of zero width or height still yields the
    // point (0, 0).
    return {pick(std::max(1, top->width())), pick(std::max(1, top->height()))};
}

QPoint RandomLearner::pointOnMenuBar(QWidget *top, QString *what)
{
    auto *bar = top->findChild<QMenuBar *>();
    QList<QAction *> actions;
    if (bar && bar->isVisible())
        for (QAction *action : bar->actions())
            if (action->isVisible())
                actions << action;
    if (actions.isEmpty())
        return pointIn(top, what);
    // A learner seldom reaches for the exit, which would end most runs early.
    QAction *action = actions[pick(int(actions.size()))];
    // Only one re-pick is made, so the exit can still come up a second time and be kept.
    if (action == view_.exitAction() && chance(75))
        action = actions[pick(int(actions.size()))];
    *what = QStringLiteral("menu bar \"%1\"%2").arg(action->text(), action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return bar->mapTo(top, bar->actionGeometry(action).center());
}

QPoint RandomLearner::centreOf(QWidget *top, QWidget *widget) const
{
    return widget->mapTo(top, widget->rect().center());
}

Qt::MouseButton RandomLearner::randomButton()
{
    const int r = pick(10);
    // r in 0 to 9 gives a left press for seven values, a right press for two and a middle press
    // for one.
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

QWidget *RandomLearner::textBoxToWriteIn()
{
    // Mostly a box that takes text (the justification box once it asks for one), else any.
    QList<QWidget *> editable;
    QList<QWidget *> all;
    for (QWidget *widget : view_.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != &view_)
            continue;
        const auto *edit = qobject_cast<QLineEdit *>(widget);
        const auto *box = qobject_cast<QPlainTextEdit *>(widget);
        if (!edit && !box)
            continue;
        all << widget;
        // Editable means enabled and not read-only. Read-only and disabled boxes stay in all, so
        // writes to them are still tried sometimes.
        if (widget->isEnabled() && !(edit && edit->isReadOnly()) && !(box && box->isReadOnly()))
            editable << widget;
    }
    const QList<QWidget *> &from = !editable.isEmpty() && chance(75) ? editable : all;
    // Null when the main window shows no text box at all.
    return from.isEmpty() ? nullptr : from[pick(int(from.size()))];
}

void RandomLearner::writeInTextBox()
{
    QWidget *box = textBoxToWriteIn();
    if (!box) {
        typeWord();
        return;
    }
    QStringList characters = randomWord();
    // A carriage return is inserted before a random character of the word, so it is never placed
    // at the very end.
    if (qobject_cast<QPlainTextEdit *>(box) && chance(30))
        characters.insert(pick(int(characters.size())), QStringLiteral("\r"));
    report(QStringLiteral("write \"%1\" in %2").arg(characters.join(QString()), describeWidget(box)));
    clickAt(&view_, centreOf(&view_, box), Qt::LeftButton, {}, false);
    // If the click ended the run or opened a box or a pop-up, the characters would go to that
    // instead, so typing waits for the next step.
    if (view_.endStatus() >= 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    typeCharacters(characters);
}

void RandomLearner::pasteIntoTextBox()
{
    QWidget *box = textBoxToWriteIn();
    if (!box) {
        pressKey();
        return;
    }
    const QPoint at = centreOf(&view_, box);
    const int how = pick(3);
    report(QStringLiteral("paste into %1 with %2").arg(describeWidget(box),
        how == 0 ? QStringLiteral("Ctrl+V") : how == 1 ? QStringLiteral("Shift+Insert") : QStringLiteral("the middle button")));
    // A middle press both places the cursor and pastes, so no key follows it.
    if (how == 2) {
        clickAt(&view_, at, Qt::MiddleButton, {}, false);
        return;
    }
    clickAt(&view_, at, Qt::LeftButton, {}, false);
    if (view_.endStatus() >= 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    if (how == 0)
        sendKey(Qt::Key_V, QString(), Qt::ControlModifier);
    else
        sendKey(Qt::Key_Insert, QString(), Qt::ShiftModifier);
}

void RandomLearner::fillEntries()
{
    report(QStringLiteral("fill in the entries"));
    // A box or a pop-up that one of these clicks opens stops the loop, and the entries after it
    // are left for later steps.
    for (QLineEdit *entry : view_.findChildren<QLineEdit *>()) {
        if (!entry->isVisible() || !entry->isEnabled() || entry->window() != &view_)
            continue;
        clickAt(&view_, centreOf(&view_, entry), Qt::LeftButton, {}, false);
        // A box or a pop-up that the click opened takes the next steps.
        if (view_.endStatus() >= 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        typeCharacters(randomWord());
    }
}

void RandomLearner::letTimePass()
{
    // Usually 1 to 8 ticks, sometimes up to 60.
    const int ticks = 1 + pick(chance(20) ? 60 : 8);
    report(QStringLiteral("time passes: up to %1 ticks").arg(ticks));
    // The reveal's timer while a picture is being revealed, else the test clock.
    for (int i = 0; i < ticks; ++i)
        if (!view_.runTimerTick(MainView::WindowTimerId::Reveal) && !view_.runTimerTick(MainView::WindowTimerId::Clock))
            break;
}

} // namespace veriton::test
