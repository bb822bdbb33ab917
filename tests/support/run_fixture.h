#pragma once
// A run of the program over a fixture content: FakePlatform, a settings file in the fake
// drive's TEST folder, the Load event, and the registration of a learner.

#include "run/test_nach.h"
#include "support/fakes.h"
#include "support/fixture_content.h"
#include "support/settings_writer.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace veriton::test {

// Random draws that keep the answers in order 1..6 when they are shuffled and end on a draw
// that picks the step 29 for a shuffled question order.
std::vector<float> defaultDraws();

// Random draws that shuffle the answers into the given order ("3142") and then behave as
// defaultDraws.
std::vector<float> drawsForAnswerOrder(const QString &order);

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

    // Runs the events that the logic queued, in order, each as an event of the window, until
    // none is left (those queued meanwhile included).
    void runQueued();
    // n seconds of the test clock as the window brings them: each tick as an event of the
    // window, then the events it queued.
    void tick(int n = 1);

    // The seconds that the test clock has counted against the time limit.
    void setLimitSeconds(int seconds) { run->clock.LimitSeconds = seconds; }
    // As an evaluation leaves the answers bar: it has drawn the step of the current position.
    void evaluationDrewScoreStep() { run->bars[ProgressBars::ScoreStepDrawn] = 1; }

    // The bytes of the results file as the run left them (empty when there is none).
    QByteArray resultsBytes() const;

    FakePlatform fake;
    std::unique_ptr<TestNach> run;
    TestNach &t() { return *run; }
    FormModel &form() { return run->form; }
};

// Runs an action that may end the program; returns the end's status, or -1 when the program
// did not end.
int endStatus(const std::function<void()> &action);

// The lines of a file's bytes in code page 1251, split at CR LF (the last, empty, dropped).
QStringList cp1251Lines(const QByteArray &bytes);

// The bytes of a file, empty when it cannot be read.
QByteArray readFileBytes(const QString &path);

} // namespace veriton::test
