#include "random_learner/learner_events.h"

#include "app/main_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>

// The window system's entry for mouse events, as Qt Test uses it.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace veriton::test {

namespace {

// Bulgarian letters of the keyboard, and characters that code page 1251 cannot hold.
const QString CyrillicLetters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя");
const QStringList ForeignCharacters = {QStringLiteral("ł"), QStringLiteral("ü"), QStringLiteral("中"),
                                       QStringLiteral("😀"), QStringLiteral("ӂ")};
// How many steps the closing of the boxes may take once the steps have run out.
constexpr int WindDownSteps = 400;
// Milliseconds between two presses that do not make a double click.
constexpr int DoubleClickGap = 1000;

QString describe(const QWidget *widget)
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

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    default: return QStringLiteral("left");
    }
}

QString modifierNames(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    return text;
}

// The point moved into the window, whose size may lag behind its widget's.
QPoint inside(const QWindow *window, QPoint pos)
{
    return {std::clamp(pos.x(), 0, std::max(0, window->width() - 1)),
            std::clamp(pos.y(), 0, std::max(0, window->height() - 1))};
}

} // namespace

RandomLearner::RandomLearner(MainView &view, quint32 seed, int steps)
    : view_(view), random_(seed), steps_(steps)
{
}

void RandomLearner::start()
{
    QTimer::singleShot(0, this, &RandomLearner::step);
}

void RandomLearner::step()
{
    if (finished_ || view_.endStatus() >= 0) {
        finished_ = true;
        return;
    }
    const int level = QThread::currentThread()->loopLevel();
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
    if (releaseDue_)
        releaseButton();
    else if (step_ > steps_)
        windDown();
    else
        act();
    running_.pop_back();
}

void RandomLearner::report(const QString &action)
{
    if (onStep)
        onStep(step_, action);
}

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
    if (qobject_cast<QMessageBox *>(box) && !buttons.isEmpty()) {
        QAbstractButton *button = buttons[pick(int(buttons.size()))];
        click(box, centreOf(box, button), Qt::LeftButton, {}, false, describe(button));
    } else {
        key(Qt::Key_Escape, QString(), Qt::NoModifier, QStringLiteral("Escape (closing the box)"));
    }
}

void RandomLearner::actOnMainWindow()
{
    QWidget *top = &view_;
    QWidget *enlarged = view_.enlargedView();
    if (enlarged && enlarged->isVisible() && chance(15))
        top = enlarged;
    const Qt::KeyboardModifiers modifiers = chance(90) ? Qt::NoModifier
        : chance(50)                                   ? Qt::ShiftModifier
                                                       : Qt::ControlModifier;
    QString what;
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
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->window() == box)
                buttons << button;
        if (buttons.isEmpty()) {
            const QPoint at = pointOnMenuBar(box, &what);
            click(box, at, Qt::LeftButton, {}, false, what);
            return;
        }
        QAbstractButton *button = buttons[pick(int(buttons.size()))];
        click(box, centreOf(box, button), Qt::LeftButton, {}, false, describe(button));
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
    const QList<QWidget *> &from = r < 40 && !buttons.isEmpty() ? buttons
        : r < 60 && !texts.isEmpty()                            ? texts
                                                                : widgets;
    if (r < 80 && !from.isEmpty()) {
        QWidget *widget = from[pick(int(from.size()))];
        const QPoint at = widget->mapTo(top, QPoint(pick(widget->width()), pick(widget->height())));
        if (top->rect().contains(at)) {
            *what = describe(widget);
            return at;
        }
    }
    *what = QStringLiteral("anywhere");
    return anywhereIn(top);
}

