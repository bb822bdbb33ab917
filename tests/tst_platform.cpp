// The platform layer: drive type of a mount, the held marker file, atomic replacement.

#include "platform/local_drive.h"
#include "platform/local_files.h"
#include "support/file_kinds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace veriton;
using namespace veriton::test;

namespace {

// The bytes of the plain file of each kind that holds any (a plain file, a link's target).
const QByteArray KindBytes = QByteArrayLiteral("0123456789");

// The attributes of an entry of that kind when a link is followed: the target's for a link to a
// plain file (made read-only), none for a link to nothing, the folder value for anything that
// does not reach a plain file.
int followedAttributes(FileKind kind)
{
    if (kind == FileKind::LinkToRegular)
        return AttrArchive | AttrReadOnly;
    if (kind == FileKind::DanglingLink)
        return -1;
    return reachesRegular(kind) ? int(AttrArchive) : int(AttrDirectory);
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void driveTypes_data()
    {
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("type");
        QTest::newRow("ext4") << "ext4" << "/dev/sda1" << false << int(DriveFixed);
        QTest::newRow("xfs") << "xfs" << "/dev/mapper/vg-home" << false << int(DriveFixed);
        QTest::newRow("btrfs") << "btrfs" << "/dev/nvme0n1p2" << false << int(DriveFixed);
        // Local file systems whose source is no /dev node are fixed disks too.
        QTest::newRow("zfs dataset") << "zfs" << "rpool/home/teacher" << false << int(DriveFixed);
        QTest::newRow("container overlay") << "overlay" << "overlay" << false << int(DriveFixed);
        QTest::newRow("NTFS via FUSE") << "fuseblk" << "/dev/sda3" << false << int(DriveFixed);
        QTest::newRow("USB stick") << "vfat" << "/dev/sdb1" << true << int(DriveRemovable);
        QTest::newRow("USB stick, NTFS") << "fuseblk" << "/dev/sdb1" << true << int(DriveRemovable);
        QTest::newRow("sshfs") << "fuse.sshfs" << "user@host:" << false << int(DriveNetwork);
        QTest::newRow("NFS") << "nfs4" << "server:/home" << false << int(DriveNetwork);
        QTest::newRow("Samba") << "cifs" << "//server/share" << false << int(DriveNetwork);
        QTest::newRow("CD") << "iso9660" << "/dev/sr0" << true << int(DriveCdRom);
        QTest::newRow("DVD") << "udf" << "/dev/sr0" << true << int(DriveCdRom);
        QTest::newRow("RAM disk") << "tmpfs" << "tmpfs" << false << int(DriveRamDisk);
    }
    void driveTypes()
    {
        QFETCH(QString, fsType);
        QFETCH(QString, source);
        QFETCH(bool, removable);
        QFETCH(int, type);
        QCOMPARE(driveTypeOf(fsType, source, removable), type);
    }

    void mountOfPath()
    {
        const QString mountinfo = QStringLiteral(
            "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
            "40 27 0:40 / /media/my\\040stick rw - vfat /dev/sdb1 rw\n"
            "41 27 0:41 / /mnt/share rw shared:1 - cifs //srv/share rw\n");
        QCOMPARE(mountOf(mountinfo, QStringLiteral("/home/a"))->mountPoint, QStringLiteral("/"));
        QCOMPARE(mountOf(mountinfo, QStringLiteral("/media/my stick/TEST"))->fsType, QStringLiteral("vfat"));
        QCOMPARE(mountOf(mountinfo, QStringLiteral("/mnt/share"))->source, QStringLiteral("//srv/share"));
        QCOMPARE(mountOf(mountinfo, QStringLiteral("/mnt/shared"))->mountPoint, QStringLiteral("/"));
    }

    void resolveDrivePaths()
    {
        struct Root : Drive {
            QString root;
            QString rootPath() const override { return root; }
            int driveType() const override { return DriveFixed; }
        } drive;
        drive.root = QStringLiteral("/");
        QCOMPARE(drive.resolve(QStringLiteral("\\TEST\\MERIDAX.CFG")), QStringLiteral("/TEST/MERIDAX.CFG"));
        drive.root = QStringLiteral("/media/stick");
        QCOMPARE(drive.resolve(QStringLiteral("\\TEST\\A.0AS")), QStringLiteral("/media/stick/TEST/A.0AS"));
    }

    void heldFileStaysEmptyUntilClosed()
    {
        QTemporaryDir dir;
        LocalFiles files;
        const QString path = dir.filePath(QStringLiteral("M.0AS"));
        QString error;
        auto held = files.createHeld(path, QByteArrayLiteral(" \r\n"), &error);
        QVERIFY(held);
        QCOMPARE(files.length(path, Links::Refused), 0);
        // Another program cannot take it for writing while it is held.
        QVERIFY(!files.createHeld(path, QByteArray(), &error));
        QVERIFY(!error.isEmpty());
        held->close();
        QCOMPARE(files.length(path, Links::Refused), 3);
        held->close(); // a second close changes nothing
        QCOMPARE(files.length(path, Links::Refused), 3);
    }

    // A file that another program holds is not taken, and keeps its bytes.
    void heldFileOfAnotherProgramKeepsItsBytes()
    {
        QTemporaryDir dir;
        LocalFiles files;
        const QString path = dir.filePath(QStringLiteral("M.0AS"));
        QString error;
        QVERIFY(files.append(path, " \r\n", &error));
        const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        QVERIFY(!files.createHeld(path, QByteArray(), &error));
        QCOMPARE(error, QStringLiteral("файлът е зает от друга програма"));
        ::close(other);
        QCOMPARE(files.length(path, Links::Refused), 3);
    }

    // Only a plain file is the file. No statement waits on what stands at its place or follows
    // a link there unless told to: the looking ones find no file, the opening ones fail naming
    // what is there, and the entry and what a link points to stay as they were. Told to follow,
    // the looking and reading ones take a link to a plain file for that file, and only that.
    void fileKinds_data()
    {
        QTest::addColumn<FileKind>("kind");
        addFileKindRows();
    }
    void fileKinds()
    {
        QFETCH(FileKind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("F"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QString why;
        if (!makeFileKind(kind, path, outside, KindBytes, &why))
            QSKIP(qPrintable(why));
        const QString outsideBefore = folderSnapshot(outside);
        const unsigned typeBefore = entryType(path);
        const bool plain = isRegular(kind);
        const QByteArray content = kind == FileKind::Regular ? KindBytes : QByteArray();
        LocalFiles files;
        HangGuard guard("a file statement on this kind of entry");

        QCOMPARE(files.exists(path, Links::Refused), plain);
        QCOMPARE(files.length(path, Links::Refused), plain ? content.size() : -1);
        QCOMPARE(files.attributes(path, Links::Refused), plain ? int(AttrArchive) : int(AttrDirectory));
        QCOMPARE(files.modificationTime(path).has_value(), plain);
        QByteArray data;
        QString error;
        QCOMPARE(files.readFirst(path, Links::Refused, 4, &data, &error), plain);
        if (plain)
            QCOMPARE(data, content.left(4));
        else
            QVERIFY2(error.startsWith(QStringLiteral("на мястото на файла има ")), qPrintable(error));

        const bool reached = reachesRegular(kind);
        const QByteArray reachedContent = kind == FileKind::LinkToRegular ? KindBytes : content;
        QCOMPARE(files.exists(path, Links::Followed), reached);
        QCOMPARE(files.length(path, Links::Followed), reached ? reachedContent.size() : -1);
        QCOMPARE(files.attributes(path, Links::Followed), followedAttributes(kind));
        data.clear();
        QCOMPARE(files.readFirst(path, Links::Followed, 4, &data, &error), reached);
        if (reached)
            QCOMPARE(data, reachedContent.left(4));
        else if (kind == FileKind::DanglingLink)
            QCOMPARE(error, QStringLiteral("файлът или папката не съществуват"));
        else
            QVERIFY2(error.startsWith(QStringLiteral("на мястото на файла има ")), qPrintable(error));
        QCOMPARE(files.setNormal(path, &error), plain);
        QCOMPARE(files.append(path, "more", &error), plain);
        auto held = files.createHeld(path, QByteArrayLiteral(" \r\n"), &error);
        QCOMPARE(bool(held), plain);
        if (held)
            held->close();

        QCOMPARE(entryType(path), typeBefore);
        QCOMPARE(folderSnapshot(outside), outsideBefore);
    }

    // A read takes the bytes asked for and no more: a sparse file of 3 GiB gives its first ones.
    void readFirstStopsAtItsBound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("L.CFG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        QVERIFY(file.resize(qint64(3) << 30));
        file.close();
        LocalFiles files;
        QByteArray data;
        QString error;
        QVERIFY(files.readFirst(path, Links::Refused, 3984, &data, &error));
        QCOMPARE(data.size(), 3984);
        QCOMPARE(data.left(4), QByteArray("abc\0", 4));
        // A shorter file is read whole.
        QVERIFY(file.resize(5));
        QVERIFY(files.readFirst(path, Links::Refused, 3984, &data, &error));
        QCOMPARE(data, QByteArray("abc\0\0", 5));
    }

    void replaceKeepsOldContentOnFailure()
    {
        QTemporaryDir dir;
        LocalFiles files;
        const QString path = dir.filePath(QStringLiteral("R.CSV"));
        QString error;
        QVERIFY(files.append(path, "header\r\n", &error));
        QVERIFY(files.append(path, "more\r\n", &error));
        QVERIFY(files.replace(path, "report\r\n", &error));
        QByteArray data;
        QVERIFY(files.readFirst(path, Links::Refused, 1024, &data, &error));
        QCOMPARE(data, QByteArray("report\r\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
        // A folder where the file should go: nothing is destroyed and the reason is given.
        const QString blocked = dir.filePath(QStringLiteral("D.CSV"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("D.CSV")));
        QVERIFY(!files.replace(blocked, "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());
    }

    // The new content is written first to NAME.new beside the file. A plain file there is
    // overwritten and then takes the file's place. Anything else there (a link even to a
    // writable file, a named pipe, a folder) makes the replacement fail at once, naming what is
    // there; that entry, what a link points to and the old file stay as they were.
    void replaceWritesOnlyAPlainFileBeside_data()
    {
        QTest::addColumn<FileKind>("kind");
        addFileKindRows();
    }
    void replaceWritesOnlyAPlainFileBeside()
    {
        QFETCH(FileKind, kind);
        QTemporaryDir dir;
        LocalFiles files;
        const QString path = dir.filePath(QStringLiteral("R.CSV"));
        const QString beside = path + QStringLiteral(".new");
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QString error;
        QVERIFY(files.append(path, "old\r\n", &error));
        QString why;
        if (!makeFileKind(kind, beside, outside, KindBytes, &why))
            QSKIP(qPrintable(why));
        // A target that may be written, so that only the refusal to follow the link keeps it.
        if (kind == FileKind::LinkToRegular)
            QVERIFY(QFile::setPermissions(outside + QStringLiteral("/target"),
                                          QFile::ReadOwner | QFile::WriteOwner));
        const QString outsideBefore = folderSnapshot(outside);
        const unsigned typeBefore = entryType(beside);
        bool replaced = false;
        QString reason;
        {
            HangGuard guard("a replacement beside this kind of entry");
            replaced = files.replace(path, "report\r\n", &reason);
        }
        QCOMPARE(folderSnapshot(outside), outsideBefore);
        QByteArray data;
        QVERIFY(files.readFirst(path, Links::Refused, 1024, &data, &error));
        if (isRegular(kind)) {
            QVERIFY2(replaced, qPrintable(reason));
            QCOMPARE(data, QByteArray("report\r\n"));
            QCOMPARE(entryType(beside), 0u);
            return;
        }
        QVERIFY(!replaced);
        const QString there = kind == FileKind::Folder ? QStringLiteral("папка")
            : typeBefore == S_IFLNK                  ? QStringLiteral("символна връзка")
                                                     : QStringLiteral("нещо, което не е обикновен файл");
        QCOMPARE(reason, QStringLiteral("на мястото на файла има ") + there);
        QCOMPARE(entryType(beside), typeBefore);
        QCOMPARE(data, QByteArray("old\r\n"));
    }

    // The rename is durable only once the folder is synced; a failure there is a failed write
    // with its reason, never a success.
    void replaceReportsFolderSyncFailure()
    {
        QTemporaryDir dir;
        QStringList synced;
        LocalFiles files([&](const QString &folder, QString *error) {
            synced.append(folder);
            *error = QStringLiteral("грешка при четене или запис на диска");
            return false;
        });
        const QString path = dir.filePath(QStringLiteral("R.CSV"));
        QString error;
        QVERIFY(!files.replace(path, "report\r\n", &error));
        QCOMPARE(error, QStringLiteral("грешка при четене или запис на диска"));
        QCOMPARE(synced, QStringList{dir.path()});
        // The new content stays in place, so that writing again only repeats the same step.
        QByteArray data;
        QVERIFY(files.readFirst(path, Links::Refused, 1024, &data, &error));
        QCOMPARE(data, QByteArray("report\r\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
    }

    void syncFolderReportsWhatFailed()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(syncFolder(dir.path(), &error));
        QVERIFY(error.isEmpty());
        // A folder that cannot be opened: the reason names the folder step and the cause.
        QVERIFY(!syncFolder(dir.filePath(QStringLiteral("gone")), &error));
        QCOMPARE(error, QStringLiteral("записът в папката не може да бъде потвърден на диска: "
                                       "файлът или папката не съществуват"));
    }

    void attributesAndExistence()
    {
        QTemporaryDir dir;
        LocalFiles files;
        const QString path = dir.filePath(QStringLiteral("A.CFG"));
        QCOMPARE(files.attributes(path, Links::Refused), -1);
        QVERIFY(!files.exists(path, Links::Refused));
        QVERIFY(!files.exists(dir.path(), Links::Refused)); // a folder is not a file
        QString error;
        QVERIFY(files.append(path, "x", &error));
        QCOMPARE(files.attributes(path, Links::Refused), int(AttrArchive));
        QFile::setPermissions(path, QFile::ReadOwner);
        QCOMPARE(files.attributes(path, Links::Refused), int(AttrArchive | AttrReadOnly));
        QVERIFY(files.setNormal(path, &error));
        QCOMPARE(files.attributes(path, Links::Refused), int(AttrArchive));
        QVERIFY(files.remove(path, &error));
        QVERIFY(!files.remove(path, &error));
        QCOMPARE(error, QStringLiteral("файлът или папката не съществуват"));
    }
};

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
