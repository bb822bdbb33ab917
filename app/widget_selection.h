#pragma once
// The text selection of the real widgets, for copy blocking.

#include "platform/services.h"

#include <array>

class QPlainTextEdit;
class QWidget;

namespace veriton {

class WidgetSelection : public Selection {
public:
    explicit WidgetSelection(const std::array<QPlainTextEdit *, 8> &textBoxes) : boxes_(textBoxes) {}
    void setActiveSelectionLength(int length) override;
    int textBoxSelectionLength(int index) const override;

    // Selection length of a widget; -1 when it holds no text selection.
    static int selectionLength(const QWidget *widget);
    // Sets the selection of a text widget to `length` characters from its start (from the
    // caret when nothing is selected).
    static void setSelectionLength(QWidget *widget, int length);

private:
    std::array<QPlainTextEdit *, 8> boxes_;
};

} // namespace veriton
