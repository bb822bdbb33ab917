/*
 * Builds test contents for the tests as the texts of the content's holder files, each a run of
 * sections headed "=== name(element)" with one row per line, and hands them to
 * TestContent::fromTexts. fixtureContent makes a FixtureContent whose questions rotate the correct
 * answer, tinyContent makes one of no questions, and build turns either into the six holder texts.
 */
#include "support/fixture_content.h"

#include <QMap>

namespace veriton::test {

namespace {

// A section of a holder file: each row a line of its own, so that an empty list has none.
QString section(const QString &header, const QStringList &rows)
{
    QString text = QStringLiteral("=== ") + header + QLatin1Char('\n');
    // With header "X" and rows {"a", ""} the text is "=== X\na\n\n": an empty row still takes its
    // line.
    for (const QString &row : rows)
        text += row + QLatin1Char('\n');
    return text;
}

QString list(const QString &name, int element, const QStringList &rows)
{
    // For example list("Distrak", 2, rows) heads its section "=== Distrak(2)".
    return section(name + QLatin1Char('(') + QString::number(element) + QLatin1Char(')'), rows);
}

} // namespace

// Question 3's text ends in "3"; answerText(2, 4) ends in "2.4".
QString questionText(int q) { return QStringLiteral("Въпрос %1").arg(q); }
QString answerText(int q, int d) { return QStringLiteral("Отговор %1.%2").arg(q).arg(d); }

FixtureContent fixtureContent(int count, int answers)
{
    FixtureContent content;
    content.answers = answers;
    for (int q = 1; q <= count; ++q) {
        FixtureQuestion question;
        question.key = QStringLiteral("0000000");
        // Seven '0' characters with a '1' at index (q - 1) mod answers: with 4 answers question 6
        // gets "0100000". The 7th character stays '0', and answers must lie in 1..7 for the modulo
        // to be defined and the index to exist.
        question.key[(q - 1) % answers] = QLatin1Char('1');
        content.questions.push_back(question);
    }
    return content;
}

TestContent tinyContent(const QString &questionCount, const QString &answerCount)
{
    FixtureContent content;
    content.title = QStringLiteral("Веритон - проба ");
    content.caption = QStringLiteral("Веритон: проба");
    content.author = QStringLiteral("Автор на теста Т.Т.");
    content.name = QStringLiteral("tiny");
    // The counts go in as text unchanged, so a start-up test can give counts that are not numbers
    // or that disagree with the zero questions.
    content.questionCountRow = questionCount;
    content.answerCountRow = answerCount;
    content.instructions = {QString(), QStringLiteral("Първи ред"), QStringLiteral("Втори ред")};
    return content.build();
}

TestContent FixtureContent::build() const
{
    const int count = int(questions.size());
    // Rows 0..5 of the description; an empty count row is replaced by the real count, e.g. 6
    // questions of 4 answers give "6" and "4".
    QString textWyp = list(QStringLiteral("List_awtori"), 0,
                           {title, caption, author, name,
                            questionCountRow.isEmpty() ? QString::number(count) : questionCountRow,
                            answerCountRow.isEmpty() ? QString::number(answers) : answerCountRow});
    textWyp += list(QStringLiteral("List_awtori"), 1, instructions);
    textWyp += list(QStringLiteral("Text_wyp"), 0, introduction);

    // Row 0 of the key and weight lists is a heading row, so row q holds question q.
    QStringList keys = {QStringLiteral("Ключ")};
    QStringList weights = {QStringLiteral("Тежест")};
    QString testDis;
    testDis += list(QStringLiteral("Distrak"), 0, bibliography);
    QString textDop = list(QStringLiteral("Text_Opis"), 0, material);
    // One picture kind "0" for row 0, then one per question added in the loop.
    QStringList pictureKinds = {QStringLiteral("0")};

    for (int q = 1; q <= count; ++q) {
        const FixtureQuestion &question = questions[size_t(q - 1)];
        textWyp += list(QStringLiteral("Text_wyp"), q,
                        {question.help, question.text.isEmpty() ? questionText(q) : question.text});
        QStringList answerRows = {question.answersHelp};
        // Distrak(q) gets 8 rows: the answers help, six answer rows left empty past `answers`, and
        // the justification at row 7.
        for (int d = 1; d <= 6; ++d)
            answerRows.append(d <= answers ? answerText(q, d) : QString());
        answerRows.append(question.justification);
        testDis += list(QStringLiteral("Distrak"), q, answerRows);
        // A question without other help and explanation has an empty list: a list that holds
        // a row, even an empty one, offers the explanation.
        const bool explained = !question.otherHelp.isEmpty() || !question.explanation.isEmpty();
        textDop += list(QStringLiteral("Text_Opis"), q,
                        explained ? QStringList{question.otherHelp} + question.explanation
                                  : QStringList{});
        keys.append(question.key);
        weights.append(question.weight);
        pictureKinds.append(QStringLiteral("0"));
    }
    // The key and weight lists are complete only after the loop, so their sections are put in
    // front of the bibliography and answers here.
    testDis = list(QStringLiteral("Otgowori"), 0, keys) + list(QStringLiteral("Otgowori"), 1, weights)
        + testDis;

    QMap<QString, QString> files;
    files.insert(QStringLiteral("Text_wyp.txt"), textWyp);
    files.insert(QStringLiteral("Test_Dis.txt"), testDis);
    files.insert(QStringLiteral("text_dop.txt"), textDop);
    // Both picture files receive the same list.
    files.insert(QStringLiteral("Test_GraW.txt"), list(QStringLiteral("Grafika_Spi"), 0, pictureKinds));
    files.insert(QStringLiteral("Test_GraO.txt"), list(QStringLiteral("Grafika_Spi"), 0, pictureKinds));
    files.insert(QStringLiteral("Cwiat.txt"), list(QStringLiteral("Rev_Graf"), 0, {QStringLiteral("30")}));
    return TestContent::fromTexts(files, QString());
}

} // namespace veriton::test
