#pragma once
// The services that need the Qt widgets: message boxes, the pop-up menu and the clipboard.

#include "platform/services.h"

#include <QMenu>
#include <functional>

namespace veriton {

class QtDialogs : public Dialogs {
public:
    // `beforeModal` lets the view show the model as it stands before a box opens.
    explicit QtDialogs(std::function<void()> beforeModal) : beforeModal_(std::move(beforeModal)) {}
    int messageBox(const MessageRequest &request) override;
    void popupHelpMenu() override;
    void setHelpMenu(QMenu *menu) { helpMenu_ = menu; }

private:
    std::function<void()> beforeModal_;
    QMenu *helpMenu_ = nullptr;
};

class QtClipboard : public Clipboard {
public:
    void clear() override;
};

} // namespace veriton
