#pragma once
// What the start-up works out once for the whole run: the test's name and counts from its
// description, the paths of its files, the records and grade scale of its settings file, the
// time limit, the number of questions that must be answered and the type of the drive the
// program runs from. The window's logic fills it while the Load event runs; every part of the
// run reads it and none changes it afterwards.

#include "content/grade_scale.h"
#include "content/setting_names.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace veriton {

struct TestSetup {
    QString TestName;
    uint8_t QuestionCount = 0;               // N
    uint8_t AnswerCount = 0;                 // n
    QString SettingsFilePath;                // "\TEST\" + TestName + ".CFG"
    QString MarkerFilePath;                  // "\TEST\" + TestName + ".0AS"

    std::array<int16_t, 71> Settings{};     // element r-1 = settings record r
    GradeScale grades;                       // 1..count from the settings file, 0 the default
    uint8_t ObligatoryCount = 0;
    int16_t TimeLimit = 1;                   // seconds, at least 1

    // Element 15 holds the drive type of the install drive (InstallDriveType).
    static constexpr int InstallDriveTypeSlot = 15;
    std::array<uint8_t, 16> ControlArrayBounds{};

    int setting(SettingRecord record) const { return Settings[size_t(record - 1)]; }

    // The time limit the settings give, in seconds: the minutes for the whole test when set,
    // else the minutes per question, else none (1); at most what 16 bits hold.
    int16_t timeLimitFromSettings() const
    {
        int16_t limit = 1;
        if (setting(TimePerQuestionMinutes) > 0)
            limit = int16_t(std::min(setting(TimePerQuestionMinutes) * 60, 32767));
        if (setting(TimeForTestMinutes) > 0)
            limit = int16_t(std::min(setting(TimeForTestMinutes) * 60, 32767));
        return limit;
    }

    uint8_t InstallDriveType() const { return ControlArrayBounds[InstallDriveTypeSlot]; }
};

} // namespace veriton
