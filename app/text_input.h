#pragma once
// Text entry limited to the characters of code page 1251, the code page of the results file.
// A key that would insert another character does nothing; pasted or dropped text loses them.
// A paste or drop that brings no text the box can keep (an empty clipboard, a picture) does
// nothing: the text and its selection stay as they are.
// No text box drags its text out: a press on selected text places the cursor there, and a move
// selects from it, as a press anywhere else does.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace veriton {

// The text without the characters that code page 1251 cannot hold.
QString keepCp1251(const QString &text);

// For line edits and editable combo boxes: strips what code page 1251 cannot hold from every
// change (typed, pasted, dropped), so the text never holds such a character.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// A one-line entry (also the edit field of a combo box) whose paste keys do nothing when the
// clipboard holds no text that code page 1251 can keep; with a Cp1251Validator it takes only
// such characters. It starts no drag: a line edit drags its selection only when drags are
// enabled, and they stay off.
class Cp1251LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

// A multi-line text box that takes only characters of code page 1251.
class Cp1251TextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace veriton
