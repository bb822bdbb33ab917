#pragma once
// File statements on the local file system.

#include "platform/services.h"

#include <functional>

namespace veriton {

// Makes the entries of a folder (a rename into it) durable: opens the folder and syncs it.
// False with the reason in *error when either step fails.
bool syncFolder(const QString &folder, QString *error);

class LocalFiles : public Files {
public:
    // The step that makes a rename durable; tests pass one that fails.
    using FolderSync = std::function<bool(const QString &folder, QString *error)>;

    explicit LocalFiles(FolderSync folderSync = syncFolder) : folderSync_(std::move(folderSync)) {}

    bool exists(const QString &path, Links links) const override;
    qint64 length(const QString &path, Links links) const override;
    int attributes(const QString &path, Links links) const override;
    bool setNormal(const QString &path, QString *error) override;
    bool remove(const QString &path, QString *error) override;
    std::optional<QDateTime> modificationTime(const QString &path) const override;
    bool readFirst(const QString &path, Links links, qint64 maxBytes, QByteArray *data,
                   QString *error) const override;
    bool append(const QString &path, const QByteArray &bytes, QString *error) override;
    bool replace(const QString &path, const QByteArray &bytes, QString *error) override;
    bool makeFolder(const QString &path, QString *error) override;
    std::unique_ptr<HeldFile> createHeld(const QString &path, const QByteArray &buffered,
                                         QString *error) override;

private:
    FolderSync folderSync_;
};

// The reason of the last failed system call, in Bulgarian.
QString systemErrorText(int errorNumber);

} // namespace veriton
