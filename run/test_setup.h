#pragma once
// What the start-up works out once for the whole run: the test's name and counts from its
// description, the paths of its files, the records and grade scale of its settings file, the
// time limit, the number of questions that must be answered and the type of the drive the
// program runs from. The window's logic fills it while the Load event runs; every part of the
// run reads it and none changes it afterwards.

#include "content/grade_scale.h"
#include "content/setting_names.h"

#include <QString>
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
    uint8_t InstallDriveType() const { return ControlArrayBounds[InstallDriveTypeSlot]; }
};

} // namespace veriton
