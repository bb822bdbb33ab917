#pragma once
// The drive of the current folder: the mount point of the file system that holds it, and the
// drive-type code that file system stands for.

#include "platform/services.h"

namespace veriton {

struct MountEntry {
    QString mountPoint;
    QString fsType;
    QString source;  // "/dev/sda1", "server:/share", ...
};

// Drive-type code of a mounted file system, from its type and source alone: network, optical
// and RAM file systems by their type; every other one is a fixed disk, or removable media when its
// source is a block device and `removable` says that this device is removable. (DriveUnknown is left to the
// caller, for a folder whose file system cannot be found at all.)
int driveTypeOf(const QString &fsType, const QString &source, bool removable);

// The entry of /proc/self/mountinfo text whose mount point is the longest prefix of path.
std::optional<MountEntry> mountOf(const QString &mountinfo, const QString &path);

class LocalDrive : public Drive {
public:
    // Looks at the drive of the current folder once.
    LocalDrive();
    QString rootPath() const override { return root_; }
    int driveType() const override { return type_; }

private:
    QString root_;
    int type_ = DriveUnknown;
};

} // namespace veriton
