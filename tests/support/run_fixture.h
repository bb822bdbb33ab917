#pragma once
// The run fixture of the logic tests: the main window's logic (TestNach) over a test content,
// on the fakes of the platform, with the test's settings file in the fake drive's TEST folder.
//
//   RunFixture f(content, {{3, 1}, {22, 1}});   // the Load event has run
//   f.registerLearner();                        // the learner fills the entries, "Въведи"
//   f.t().cmdTest_Click(NextButton);            // events go to the window's handlers
//   QCOMPARE(f.form().Text_Dru[2].text, ...);   // and the tests look at the model
//   f.fake.dialogs.answers = {AnswerYes};       // the fakes answer for the learner
//
// A run that the test prepares before the Load event (fonts, files on the drive, another drive
// type) is made unloaded (RunFixture::Unloaded) and started with start(). The methods under
// "The run's state" place a run where the handlers would take many steps to lead, as the
// program's own routines leave it; the tests write no state of the run themselves.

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
    // The built-in test with its settings from a compact text ("3=1 6=1 22=1"), loaded.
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
    TestNach &t() { return *run_; }
    const TestNach &t() const { return *run_; }
    FormModel &form() { return run_->form; }

    // ---- Events -----------------------------------------------------------------------------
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

    // ---- The run's state --------------------------------------------------------------------
    // What registration leaves: the entries in their controls and rows 0, the run prepared for
    // a new learner by the program's own reset, the given answer order in a sequential run and
    // the first question on screen.
    void setRegistered(const QString &name, const QString &number, const QString &klass,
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
    void setPercent(int percent) { run_->score.restorePercent(percent); }
    // The seconds that the test clock has counted against the time limit.
    void setLimitSeconds(int seconds) { run_->clock.LimitSeconds = seconds; }
    // As an evaluation leaves the answers bar: it has drawn the step of the current position.
    void evaluationDrewScoreStep() { run_->bars[ProgressBars::ScoreStepDrawn] = 1; }

    // ---- Routines run on their own ----------------------------------------------------------
    // The score of the run as it stands, as "Оцени" (quiet 0) or the report (quiet 1) computes it.
    void computeScore(int quiet) { run_->score.ComputeScore(quiet); }
    // The header line as registration writes it.
    bool writeHeader() { return run_->results.WriteResultsHeader(); }
    // The report as the end of the run writes it, without ending the program.
    bool writeReport() { return run_->results.WriteResultsReport(); }

    // ---- The results file -------------------------------------------------------------------
    QString resultsPath() const; // local path of the results file
    // The bytes of the results file as the run left them (empty when there is none).
    QByteArray resultsBytes() const;

private:
    std::unique_ptr<TestNach> run_;
};

// Runs an action that may end the program; returns the end's status, or -1 when the program
// did not end.
int endStatus(const std::function<void()> &action);

// The lines of a file's bytes in code page 1251, split at CR LF (the last, empty, dropped).
QStringList cp1251Lines(const QByteArray &bytes);

// The bytes of a file, empty when it cannot be read.
QByteArray readFileBytes(const QString &path);

} // namespace veriton::test
