#include "support/startup_fixture.h"

#include "content/settings_file.h"

#include <QFile>

namespace veriton::test {

TestContent tinyContent(const QString &questionCount, const QString &answerCount)
{
    QMap<QString, QString> files;
    files.insert(QStringLiteral("Text_wyp.txt"),
                 QStringLiteral("=== List_awtori(0)\nВеритон - проба \nВеритон: проба\n"
                                "Автор на теста Т.Т.\ntiny\n")
                     + questionCount + QLatin1Char('\n') + answerCount
                     + QStringLiteral("\n=== List_awtori(1)\n\nПърви ред\nВтори ред\n"));
    files.insert(QStringLiteral("Cwiat.txt"), QStringLiteral("=== Rev_Graf(0)\n30\n"));
    return TestContent::fromTexts(files, QString());
}

void writeSettings(FakePlatform &platform, const QMap<int, double> &values,
                   const QMap<int, QString> &grades, int records)
{
    QFile file(platform.drive.testFile(QStringLiteral("TINY.CFG")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(buildSettingsFile(values, grades, records));
}

} // namespace veriton::test
