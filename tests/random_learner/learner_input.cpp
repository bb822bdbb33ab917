// The learner's mouse, keyboard and clipboard, as the window system delivers them to the
// program's windows.

#include "random_learner/learner_events.h"

#include "app/main_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QImage>
#include <QMimeData>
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
// Besides one press in a hundred in pressKey, these go into about 3 in 100 characters of a random
// word and can be one piece of a random clipboard text. Entries of two UTF-16 units reach
// typeCharacters with size 2, so they go out as Qt::Key_unknown carrying only their text.
const QStringList ForeignCharacters = {QStringLiteral("ł"), QStringLiteral("ü"), QStringLiteral("中"),
                                       QStringLiteral("😀"), QStringLiteral("ӂ")};
// Milliseconds between two presses that do not make a double click.
constexpr int DoubleClickGap = 1000;

// Any button other than right or middle is named left, Qt::NoButton included.
QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    default: return QStringLiteral("left");
    }
}

// The prefix always comes in the order Ctrl, Alt, Shift, each with its plus: Shift|Control gives
// "Ctrl+Shift+", and no modifiers give an empty string. It is joined straight onto a button name
// or a key name in the reports.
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
    // std::max keeps the upper bound at zero for a window of zero width or height, as std::clamp
    // needs its low bound no higher than its high one. For an 800×600 window, (950,-4) becomes
    // (799,0).
    return {std::clamp(pos.x(), 0, std::max(0, window->width() - 1)),
            std::clamp(pos.y(), 0, std::max(0, window->height() - 1))};
}

} // namespace

void RandomLearner::click(QWidget *top, QPoint pos, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers, bool twice, const QString &what)
{
    // The report goes out before any event, so the step is recorded even when the click opens a
    // box and this call waits in the box's loop.
    report(QStringLiteral("%1%2 %3click at (%4,%5) in %6 on %7")
               .arg(modifierNames(modifiers), buttonName(button), twice ? QStringLiteral("double ") : QString())
               .arg(pos.x()).arg(pos.y())
               .arg(describeWidget(top), what));
    clickAt(top, pos, button, modifiers, twice);
}

void RandomLearner::clickAt(QWidget *top, QPoint pos, Qt::MouseButton button,
                            Qt::KeyboardModifiers modifiers, bool twice)
{
    // A QPointer, so a window deleted while an event is handled reads as null in press and
    // sendMouse instead of dangling.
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
    // Each round is a press and then a release. A press that opened a box returns false and leaves
    // its release due for a later step, so the round sends no release and no second press.
    for (int round = 0; round < (twice ? 2 : 1); ++round)
        if (!press(window, button, pos, modifiers) || !sendMouse(window, QEvent::MouseButtonRelease, button, pos, modifiers))
            break;
    sameMoment_ = false;
    // The clock jumps well past the one-millisecond double-click interval that learner_run sets,
    // so the next press never joins this click. For example, a click at 1000 sends its press at
    // 1001 and its release at 1002, then moves the clock to 2002.
    mouseTime_ += DoubleClickGap;
}

void RandomLearner::drag(QWidget *top, QPoint from, QPoint to, const QString &what)
{
    report(QStringLiteral("drag from (%1,%2) to (%3,%4) in %5 on %6")
               .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(describeWidget(top), what));
    const QPointer<QWindow> window = top->windowHandle();
    if (!window)
        return;
    from = inside(window, from);
    to = inside(window, to);
    // A drag is a press, a move to the midpoint, a move to the end and a release, each sent only
    // if the one before went out. A drag from (10,20) to (110,60) moves through (60,40).
    if (press(window, Qt::LeftButton, from, {}) && sendMouse(window, QEvent::MouseMove, Qt::LeftButton, (from + to) / 2, {})
        && sendMouse(window, QEvent::MouseMove, Qt::LeftButton, to, {}))
        sendMouse(window, QEvent::MouseButtonRelease, Qt::LeftButton, to, {});
    mouseTime_ += DoubleClickGap;
}

// The due release is stored before the press is sent, because steps that run inside a box opened
// by the press must find it already waiting.
bool RandomLearner::press(const QPointer<QWindow> &window, Qt::MouseButton button, QPoint pos,
                          Qt::KeyboardModifiers modifiers)
{
    // A press that opens a box or a pop-up waits in its loop; the button comes up as the next
    // step, while the box is open, as it would under a learner's finger.
    releaseDue_ = PendingRelease{window, button, pos, modifiers};
    const int before = step_;
    sendMouse(window, QEvent::MouseButtonPress, button, pos, modifiers);
    // If step_ moved on during the send, steps ran inside a loop that the press opened, and the
    // release now belongs to them. The caller then sends none.
    if (step_ != before)
        return false;
    releaseDue_.reset();
    return true;
}

