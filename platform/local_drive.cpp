#include "platform/local_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace veriton {

namespace {

// Unescapes the octal escapes (\040 for a blank) of mountinfo fields.
QString unescape(const QString &field)
{
    QString result;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                result.append(QChar(code));
                i += 3;
                continue;
            }
        }
        result.append(field[i]);
    }
    return result;
}

bool isBelow(const QString &path, const QString &mountPoint)
{
    if (mountPoint == QLatin1String("/"))
        return true;
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

// Whether the block device behind /dev/NAME is removable, looked up in sysfs (the partition's
// parent disk carries the flag).
bool isRemovableDevice(const QString &source)
{
    if (!source.startsWith(QLatin1String("/dev/")))
        return false;
    QString device = QFileInfo(source).canonicalFilePath();
    if (device.isEmpty())
        device = source;
    const QString name = device.mid(device.lastIndexOf(QLatin1Char('/')) + 1);
    const QString classPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (classPath.isEmpty())
        return false;
    for (QString dir = classPath; dir.startsWith(QLatin1String("/sys/")); dir = QFileInfo(dir).path()) {
        QFile flag(dir + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

int driveTypeOf(const QString &fsType, const QString &source, bool removable)
{
    static const QSet<QString> network = {
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),        QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("smbfs"),       QStringLiteral("sshfs"),
        QStringLiteral("fuse.sshfs"), QStringLiteral("ncpfs"),  QStringLiteral("afs"),
        QStringLiteral("9p"),    QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("davfs"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("ceph"),  QStringLiteral("glusterfs"),
    };
    static const QSet<QString> optical = {QStringLiteral("iso9660"), QStringLiteral("udf")};
    static const QSet<QString> ram = {QStringLiteral("tmpfs"), QStringLiteral("ramfs")};
    if (network.contains(fsType))
        return DriveNetwork;
    if (optical.contains(fsType))
        return DriveCdRom;
    if (ram.contains(fsType))
        return DriveRamDisk;
    // Every other file system is local storage, whatever stands in its source: a /dev node, a
    // ZFS dataset ("pool/home"), the overlay of a container, a local FUSE file system. Only a
    // block device can be removable media.
    const bool device = source.startsWith(QLatin1String("/dev/"));
    return removable && device ? DriveRemovable : DriveFixed;
}

std::optional<MountEntry> mountOf(const QString &mountinfo, const QString &path)
{
    std::optional<MountEntry> best;
    for (const QString &line : mountinfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // id parent major:minor root mountpoint options [optional...] - fstype source superopts
        const QStringList fields = line.split(QLatin1Char(' '));
        const int dash = int(fields.indexOf(QStringLiteral("-")));
        if (fields.size() < 5 || dash < 0 || dash + 2 >= fields.size())
            continue;
        MountEntry entry{unescape(fields[4]), fields[dash + 1], unescape(fields[dash + 2])};
        if (!isBelow(path, entry.mountPoint))
            continue;
        // The longest matching mount point wins; a later mount over the same point also wins.
        if (!best || entry.mountPoint.size() >= best->mountPoint.size())
            best = entry;
    }
    return best;
}

LocalDrive::LocalDrive()
{
    const QString current = QDir::current().canonicalPath();
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    QString mountinfo;
    if (file.open(QIODevice::ReadOnly))
        mountinfo = QString::fromUtf8(file.readAll());
    const auto mount = mountOf(mountinfo, current);
    if (!mount) {
        root_ = QStringLiteral("/");
        type_ = DriveUnknown;
        return;
    }
    root_ = mount->mountPoint;
    type_ = driveTypeOf(mount->fsType, mount->source, isRemovableDevice(mount->source));
}

} // namespace veriton
