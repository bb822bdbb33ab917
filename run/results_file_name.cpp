// The results file's name, its existence test and the repetition guard at start-up.

#include "run/results_file_name.h"
#include "run/results_file.h"
#include "run/test_folder.h"
#include "run/test_nach.h"

namespace veriton {

int TestNach::ReportFileStatus(const QString &drivePath, Links links) const
{
    return svc.files->exists(localPath(drivePath), links) ? 0 : 1;
}

ResultsFile::ResultsFile(const Services &services, FormModel &form, const TestContent &content,
                         const TestSetup &setup, const AskingOrder &order,
                         const QuestionRecords &questions, ResultsHost &host)
    : svc_(services), form_(form), content_(content), setup_(setup), order_(order), questions_(questions),
      host_(host)
{
}

QString ResultsFile::localPath(const QString &drivePath) const
{
    return svc_.drive->resolve(drivePath);
}

void ResultsFile::PrepareResultsFile()
{
    const QString local = localPath(filePath());
    if (setup_.InstallDriveType() != DriveFixed || !svc_.files->exists(local, Links::Refused))
        return;
    if (svc_.files->attributes(local, Links::Refused) != AttrNormal)
        svc_.files->setNormal(local, nullptr);
    svc_.files->remove(local, nullptr);
}

namespace {

// Minimum seconds between two runs for settings record 39. Values 3..6 grow the ladder of
// 1 and 2 (40 and 90 minutes) by one hour a step; any other value guards nothing beyond a
// results file dated in the future.
int repetitionInterval(int record39)
{
    switch (record39) {
    case 1: return 2400;
    case 2: return 5400;
    case 3: return 9000;
    case 4: return 12600;
    case 5: return 16200;
    case 6: return 19800;
    default: return 0;
    }
}

} // namespace

void ResultsFile::CheckRepetitionInterval()
{
    const int record39 = setup_.setting(RepetitionInterval);
    const QString local = localPath(filePath());
    if (record39 != 0 && svc_.files->exists(local, Links::Refused)) {
        const auto modified = svc_.files->modificationTime(local);
        // Whole seconds between the two moments, each taken to its whole second.
        const qint64 age =
            modified ? svc_.clock->now().toSecsSinceEpoch() - modified->toSecsSinceEpoch() : 0;
        if (age < repetitionInterval(record39))
            host_.showFatalMessage(20);
    }
    PrepareResultsFile();
}

QString resultsFileName(const QString &testName, int number, int format)
{
    return TestFolder + testName + (number >= 0 ? QStringLiteral("0") : QString())
        + QString::number(number)
        + ((format == 1 || format == 2) ? QStringLiteral(".CSV") : QStringLiteral(".TXT"));
}

QString ResultsFile::filePath() const
{
    return veriton::resultsFileName(setup_.TestName, setup_.setting(ResultsFileNumber),
                                    setup_.setting(ResultsFileFormat));
}

} // namespace veriton
