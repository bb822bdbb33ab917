#pragma once
// The one builder of test contents for the tests: a description, questions with their keys,
// weights, helps, explanations and justification slots, built into a TestContent.

#include "content/test_content.h"

#include <QStringList>
#include <vector>

namespace veriton::test {

struct FixtureQuestion {
    QString key;            // row of the key list, 7 characters
    QString weight = QStringLiteral("1");
    QString text;           // row 1 of Text_wyp(q); empty: questionText(q)
    QString help;           // row 0 of Text_wyp(q): help on the question
    QString answersHelp;    // row 0 of Distrak(q): help on the answers
    QString otherHelp;      // row 0 of Text_Opis(q): further information
    QStringList explanation; // rows 1.. of Text_Opis(q)
    QString justification;  // row 7 of Distrak(q) as the content ships it
};

struct FixtureContent {
    // Rows 0..5 of the test description.
    QString title = QStringLiteral("Веритон - пробен тест ");
    QString caption = QStringLiteral("Пробен тест");
    QString author = QStringLiteral("Автор П.Т.");
    QString name = QStringLiteral("Fixtest");
    QString questionCountRow;                     // empty: the number of questions
    QString answerCountRow;                       // empty: `answers`
    int answers = 4;
    std::vector<FixtureQuestion> questions;       // element 0 is question 1
    QStringList instructions = {QStringLiteral("Прочетете въпроса."),
                                QStringLiteral("Изберете отговор.")};
    QStringList introduction = {QStringLiteral("Въведение"), QStringLiteral("Очаквани резултати")};
    QStringList bibliography = {QStringLiteral("Литература 1"), QStringLiteral("Литература 2")};
    QStringList material = {QStringLiteral("Материал")};

    FixtureQuestion &question(int q) { return questions[size_t(q - 1)]; }
    TestContent build() const;
};

// `count` questions of `answers` answers each. Question q has the one correct answer
// ((q - 1) mod answers) + 1, needs no justification, and has no helps and no explanation.
FixtureContent fixtureContent(int count = 6, int answers = 4);

// Texts of the fixture: question q is "Въпрос q", its answer d "Отговор q.d".
QString questionText(int q);
QString answerText(int q, int d);

// A content of no questions whose description gives the question and answer counts as text,
// for the start-up tests.
TestContent tinyContent(const QString &questionCount = QStringLiteral("5"),
                        const QString &answerCount = QStringLiteral("4"));

} // namespace veriton::test
