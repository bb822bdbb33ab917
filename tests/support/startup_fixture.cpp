/*
 * Writes the tiny test's settings file under the name TINY, passing on the given values, grades
 * and record count.
 */
#include "support/startup_fixture.h"

namespace veriton::test {

void writeSettings(FakePlatform &platform, const QMap<int, double> &values,
                   const QMap<int, QString> &grades, int records)
{
    writeSettingsFile(platform, QStringLiteral("TINY"), values, grades, records);
}

} // namespace veriton::test
