// Showing catalogue messages from the main window.

#include "content/messages.h"
#include "run/test_nach.h"

namespace veriton {

QString TestNach::Greska_Otgowor1(int code)
{
    const MessageRequest request = catalogueMessage(code, SettingsFilePath, ObligatoryCount);
    // The justification notice takes the Help menu away until the learner moves on or the
    // answers are locked.
    if (code == 27)
        form.mnu_help.enabled = false;
    const int answer = svc.dialogs->messageBox(request);
    return answer == AnswerYes ? QStringLiteral("Yes") : QStringLiteral("No");
}

void TestNach::ShowFatalMessage(int code)
{
    Greska_Otgowor1(code);
    throw ProgramEnd{1};
}

} // namespace veriton
