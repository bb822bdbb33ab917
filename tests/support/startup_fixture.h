#pragma once
// The settings file of the tiny test (tinyContent() in fixture_content.h) for the start-up,
// message and window tests that build their run by hand.

#include "support/fakes.h"
#include "support/fixture_content.h"
#include "support/settings_writer.h"

#include <QMap>
#include <QString>

namespace veriton::test {

// Writes TEST/TINY.CFG with the values of records 1..70, the plain grade texts of records
// 71..83 and `records` records in all.
void writeSettings(FakePlatform &platform, const QMap<int, double> &values = {},
                   const QMap<int, QString> &grades = {}, int records = 83);

} // namespace veriton::test
