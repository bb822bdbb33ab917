// The platform layer: drive type of a mount, the held marker file, atomic replacement.

#include "platform/local_drive.h"
#include "platform/local_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace veriton;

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
        QCOMPARE(files.length(path), 0);
        // Another program cannot take it for writing while it is held.
        QVERIFY(!files.createHeld(path, QByteArray(), &error));
        QVERIFY(!error.isEmpty());
        held->close();
        QCOMPARE(files.length(path), 3);
        held->close(); // a second close changes nothing
        QCOMPARE(files.length(path), 3);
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
        QVERIFY(files.readAll(path, &data, &error));
        QCOMPARE(data, QByteArray("report\r\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
        // A folder where the file should go: nothing is destroyed and the reason is given.
        const QString blocked = dir.filePath(QStringLiteral("D.CSV"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("D.CSV")));
        QVERIFY(!files.replace(blocked, "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());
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
        QVERIFY(files.readAll(path, &data, &error));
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
        QCOMPARE(files.attributes(path), -1);
        QVERIFY(!files.exists(path));
        QVERIFY(!files.exists(dir.path())); // a folder is not a file
        QString error;
        QVERIFY(files.append(path, "x", &error));
        QCOMPARE(files.attributes(path), int(AttrArchive));
        QFile::setPermissions(path, QFile::ReadOwner);
        QCOMPARE(files.attributes(path), int(AttrArchive | AttrReadOnly));
        QVERIFY(files.setNormal(path, &error));
        QCOMPARE(files.attributes(path), int(AttrArchive));
        QVERIFY(files.remove(path, &error));
        QVERIFY(!files.remove(path, &error));
        QCOMPARE(error, QStringLiteral("файлът или папката не съществуват"));
    }
};

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
