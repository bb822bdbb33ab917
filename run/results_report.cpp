// The results file that the teacher keeps: its header line at registration, the report that
// replaces it at the end of the run, and the end of the run itself.

#include "content/messages.h"
#include "content/number_text.h"
#include "platform/cp1251.h"
#include "run/answer_key.h"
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

QString headerLine(const TestNach &run, const QString &sep)
{
    const QDateTime now = run.svc.clock->now();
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
        run.AnswerOrder,
        QStringLiteral(" Допълнителни "),
    };
    return fields.join(sep);
}

QString summaryLine(const TestNach &run, const QString &sep)
{
    const QStringList fields = {
        QStringLiteral("% успеваемост: "),
        percentText(run.Percent),
        QStringLiteral("Словесна оценка "),
        run.form.Text_Dru[MarkBox].text,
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

QString questionLine(const TestNach &run, int w, const QString &sep)
{
    const int n = run.AnswerCount;
    const QString marks =
        PermuteAnswerKey(run.AnswerOrder, run.questions[w].UserMarks, DisplayToContent, n).left(n);
    const QString answer = marks.leftJustified(6, QLatin1Char(' '));
    const QString key = run.content.row(KeyList(), w).left(n).leftJustified(6, QLatin1Char(' '));
    int validity = answer == key ? 1 : -1;
    if (marks == QString(n, QLatin1Char('0')))
        validity = 0;
    const QStringList fields = {
        run.TestName,
        run.form.klas[1].items.value(0),
        run.form.klas[0].items.value(0),
        run.form.Text_Dru[LearnerNameBox].text,
        numberText(w),
        answer,
        numberText(validity) + QStringLiteral("_") + key,
        numberText(run.content.number(WeightList(), w)),
        numberText(run.questions[w].QuestionSeconds),
        numberText(run.questions[w].AttemptCounts),
        QStringLiteral("_") + run.questions[w].HelpUsage,
    };
    return fields.join(sep);
}

// Puts the bytes in the results file in one step. A TEST folder that has gone since start-up
// is made again first, so that the results still find their place.
bool writeResultsFile(TestNach &run, const QByteArray &bytes, QString *reason)
{
    return run.svc.files->makeFolder(run.localPath(QStringLiteral("\\TEST")), reason)
        && run.svc.files->replace(run.localPath(run.ResultsFilePath), bytes, reason);
}

} // namespace

// A registration entry as a field of the results file: commas, TABs and line breaks, which
// would split the field or the line of a CSV or TXT file, become blanks.
QString TestNach::StripCommas(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c == QLatin1Char(',') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return result;
}

bool TestNach::WriteResultsHeader()
{
    if (setting(ResultsFileFormat) < 1)
        return true;
    PrepareResultsFile();
    const QString sep = fieldSeparator(setting(ResultsFileFormat));

    form.Text_Dru[LearnerNameBox].text = StripCommas(form.Text_Dru[LearnerNameBox].text);
    for (Control &entry : form.klas) {
        if (!entry.items.isEmpty())
            entry.items[0] = StripCommas(entry.items[0]);
    }

    QString reason;
    const QByteArray bytes = toCp1251(headerLine(*this, sep) + LineEnd);
    if (writeResultsFile(*this, bytes, &reason))
        return true;

    MessageRequest box;
    box.text = QStringLiteral("Файлът с резултатите ") + ResultsFilePath + QStringLiteral(" в папката ")
        + localPath(QStringLiteral("\\TEST\\")) + QStringLiteral(" не може да бъде записан (")
        + reason
        + QStringLiteral(").\r\nТестът не може да започне, докато резултатите не могат да се запазят.\r\n"
                         "Моля, обърнете се към учителя и след това натиснете отново \"Въведи\".");
    box.flags = MbIconStop;
    box.title = MessageTitle;
    showMessageBox(box);
    return false;
}

bool TestNach::WriteResultsReport()
{
    if (setting(ResultsFileFormat) < 1 || navigation.questionIndex() == 0)
        return true;
    // Only the name is built here: the header stays on disk until the whole report replaces it.
    ResultsFilePath = resultsFileName();
    const QString sep = fieldSeparator(setting(ResultsFileFormat));

    ComputeScore(1);
    form.Text_Dru[PercentBox].text = percentText(Percent);
    ShowMark();

    QString text = summaryLine(*this, sep) + LineEnd;
    for (int w = 1; w <= QuestionCount; ++w) {
        navigation.setQuestionIndex(w);
        StepSaveBar();
        text += questionLine(*this, w, sep) + LineEnd;
        SetArgumentMode(w);
        if (ArgumentMode != 0)
            text += content.row(AnswerList(w), 7) + LineEnd;
    }
    navigation.setQuestionIndex(QuestionCount);
    const QByteArray bytes = toCp1251(text);

    for (;;) {
        QString reason;
        if (writeResultsFile(*this, bytes, &reason))
            return true;
        MessageRequest box;
        box.text = QStringLiteral("Резултатите от теста не могат да бъдат записани във файла ")
            + ResultsFilePath + QStringLiteral(" в папката ") + localPath(QStringLiteral("\\TEST\\"))
            + QStringLiteral(" (") + reason
            + QStringLiteral(").\r\nОсвободете място или повикайте учителя, без да затваряте теста.\r\n"
                             "Ако откажете, тестът ще приключи, а резултатите НЯМА да бъдат записани.\r\n"
                             "Да опитам ли отново?");
        box.flags = MbYesNo | MbIconStop;
        box.title = MessageTitle;
        if (showMessageBox(box) == AnswerYes)
            continue;
        // The learner gives up: say plainly that nothing was kept, so the teacher hears of it.
        MessageRequest lost;
        lost.text = QStringLiteral("Резултатите от теста НЕ са записани във файла ") + ResultsFilePath
            + QStringLiteral(".\r\nТестът приключва. Съобщете на учителя.");
        lost.flags = MbOk | MbIconStop;
        lost.title = MessageTitle;
        showMessageBox(lost);
        return false;
    }
}

void TestNach::EndTest()
{
    bool written = true;
    if (setting(ResultsFileFormat) > 0)
        written = WriteResultsReport();
    throw ProgramEnd{written ? 0 : 1};
}

} // namespace veriton
