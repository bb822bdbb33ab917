/*
 * Reads the sample settings once, when constructed, and writes them onto a fake drive with the
 * test's changes laid over them.
 */
#include "support/sample_settings.h"

#include <QFile>

namespace veriton::test {

SampleSettings::SampleSettings()
{
    QFile sample(QStringLiteral(VERITON_SOURCE_DIR "/sample/MERIDAX.settings.txt"));
    // When the file cannot be opened, source stays default-built and error names the file; parsing
    // may also fill error.
    if (!sample.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(sample.fileName());
        return;
    }
    parseSettingsSource(QString::fromUtf8(sample.readAll()), &source, &error);
}

void SampleSettings::write(FakePlatform &platform, const SettingValues &changes) const
{
    // Changed records win; grades and the record count come from the sample.
    writeSettingsFile(platform, QStringLiteral("MERIDAX"), merged(source.values, changes), source.grades,
                      source.records);
}

} // namespace veriton::test
