#pragma once
// The sample classroom settings of the built-in test (sample/MERIDAX.settings.txt), for the
// tests that run the built-in test as a classroom would.

#include "support/fakes.h"
#include "support/settings_writer.h"
#include "tools/settings_source.h"

#include <QString>

namespace veriton::test {

// The sample settings as read; `error` says why when they could not be read.
struct SampleSettings {
    SampleSettings();
    // Writes them as the built-in test's settings file (TEST/MERIDAX.CFG) on the fake drive,
    // with `changes` put over their values.
    void write(FakePlatform &platform, const SettingValues &changes = {}) const;

    SettingsSource source;
    QString error;
};

} // namespace veriton::test
