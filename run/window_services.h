#pragma once
// The services that the main window's logic is given: those of the platform, and the view's
// window of the colour and font dialog.

#include "display/colour_dialog.h"
#include "platform/services.h"

namespace veriton {

// The program's Qt dialogs are both `dialogs` and `colourDialog`; a test that switches the logic
// to the real dialogs switches both.
struct WindowServices : Services {
    ColourDialogWindow *colourDialog = nullptr;
};

} // namespace veriton
