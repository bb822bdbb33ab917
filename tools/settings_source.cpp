#include "tools/settings_source.h"

#include "content/settings_file.h"

#include <QRegularExpression>

namespace veriton {

namespace {

// The value of a "r = value" line: a decimal number and nothing else but blanks and a comment.
// Anything else ("1e9", "5 7", "1.2.3", "") is refused rather than read as far as it goes.
bool parseValue(const QString &rest, double *value)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))\\s*(?:#.*)?$"));
    const auto m = number.match(rest);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    *value = m.captured(1).toDouble(&ok);
    return ok;
}

// The value as the error message quotes it: what stands before the comment, without blanks
// around it, so that the teacher sees the value alone.
QString valueWithoutComment(const QString &rest)
{
    return rest.section(QLatin1Char('#'), 0, 0).trimmed();
}

} // namespace

bool parseSettingsSource(const QString &text, SettingsSource *source, QString *error)
{
    static const QRegularExpression valueLine(QStringLiteral("^\\s*(\\d+)\\s*=(.*)$"));
    static const QRegularExpression gradeLine(QStringLiteral("^\\s*(\\d+)\\s*:\\s?(.*)$"));
    *source = SettingsSource();
    int lineNumber = 0;
    auto fail = [&](const QString &what) {
        *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
        return false;
    };
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = valueLine.match(line); m.hasMatch()) {
            const int r = m.captured(1).toInt();
            if (r < 1 || r > 70)
                return fail(QStringLiteral("value records are 1..70"));
            double value = 0;
            if (!parseValue(m.captured(2), &value))
                return fail(QStringLiteral("the value of record %1 is not a number: \"%2\"")
                                .arg(r)
                                .arg(valueWithoutComment(m.captured(2))));
            source->values.insert(r, value);
            source->records = std::max(source->records, r);
        } else if (const auto g = gradeLine.match(line); g.hasMatch()) {
            const int r = g.captured(1).toInt();
            const QString grade = g.captured(2).trimmed().isEmpty() ? QString() : g.captured(2);
            if (r < FirstGradeRecord || r > LastGradeRecord || grade.size() > SettingsTextLength - 1)
                return fail(QStringLiteral("grade records are 71..83, at most 35 characters"));
            if (!grade.isEmpty())
                source->grades.insert(r, grade);
            source->records = std::max(source->records, r);
        } else {
            return fail(QStringLiteral("not understood"));
        }
    }
    return true;
}

} // namespace veriton
