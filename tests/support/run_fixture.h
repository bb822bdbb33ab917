#pragma once
// The run fixture of the logic tests: the main window's logic (TestNach) over a test content,
// on the fakes of the platform, with the test's settings file in the fake drive's TEST folder.
//
//   RunFixture f(content, {{Evaluation, 1}, {SingleAnswerButtons, 1}}); // the Load event has run
//   f.registerLearner();                        // the learner fills the entries, "Въведи"
//   f.t().cmdTest_Click(NextButton);            // events go to the window's handlers
//   f.t().standAt(3);                           // or the run is placed where they would lead
//   QCOMPARE(f.form().Text_Dru[2].text, ...);   // and the tests look at the model
//   f.fake.dialogs.answers = {AnswerYes};       // the fakes answer for the learner
//
// A run that the test prepares before the Load event (fonts, files on the drive, another drive
// type) is made unloaded (RunFixture::Unloaded) and started with start(). The run itself is a
// RunUnderTest (run_under_test.h), reached through t(): its parts to read, its controls to fill,
// its services to swap, and the routines under "Placing the run" that place a run where the
// handlers would take many steps to lead, as the program's own routines leave it; the tests
// write no other state of the run.

#include "support/run_under_test.h"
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
    // The built-in test with its settings file written as above, loaded.
    explicit RunFixture(const SettingValues &builtInSettings);
    // A run on a drive of the given type with the settings file written, not loaded yet.
    struct Unloaded {
        int driveType = DriveFixed;
    };
    RunFixture(Unloaded unloaded, const FixtureContent &content, const QMap<int, double> &settings);
    RunFixture(const RunFixture &) = delete;
    RunFixture &operator=(const RunFixture &) = delete;

    // Runs the window's Load event.
    void start() { run_->Form_Load(); }

    FakePlatform fake;
    RunUnderTest &t() { return *run_; }
    const RunUnderTest &t() const { return *run_; }
    FormModel &form() { return run_->form(); }

    // ---- Events -----------------------------------------------------------------------------
    // Fills the registration entries and presses "Въведи".
    void registerLearner(const QString &name = QStringLiteral("Иван Петров Иванов"),
                         const QString &number = QStringLiteral(" 5"),
                         const QString &klass = QStringLiteral("10а"));
    // Runs the events that the logic queued, in order, each as an event of the window, until
    // none is left (those queued meanwhile included).
    void runQueued();
    // One tick of the test clock as an event of the window; the events it queues stay queued.
    void tickEvent();
    // n seconds of the test clock as the window brings them: each tick as an event of the
    // window, then the events it queued.
    void tick(int n = 1);

    // ---- The results file -------------------------------------------------------------------
    // The bytes of the results file as the run left them (empty when there is none).
    QByteArray resultsBytes() const;

private:
    std::unique_ptr<RunUnderTest> run_;
};

// Runs an action that may end the program; returns the end's status, or -1 when the program
// did not end.
int endStatus(const std::function<void()> &action);

// The lines of a file's bytes in code page 1251, split at CR LF (the last, empty, dropped).
QStringList cp1251Lines(const QByteArray &bytes);

// The bytes of a file, empty when it cannot be read.
QByteArray readFileBytes(const QString &path);

} // namespace veriton::test
