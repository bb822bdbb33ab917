// The quiz program: one learner, one test, one results file.

#include "app/main_view.h"
#include "app/qt_services.h"
#include "app/screen_bound.h"
#include "platform/local_drive.h"
#include "platform/local_files.h"
#include "platform/system_services.h"
#include "run/window_services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

using namespace veriton;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    boundWindowsToScreens(); // from the first message box of the start-up on
    QApplication::setApplicationName(QStringLiteral("ZEP"));

    // Qt's own Bulgarian texts for the buttons of the message boxes.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    LocalDrive drive;
    LocalFiles files;
    QtDialogs dialogs;
    SystemClock clock;
    SystemRandom random;
    QtClipboard clipboard;
    QtScreenFonts fonts;
    const Services platformServices{.drive = &drive, .files = &files, .dialogs = &dialogs, .clock = &clock,
                                    .random = &random, .clipboard = &clipboard, .fonts = &fonts};
    const WindowServices services{platformServices, &dialogs};
    TestNach logic(services, TestContent::builtIn());

    try {
        logic.Form_Load();
    } catch (const ProgramEnd &end) {
        logic.closeOpenFiles();
        return end.status;
    }

    MainView window(logic);
    window.attachDialogs(dialogs);
    window.refresh();
    // Maximised; without a window manager (a bare X server) the size is set by hand. A screen of
    // no size (every output off) would make the window empty, never shown: it keeps its own.
    if (QScreen *screen = QApplication::primaryScreen(); screen && !screen->availableGeometry().isEmpty())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    const int status = QApplication::exec();
    logic.closeOpenFiles();
    return status;
}
