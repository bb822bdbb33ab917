#pragma once
// A session manager of the test's own that speaks XSMP, as a desktop's does: it listens on a
// local ICE socket (its address goes to the program in SESSION_MANAGER), accepts every client of
// this machine without an ICEauthority file, registers it, and sends what the test asks for: a
// request to save state (SaveYourself), with its answer awaited, and the end of the session
// (Die). It serves its connections on a thread of its own: the program connects to it while its
// QApplication is being made, and waits there for the answer, while the test waits for the
// program's output without running an event loop. The waits here are bounded only so that a
// program that never answers fails the test instead of hanging it.

#include <QByteArray>
#include <QString>

#include <memory>

namespace veriton::test {

class SessionManager {
public:
    // The save types of XSMP (SmSaveGlobal, SmSaveLocal, SmSaveBoth) and its interaction styles
    // (SmInteractStyleNone, SmInteractStyleErrors, SmInteractStyleAny), as numbers: this header
    // leaves out libSM's, whose macros clash with Qt's names.
    enum SaveType { SaveGlobal = 0, SaveLocal = 1, SaveBoth = 2 };
    enum InteractStyle { InteractNone = 0, InteractErrors = 1, InteractAny = 2 };

    SessionManager();
    ~SessionManager();
    SessionManager(const SessionManager &) = delete;
    SessionManager &operator=(const SessionManager &) = delete;

    // Empty when it listens; what went wrong otherwise.
    QString error() const;
    // The value of SESSION_MANAGER for the program.
    QByteArray address() const;

    // Waits until `count` clients in all have registered since the manager started.
    bool waitForRegistered(int count) const;
    // Sends SaveYourself to every client that is connected; false when none is.
    bool saveYourself(SaveType type, bool shutdown, InteractStyle style);
    // Waits until every client asked to save has answered SaveYourselfDone; `success` says
    // whether all of them saved.
    bool waitForSaveYourselfDone(bool *success = nullptr) const;
    // Sends Die to every client that is connected; false when none is.
    bool die();

    struct Server; // lives on the manager's thread

private:
    std::unique_ptr<Server> server_;
};

} // namespace veriton::test
