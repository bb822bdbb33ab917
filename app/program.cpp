#include "app/program.h"

#include "app/main_view.h"
#include "app/qt_services.h"
#include "app/screen_bound.h"
#include "app/session_end.h"
#include "platform/local_drive.h"
#include "platform/local_files.h"
#include "platform/system_services.h"
#include "run/window_services.h"

#include <QApplication>
#include <QScreen>

#include <optional>

namespace veriton {

int runProgram(const ProgramOptions &options)
{
    boundWindowsToScreens(); // from the first message box of the start-up on
    std::optional<LocalDrive> localDrive;
    Drive *drive = options.drive;
    if (!drive)
        drive = &localDrive.emplace();
    LocalFiles files;
    QtDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    QtClipboard clipboard;
    QtScreenFonts fonts;
    const Services platformServices{.drive = drive, .files = &files, .dialogs = &dialogs, .clock = &clock,
                                    .random = &random, .clipboard = &clipboard, .fonts = &fonts};
    const WindowServices services{platformServices, &dialogs};
    TestNach logic(services, TestContent::builtIn());

    // The end of the session ends the run as the confirmed exit does. Once the window is there
    // it is one of the window's events, which may come inside a box: the box closes and the
    // handler that opened it stops. Before that, during the start-up's boxes, the box that is
    // open closes and the start-up stops. When the process is already leaving (the display is
    // gone), only the run's files are dealt with: no window is touched.
    MainView *window = nullptr;
    std::optional<int> endedBeforeWindow;
    SessionEndWatch sessionEnd([&](SessionEndWatch::Cause cause) {
        if (window && cause != SessionEndWatch::Cause::ProcessExit) {
            window->endForSessionEnd();
            return;
        }
        int status = 0;
        try {
            logic.endForSessionEnd();
        } catch (const ProgramEnd &end) {
            status = end.status;
        }
        if (cause != SessionEndWatch::Cause::ProcessExit) {
            endedBeforeWindow = status;
            QApplication::exit(status);
        }
    });
    dialogs.setAfterModal([&] {
        if (endedBeforeWindow)
            throw ProgramEnd{*endedBeforeWindow};
    });

    try {
        logic.Form_Load();
    } catch (const ProgramEnd &end) {
        sessionEnd.disarm();
        logic.closeOpenFiles();
        return end.status;
    }

    MainView view(logic);
    window = &view;
    QObject::connect(&view, &MainView::programEnded, &view, [&sessionEnd] { sessionEnd.disarm(); });
    view.attachDialogs(dialogs);
    view.refresh();
    // Maximised; without a window manager (a bare X server) the size is set by hand. On a screen
    // of no size (every output off) that would leave the window empty and never shown: it takes
    // its designed size instead, and shows when a screen comes.
    const FormModel &form = logic.windowState().form();
    if (QScreen *screen = QApplication::primaryScreen(); screen && !screen->availableGeometry().isEmpty())
        view.setGeometry(screen->availableGeometry());
    else
        view.resize(view.pixels(form.innerWidth), view.pixels(form.innerHeight));
    view.showMaximized();
    if (options.windowShown)
        options.windowShown(view);
    int status = QApplication::exec();
    // The event loop was left from outside while the run went on.
    if (view.endStatus() < 0) {
        sessionEnd.endNow(SessionEndWatch::Cause::Quit);
        status = view.endStatus() >= 0 ? view.endStatus() : status;
    }
    sessionEnd.disarm();
    window = nullptr;
    logic.closeOpenFiles();
    return status;
}

} // namespace veriton
