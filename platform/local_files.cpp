#include "platform/local_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veriton {

QString systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT: return QStringLiteral("файлът или папката не съществуват");
    case EACCES:
    case EPERM: return QStringLiteral("няма разрешение за запис в папката или във файла");
    case EROFS: return QStringLiteral("дискът е само за четене");
    case ENOSPC: return QStringLiteral("дискът е пълен");
    case EDQUOT: return QStringLiteral("квотата на диска е изчерпана");
    case EFBIG: return QStringLiteral("файлът надхвърля допустимия размер");
    case EISDIR: return QStringLiteral("на мястото на файла има папка");
    case ENOTDIR: return QStringLiteral("на мястото на папката има файл");
    case ELOOP: return QStringLiteral("на мястото на файла има символна връзка");
    case ENXIO: return QStringLiteral("на мястото на файла има нещо, което не е обикновен файл");
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: return QStringLiteral("файлът е зает от друга програма");
    case EIO: return QStringLiteral("грешка при четене или запис на диска");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

namespace {

QByteArray native(const QString &path) { return QFile::encodeName(path); }

bool fail(QString *error, int errorNumber)
{
    if (error)
        *error = systemErrorText(errorNumber);
    return false;
}

// The reason for an entry that is not a plain file: a folder, a symbolic link, or anything else
// (a named pipe, a device, a socket).
int notPlainFileError(mode_t mode)
{
    if (S_ISDIR(mode))
        return EISDIR;
    return S_ISLNK(mode) ? ELOOP : ENXIO;
}

// The entry at the path itself, or with Links::Followed what a link there points to. False
// when there is none.
bool entryAt(const QString &path, Links links, struct stat *st)
{
    const QByteArray name = native(path);
    return (links == Links::Followed ? ::stat(name.constData(), st) : ::lstat(name.constData(), st)) == 0;
}

// Opens the plain file at the path, without waiting on whatever stands there (a named pipe with
// no one at its other end, a device). A link there is not followed unless `links` says so. What
// turns out not to be a plain file is closed again untouched: the check is made on the file
// opened, so an entry swapped after a look cannot slip through. -1 with errno set on failure,
// the reason naming what stands at the file's place.
int openPlainFile(const QString &path, Links links, int flags, mode_t mode = 0)
{
    const QByteArray name = native(path);
    const int noFollow = links == Links::Followed ? 0 : O_NOFOLLOW;
    const int fd = ::open(name.constData(), flags | noFollow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    struct stat st;
    if (fd < 0) {
        const int saved = errno;
        errno = (entryAt(path, links, &st) && !S_ISREG(st.st_mode)) ? notPlainFileError(st.st_mode) : saved;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = notPlainFileError(st.st_mode);
        return -1;
    }
    // A plain file reads and writes the usual way, waiting for the disk.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Writes all bytes, retrying short writes; false with errno set on failure.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

class LocalHeldFile : public HeldFile {
public:
    LocalHeldFile(int fd, QByteArray buffered) : fd_(fd), buffered_(std::move(buffered)) {}
    ~LocalHeldFile() override { close(); }
    void close() override
    {
        if (fd_ < 0)
            return;
        writeAll(fd_, buffered_);
        ::close(fd_); // closing also drops the lock
        fd_ = -1;
    }

private:
    int fd_;
    QByteArray buffered_;
};

} // namespace

bool syncFolder(const QString &folder, QString *error)
{
    const int dir = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int saved = 0;
    if (dir < 0) {
        saved = errno;
    } else {
        if (::fsync(dir) != 0)
            saved = errno;
        ::close(dir);
    }
    if (saved == 0)
        return true;
    if (error)
        *error = QStringLiteral("записът в папката не може да бъде потвърден на диска: ")
            + systemErrorText(saved);
    return false;
}

bool LocalFiles::exists(const QString &path, Links links) const
{
    struct stat st;
    return entryAt(path, links, &st) && S_ISREG(st.st_mode);
}

qint64 LocalFiles::length(const QString &path, Links links) const
{
    struct stat st;
    if (!entryAt(path, links, &st) || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

int LocalFiles::attributes(const QString &path, Links links) const
{
    struct stat st;
    if (!entryAt(path, links, &st))
        return -1;
    if (!S_ISREG(st.st_mode))
        return AttrDirectory; // a folder or another entry that is no plain file
    int attributes = AttrArchive;
    if (!(st.st_mode & S_IWUSR))
        attributes |= AttrReadOnly;
    return attributes;
}

bool LocalFiles::setNormal(const QString &path, QString *error)
{
    struct stat st;
    if (!entryAt(path, Links::Refused, &st))
        return fail(error, errno);
    if (!S_ISREG(st.st_mode))
        return fail(error, notPlainFileError(st.st_mode));
    // Should a link take the file's place meanwhile, the change is refused, not made to what
    // the link points to.
    if (::fchmodat(AT_FDCWD, native(path).constData(), (st.st_mode | S_IWUSR) & 07777,
                   AT_SYMLINK_NOFOLLOW) != 0)
        return fail(error, errno);
    return true;
}

bool LocalFiles::remove(const QString &path, QString *error)
{
    // Removes the entry itself; a link goes, what it points to stays.
    if (::unlink(native(path).constData()) != 0)
        return fail(error, errno);
    return true;
}

std::optional<QDateTime> LocalFiles::modificationTime(const QString &path) const
{
    struct stat st;
    if (!entryAt(path, Links::Refused, &st) || !S_ISREG(st.st_mode))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

bool LocalFiles::readFirst(const QString &path, Links links, qint64 maxBytes, QByteArray *data,
                           QString *error) const
{
    const int fd = openPlainFile(path, links, O_RDONLY);
    if (fd < 0)
        return fail(error, errno);
    QByteArray result;
    char buffer[65536];
    while (result.size() < maxBytes) {
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), maxBytes - result.size()));
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            ::close(fd);
            return fail(error, saved);
        }
        if (got == 0)
            break;
        result.append(buffer, got);
    }
    ::close(fd);
    *data = result;
    return true;
}

bool LocalFiles::append(const QString &path, const QByteArray &bytes, QString *error)
{
    const int fd = openPlainFile(path, Links::Refused, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return fail(error, errno);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        return fail(error, saved);
    }
    if (::close(fd) != 0)
        return fail(error, errno);
    return true;
}

bool LocalFiles::replace(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString temporary = path + QStringLiteral(".new");
    const QByteArray tmp = native(temporary);
    const int fd = openPlainFile(temporary, Links::Refused, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return fail(error, errno);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmp.constData());
        return fail(error, saved);
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(tmp.constData());
        return fail(error, saved);
    }
    if (::rename(tmp.constData(), native(path).constData()) != 0) {
        const int saved = errno;
        ::unlink(tmp.constData());
        return fail(error, saved);
    }
    // The rename is on the disk only once the folder is synced; until then a power cut may
    // bring back the old file. The new content stays in place, so that trying again is safe.
    return folderSync_(QFileInfo(path).absolutePath(), error);
}

bool LocalFiles::makeFolder(const QString &path, QString *error)
{
    struct stat st;
    if (::stat(native(path).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? true : fail(error, ENOTDIR);
    if (::mkdir(native(path).constData(), 0755) != 0 && errno != EEXIST)
        return fail(error, errno);
    return true;
}

std::unique_ptr<HeldFile> LocalFiles::createHeld(const QString &path, const QByteArray &buffered,
                                                 QString *error)
{
    const int fd = openPlainFile(path, Links::Refused, O_WRONLY | O_CREAT, 0644);
    if (fd < 0) {
        fail(error, errno);
        return nullptr;
    }
    // Other programs of ours may read the marker but not take it for writing. It is emptied
    // only once it is ours: a file that another program holds keeps its bytes.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0) {
        const int saved = errno;
        ::close(fd);
        fail(error, saved);
        return nullptr;
    }
    return std::make_unique<LocalHeldFile>(fd, buffered);
}

} // namespace veriton
