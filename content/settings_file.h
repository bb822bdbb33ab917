#pragma once
// The settings file: fixed 48-byte records. Bytes 0..7 of a record hold its value as a
// little-endian IEEE double (records 1..70); bytes 12..47 hold a 36-character code page 1251
// text (records 71..83: a scrambled grade text).

#include "content/grade_scale.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>

namespace veriton {

constexpr int SettingsRecordLength = 48;
constexpr int SettingsTextLength = 36;
constexpr int FirstGradeRecord = 71;
constexpr int LastGradeRecord = 83;
// The bytes of the records the program uses; records after the last grade record are not read.
constexpr qint64 SettingsBytesUsed = qint64(LastGradeRecord) * SettingsRecordLength;

// The scrambling key of this build.
constexpr uint8_t GradeKey = VERITON_GRADE_KEY;

struct SettingsFileData {
    std::array<int16_t, 71> values{}; // element r-1 = record r; element 70 never loaded
    GradeScale grades;                // entries 1..count filled
};

// Reads the records of a settings file's bytes (a trailing partial record is ignored).
SettingsFileData parseSettingsFile(const QByteArray &bytes, uint8_t key = GradeKey);

// A record value as the settings array holds it: rounded halves to even, saturated to
// -32768..32767; a value that is not a number reads as 0.
int16_t settingValue(double value);

QString Fn_Decrypt(const QString &text, uint8_t key = GradeKey);
QString TrimTrailingSpaces(const QString &text);

// The stored form of a grade text for the 36-character field: blanks, a marker character, then
// the scrambled characters in reverse order, ending at the field's last character. The inverse
// of Fn_Decrypt for texts that fit (at most 35 characters).
QString scrambleGradeText(const QString &plain, uint8_t key = GradeKey, QChar marker = QLatin1Char('#'));

// Builds settings file bytes: values of records 1..70 (missing ones 0) and the plain grade texts
// of records 71.. (scrambled with the key); `records` is the number of records written.
QByteArray buildSettingsFile(const QMap<int, double> &values, const QMap<int, QString> &gradeTexts,
                             int records, uint8_t key = GradeKey);

} // namespace veriton
