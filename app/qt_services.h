#pragma once
// The services that need the Qt widgets: message boxes, the pop-up menu, the colour and font
// dialog and the clipboard.

#include "display/colour_dialog.h"
#include "platform/services.h"

#include <QMenu>
#include <functional>

namespace veriton {

class QtDialogs : public Dialogs, public ColourDialogWindow {
public:
    int messageBox(const MessageRequest &request) override;
    void popupHelpMenu() override;
    void showColourDialog(ColourFontDialog &dialog) override;
    void setHelpMenu(QMenu *menu) { helpMenu_ = menu; }
    // Lets the view show the model as it stands before a box opens.
    void setBeforeModal(std::function<void()> hook) { beforeModal_ = std::move(hook); }
    // Runs when a box or the pop-up menu has closed, before the caller goes on. The view uses
    // it to stop the caller (by throwing ProgramEnd) when the program ended while it was open.
    void setAfterModal(std::function<void()> hook) { afterModal_ = std::move(hook); }

private:
    std::function<void()> beforeModal_;
    std::function<void()> afterModal_;
    QMenu *helpMenu_ = nullptr;
};

// The font families of Qt's font database, each once by its plain name.
class QtScreenFonts : public ScreenFonts {
public:
    QStringList names() const override;
};

// The plain names of font families as Qt's font database lists them: a family that more than
// one foundry makes comes once for each, with the foundry in brackets ("Nimbus Sans [URW ]").
// Each family is named once, without the foundry, where it first comes. Asked for by its plain
// name, a family gives its best matching face over all foundries, so an upright one where any
// foundry has it.
QStringList plainFamilyNames(const QStringList &families);

class QtClipboard : public Clipboard {
public:
    void clear() override;
};

} // namespace veriton
