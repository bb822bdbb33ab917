#pragma once
// The main window's logic as the tests hold it. A RunUnderTest is a TestNach with:
//   - the run's parts to read (const), for the tests' checks;
//   - the model of the window's controls to fill as the learner would before an event, as the
//     view does through WindowState::learnerInput();
//   - the platform services to swap for a fake that fails or for the real Qt boxes;
//   - the routines that place a run where many events would take it, as the program's own
//     routines leave it (the run fixture's "The run's state").
// Nothing else of the run's state is written by a test.

#include "run/test_nach.h"

#include <QString>

namespace veriton::test {

class RunUnderTest : public TestNach {
public:
    using TestNach::TestNach;

    // ---- The window's controls and services -------------------------------------------------
    FormModel &form() { return TestNach::form; }
    const FormModel &form() const { return TestNach::form; }
    // The services the run works with; a test may point one of them elsewhere.
    WindowServices &services() { return svc; }

    // ---- The run's parts, read only ---------------------------------------------------------
    const TestContent &content() const { return TestNach::content; }
    const QuestionRecords &questions() const { return TestNach::questions; }
    const Navigation &navigation() const { return TestNach::navigation; }
    const TestClock &clock() const { return TestNach::clock; }
    const ProgressBars &bars() const { return TestNach::bars; }
    const ProportionalLayout &layout() const { return TestNach::layout; }
    const ScoreAndMark &score() const { return TestNach::score; }
    const ResultsFile &results() const { return TestNach::results; }
    const PicturePanel &pictures() const { return TestNach::pictures; }
    const PictureReveal &reveal() const { return TestNach::reveal; }
    const AppearanceList &appearance() const { return TestNach::appearance; }
    const ColourFontDialog &colourDialog() const { return Cwiat; }
    // The test's name, counts, files, settings and limits as the start-up worked them out, and
    // the run's orders.
    const TestSetup &setup() const { return TestNach::setup; }
    const AskingOrder &order() const { return TestNach::order; }
    using TestNach::isAnswered;
    using TestNach::setting;
    int argumentMode() const { return presentation.argumentMode(); }
    int singleAnswerMode() const { return presentation.singleAnswerMode(); }
    // The retake marker is open and held by the run.
    bool holdsRetakeMarker() const { return MarkerFile != nullptr; }
    // The local path of the results file, named from the test's name and its settings.
    QString resultsPath() const;

    // ---- Placing the run --------------------------------------------------------------------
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
    // What the run has kept of question q besides its marks: the seconds on it, the answer-box
    // clicks and the use of its helps ("01100").
    void setQuestionHistory(int q, int seconds, int attempts, const QString &helpUsage);
    // Whether the learner took question q's hint, as the hint leaves it.
    void setHintUsed(int q, bool used) { TestNach::questions[size_t(q)].HintUsed = used ? 1 : 0; }
    // The justification of question q as the help box leaves it when the learner moves on.
    void setJustification(int q, const QString &text) { TestNach::content.setJustification(q, text); }
    // The percentage that an earlier evaluation left.
    void setPercent(int percent) { TestNach::score.restorePercent(percent); }
    // The seconds that the test clock has counted against the time limit.
    void setLimitSeconds(int seconds) { TestNach::clock.LimitSeconds = seconds; }
    // As an evaluation leaves the answers bar: it has drawn the step of the current position.
    void evaluationDrewScoreStep() { TestNach::bars[ProgressBars::ScoreStepDrawn] = 1; }
    // The number of questions that must be answered, as the settings would have set it.
    void setObligatoryCount(int count) { TestNach::setup.ObligatoryCount = uint8_t(count); }

    // ---- Routines run on their own ----------------------------------------------------------
    // The score of the run as it stands, as "Оцени" (quiet 0) or the report (quiet 1) computes it.
    void computeScore(int quiet) { TestNach::score.ComputeScore(quiet); }
    // The header line as registration writes it.
    bool writeHeader() { return TestNach::results.WriteResultsHeader(); }
    // The report as the end of the run writes it, without ending the program.
    bool writeReport() { return TestNach::results.WriteResultsReport(); }
};

} // namespace veriton::test
