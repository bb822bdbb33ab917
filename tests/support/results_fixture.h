#pragma once
// A small test of 17 questions laid out like the built-in one, and a run of it after start-up
// with the state that registration and answering leave, for the score and results-file tests.

#include "content/test_content.h"
#include "run/test_nach.h"
#include "support/fakes.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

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

// The content files of the quiz, for TestContent::fromTexts.
QMap<QString, QString> quizTexts(const QuizLayout &layout = {});

// A run of the quiz on a fake drive: the settings file is written at construction, start()
// runs the window's load event.
class QuizRun {
public:
    explicit QuizRun(const QMap<int, double> &settings, int driveType = DriveFixed,
                     const QuizLayout &layout = {});
    void start() { t.Form_Load(); }

    // What registration leaves: the entries in their controls and rows 0, the answer order, the
    // orders of a sequential run, cleared per-question state and the first question on screen.
    void registerLearner(const QString &name, const QString &number, const QString &klass,
                         const QString &answerOrder);
    // The learner's marks on question q, given in content order ("1010"), as the answer boxes
    // leave them; the question's display key as its presentation leaves it.
    void answer(int q, const QString &contentMarks);
    // Moves to position p (sequential order) as navigation would.
    void standAt(int p);

    QString resultsPath() const; // local path of the results file
    QByteArray resultsBytes() const;

    FakePlatform platform;
    TestNach t;
};

// Runs an action that may end the program; returns the end's status, or -1 when the program
// did not end.
int endStatus(const std::function<void()> &action);

// The lines of a file's bytes in code page 1251, split at CR LF (the last, empty, dropped).
QStringList cp1251Lines(const QByteArray &bytes);

} // namespace veriton::test
