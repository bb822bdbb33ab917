// Keeping the test's texts out of the clipboard, the Help menu on a right press, and the
// confirmed exit from the menu bar.

#include "run/input_codes.h"
#include "run/test_nach.h"

namespace veriton {

// With copy blocking on, Ctrl shrinks the selection of the focused control to one character
// before any Ctrl+key shortcut can copy it, and empties the clipboard. A focused control
// without a text selection is left alone; the clipboard is emptied all the same.
void TestNach::Form_KeyDown(int keyCode)
{
    if (setting(CopyingAllowed) > 0 || keyCode != KeyControl)
        return;
    if (svc.selection)
        svc.selection->setActiveSelectionLength(1);
    svc.clipboard->clear();
}

void TestNach::Form_MouseDown(int button)
{
    if (button != ButtonRight)
        return;
    popUpHelpMenu();
    svc.clipboard->clear();
}

// A press on a text box cannot drag or copy out more than one selected character.
void TestNach::Text_otg_MouseDown(int index, int button)
{
    if (setting(CopyingAllowed) > 0 || button > ButtonRight)
        return;
    if (svc.selection && svc.selection->textBoxSelectionLength(index) > 1)
        svc.selection->setActiveSelectionLength(1);
    if (button > ButtonLeft)
        svc.clipboard->clear();
}

void TestNach::mnuKrajtest_Click()
{
    if (presentation.argumentMode() != 0 && !form.Text_otg[HelpBox].locked)
        navigation.saveJustification();
    ConfirmExit();
}

// Closing the window from the desktop is the same confirmed exit, so that the run never ends
// without its report.
void TestNach::Form_QueryUnload()
{
    mnuKrajtest_Click();
}

void TestNach::ConfirmExit()
{
    if (Greska_Otgowor1(2) != QLatin1String("Yes"))
        return;
    if (setup.InstallDriveType() == DriveFixed) {
        closeOpenFiles();
        svc.files->remove(localPath(setup.MarkerFilePath), nullptr);
    }
    EndTest();
}

} // namespace veriton
