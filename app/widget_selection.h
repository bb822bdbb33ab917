#pragma once
// The text selection of the real widgets, for copy blocking.

#include "platform/services.h"

#include <array>

class QPlainTextEdit;

namespace veriton {

class WidgetSelection : public Selection {
public:
    explicit WidgetSelection(const std::array<QPlainTextEdit *, 8> &textBoxes) : boxes_(textBoxes) {}
    void setActiveSelectionLength(int length) override;
    int textBoxSelectionLength(int index) const override;

private:
    std::array<QPlainTextEdit *, 8> boxes_;
};

} // namespace veriton
