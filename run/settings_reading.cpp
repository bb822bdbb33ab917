// Reading the settings file into the settings array and the grade scale.

#include "content/settings_file.h"
#include "run/test_nach.h"

namespace veriton {

void TestNach::ReadSettingsFile(const QString &path)
{
    const QString local = localPath(path);
    if (InstallDriveType == DriveFixed && svc.files->exists(local))
        svc.files->setNormal(local, nullptr);

    QByteArray bytes;
    // A file that passed the check but cannot be read is as good as missing.
    if (!svc.files->readAll(local, &bytes, nullptr))
        ShowFatalMessage(1);

    const SettingsFileData data = parseSettingsFile(bytes);
    Settings = data.values;
    for (int k = 1; k <= data.grades.count; ++k) {
        grades.thresholds[k] = data.grades.thresholds[k];
        grades.texts[k] = data.grades.texts[k];
    }
    grades.count = data.grades.count;

    SetObligatoryCount();
    if (Settings[30] < 1)
        Settings[30] = 1;
    if (Settings[16] < 1)
        form.mnu_cwiat_fint.enabled = false;
    if (InstallDriveType != DriveFixed)
        Settings[36] = 0;
    if (Settings[36] > 0)
        CheckRepetitionInterval();
}

void TestNach::SetObligatoryCount()
{
    const int record32 = setting(32);
    int v = record32 > 5 ? record32 : 5;
    if (record32 > QuestionCount)
        v = QuestionCount;
    ObligatoryCount = uint8_t(v);
}

} // namespace veriton
