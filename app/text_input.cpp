#include "app/text_input.h"

#include "platform/cp1251.h"

#include <QKeyEvent>
#include <QMimeData>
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

void Cp1251TextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData plain;
    plain.setText(keepCp1251(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

} // namespace veriton