QPoint RandomLearner::anywhereIn(const QWidget *top)
{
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
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

void RandomLearner::click(QWidget *top, QPoint pos, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers, bool twice, const QString &what)
{
    report(QStringLiteral("%1%2 %3click at (%4,%5) in %6 on %7")
               .arg(modifierNames(modifiers), buttonName(button), twice ? QStringLiteral("double ") : QString())
               .arg(pos.x()).arg(pos.y())
               .arg(describe(top), what));
    clickAt(top, pos, button, modifiers, twice);
}

void RandomLearner::clickAt(QWidget *top, QPoint pos, Qt::MouseButton button,
                            Qt::KeyboardModifiers modifiers, bool twice)
{
    const QPointer<QWindow> window = top->windowHandle();
    if (!window)
        return;
    pos = inside(window, pos);
    // The window system gives the keyboard to a window that the mouse presses on, unless a
    // box or a pop-up holds it.
    if (!top->isActiveWindow() && !QApplication::activePopupWidget()
        && (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == top))
        top->activateWindow();
    // The presses of a double click come at the same moment, so that they make one whatever
    // the double-click interval.
    sameMoment_ = twice;
    for (int round = 0; round < (twice ? 2 : 1); ++round)
        if (!press(window, button, pos, modifiers) || !sendMouse(window, QEvent::MouseButtonRelease, button, pos, modifiers))
            break;
    sameMoment_ = false;
    mouseTime_ += DoubleClickGap;
}

void RandomLearner::drag(QWidget *top, QPoint from, QPoint to, const QString &what)
{
    report(QStringLiteral("drag from (%1,%2) to (%3,%4) in %5 on %6")
               .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(describe(top), what));
    const QPointer<QWindow> window = top->windowHandle();
    if (!window)
        return;
    from = inside(window, from);
    to = inside(window, to);
    if (press(window, Qt::LeftButton, from, {}) && sendMouse(window, QEvent::MouseMove, Qt::LeftButton, (from + to) / 2, {})
        && sendMouse(window, QEvent::MouseMove, Qt::LeftButton, to, {}))
        sendMouse(window, QEvent::MouseButtonRelease, Qt::LeftButton, to, {});
    mouseTime_ += DoubleClickGap;
}

bool RandomLearner::press(const QPointer<QWindow> &window, Qt::MouseButton button, QPoint pos,
                          Qt::KeyboardModifiers modifiers)
{
    // A press that opens a box or a pop-up waits in its loop; the button comes up as the next
    // step, while the box is open, as it would under a learner's finger.
    releaseDue_ = PendingRelease{window, button, pos, modifiers};
    const int before = step_;
    sendMouse(window, QEvent::MouseButtonPress, button, pos, modifiers);
    if (step_ != before)
        return false;
    releaseDue_.reset();
    return true;
}

void RandomLearner::releaseButton()
{
    const PendingRelease release = *releaseDue_;
    releaseDue_.reset();
    report(QStringLiteral("the %1 button comes up at (%2,%3)").arg(buttonName(release.button))
               .arg(release.pos.x()).arg(release.pos.y()));
    sendMouse(release.window, QEvent::MouseButtonRelease, release.button, release.pos, release.modifiers);
    mouseTime_ += DoubleClickGap;
}

bool RandomLearner::sendMouse(QWindow *window, QEvent::Type type, Qt::MouseButton button, QPoint pos,
                              Qt::KeyboardModifiers modifiers)
{
    // Nothing reaches a window that is gone or a program that has ended.
    if (!window || view_.endStatus() >= 0)
        return false;
    if (type == QEvent::MouseButtonPress)
        buttons_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttons_ &= ~button;
    if (!sameMoment_)
        ++mouseTime_;
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), buttons_,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers, mouseTime_);
    QCoreApplication::processEvents();
    return true;
}

void RandomLearner::key(int code, const QString &text, Qt::KeyboardModifiers modifiers, const QString &what)
{
    report(QStringLiteral("key %1%2").arg(modifierNames(modifiers), what));
    sendKey(code, text, modifiers);
}

