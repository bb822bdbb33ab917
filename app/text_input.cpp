#include "app/text_input.h"

#include "platform/cp1251.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <array>

namespace veriton {

namespace {

// Which UTF-16 code units code page 1251 holds, found once with the program's encoder.
const std::array<bool, 0x10000> &cp1251Table()
{
    static const std::array<bool, 0x10000> table = [] {
        std::array<bool, 0x10000> held{};
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = fromCp1251(QByteArray(1, char(byte)));
            if (decoded.size() == 1 && encodableInCp1251(decoded))
                held[decoded.at(0).unicode()] = true;
        }
        return held;
    }();
    return table;
}

bool heldInCp1251(QChar c)
{
    return cp1251Table()[c.unicode()];
}

// What a paste or drop of the data would insert: its text as code page 1251 holds it; nothing
// for no data or data without text. The clipboard of some platforms hands over data that names
// no format at all when it is empty.
QString keptTextOf(const QMimeData *source)
{
    return source && source->hasText() ? keepCp1251(source->text()) : QString();
}

// A paste from the clipboard (or the selection clipboard) would insert something.
bool clipboardHoldsKeptText(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return !keptTextOf(QGuiApplication::clipboard()->mimeData(mode)).isEmpty();
}

// The clipboard that a paste key reads: Ctrl+Shift+Insert pastes the selection where the
// platform has one, every other paste key the clipboard.
QClipboard::Mode pasteMode(const QKeyEvent *event)
{
    const bool selectionKey = event->key() == Qt::Key_Insert
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                             : QClipboard::Clipboard;
}

} // namespace

QString keepCp1251(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (heldInCp1251(c))
            kept.append(c);
    return kept;
}

QValidator::State Cp1251Validator::validate(QString &input, int &pos) const
{
    // Characters dropped before the cursor move it back by as many.
    const int dropped = int(pos - keepCp1251(input.left(pos)).size());
    const QString kept = keepCp1251(input);
    if (kept.size() != input.size()) {
        input = kept;
        pos -= dropped;
    }
    return Acceptable;
}

void Cp1251LineEdit::keyPressEvent(QKeyEvent *event)
{
    // Qt would replace the selection with the clipboard's text even when there is none.
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && !clipboardHoldsKeptText(pasteMode(event))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Cp1251LineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // Its Paste would replace the selection with nothing, as Ctrl+V would, when the clipboard
    // holds no text that the entry can keep: then it is not offered. Qt names the action with
    // the line edit's own translation of "&Paste", followed by its shortcut.
    if (!clipboardHoldsKeptText()) {
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
                action->setEnabled(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A left press on selected text would make Qt's text box wait for a move to drag the selection
// out; a drag started by a quick flick can then run on with no end, and the window takes no more
// input. The press drops the selection first, placing the cursor where it lands, as Qt would for
// a press on unselected text: a move then selects from there. With Shift the press extends the
// selection, which starts no drag.
void Cp1251TextEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier
        && textCursor().hasSelection())
        setTextCursor(cursorForPosition(event->position().toPoint()));
    QPlainTextEdit::mousePressEvent(event);
}

void Cp1251TextEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const QString kept = keepCp1251(text);
    if (kept == text) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (kept.isEmpty()) {
        event->accept(); // the key would insert nothing this box can keep
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       ushort(event->count()));
    QPlainTextEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void Cp1251TextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString kept = keepCp1251(commit);
    if (kept == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

bool Cp1251TextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !keptTextOf(source).isEmpty();
}

// Every paste (keys, middle button, context menu) and every drop comes here. Only plain text
// reaches the base class: data without text would crash it when it names no format.
void Cp1251TextEdit::insertFromMimeData(const QMimeData *source)
{
    const QString kept = keptTextOf(source);
    if (kept.isEmpty())
        return;
    QMimeData plain;
    plain.setText(kept);
    QPlainTextEdit::insertFromMimeData(&plain);
}

} // namespace veriton
