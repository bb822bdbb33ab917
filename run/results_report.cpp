// The results file that the teacher keeps: its header line at registration, the report that
// replaces it at the end of the run, and the end of the run itself.

#include "content/messages.h"
#include "content/number_text.h"
#include "platform/cp1251.h"
#include "run/answer_key.h"
#include "run/results_file.h"
#include "run/test_folder.h"
#include "run/test_nach.h"

namespace veriton {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// Commas for settings record 37 = 1 or 2; a TAB for 3 and 4 and for every higher value,
// whose files are named ".TXT" like those of 3 and 4.
QString fieldSeparator(int kind)
{
    return (kind == 1 || kind == 2) ? QStringLiteral(",") : QStringLiteral("\t");
}

} // namespace

QString ResultsFile::headerLine(const QString &sep) const
{
    const QDateTime now = svc_.clock->now();
    const QStringList fields = {
        QStringLiteral("Име на теста"),
        QStringLiteral("клас"),
        QStringLiteral("№ в клас"),
        QStringLiteral("Име презиме фамилия"),
        QString(),
        QStringLiteral(" Дата "),
        now.date().toString(QStringLiteral("MM-dd-yyyy")),
        QStringLiteral(" Час "),
        now.time().toString(QStringLiteral("HH:mm:ss")),
        QStringLiteral(" Вид пермутация "),
        order_.AnswerOrder,
        QStringLiteral(" Допълнителни "),
    };
    return fields.join(sep);
}

QString ResultsFile::summaryLine(const QString &sep) const
{
    const QStringList fields = {
        QStringLiteral("% успеваемост: "),
        percentText(host_.percent()),
        QStringLiteral("Словесна оценка "),
        form_.Text_Dru[MarkBox].text,
        QStringLiteral(" Въпрос "),
        QStringLiteral(" Отговор "),
        QStringLiteral(" Валидност "),
        QStringLiteral("Тежест "),
        QStringLiteral(" Секунди "),
        QStringLiteral("Опити"),
        QStringLiteral(" указания"),
    };
    return fields.join(sep);
}

QString ResultsFile::questionLine(int w, const QString &sep) const
{
    const int n = setup_.AnswerCount;
    const QString marks =
        PermuteAnswerKey(order_.AnswerOrder, questions_[w].UserMarks, DisplayToContent, n).left(n);
    const QString answer = marks.leftJustified(6, QLatin1Char(' '));
    const QString key = content_.row(KeyList(), w).left(n).leftJustified(6, QLatin1Char(' '));
    int validity = answer == key ? 1 : -1;
    if (marks == QString(n, QLatin1Char('0')))
        validity = 0;
    const QStringList fields = {
        setup_.TestName,
        form_.klas[1].items.value(0),
        form_.klas[0].items.value(0),
        form_.Text_Dru[LearnerNameBox].text,
        numberText(w),
        answer,
        numberText(validity) + QStringLiteral("_") + key,
        numberText(content_.number(WeightList(), w)),
        numberText(questions_[w].QuestionSeconds),
        numberText(questions_[w].AttemptCounts),
        QStringLiteral("_") + questions_[w].HelpUsage,
    };
    return fields.join(sep);
}

// Puts the bytes in the results file in one step. A TEST folder that has gone since start-up
// is made again first, so that the results still find their place.
bool ResultsFile::writeResultsFile(const QByteArray &bytes, QString *reason)
{
    return svc_.files->makeFolder(localPath(TestFolder.chopped(1)), reason)
        && svc_.files->replace(localPath(filePath()), bytes, reason);
}

// A registration entry as a field of the results file: commas, TABs and line breaks, which
// would split the field or the line of a CSV or TXT file, become blanks.
QString ResultsFile::StripCommas(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c == QLatin1Char(',') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return result;
}

bool ResultsFile::WriteResultsHeader()
{
    if (setup_.setting(ResultsFileFormat) < 1)
        return true;
    PrepareResultsFile();
    const QString sep = fieldSeparator(setup_.setting(ResultsFileFormat));

    form_.Text_Dru[LearnerNameBox].text = StripCommas(form_.Text_Dru[LearnerNameBox].text);
    for (Control &entry : form_.klas) {
        if (!entry.items.isEmpty())
            entry.items[0] = StripCommas(entry.items[0]);
    }

    QString reason;
    const QByteArray bytes = toCp1251(headerLine(sep) + LineEnd);
    if (writeResultsFile(bytes, &reason))
        return true;

    MessageRequest box;
    box.text = QStringLiteral("Файлът с резултатите ") + filePath() + QStringLiteral(" в папката ")
        + localPath(TestFolder) + QStringLiteral(" не може да бъде записан (")
        + reason
        + QStringLiteral(").\r\nТестът не може да започне, докато резултатите не могат да се запазят.\r\n"
                         "Моля, обърнете се към учителя и след това натиснете отново \"Въведи\".");
    box.flags = MbIconStop;
    box.title = MessageTitle;
    host_.showMessageBox(box);
    return false;
}

bool ResultsFile::WriteResultsReport(OnWriteFailure onFailure)
{
    if (setup_.setting(ResultsFileFormat) < 1 || host_.questionIndex() == 0)
        return true;
    const QString sep = fieldSeparator(setup_.setting(ResultsFileFormat));

    host_.computeScore(1);
    form_.Text_Dru[PercentBox].text = percentText(host_.percent());
    host_.showMark();

    QString text = summaryLine(sep) + LineEnd;
    const int count = setup_.QuestionCount;
    for (int w = 1; w <= count; ++w) {
        host_.placeQuestion(w);
        host_.stepSaveBar();
        text += questionLine(w, sep) + LineEnd;
        if (host_.asksJustification(w))
            text += content_.row(AnswerList(w), 7) + LineEnd;
    }
    const QByteArray bytes = toCp1251(text);

    for (;;) {
        QString reason;
        if (writeResultsFile(bytes, &reason))
            return true;
        if (onFailure == OnWriteFailure::GiveUp)
            return false;
        MessageRequest box;
        box.text = QStringLiteral("Резултатите от теста не могат да бъдат записани във файла ")
            + filePath() + QStringLiteral(" в папката ") + localPath(TestFolder)
            + QStringLiteral(" (") + reason
            + QStringLiteral(").\r\nОсвободете място или повикайте учителя, без да затваряте теста.\r\n"
                             "Ако откажете, тестът ще приключи, а резултатите НЯМА да бъдат записани.\r\n"
                             "Да опитам ли отново?");
        box.flags = MbYesNo | MbIconStop;
        box.title = MessageTitle;
        if (host_.showMessageBox(box) == AnswerYes)
            continue;
        // The learner gives up: say plainly that nothing was kept, so the teacher hears of it.
        MessageRequest lost;
        lost.text = QStringLiteral("Резултатите от теста НЕ са записани във файла ") + filePath()
            + QStringLiteral(".\r\nТестът приключва. Съобщете на учителя.");
        lost.flags = MbOk | MbIconStop;
        lost.title = MessageTitle;
        host_.showMessageBox(lost);
        return false;
    }
}

void TestNach::EndTest(ResultsFile::OnWriteFailure onFailure)
{
    const bool written = results.WriteResultsReport(onFailure);
    throw ProgramEnd{written ? 0 : 1};
}

} // namespace veriton
