#pragma once
// The real main window of the GUI tests over a run that the test has prepared (started and,
// where it wants, registered, on the fakes of the platform). Every GUI test opens its window
// here:
//
//   GuiWindow view; // declared after the run, so that the window goes before the run's logic
//   view.open(run.t(), GuiWindow::RealBoxes, {1000, 750});
//   QVERIFY(QTest::qWaitForWindowActive(view.get()));   // the test waits where it needs to
//   QTest::mouseClick(view->button(EnterButton), Qt::LeftButton);
//
// The window's own Qt services live here: its message boxes, pop-up menu and colour dialog
// (`dialogs`, attached to the window as the program attaches them) and the system clipboard.
// The logic keeps the platform's fakes until the test hands it the real ones, at the moment
// it chooses: at the opening (RealBoxes), later (useRealBoxes, after the registration or at a
// certain question), or before the Load event (useRealBoxes, useRealClipboard before open).
// Header only: it needs the view, which only the GUI tests link.

#include "app/main_view.h"
#include "app/qt_services.h"
#include "support/run_under_test.h"
#include "support/fakes.h"

#include <QSize>
#include <memory>

namespace veriton::test {

class GuiWindow {
public:
    // The boxes that the logic shows from the opening on.
    enum Boxes {
        FakeBoxes, // the platform's scripted boxes go on answering (useRealBoxes switches later)
        RealBoxes, // Qt's message boxes, pop-up menu and colour dialog
    };

    // Makes the window over the logic, at the given size (an invalid one keeps the designed
    // size), shows it and makes it the active window. The test waits for it where it needs to.
    void open(RunUnderTest &logic, Boxes boxes, QSize size = {})
    {
        make(logic, boxes);
        if (size.isValid())
            view_->resize(size);
        view_->show();
        view_->activateWindow();
    }
    // As open, shown maximised over the screen.
    void openMaximised(RunUnderTest &logic, Boxes boxes)
    {
        make(logic, boxes);
        view_->showMaximized();
        view_->activateWindow();
    }

    // The logic shows Qt's boxes from now on: the message boxes, the pop-up menu and the colour
    // dialog together, as in the program. Called before the Load event, the logic has them from
    // its start; the window is attached to them whenever it is made.
    void useRealBoxes(RunUnderTest &logic) { replaceServices(logic, &dialogs, &dialogs, nullptr); }
    // Back to the platform's scripted boxes, for a test that answers a box through the fake.
    void useFakeBoxes(RunUnderTest &logic, FakeDialogs &fakes) { replaceServices(logic, &fakes, &fakes, nullptr); }
    // The logic empties the system clipboard from now on (the fake only counts the emptyings).
    void useRealClipboard(RunUnderTest &logic) { replaceServices(logic, nullptr, nullptr, &clipboard); }

    MainView *operator->() const { return view_.get(); }
    MainView *get() const { return view_.get(); }

    QtDialogs dialogs;
    QtClipboard clipboard;

private:
    // The window over the logic, attached to Qt's boxes, not shown yet.
    void make(RunUnderTest &logic, Boxes boxes)
    {
        if (boxes == RealBoxes)
            useRealBoxes(logic);
        view_ = std::make_unique<MainView>(logic);
        view_->attachDialogs(dialogs);
    }

    // The one place that changes the logic's services: the boxes (message boxes with the
    // pop-up menu, and the colour dialog) and the clipboard; a null one stays as it is.
    static void replaceServices(RunUnderTest &logic, Dialogs *boxes, ColourDialogWindow *colourDialog,
                                Clipboard *systemClipboard)
    {
        if (boxes)
            logic.services().dialogs = boxes;
        if (colourDialog)
            logic.services().colourDialog = colourDialog;
        if (systemClipboard)
            logic.services().clipboard = systemClipboard;
    }

    // Declared last, so that the window goes before the boxes and the clipboard it uses.
    std::unique_ptr<MainView> view_;
};

} // namespace veriton::test
