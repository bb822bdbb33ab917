#pragma once
// Entries of every kind at the place of a file the program uses, and a guard that turns a call
// that blocks into a failed test.

#include <QByteArray>
#include <QString>

namespace veriton::test {

enum class FileKind {
    Regular,       // a plain file holding the given bytes
    EmptyRegular,  // a plain file of 0 bytes
    NamedPipe,     // a FIFO with no one at its other end
    Folder,
    LinkToRegular, // a symbolic link to a read-only plain file (holding the bytes) outside TEST
    DanglingLink,  // a symbolic link to a file that does not exist, outside TEST
    LinkToFolder,  // a symbolic link to a folder outside TEST
    LinkToDevice,  // a symbolic link to /dev/null
    LinkToNamedPipe, // a symbolic link to a FIFO outside TEST with no one at its other end
    LinkToSocket,  // a symbolic link to a bound local socket outside TEST
    Device,        // a character device like /dev/null (needs the right to make devices)
    Socket,        // a bound local socket
};

// True for the kinds the program may use: the plain files themselves.
bool isRegular(FileKind kind);

// True for the kinds that reach a plain file when a link is followed: the plain files and a
// link to one.
bool reachesRegular(FileKind kind);

// Adds a row for every kind, named by it, to the current Qt Test data table, whose one column
// is the kind.
void addFileKindRows();

// Makes an entry of `kind` at `path` holding `bytes` where it holds any; the targets of links
// go into the folder `outside`. False with the reason when the system refuses (a device needs
// privileges); the caller skips that case.
bool makeFileKind(FileKind kind, const QString &path, const QString &outside,
                  const QByteArray &bytes, QString *why);

// The type bits of the entry at `path` itself (a link is not followed); 0 when there is none.
unsigned entryType(const QString &path);

// Every entry below `folder` with the bytes of its plain files and the targets of its links,
// one line each: what a check compares to see that nothing was made, changed or followed.
QString folderSnapshot(const QString &folder);

// Ends the test program with a failure when the scope has not finished within `seconds`: a
// call that must never wait (an open of a named pipe) fails the test instead of hanging it.
class HangGuard {
public:
    explicit HangGuard(const char *what, unsigned seconds = 20);
    ~HangGuard();
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;
};

} // namespace veriton::test
