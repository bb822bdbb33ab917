/*
 * Makes entries of each FileKind with POSIX calls, reads back the raw type bits of an entry,
 * prints a sorted listing of a folder tree, and arms an alarm that ends the process when a scope
 * runs too long. Creation steps chain as `step || refused(...)`, so a failing case returns false
 * with `why` naming the first step that failed and the system's message for it. The alarm handler
 * and HangGuard share the file-scope name `guarded`, which the handler prints when it fires.
 */
#include "support/file_kinds.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace veriton::test {

namespace {

// Paths reach the system calls in the encoding that QFile uses for file names.
QByteArray native(const QString &path) { return QFile::encodeName(path); }

// Always false, so a case reads `call() == 0 || refused(why, "step")`; it reads errno as it
// stands, so it must come straight after the failing call.
bool refused(QString *why, const char *step)
{
    *why = QString::fromLatin1(step) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Truncates an existing file; a short write counts as a failure just as a failed open does.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool makeSocket(const QString &path, QString *why)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = native(path);
    // sun_path needs room for the terminating zero, which the zeroed address supplies, so a name
    // that fills it exactly is refused.
    if (size_t(name.size()) >= sizeof address.sun_path) {
        *why = QStringLiteral("socket path too long");
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return refused(why, "socket");
    // The bound name stays in the folder after the socket is closed.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // close may overwrite errno, so bind's error is kept for refused to report.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return bound || refused(why, "bind");
}

} // namespace

bool isRegular(FileKind kind) { return kind == FileKind::Regular || kind == FileKind::EmptyRegular; }

bool reachesRegular(FileKind kind) { return isRegular(kind) || kind == FileKind::LinkToRegular; }

// Qt Test runs the rows in the order they are added, and a failing case prints its row name.
void addFileKindRows()
{
    QTest::newRow("plain file") << FileKind::Regular;
    QTest::newRow("empty plain file") << FileKind::EmptyRegular;
    QTest::newRow("named pipe") << FileKind::NamedPipe;
    QTest::newRow("folder") << FileKind::Folder;
    QTest::newRow("link to a plain file") << FileKind::LinkToRegular;
    QTest::newRow("dangling link") << FileKind::DanglingLink;
    QTest::newRow("link to a folder") << FileKind::LinkToFolder;
    QTest::newRow("link to /dev/null") << FileKind::LinkToDevice;
    QTest::newRow("link to a named pipe") << FileKind::LinkToNamedPipe;
    QTest::newRow("link to a socket") << FileKind::LinkToSocket;
    QTest::newRow("device") << FileKind::Device;
    QTest::newRow("socket") << FileKind::Socket;
}

bool makeFileKind(FileKind kind, const QString &path, const QString &outside,
                  const QByteArray &bytes, QString *why)
{
    // The folder for link targets is made for every kind; mkpath also succeeds when it already
    // exists.
    QDir().mkpath(outside);
    // Every kind uses this one name, so the kinds that create a target (mkdir, mkfifo, bind, or a
    // read-only file that cannot be reopened for writing) need `outside/target` not to exist yet.
    const QString target = outside + QStringLiteral("/target");
    // Makes `path` a symbolic link holding `to` as written; the target need not exist, which
    // DanglingLink relies on.
    const auto link = [&](const QString &to) {
        return ::symlink(native(to).constData(), native(path).constData()) == 0 || refused(why, "symlink");
    };
    switch (kind) {
    case FileKind::Regular:
        return writeBytes(path, bytes) || refused(why, "write");
    case FileKind::EmptyRegular:
        return writeBytes(path, QByteArray()) || refused(why, "write");
    case FileKind::NamedPipe:
        return ::mkfifo(native(path).constData(), 0644) == 0 || refused(why, "mkfifo");
    case FileKind::Folder:
        return ::mkdir(native(path).constData(), 0755) == 0 || refused(why, "mkdir");
    case FileKind::LinkToRegular:
        // Read-only, so that an attribute reset made through the link would show.
        return (writeBytes(target, bytes) || refused(why, "write"))
            && (QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup) || refused(why, "chmod"))
            && link(target);
    case FileKind::DanglingLink:
        return link(target);
    case FileKind::LinkToFolder:
        return (::mkdir(native(target).constData(), 0755) == 0 || refused(why, "mkdir")) && link(target);
    case FileKind::LinkToDevice:
        return link(QStringLiteral("/dev/null"));
    case FileKind::LinkToNamedPipe:
        return (::mkfifo(native(target).constData(), 0644) == 0 || refused(why, "mkfifo")) && link(target);
    case FileKind::LinkToSocket:
        return makeSocket(target, why) && link(target);
    case FileKind::Device:
        return ::mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
            || refused(why, "mknod");
    case FileKind::Socket:
        return makeSocket(path, why);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

unsigned entryType(const QString &path)
{
    struct stat st;
    // lstat describes a link itself, so a link to a plain file yields S_IFLNK, not S_IFREG; a
    // failed lstat, as for a missing entry, gives 0.
    return ::lstat(native(path).constData(), &st) == 0 ? unsigned(st.st_mode & S_IFMT) : 0u;
}

QString folderSnapshot(const QString &folder)
{
    QStringList lines;
    // System lists pipes, sockets, devices and dangling links, Hidden lists dot entries; without
    // FollowSymlinks a link to a folder is listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        struct stat st;
        ::lstat(native(path).constData(), &st);
        // Type and permission bits, setuid, setgid and sticky included, are printed in octal.
        QString line = name + QStringLiteral(" type ") + QString::number(st.st_mode & S_IFMT, 8)
            + QStringLiteral(" mode ") + QString::number(st.st_mode & 07777, 8);
        if (S_ISLNK(st.st_mode)) {
            line += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
        } else if (S_ISREG(st.st_mode)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            line += QStringLiteral(" bytes ") + QString::fromLatin1(file.read(4096).toHex());
        }
        lines.append(line);
    }
    // Sorting makes the text independent of the order in which the iterator visits entries.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Set by each HangGuard and read by the handler; only the pointer is kept, so the name must
// outlive the guard.
const char *guarded = "";

// Uses only write and _exit, which may run inside a signal handler; _exit skips destructors and
// the test framework's own reporting, so the message on standard error and exit status 1 mark the
// failure.
extern "C" void hangAlarm(int)
{
    static const char prefix[] = "FAIL! blocked instead of returning: ";
    ssize_t ignored = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    ignored = ::write(STDERR_FILENO, guarded, std::strlen(guarded));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
    ::_exit(1);
}

} // namespace

// A process has one alarm: a later guard replaces an earlier one's time and name, and the end of
// either cancels it.
HangGuard::HangGuard(const char *what, unsigned seconds)
{
    guarded = what;
    struct sigaction action{};
    action.sa_handler = hangAlarm;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

// alarm(0) cancels the pending alarm, so a scope that returns in time leaves no signal behind.
HangGuard::~HangGuard() { ::alarm(0); }

} // namespace veriton::test
