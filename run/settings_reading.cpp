// Reading the settings file into the settings array and the grade scale.

#include "content/settings_file.h"
#include "run/mark_text.h"
#include "run/test_nach.h"

namespace veriton {

void TestNach::ReadSettingsFile(const QString &path)
{
    const QString local = localPath(path);
    if (setup.InstallDriveType() == DriveFixed && svc.files->exists(local, SettingsFileLinks))
        svc.files->setNormal(local, nullptr);

    QByteArray bytes;
    // A file that passed the check but cannot be read is as good as missing. Only the records
    // in use are read, so that a long file starts as quickly as a short one.
    if (!svc.files->readFirst(local, SettingsFileLinks, SettingsBytesUsed, &bytes, nullptr))
        ShowFatalMessage(1);

    const SettingsFileData data = parseSettingsFile(bytes);
    setup.Settings = data.values;
    setup.grades = data.grades;
    SetDefaultGrade(setup.grades);

    SetObligatoryCount();
    if (setting(FirstQuestion) < 1)
        setup.Settings[FirstQuestion - 1] = 1;
    if (setting(ColourDialog) < 1)
        form.mnu_cwiat_fint.enabled = false;
    if (setup.InstallDriveType() != DriveFixed)
        setup.Settings[ResultsFileFormat - 1] = 0;
    if (setting(ResultsFileFormat) > 0)
        results.CheckRepetitionInterval();
}

void TestNach::SetObligatoryCount()
{
    const int record32 = setting(ObligatoryQuestions);
    int v = record32 > 5 ? record32 : 5;
    if (record32 > setup.QuestionCount)
        v = setup.QuestionCount;
    setup.ObligatoryCount = uint8_t(v);
}

} // namespace veriton
