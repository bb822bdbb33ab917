#pragma once
// Local files with faults on demand: a folder that refuses writes, and a replacement that
// stops after its first step (the new file written beside the old one, never renamed).

#include "platform/local_files.h"

#include <functional>

namespace veriton::test {

class FailingFiles : public LocalFiles {
public:
    // Every write, replacement, removal and attribute change fails with this reason and
    // touches nothing.
    bool readOnly = false;
    // The next `stoppedReplaces` replacements write the new content beside the file (its name
    // followed by ".new") and then stop: `betweenSteps` runs (it may end the process), and the
    // call fails with `reason`.
    int stoppedReplaces = 0;
    std::function<void()> betweenSteps;
    QString reason = QStringLiteral("няма разрешение за запис в папката или във файла");

    int replaceCalls = 0;

    bool setNormal(const QString &path, QString *error) override;
    bool remove(const QString &path, QString *error) override;
    bool append(const QString &path, const QByteArray &bytes, QString *error) override;
    bool replace(const QString &path, const QByteArray &bytes, QString *error) override;

private:
    bool refuse(QString *error) const;
};

} // namespace veriton::test
