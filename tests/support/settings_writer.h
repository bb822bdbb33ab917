#pragma once
// The one writer of settings files for the tests.

#include "support/fakes.h"

#include <QMap>

namespace veriton::test {

// Values of settings records by record number (SettingRecord names them); 0 where none given.
using SettingValues = QMap<int, double>;

// Writes TEST/<testName>.CFG on the fake drive: records 1..70 with the given values (0
// elsewhere), the plain grade texts of records 71..83 (scrambled with the build's key) and
// `records` records in all.
void writeSettingsFile(FakePlatform &platform, const QString &testName,
                       const QMap<int, double> &values, const QMap<int, QString> &grades = {},
                       int records = 70);
// The same on a fake drive alone (the other services real, as in the benchmarks).
void writeSettingsFile(const FakeDrive &drive, const QString &testName,
                       const QMap<int, double> &values, const QMap<int, QString> &grades = {},
                       int records = 70);

// The values with `more` put over them (a record in both takes its value from `more`).
SettingValues merged(SettingValues values, const SettingValues &more);

} // namespace veriton::test
