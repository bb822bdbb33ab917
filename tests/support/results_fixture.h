#pragma once
// A small test of 17 questions laid out like the built-in one, and a run of it after start-up
// with the state that registration and answering leave, for the score and results-file tests.

#include "run/test_nach.h"
#include "support/fakes.h"
#include "support/fixture_content.h"
#include "support/run_fixture.h"
#include "support/settings_writer.h"

#include <QStringList>

namespace veriton::test {

struct QuizLayout {
    int answerCount = 4;
    // Rows 1.. of the key list and of the weight list; their length is the question count.
    QStringList keys = {
        "1010001", "0100000", "0011000", "1001001", "0100000", "1000000", "0110001", "0001000",
        "1100000", "0010000", "1000001", "0101000", "0001000", "1110000", "0100001", "0010000",
        "1001000",
    };
    QStringList weights = {"3", "1", "1", "3", "1", "1", "3", "1", "1",
                           "1", "3", "1", "1", "1", "3", "1", "1"};
};

// The quiz "Meridax" of the layout; every justification slot holds "?".
FixtureContent quizContent(const QuizLayout &layout = {});

// A run of the quiz on a fake drive: the settings file is written at construction, start()
// runs the window's load event.
class QuizRun {
public:
    explicit QuizRun(const QMap<int, double> &settings, int driveType = DriveFixed,
                     const QuizLayout &layout = {});
    void start() { t.Form_Load(); }

    // What registration leaves: the entries in their controls and rows 0, the run prepared for
    // a new learner by the program's own reset, the given answer order in a sequential run and
    // the first question on screen.
    void registerLearner(const QString &name, const QString &number, const QString &klass,
                         const QString &answerOrder);
    // The learner's marks on question q, given in content order ("1010"), as the answer boxes
    // leave them; the question's display key as its presentation leaves it.
    void answer(int q, const QString &contentMarks);
    // Moves to position p of the run's question order as navigation would.
    void standAt(int p);
    // The question order's step and offset as the order generation would have drawn them;
    // the run stands at position 1 of that order.
    void useQuestionOrder(int step, int offset);
    // What the run has kept of question q besides its marks, as the clock, the answer boxes
    // and the helps would have left it: the seconds on it, the answer-box clicks and the use
    // of its helps ("01100").
    void setQuestionHistory(int q, int seconds, int attempts, const QString &helpUsage);
    // The percentage that an earlier evaluation left.
    void setPercent(int percent) { t.Percent = int16_t(percent); }

    // The score of the run as it stands, as "Оцени" (quiet 0) or the report (quiet 1) computes it.
    void computeScore(int quiet) { t.ComputeScore(quiet); }
    // The header line as registration writes it.
    bool writeHeader() { return t.WriteResultsHeader(); }
    // The report as the end of the run writes it, without ending the program.
    bool writeReport() { return t.WriteResultsReport(); }

    QString resultsPath() const; // local path of the results file
    QByteArray resultsBytes() const;

    FakePlatform platform;
    TestNach t;
};

} // namespace veriton::test
