#pragma once
// The whole program from the start-up to its end: the platform's services, the start-up's
// checks and boxes, the main window and the event loop, and the end of the run when the
// desktop session ends (app/session_end.h). main() runs it as it is; a test runs it with a drive
// of its own and acts on the window once it is shown.

#include <functional>

namespace veriton {

class Drive;
class MainView;

struct ProgramOptions {
    // The drive of the program's files; the drive of the current folder when none is given.
    Drive *drive = nullptr;
    // Runs once the window is shown, before the event loop starts.
    std::function<void(MainView &)> windowShown;
};

// Needs the QApplication made. Returns the program's exit status.
int runProgram(const ProgramOptions &options = {});

} // namespace veriton
