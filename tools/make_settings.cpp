// Writes a settings file from its readable source (see sample/MERIDAX.settings.txt).
//   make_settings SOURCE OUTPUT

#include "content/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

using namespace veriton;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_settings SOURCE OUTPUT\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    static const QRegularExpression valueLine(QStringLiteral("^\\s*(\\d+)\\s*=\\s*(-?[0-9.]+)"));
    static const QRegularExpression gradeLine(QStringLiteral("^\\s*(\\d+)\\s*:\\s?(.*)$"));
    QMap<int, double> values;
    QMap<int, QString> grades;
    int records = 0;
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = valueLine.match(line); m.hasMatch()) {
            const int r = m.captured(1).toInt();
            if (r < 1 || r > 70) {
                std::fprintf(stderr, "line %d: value records are 1..70\n", lineNumber);
                return 1;
            }
            values.insert(r, m.captured(2).toDouble());
            records = std::max(records, r);
        } else if (const auto g = gradeLine.match(line); g.hasMatch()) {
            const int r = g.captured(1).toInt();
            const QString grade = g.captured(2).trimmed().isEmpty() ? QString() : g.captured(2);
            if (r < FirstGradeRecord || r > LastGradeRecord || grade.size() > SettingsTextLength - 1) {
                std::fprintf(stderr, "line %d: grade records are 71..83, at most 35 characters\n", lineNumber);
                return 1;
            }
            if (!grade.isEmpty())
                grades.insert(r, grade);
            records = std::max(records, r);
        } else {
            std::fprintf(stderr, "line %d: not understood\n", lineNumber);
            return 1;
        }
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(buildSettingsFile(values, grades, records)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
