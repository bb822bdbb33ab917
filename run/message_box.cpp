// Showing catalogue messages from the main window.

#include "content/messages.h"
#include "run/scoped_count.h"
#include "run/test_nach.h"

namespace veriton {

QString TestNach::Greska_Otgowor1(int code)
{
    const MessageRequest request = catalogueMessage(code, setup.SettingsFilePath, setup.ObligatoryCount);
    // The justification notice takes the Help menu away until the learner moves on or the
    // answers are locked.
    if (code == 27)
        form.mnu_help.enabled = false;
    const int answer = showMessageBox(request);
    return answer == AnswerYes ? QStringLiteral("Yes") : QStringLiteral("No");
}

int TestNach::showMessageBox(const MessageRequest &request)
{
    const ScopedCount modalOpen(openModalWindows_);
    return svc.dialogs->messageBox(request);
}

void TestNach::popUpHelpMenu()
{
    const ScopedCount modalOpen(openModalWindows_);
    svc.dialogs->popupHelpMenu();
}

void TestNach::showColourDialog()
{
    const ScopedCount modalOpen(openModalWindows_);
    svc.colourDialog->showColourDialog(Cwiat);
}

void TestNach::ShowFatalMessage(int code)
{
    Greska_Otgowor1(code);
    throw ProgramEnd{1};
}

} // namespace veriton