void RandomLearner::releaseButton()
{
    // The caller must only call this while a release is due. It is copied and cleared before
    // sending, because the release may open a box whose steps must not see it as still due.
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
    // buttons_ is the state passed with every event. A press adds its button before it is sent,
    // and a release removes its button, so a release reports the button as no longer held.
    if (type == QEvent::MouseButtonPress)
        buttons_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttons_ &= ~button;
    // Outside a double click, each event is one millisecond after the last. Inside one, the two
    // presses and two releases all share the current time.
    if (!sameMoment_)
        ++mouseTime_;
    // A move names no changed button; the held buttons reach the event through buttons_.
    qt_handleMouseEvent(window, pos, window->mapToGlobal(pos), buttons_,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers, mouseTime_);
    // Events posted by this one are handled before the next goes out. A box opened here keeps this
    // call inside its loop until the box closes.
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
    // Each modifier key's own event carries the modifiers already down. For Ctrl+Shift+V the
    // events are: Shift down {}, Ctrl down {Shift}, V down and V up {Ctrl|Shift}, Ctrl up
    // {Ctrl|Shift}, Shift up {Shift}.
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
        // Checked before each event, because the QPointer turns null once an earlier event deletes
        // the window.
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
    // Each branch takes the values of r from the last bound up to its own. Latin letters get 0–9
    // (10 in 100) and Cyrillic 10–25 (16), while Ctrl+V (68–76) and Shift+Insert (77–82) together
    // make 15 pastes in 100.
    if (r < 10) {
        const int letter = pick(26);
        const bool upper = chance(20);
        // Upper case adds Shift: letter 2 in upper case sends Qt::Key_A + 2 with the text "C".
        const QChar c = QChar(QLatin1Char(char((upper ? 'A' : 'a') + letter)));
        key(Qt::Key_A + letter, c, upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    } else if (r < 26) {
        QChar c = CyrillicLetters.at(pick(int(CyrillicLetters.size())));
        const bool upper = chance(20);
        if (upper)
            c = c.toUpper();
        // The code is always the upper-case letter, whatever the case of the text, as in
        // typeCharacters.
        key(c.toUpper().unicode(), c, upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    } else if (r < 33) {
        const int digit = pick(10);
        key(Qt::Key_0 + digit, QString::number(digit), Qt::NoModifier, QString::number(digit));
    } else if (r < 39) {
        key(Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, QStringLiteral("Tab"));
    } else if (r < 41) {
        // Backtab carries Shift and no text.
        key(Qt::Key_Backtab, QString(), Qt::ShiftModifier, QStringLiteral("Tab"));
    } else if (r < 45) {
        key(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, QStringLiteral("Enter"));
    } else if (r < 47) {
        // The keypad Enter is told apart from Return only by Qt::KeypadModifier.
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
        // With no modifiers given, sendKey sends just a press and a release of Control, each with
        // an empty modifier state.
        key(Qt::Key_Control, QString(), Qt::NoModifier, QStringLiteral("Ctrl alone"));
    } else if (r < 94) {
        if (chance(50)) {
            const int letter = pick(26);
            key(Qt::Key_A + letter, QString(), Qt::AltModifier, QString(QLatin1Char(char('A' + letter))));
        } else {
            const QChar c = CyrillicLetters.at(pick(int(CyrillicLetters.size()))).toUpper();
            // As with the typed Cyrillic letters, the code is the upper-case code point.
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
        // No key code, only the text, as typeCharacters gives such characters too.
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
    // Each Cyrillic letter appears twice in the pool, so it is twice as likely as a single Latin
    // letter, digit or sign. Words have 1 to 10 characters.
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
        // "ж" gives the code of "Ж", "7" gives Qt::Key_7, and "," gives Qt::Key_Comma. A one-unit
        // non-ASCII sign that is not a letter, or any two-unit character, gives Qt::Key_unknown.
        const int code = c == QStringLiteral("\r")                                  ? int(Qt::Key_Return)
            : c.size() == 1 && (first.unicode() < 0x80 || first.isLetter()) ? first.toUpper().unicode()
                                                                            : int(Qt::Key_unknown);
        sendKey(code, c, Qt::NoModifier);
    }
}

void RandomLearner::changeClipboard()
{
    QClipboard *clipboard = QApplication::clipboard();
    // The selection is used only where the platform has one, and then about one time in five.
    const QClipboard::Mode mode = clipboard->supportsSelection() && chance(20) ? QClipboard::Selection
                                                                                : QClipboard::Clipboard;
    // Cases 4 and 5 both fall to the default, so a mixed text comes twice as often as each other
    // change.
    switch (pick(6)) {
    case 0:
        // A desktop's empty clipboard hands over data without any format; the offscreen
        // screen's own clipboard hands over none at all.
        if (chance(50)) {
            report(QStringLiteral("another program empties the clipboard (data without a format)"));
            // The clipboard takes ownership of the QMimeData, as it does with the one in case 2.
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
        // One repeated letter, 100 to 499 characters long.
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
        // One to six pieces, which can repeat, so line breaks, tabs and foreign characters can
        // meet in a single text.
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
        // r of 2 (one in ten) gives a cramped 1×1 to 120×90 window. r of 3 to 9 gives 200 to 1599
        // by 150 to 1149.
        const QSize size = r == 2 ? QSize(1 + pick(120), 1 + pick(90)) : QSize(200 + pick(1400), 150 + pick(1000));
        report(QStringLiteral("the window is resized to %1x%2").arg(size.width()).arg(size.height()));
        view_.resize(size);
    }
}

void RandomLearner::requestClose(QWidget *top)
{
    report(QStringLiteral("the desktop asks %1 to close").arg(describeWidget(top)));
    QWindow *window = top->windowHandle();
    if (!window)
        return;
    QCloseEvent close;
    // The close event is sent at once to the window handle, as a desktop's close request; the
    // window may accept or ignore it.
    QApplication::sendEvent(window, &close);
}

} // namespace veriton::test
