// Keeping the test's texts out of the clipboard, the Help menu on a right press, the confirmed
// exit from the menu bar, and the same exit without its question when the desktop session ends.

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
    keepTypedJustification();
    ConfirmExit();
}

void TestNach::keepTypedJustification()
{
    if (presentation.argumentMode() != 0 && !form.Text_otg[HelpBox].locked)
        navigation.saveJustification();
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
    if (setup.InstallDriveType() == DriveFixed)
        removeRetakeMarker();
    EndTest();
}

void TestNach::removeRetakeMarker()
{
    closeOpenFiles();
    svc.files->remove(localPath(setup.MarkerFilePath), nullptr);
}

// The exit without its question. Only a marker that this run holds is removed: during the
// start-up's boxes a marker left by an earlier run (message 10) is the teacher's to delete.
// Nothing is drawn on the way (the save bar's steps): the display may already be gone.
void TestNach::endForSessionEnd()
{
    if (ended_)
        return;
    ended_ = true;
    svc.surface = nullptr;
    keepTypedJustification();
    if (MarkerFile)
        removeRetakeMarker();
    EndTest(ResultsFile::OnWriteFailure::GiveUp);
}

} // namespace veriton
