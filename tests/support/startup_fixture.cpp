#include "support/startup_fixture.h"

namespace veriton::test {

void writeSettings(FakePlatform &platform, const QMap<int, double> &values,
                   const QMap<int, QString> &grades, int records)
{
    writeSettingsFile(platform, QStringLiteral("TINY"), values, grades, records);
}

std::unique_ptr<RunUnderTest> startBuiltIn(FakePlatform &platform, const SettingValues &settings)
{
    writeSettingsFile(platform, QStringLiteral("MERIDAX"), settings);
    auto logic = std::make_unique<RunUnderTest>(platform.services(), TestContent::builtIn());
    logic->Form_Load();
    return logic;
}

} // namespace veriton::test
