#include "content/settings_file.h"

#include "content/numbers.h"
#include "platform/cp1251.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace veriton {

namespace {

QString reversed(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (auto it = text.crbegin(); it != text.crend(); ++it)
        result.append(*it);
    return result;
}

} // namespace

int16_t settingValue(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    if (rounded > 32767)
        return 32767;
    if (rounded < -32768)
        return -32768;
    return int16_t(rounded);
}

QString TrimTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString Fn_Decrypt(const QString &text, uint8_t key)
{
    QString s = reversed(text);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    if (!s.isEmpty())
        s.chop(1); // the marker
    const QByteArray codes = toCp1251(s);
    QByteArray plain(codes.size(), '\0');
    for (qsizetype i = 0; i < codes.size(); ++i)
        plain[i] = char(uint8_t(codes[i]) ^ key);
    return fromCp1251(plain);
}

QString scrambleGradeText(const QString &plain, uint8_t key, QChar marker)
{
    const QByteArray codes = toCp1251(plain);
    QByteArray scrambled(codes.size(), '\0');
    for (qsizetype i = 0; i < codes.size(); ++i)
        scrambled[i] = char(uint8_t(codes[i]) ^ key);
    const QString text = fromCp1251(scrambled);
    const QString field = marker + reversed(text);
    return field.rightJustified(SettingsTextLength, QLatin1Char(' '), true);
}

SettingsFileData parseSettingsFile(const QByteArray &bytes, uint8_t key)
{
    SettingsFileData data;
    const int records = int(bytes.size() / SettingsRecordLength);
    int k = 1;
    for (int r = 1; r <= records; ++r) {
        const char *record = bytes.constData() + qsizetype(r - 1) * SettingsRecordLength;
        if (r <= 70) {
            const quint64 raw = qFromLittleEndian<quint64>(record);
            double value;
            std::memcpy(&value, &raw, sizeof value);
            data.values[r - 1] = settingValue(value);
        } else if (r >= FirstGradeRecord && r <= LastGradeRecord) {
            const QString field = fromCp1251(QByteArray(record + 12, SettingsTextLength));
            const QString t = TrimTrailingSpaces(Fn_Decrypt(field, key));
            if (t.size() <= 8 || t.left(3) == QStringLiteral("   "))
                continue;
            const double threshold = roundHalfEven(leadingNumber(t.left(2)));
            data.grades.thresholds[k] = uint8_t(std::clamp(threshold, 0.0, 255.0));
            data.grades.texts[k] = t.mid(6);
            data.grades.count = uint8_t(k);
            ++k;
        }
    }
    return data;
}

QByteArray buildSettingsFile(const QMap<int, double> &values, const QMap<int, QString> &gradeTexts,
                             int records, uint8_t key)
{
    QByteArray bytes(qsizetype(records) * SettingsRecordLength, '\0');
    for (int r = 1; r <= records; ++r) {
        char *record = bytes.data() + qsizetype(r - 1) * SettingsRecordLength;
        const double value = values.value(r, 0.0);
        quint64 raw;
        std::memcpy(&raw, &value, sizeof raw);
        qToLittleEndian(raw, record);
        QByteArray text(SettingsTextLength, ' ');
        if (gradeTexts.contains(r))
            text = toCp1251(scrambleGradeText(gradeTexts.value(r), key));
        std::memcpy(record + 12, text.constData(), SettingsTextLength);
    }
    return bytes;
}

} // namespace veriton