void RandomLearner::sendKey(int code, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // The keyboard reaches the pop-up that holds it, else the window that has the focus, and
    // nothing when none has it.
    QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (QWidget *popup = QApplication::activePopupWidget())
        window = popup->windowHandle();
    // The modifiers go down first and come up last, as on a keyboard; each key event may close
    // the window it reached (Alt closes a pop-up), so the events stop there.
    struct KeyEvent {
        bool press;
        int code;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Qt::KeyboardModifiers shift = modifiers & Qt::ShiftModifier;
    const Qt::KeyboardModifiers shiftControl = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    std::vector<KeyEvent> events;
    if (modifiers & Qt::ShiftModifier)
        events.push_back({true, Qt::Key_Shift, {}, {}});
    if (modifiers & Qt::ControlModifier)
        events.push_back({true, Qt::Key_Control, shift, {}});
    if (modifiers & Qt::AltModifier)
        events.push_back({true, Qt::Key_Alt, shiftControl, {}});
    events.push_back({true, code, modifiers, text});
    events.push_back({false, code, modifiers, text});
    if (modifiers & Qt::AltModifier)
        events.push_back({false, Qt::Key_Alt, modifiers, {}});
    if (modifiers & Qt::ControlModifier)
        events.push_back({false, Qt::Key_Control, shiftControl, {}});
    if (modifiers & Qt::ShiftModifier)
        events.push_back({false, Qt::Key_Shift, shift, {}});
    for (const KeyEvent &event : events) {
        if (!window)
            return;
        // The last argument is the event's repeat count on this path.
        QTest::simulateEvent(window, event.press, event.code, event.modifiers, event.text, false, 1);
    }
}

void RandomLearner::pressKey()
{
    // Keys by how often a learner presses them, in hundredths; pasting is frequent, as copy
    // blocking expects.
    const int r = pick(100);
    if (r < 10) {
        const int letter = pick(26);
        const bool upper = chance(20);
        const QChar c = QChar(QLatin1Char(char((upper ? 'A' : 'a') + letter)));
        key(Qt::Key_A + letter, c, upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    } else if (r < 26) {
        QChar c = CyrillicLetters.at(pick(int(CyrillicLetters.size())));
        const bool upper = chance(20);
        if (upper)
            c = c.toUpper();
        key(c.toUpper().unicode(), c, upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    } else if (r < 33) {
        const int digit = pick(10);
        key(Qt::Key_0 + digit, QString::number(digit), Qt::NoModifier, QString::number(digit));
    } else if (r < 39) {
        key(Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, QStringLiteral("Tab"));
    } else if (r < 41) {
        key(Qt::Key_Backtab, QString(), Qt::ShiftModifier, QStringLiteral("Tab"));
    } else if (r < 45) {
        key(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, QStringLiteral("Enter"));
    } else if (r < 47) {
        key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, QStringLiteral("Enter (keypad)"));
    } else if (r < 51) {
        key(Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, QStringLiteral("Escape"));
    } else if (r < 56) {
        key(Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, QStringLiteral("Space"));
    } else if (r < 59) {
        key(Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, QStringLiteral("Backspace"));
    } else if (r < 60) {
        key(Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, QStringLiteral("Delete"));
    } else if (r < 66) {
        const int arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        const char *names[] = {"Up", "Down", "Left", "Right"};
        const int k = pick(4);
        key(arrows[k], QString(), Qt::NoModifier, QString::fromLatin1(names[k]));
    } else if (r < 68) {
        const int keys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        const char *names[] = {"Home", "End", "Page Up", "Page Down"};
        const int k = pick(4);
        key(keys[k], QString(), Qt::NoModifier, QString::fromLatin1(names[k]));
    } else if (r < 77) {
        key(Qt::Key_V, QString(), Qt::ControlModifier, QStringLiteral("V"));
    } else if (r < 83) {
        key(Qt::Key_Insert, QString(), Qt::ShiftModifier, QStringLiteral("Insert"));
    } else if (r < 85) {
        key(Qt::Key_C, QString(), Qt::ControlModifier, QStringLiteral("C"));
    } else if (r < 86) {
        key(Qt::Key_X, QString(), Qt::ControlModifier, QStringLiteral("X"));
    } else if (r < 87) {
        key(Qt::Key_A, QString(), Qt::ControlModifier, QStringLiteral("A"));
    } else if (r < 90) {
        key(Qt::Key_Control, QString(), Qt::NoModifier, QStringLiteral("Ctrl alone"));
    } else if (r < 94) {
        if (chance(50)) {
            const int letter = pick(26);
            key(Qt::Key_A + letter, QString(), Qt::AltModifier, QString(QLatin1Char(char('A' + letter))));
        } else {
            const QChar c = CyrillicLetters.at(pick(int(CyrillicLetters.size()))).toUpper();
            key(c.unicode(), QString(), Qt::AltModifier, QString(c));
        }
    } else if (r < 95) {
        key(Qt::Key_Alt, QString(), Qt::NoModifier, QStringLiteral("Alt alone"));
    } else if (r < 98) {
        key(Qt::Key_F1, QString(), Qt::NoModifier, QStringLiteral("F1"));
    } else if (r < 99) {
        key(Qt::Key_F10, QString(), Qt::NoModifier, QStringLiteral("F10"));
    } else {
        const QString c = ForeignCharacters[pick(int(ForeignCharacters.size()))];
        key(Qt::Key_unknown, c, Qt::NoModifier, c);
    }
}

void RandomLearner::typeWord()
{
    const QStringList characters = randomWord();
    report(QStringLiteral("type \"%1\"").arg(characters.join(QString())));
    typeCharacters(characters);
}

QStringList RandomLearner::randomWord()
{
    const QString pool = CyrillicLetters + CyrillicLetters + QStringLiteral("abcxyz0123456789 ,.-");
    QStringList characters;
    for (int i = 0, length = 1 + pick(10); i < length; ++i)
        characters << (chance(3) ? ForeignCharacters[pick(int(ForeignCharacters.size()))]
                                 : QString(pool.at(pick(int(pool.size())))));
    return characters;
}

void RandomLearner::typeCharacters(const QStringList &characters)
{
    for (const QString &c : characters) {
        if (view_.endStatus() >= 0)
            return;
        // The key of a Latin letter, a digit or a Cyrillic letter is its upper case; others
        // carry only their text.
        const QChar first = c.at(0);
        const int code = c == QStringLiteral("\r")                                  ? int(Qt::Key_Return)
            : c.size() == 1 && (first.unicode() < 0x80 || first.isLetter()) ? first.toUpper().unicode()
                                                                            : int(Qt::Key_unknown);
        sendKey(code, c, Qt::NoModifier);
    }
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
        if (widget->isEnabled() && !(edit && edit->isReadOnly()) && !(box && box->isReadOnly()))
            editable << widget;
    }
    const QList<QWidget *> &from = !editable.isEmpty() && chance(75) ? editable : all;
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
    if (qobject_cast<QPlainTextEdit *>(box) && chance(30))
        characters.insert(pick(int(characters.size())), QStringLiteral("\r"));
    report(QStringLiteral("write \"%1\" in %2").arg(characters.join(QString()), describe(box)));
    clickAt(&view_, centreOf(&view_, box), Qt::LeftButton, {}, false);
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
    report(QStringLiteral("paste into %1 with %2").arg(describe(box),
        how == 0 ? QStringLiteral("Ctrl+V") : how == 1 ? QStringLiteral("Shift+Insert") : QStringLiteral("the middle button")));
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
    const int ticks = 1 + pick(chance(20) ? 60 : 8);
    report(QStringLiteral("time passes: up to %1 ticks").arg(ticks));
    // The reveal's timer while a picture is being revealed, else the test clock.
    for (int i = 0; i < ticks; ++i)
        if (!view_.runTimerTick(2) && !view_.runTimerTick(1))
            break;
}

void RandomLearner::changeClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QClipboard::Mode mode = clipboard->supportsSelection() && chance(20) ? QClipboard::Selection
                                                                                : QClipboard::Clipboard;
    switch (pick(6)) {
    case 0:
        // A desktop's empty clipboard hands over data without any format; the offscreen
        // screen's own clipboard hands over none at all.
        if (chance(50)) {
            report(QStringLiteral("another program empties the clipboard (data without a format)"));
            clipboard->setMimeData(new QMimeData, mode);
        } else {
            report(QStringLiteral("another program empties the clipboard"));
            clipboard->clear(mode);
        }
        break;
    case 1: {
        report(QStringLiteral("another program puts a picture alone on the clipboard"));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        clipboard->setImage(image, mode);
        break;
    }
    case 2: {
        report(QStringLiteral("another program puts HTML alone on the clipboard"));
        auto *data = new QMimeData;
        data->setHtml(QStringLiteral("<b>кварц</b>"));
        clipboard->setMimeData(data, mode);
        break;
    }
    case 3: {
        const QString text = QString(pick(400) + 100, QChar(u'ж'));
        report(QStringLiteral("another program puts a long text on the clipboard"));
        clipboard->setText(text, mode);
        break;
    }
    default: {
        const QStringList pieces = {QStringLiteral("кварц"), QStringLiteral("Quartz"), QStringLiteral(", "),
                                    QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n"),
                                    QStringLiteral("1234"), ForeignCharacters[pick(int(ForeignCharacters.size()))]};
        QString text;
        for (int i = 0, n = 1 + pick(6); i < n; ++i)
            text += pieces[pick(int(pieces.size()))];
        report(QStringLiteral("another program puts \"%1\" on the clipboard").arg(text.toHtmlEscaped()));
        clipboard->setText(text, mode);
        break;
    }
    }
}

void RandomLearner::resizeWindow()
{
    const int r = pick(10);
    if (r == 0) {
        report(QStringLiteral("the window is maximised"));
        view_.showMaximized();
    } else if (r == 1) {
        report(QStringLiteral("the window is restored"));
        view_.showNormal();
    } else {
        const QSize size = r == 2 ? QSize(1 + pick(120), 1 + pick(90)) : QSize(200 + pick(1400), 150 + pick(1000));
        report(QStringLiteral("the window is resized to %1x%2").arg(size.width()).arg(size.height()));
        view_.resize(size);
    }
}

void RandomLearner::requestClose(QWidget *top)
{
    report(QStringLiteral("the desktop asks %1 to close").arg(describe(top)));
    QWindow *window = top->windowHandle();
    if (!window)
        return;
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
}

} // namespace veriton::test
