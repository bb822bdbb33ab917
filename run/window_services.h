#pragma once
// The services that the main window's logic is given: those of the platform, and the view's
// window of the colour and font dialog.

#include "display/colour_dialog.h"
#include "platform/services.h"

namespace veriton {

struct WindowServices : Services {
    ColourDialogWindow *colourDialog = nullptr; // the view sets its own when it attaches its dialogs
};

} // namespace veriton
