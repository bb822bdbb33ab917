// Writes a settings file from its readable source (see sample/MERIDAX.settings.txt).
//   make_settings SOURCE OUTPUT

#include "content/settings_file.h"
#include "tools/settings_source.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace veriton;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exit status 2 means wrong usage, and 1 means any read, parse or write failure.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_settings SOURCE OUTPUT\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    SettingsSource source;
    QString error;
    // Parsing stops at the first line it does not understand, so the message reads "SOURCE: line
    // N: ...".
    if (!parseSettingsSource(QString::fromUtf8(input.readAll()), &source, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.toLocal8Bit().constData());
        return 1;
    }
    // source.records is the highest record number named in the source.
    const QByteArray bytes = buildSettingsFile(source.values, source.grades, source.records);
    QFile output(QString::fromLocal8Bit(argv[2]));
    // Truncate keeps a shorter output from leaving the old file's tail behind. A short write or a
    // failed flush also counts as a failure.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(bytes) != bytes.size() || !output.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
