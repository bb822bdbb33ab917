// The start-up sequence: the Load event of the main window and its file checks.

#include "content/numbers.h"
#include "content/test_content.h"
#include "run/test_folder.h"
#include "run/test_nach.h"
#include "version.h"

#include <QThread>
#include <algorithm>

namespace veriton {

namespace {

// The retake marker is tried this many times, with this pause in milliseconds between tries,
// before the run is ended.
constexpr int MarkerAttempts = 3;
constexpr int MarkerRetryMilliseconds = 150;

// A count of the test description: the leading number rounded halves to even, held in a byte
// (values outside 0..255 saturate), then clamped into lo..hi.
uint8_t descriptionCount(const QString &row, int lo, int hi)
{
    // The number is rounded before the byte bounds are applied, so "300" becomes 255 and then hi.
    // With lo 5, "3" becomes 5.
    const double value = std::clamp(roundHalfEven(leadingNumber(row)), 0.0, 255.0);
    int count = int(value);
    if (count > hi)
        count = hi;
    if (count < lo)
        count = lo;
    return uint8_t(count);
}

} // namespace

void TestNach::Form_Load()
{
    // Comes first, because the settings and marker checks below depend on the drive type it
    // stores.
    CheckInstallDrive();
    const uint8_t bounds[] = {7, 5, 6, 3, 4, 1, 6, 6, 2};
    // Slots 1 to 9 get these values, so slot 3 (6) is the highest answer box that the loop further
    // down hides.
    for (int i = 0; i < 9; ++i)
        setup.ControlArrayBounds[i + 1] = bounds[i];

    const ListRef description = TestDescription();
    setup.TestName = content.row(description, 3).toUpper();
    setup.QuestionCount = descriptionCount(content.row(description, 4), 5, MaxQuestions);
    setup.AnswerCount = descriptionCount(content.row(description, 5), 2, 6);
    form.awtor_T.caption = content.row(description, 2);
    form.caption = content.row(description, 0) + QStringLiteral("Версия ") + QLatin1String(ProgramVersion);
    setup.SettingsFilePath = TestFolder + setup.TestName + QStringLiteral(".CFG");
    setup.MarkerFilePath = TestFolder + setup.TestName + QStringLiteral(".0AS");
    // One row's height per answer: rows 400 apart with 4 answers give 1600.
    form.Frame[1].rect.height =
        std::abs(form.Text_otg[2].rect.top - form.Text_otg[1].rect.top) * setup.AnswerCount;

    // The settings must be checked and read before the time limit and the marker steps, which
    // depend on them.
    CheckSettingsFile(setup.SettingsFilePath);
    appearance.LoadFontNames(svc.fonts ? svc.fonts->names() : QStringList());
    ReadSettingsFile(setup.SettingsFilePath);
    mnu_help_Za_Test_Click();

    setup.TimeLimit = setup.timeLimitFromSettings();

    CheckRetakeMarker();
    OpenRetakeMarker();

    // With 4 answers, boxes 6 and 5 are hidden. This happens before CaptureAppearance, so the
    // capture sees only the boxes in use.
    for (int i = setup.ControlArrayBounds[3]; i >= setup.AnswerCount + 1; --i) {
        form.Text_otg[i].visible = false;
        form.Otgowor_E[i].visible = false;
        form.Otgowor_M[i].visible = false;
    }
    appearance.CaptureAppearance(form);

    form.mnu_help_dopuln_wypros.enabled = true;
    form.mnu_Test_Dis_OtgoworiN.enabled = true;
    form.mnu_help_dopuln_pomoshN.enabled = true;

    CaptureLayoutRatios();
    form.keyPreview = true;

    // The reveal orders belong to the colour and font dialog: reading them loads it, hidden,
    // and its Load event copies the appearance list filled above.
    Cwiat.load();
    reveal.readOrderCount();
    // Index 0 is the start picture.
    navigation.setQuestionIndex(0);
    navigation.ShowQuestionPicture(); // the start picture
}

void TestNach::CheckInstallDrive()
{
    setup.ControlArrayBounds[TestSetup::InstallDriveTypeSlot] = uint8_t(svc.drive->driveType());
    if (setup.InstallDriveType() != DriveFixed) {
        MessageRequest warning;
        warning.text = QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!");
        warning.flags = MbOk;
        warning.title = QStringLiteral("ZEP");
        showMessageBox(warning);
    }
}

void TestNach::CheckSettingsFile(const QString &path)
{
    const QString local = localPath(path);
    const int status = ReportFileStatus(path, SettingsFileLinks);
    if (status == 0 && setup.InstallDriveType() == DriveFixed) {
        // A file with the archive attribute and none above it (attributes 32..63) is made normal.
        const int attributes = svc.files->attributes(local, SettingsFileLinks);
        // Attribute values 32 to 63 divide to 1. For example, 33 (archive and read-only) is made
        // normal, while 64 is not.
        if (attributes / AttrArchive == 1)
            svc.files->setNormal(local, nullptr);
    }
    // A file of 96 bytes passes; one of 100 bytes ends the run.
    if (status == 1 || svc.files->length(local, SettingsFileLinks) % 48 != 0)
        ShowFatalMessage(1);
}

void TestNach::CheckRetakeMarker()
{
    const QString local = localPath(setup.MarkerFilePath);
    if (!svc.files->exists(local, Links::Refused))
        return;
    // An empty marker ends the run; the marker this program writes is never empty.
    if (svc.files->length(local, Links::Refused) == 0)
        ShowFatalMessage(10);
    // On other drives an existing marker is left in place.
    if (setup.InstallDriveType() != DriveFixed)
        return;
    QString reason;
    // Three failed removals with two pauses between them end the run. endForUnprotectedRun never
    // returns.
    for (int attempt = 1; !svc.files->remove(local, &reason); ++attempt) {
        if (attempt >= MarkerAttempts)
            endForUnprotectedRun(reason);
        QThread::msleep(MarkerRetryMilliseconds);
    }
}

void TestNach::OpenRetakeMarker()
{
    if (setup.InstallDriveType() != DriveFixed)
        return;
    const QString local = localPath(setup.MarkerFilePath);
    QString reason;
    for (int attempt = 1;; ++attempt) {
        // The three bytes keep a leftover marker from having zero length, which CheckRetakeMarker
        // would treat as fatal.
        MarkerFile = svc.files->createHeld(local, QByteArrayLiteral(" \r\n"), &reason);
        if (MarkerFile)
            return;
        if (attempt >= MarkerAttempts)
            endForUnprotectedRun(reason);
        QThread::msleep(MarkerRetryMilliseconds);
    }
}

void TestNach::endForUnprotectedRun(const QString &reason)
{
    MessageRequest box;
    box.text = QStringLiteral("Тестът не може да започне: файлът-маркер ") + setup.MarkerFilePath
        + QStringLiteral(" в папката ") + localPath(TestFolder)
        + QStringLiteral(" не може да бъде създаден или изтрит (") + reason
        + QStringLiteral(").\r\nБез него резултатите от теста не могат да бъдат защитени.\r\n"
                         "Моля, обърнете се към учителя.");
    box.flags = MbIconStop;
    box.title = QStringLiteral("Веритон");
    showMessageBox(box);
    // The throw also ends the retry loops of both marker steps.
    throw ProgramEnd{1};
}

} // namespace veriton
