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
    const int answer = showMessageBox(request);
    return answer == AnswerYes ? QStringLiteral("Yes") : QStringLiteral("No");
}

namespace {

// Counts a modal window as open for as long as it stands, however it is left.
class OpenWindow {
public:
    explicit OpenWindow(int &count) : count_(count) { ++count_; }
    ~OpenWindow() { --count_; }
    OpenWindow(const OpenWindow &) = delete;
    OpenWindow &operator=(const OpenWindow &) = delete;

private:
    int &count_;
};

} // namespace

int TestNach::showMessageBox(const MessageRequest &request)
{
    const OpenWindow open(openModalWindows_);
    return svc.dialogs->messageBox(request);
}

void TestNach::popUpHelpMenu()
{
    const OpenWindow open(openModalWindows_);
    svc.dialogs->popupHelpMenu();
}

void TestNach::showColourDialog()
{
    const OpenWindow open(openModalWindows_);
    svc.colourDialog->showColourDialog(Cwiat);
}

void TestNach::ShowFatalMessage(int code)
{
    Greska_Otgowor1(code);
    throw ProgramEnd{1};
}

} // namespace veriton
