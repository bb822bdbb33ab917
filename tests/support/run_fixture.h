#pragma once
// A small test content and a run of the program over it: FakePlatform, a settings file in the
// fake drive's TEST folder, the Load event, and the registration of a learner.

#include "content/test_content.h"
#include "run/test_nach.h"
#include "support/fakes.h"

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

namespace veriton::test {

struct FixtureQuestion {
    QString key;            // row of the key list, 7 characters
    QString weight = QStringLiteral("1");
    QString help;           // row 0 of Text_wyp(q): help on the question
    QString answersHelp;    // row 0 of Distrak(q): help on the answers
    QString otherHelp;      // row 0 of Text_Opis(q): further information
    QStringList explanation; // rows 1.. of Text_Opis(q)
    QString justification;  // row 7 of Distrak(q) as the content ships it
};

struct FixtureContent {
    QString name = QStringLiteral("Fixtest");   // row 3 of the description
    QString questionCountRow;                     // row 4; empty: the number of questions
    int answers = 4;                              // row 5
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

// Random draws that keep the answers in order 1..6 when they are shuffled and end on a draw
// that picks the step 29 for a shuffled question order.
std::vector<float> defaultDraws();

class RunFixture {
public:
    // Writes the settings file (records 1..70, the given values, 0 elsewhere) and runs the
    // Load event.
    RunFixture(const FixtureContent &content, const QMap<int, double> &settings,
               std::vector<float> draws = defaultDraws());

    // Fills the registration entries and presses "Въведи".
    void registerLearner(const QString &name = QStringLiteral("Иван Петров Иванов"),
                         const QString &number = QStringLiteral(" 5"),
                         const QString &klass = QStringLiteral("10а"));

    FakePlatform fake;
    std::unique_ptr<TestNach> run;
    TestNach &t() { return *run; }
    FormModel &form() { return run->form; }
};

// Settings from a compact text "1=1 3=1 22=1": record=value pairs.
QMap<int, double> settingsFrom(const QString &text);

} // namespace veriton::test
