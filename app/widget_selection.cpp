#include "app/widget_selection.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace veriton {

namespace {

// The line edit of a text widget: itself, or the edit field of an editable combo box.
QLineEdit *lineEditOf(const QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(const_cast<QWidget *>(widget)))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(const_cast<QWidget *>(widget)))
        return combo->lineEdit();
    return nullptr;
}

// Sets the selection of a text widget to `length` characters from its start (from the caret
// when nothing is selected).
void setSelectionLength(QWidget *widget, int length)
{
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        QTextCursor cursor = box->textCursor();
        const int start = cursor.selectionStart();
        const int last = box->document()->characterCount() - 1; // without the closing separator
        cursor.setPosition(start);
        cursor.setPosition(std::min(start + length, last), QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        return;
    }
    if (QLineEdit *edit = lineEditOf(widget)) {
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = std::min(start + length, int(edit->text().size()));
        if (end > start)
            edit->setSelection(start, end - start);
        else
            edit->deselect();
    }
}

} // namespace

void WidgetSelection::setActiveSelectionLength(int length)
{
    if (QWidget *focus = QApplication::focusWidget())
        setSelectionLength(focus, length);
}

int WidgetSelection::textBoxSelectionLength(int index) const
{
    const QTextCursor cursor = boxes_[index]->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

} // namespace veriton
