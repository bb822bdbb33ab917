/*
 * Turns values, grades and a record count into TEST/<NAME>.CFG through buildSettingsFile. The
 * platform overload only passes its drive on.
 */
#include "support/settings_writer.h"

#include "content/settings_file.h"

#include <QFile>

namespace veriton::test {

void writeSettingsFile(FakePlatform &platform, const QString &testName,
                       const QMap<int, double> &values, const QMap<int, QString> &grades,
                       int records)
{
    writeSettingsFile(platform.drive, testName, values, grades, records);
}

void writeSettingsFile(const FakeDrive &drive, const QString &testName,
                       const QMap<int, double> &values, const QMap<int, QString> &grades,
                       int records)
{
    // The name is upper-cased, so "tiny" is written as TINY.CFG.
    QFile file(drive.testFile(testName.toUpper() + QStringLiteral(".CFG")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the settings file %s", qPrintable(file.fileName()));
    file.write(buildSettingsFile(values, grades, records));
}

SettingValues merged(SettingValues values, const SettingValues &more)
{
    // Keys found in both maps take the value from more: {1: 2} merged with {1: 5, 3: 1} gives {1:
    // 5, 3: 1}.
    values.insert(more);
    return values;
}

} // namespace veriton::test
