/*
 * Checks the bytes of a results file against the layout that resultsLayoutOf derives from a run:
 * the header line on its own, then the report of a summary line and one line per question, each
 * justified question followed by its justification. Texts are decoded from CP1251 and lines end in
 * CR LF. Every check returns an empty string when the bytes fit and otherwise a description of the
 * first difference, for a test to show as its failure message. Question lines share a Learner,
 * which takes its fields from the first line and holds every later line to them.
 */
#include "support/results_shape.h"

#include "content/number_text.h"
#include "content/setting_names.h"
#include "platform/cp1251.h"

#include <QRegularExpression>

namespace veriton::test {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

bool matches(const QString &pattern, const QString &text)
{
    // Anchored, so the whole text must match: "\d\d" accepts "12" but not "123".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// The titles that a line holds at fixed fields: every other field is "*".
QString titleProblem(const QStringList &fields, const QStringList &titles, const QString &line)
{
    // The field count is checked first, so the indexes below stay in range; messages number fields
    // from 1.
    if (fields.size() != titles.size())
        return QStringLiteral("%1 has %2 fields, not %3: \"%4\"")
            .arg(line).arg(fields.size()).arg(titles.size()).arg(fields.join(QStringLiteral("|")));
    for (int i = 0; i < titles.size(); ++i)
        if (titles[i] != QStringLiteral("*") && fields[i] != titles[i])
            return QStringLiteral("%1, field %2 is \"%3\", not \"%4\"").arg(line).arg(i + 1).arg(fields[i], titles[i]);
    return {};
}

bool isPermutationOfDigits(const QString &order, int n)
{
    // Each of 1..n must appear exactly once in a text of n characters: for n = 4, "3142" passes
    // and "3141" fails.
    if (order.size() != n)
        return false;
    for (int k = 1; k <= n; ++k)
        if (order.count(QString::number(k)) != 1)
            return false;
    return true;
}

// The learner's three fields of the question lines: class, number in class, name.
struct Learner {
    QStringList fields;
    bool known = false;
};

QString questionLineProblem(const QString &line, int w, const ResultsLayout &layout, Learner &learner)
{
    const QString where = QStringLiteral("question line %1").arg(w);
    const QStringList fields = line.split(layout.separator);
    // Fields in order: test name, class, number in class, name, question number, answer, validity,
    // weight, two numbers and help usage.
    if (fields.size() != 11)
        return QStringLiteral("%1 has %2 fields, not 11: \"%3\"").arg(where).arg(fields.size()).arg(line);
    if (fields[0] != layout.testName)
        return QStringLiteral("%1 names the test \"%2\"").arg(where, fields[0]);
    // The first question line fixes the learner; every later one must repeat the same three
    // fields.
    if (!learner.known) {
        learner.fields = fields.mid(1, 3);
        learner.known = true;
    } else if (fields.mid(1, 3) != learner.fields) {
        return QStringLiteral("%1 names another learner: \"%2\"").arg(where, fields.mid(1, 3).join(QStringLiteral("|")));
    }
    if (fields[3].size() > 40)
        return QStringLiteral("%1 has a name of %2 characters").arg(where).arg(fields[3].size());
    if (fields[4] != numberText(w))
        return QStringLiteral("%1 has the number \"%2\"").arg(where, fields[4]);
    const int n = layout.answerCount;
    const QString answer = fields[5];
    // n marks padded with spaces to 6 characters: with 4 answers the pattern is "[01]{4} {2}",
    // e.g. "0100  ".
    if (!matches(QStringLiteral("[01]{%1} {%2}").arg(n).arg(6 - n), answer))
        return QStringLiteral("%1 has the answer \"%2\"").arg(where, answer);
    const QString marks = answer.left(n);
    const QString key = layout.keys.value(w - 1);
    // 0 when nothing is marked, 1 when the marks equal the key, -1 otherwise: with key "0100",
    // "0000" gives 0, "0100" gives 1 and "1100" gives -1.
    const int validity = marks == QString(n, QLatin1Char('0')) ? 0 : marks == key ? 1 : -1;
    const QString validityField = numberText(validity) + QStringLiteral("_") + key.leftJustified(6, QLatin1Char(' '));
    if (fields[6] != validityField)
        return QStringLiteral("%1 has the validity \"%2\", not \"%3\"").arg(where, fields[6], validityField);
    if (fields[7] != layout.weights.value(w - 1))
        return QStringLiteral("%1 has the weight \"%2\"").arg(where, fields[7]);
    for (int i : {8, 9})
        if (!matches(QStringLiteral("( \\d+|-\\d+)"), fields[i]))
            return QStringLiteral("%1, field %2 is not a number: \"%3\"").arg(where).arg(i + 1).arg(fields[i]);
    // An underscore followed by exactly five digits.
    if (!matches(QStringLiteral("_\\d{5}"), fields[10]))
        return QStringLiteral("%1 has the help usage \"%2\"").arg(where, fields[10]);
    return {};
}

} // namespace

ResultsLayout resultsLayoutOf(const RunUnderTest &run)
{
    ResultsLayout layout;
    layout.testName = run.setup().TestName;
    const int format = run.setting(ResultsFileFormat);
    // Formats 1 and 2 separate fields with commas, every other format with tabs.
    layout.separator = (format == 1 || format == 2) ? QStringLiteral(",") : QStringLiteral("\t");
    layout.answerCount = run.setup().AnswerCount;
    for (int w = 1; w <= run.setup().QuestionCount; ++w) {
        const QString key = run.content().row(KeyList(), w);
        // Keys are cut to the answer count: "1010001" with 4 answers gives "1010".
        layout.keys << key.left(run.setup().AnswerCount);
        layout.weights << numberText(run.content().number(WeightList(), w));
        // A key whose 7th character is not "0" always asks for a justification; the others
        // when the settings ask for justifications.
        const QChar seventh = key.leftJustified(7, QLatin1Char(' '), true).at(6);
        layout.justified << (seventh != QLatin1Char('0') || run.setting(JustificationMode) > 0);
    }
    return layout;
}

QString headerProblem(const QByteArray &bytes, const ResultsLayout &layout)
{
    const QString text = fromCp1251(bytes);
    // Exactly one CR LF, at the very end.
    if (!text.endsWith(LineEnd) || text.count(LineEnd) != 1)
        return QStringLiteral("not one line with CR LF: \"%1\"").arg(text.left(300));
    const QStringList fields = text.chopped(2).split(layout.separator);
    // 12 fields: the fifth title must be empty, and the "*" fields 7, 9 and 11 hold the date, time
    // and answer order checked next.
    const QString problem = titleProblem(
        fields,
        {QStringLiteral("Име на теста"), QStringLiteral("клас"), QStringLiteral("№ в клас"),
         QStringLiteral("Име презиме фамилия"), QString(), QStringLiteral(" Дата "), QStringLiteral("*"),
         QStringLiteral(" Час "), QStringLiteral("*"), QStringLiteral(" Вид пермутация "), QStringLiteral("*"),
         QStringLiteral(" Допълнителни ")},
        QStringLiteral("the header line"));
    if (!problem.isEmpty())
        return problem;
    if (!matches(QStringLiteral("\\d\\d-\\d\\d-\\d{4}"), fields[6]))
        return QStringLiteral("the header line has the date \"%1\"").arg(fields[6]);
    if (!matches(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"), fields[8]))
        return QStringLiteral("the header line has the time \"%1\"").arg(fields[8]);
    if (!isPermutationOfDigits(fields[10], layout.answerCount))
        return QStringLiteral("the header line has the answer order \"%1\"").arg(fields[10]);
    return {};
}

QString reportProblem(const QByteArray &bytes, const ResultsLayout &layout)
{
    const QString text = fromCp1251(bytes);
    // Because the text ends with CR LF, the indexOf below always finds one.
    if (!text.endsWith(LineEnd))
        return QStringLiteral("the report does not end with CR LF: \"...%1\"").arg(text.right(200));

    qsizetype pos = text.indexOf(LineEnd);
    const QStringList summary = text.left(pos).split(layout.separator);
    // Skips the CR LF to the first question line.
    pos += 2;
    QString problem = titleProblem(
        summary,
        {QStringLiteral("% успеваемост: "), QStringLiteral("*"), QStringLiteral("Словесна оценка "),
         QStringLiteral("*"), QStringLiteral(" Въпрос "), QStringLiteral(" Отговор "),
         QStringLiteral(" Валидност "), QStringLiteral("Тежест "), QStringLiteral(" Секунди "),
         QStringLiteral("Опити"), QStringLiteral(" указания")},
        QStringLiteral("the summary line"));
    if (!problem.isEmpty())
        return problem;
    // A percentage such as " 85%" or "-5%".
    if (!matches(QStringLiteral("( \\d+|-\\d+)%"), summary[1]))
        return QStringLiteral("the summary line has the percentage \"%1\"").arg(summary[1]);
    if (summary[3].isEmpty())
        return QStringLiteral("the summary line has no mark");

    const int count = int(layout.keys.size());
    Learner learner;
    for (int w = 1; w <= count; ++w) {
        const qsizetype end = text.indexOf(LineEnd, pos);
        if (end < 0)
            return QStringLiteral("question line %1 is missing").arg(w);
        problem = questionLineProblem(text.mid(pos, end - pos), w, layout, learner);
        if (!problem.isEmpty())
            return problem;
        pos = end + 2;
        // A question without justification must be followed directly by the next question line.
        if (!layout.justified.value(w - 1))
            continue;
        // The justification runs up to the line of the next question; the last one up to the
        // file's last line end. It may hold line ends of its own.
        if (w == count) {
            // The last justification runs to the end of the file and must not be empty.
            if (pos == text.size())
                return QStringLiteral("the justification of question %1 is missing").arg(w);
            pos = text.size();
            break;
        }
        // The next question line is recognised by its start: test name, learner fields and number
        // w + 1, each followed by the separator.
        const QString next = QStringList{layout.testName, learner.fields.join(layout.separator),
                                         numberText(w + 1)}.join(layout.separator)
            + layout.separator;
        // The search starts at the justification and looks for CR LF before that start, so the
        // justification, even an empty one, must end with its own CR LF, and the match begins a
        // line.
        const qsizetype nextLine = text.indexOf(LineEnd + next, pos);
        if (nextLine < 0)
            return QStringLiteral("no line of question %1 after the justification of question %2").arg(w + 1).arg(w);
        // Moves to the start of the next question line, past the CR LF.
        pos = nextLine + 2;
    }
    // Anything left after the last question's line or justification is reported.
    if (pos != text.size())
        return QStringLiteral("text after the last question: \"%1\"").arg(text.mid(pos, 200));
    return {};
}

} // namespace veriton::test
