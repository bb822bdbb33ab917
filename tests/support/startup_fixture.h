#pragma once
// The tiny content and its settings file for the start-up tests.

#include "support/fakes.h"
#include "support/fixture_content.h"
#include "support/settings_writer.h"

#include "support/run_under_test.h"

#include <QMap>
#include <memory>

namespace veriton::test {

// Writes TEST/TINY.CFG with the values of records 1..70, the plain grade texts of records
// 71..83 and `records` records in all.
void writeSettings(FakePlatform &platform, const QMap<int, double> &values = {},
                   const QMap<int, QString> &grades = {}, int records = 83);

} // namespace veriton::test
