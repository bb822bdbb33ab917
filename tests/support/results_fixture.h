#pragma once
// A small test of 17 questions laid out like the built-in one, and a run of it on the run
// fixture, for the score, results-file and window tests.

#include "support/fixture_content.h"
#include "support/run_fixture.h"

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

// A run of the quiz on a fake drive of the given type: the settings file is written at
// construction, start() runs the window's load event.
class QuizRun : public RunFixture {
public:
    explicit QuizRun(const QMap<int, double> &settings, int driveType = DriveFixed,
                     const QuizLayout &layout = {})
        : RunFixture(Unloaded{driveType}, quizContent(layout), settings)
    {
    }
};

} // namespace veriton::test
