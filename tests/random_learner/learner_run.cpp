#include "random_learner/learner_run.h"
#include "support/run_under_test.h"

#include "app/qt_services.h"
#include "content/test_content.h"
#include "random_learner/learner_events.h"
#include "support/fakes.h"
#include "support/gui_window.h"
#include "support/results_shape.h"
#include "support/run_fixture.h"
#include "support/sample_settings.h"

#include <QApplication>
#include <QFile>
#include <QStyleHints>
#include <QtTest>
#include <limits>
#include <random>

namespace veriton::test {

namespace {

// The program's random numbers from the seed, so that a seed replays the same run.
class SeededRandom : public Random {
public:
    explicit SeededRandom(quint32 seed) : engine_(seed ^ 0x5eedu) {}
    void seedFromClock() override {}
    float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937 engine_;
};

// The sample classroom settings with the profile's records changed.
QString writeProfileSettings(FakePlatform &platform, const LearnerProfile &profile)
{
    const SampleSettings sample;
    if (sample.error.isEmpty())
        sample.write(platform, profile.settings);
    return sample.error;
}

// Where the run ended: the program's end with the report, or the learner's last step with the
// header line alone (no file before registration); no box left open.
QString endProblem(const RunUnderTest &logic, const MainView &view, const RandomLearner &learner)
{
    const bool ended = view.endStatus() >= 0;
    if (!ended && !learner.wound())
        return learner.windProblem().isEmpty() ? QStringLiteral("the event loop was left before the end")
                                               : learner.windProblem();
    if (ended && view.endStatus() != 0)
        return QStringLiteral("the program ended with status %1").arg(view.endStatus());
    for (const QWidget *open : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
        if (open)
            return QStringLiteral("%1 %2 is still open after the end of the run")
                .arg(QString::fromLatin1(open->metaObject()->className()), open->objectName());

    const QString path = logic.resultsPath();
    const bool registered = logic.navigation().questionIndex() > 0;
    const bool exists = QFile::exists(path);
    if (!registered)
        return exists ? QStringLiteral("a results file without a registration") : QString();
    if (!exists)
        return QStringLiteral("no results file after the registration");
    const QByteArray bytes = readFileBytes(path);
    const ResultsLayout layout = resultsLayoutOf(logic);
    const QString problem = ended ? reportProblem(bytes, layout) : headerProblem(bytes, layout);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("the results file after %1: %2\n--- file ---\n%3")
        .arg(ended ? QStringLiteral("the end") : QStringLiteral("the last step"), problem,
             QString::fromLatin1(bytes.left(3000).toPercentEncoding(" ,\t\r\n_-:%.()")));
}

// Qt's widgets time some of their reactions on the wall clock: a press soon after a double
// click is a triple click, a combo box's list ignores the release that comes soon after it
// opened, a press held still starts a drag, menus and lists roll open and fade out. The
// learner's steps take varying wall time, so these settings make every such reaction depend on
// the events alone and a seed replay the same run; a learner's double click still makes one
// (its presses come at the same moment).
void makeWidgetsIndependentOfWallTime()
{
    QApplication::setEffectEnabled(Qt::UI_General, false);
    QStyleHints *hints = QGuiApplication::styleHints();
    hints->setMouseDoubleClickInterval(1);
    hints->setStartDragTime(std::numeric_limits<int>::max() / 2);
    hints->setCursorFlashTime(0);
}

} // namespace

const QList<LearnerProfile> &learnerProfiles()
{
    static const QList<LearnerProfile> profiles = {
        {QStringLiteral("training, pictures revealed tile by tile, copying blocked"), {}},
        {QStringLiteral("justifications required, copying allowed, shuffled, anonymous, TAB file"),
         {{ShuffleQuestions, 1}, {CopyingAllowed, 1}, {RegistrationRequired, 0}, {JustificationMode, 1}, {ResultsFileFormat, 3}}},
        {QStringLiteral("penalty holds, one minute per question with the time-up prompt, counting down"),
         {{NextLeavesUnanswered, 1}, {PenaltyHolds, 1}, {TimeBar, 1}, {CountDown, 1}, {TiledReveal, 0}, {TimePerQuestionMinutes, 1}, {MinimumSecondsPerQuestion, 3}}},
        {QStringLiteral("one minute for the test, automatic end, no going back, copying allowed"),
         {{GoingBack, 0}, {Evaluation, 0}, {KeyAfterExplanation, 0}, {TrainingMode, 0}, {PenaltyHolds, 1}, {AutomaticEnd, 1}, {HelpButton, 0}, {CopyingAllowed, 1}, {ColourDialog, 0}, {WrongAnswerRemoval, 0}, {TimeForTestMinutes, 1}, {MinimumSecondsPerQuestion, 2}}},
        {QStringLiteral("justifications required, copying blocked, check boxes, short penalty holds"),
         {{PenaltyHolds, 1}, {CopyingAllowed, 0}, {TimeBar, 1}, {RegistrationRequired, 0}, {JustificationMode, 1}, {SingleAnswerButtons, 0}, {MinimumSecondsPerQuestion, 1}, {ResultsFileFormat, 2}}},
    };
    return profiles;
}

LearnerOutcome runRandomLearner(quint32 seed, int steps,
                                const std::function<void(int, const QString &)> &onStep)
{
    makeWidgetsIndependentOfWallTime();
    const LearnerProfile &profile = learnerProfiles()[int(seed % quint32(learnerProfiles().size()))];
    FakePlatform platform; // a fresh temporary drive root
    if (const QString problem = writeProfileSettings(platform, profile); !problem.isEmpty())
        return {problem, {}};

    SeededRandom random(seed);
    QtScreenFonts fonts;
    WindowServices services = platform.services();
    services.random = &random;
    services.fonts = &fonts;
    RunUnderTest logic(services, TestContent::builtIn());
    // The real boxes and clipboard from the start, as in the program.
    GuiWindow window;
    window.useRealBoxes(logic);
    window.useRealClipboard(logic);
    try {
        logic.Form_Load();
    } catch (const ProgramEnd &end) {
        return {QStringLiteral("the program ended at start-up with status %1").arg(end.status), {}};
    }

    window.open(logic, GuiWindow::RealBoxes, {1000, 750});
    MainView &view = *window.get();
    // Before any event is handled, so that no tick runs on wall time.
    view.driveTimersByHand();
    (void)QTest::qWaitForWindowActive(&view, 1000);

    RandomLearner learner(view, seed, steps);
    learner.onStep = onStep;
    learner.start();
    QApplication::exec();
    logic.closeOpenFiles();

    LearnerOutcome outcome;
    outcome.problem = endProblem(logic, view, learner);
    outcome.summary = QStringLiteral("profile \"%1\", %2 steps, %3, %4")
                          .arg(profile.name)
                          .arg(std::min(learner.stepsDone(), steps))
                          .arg(view.endStatus() >= 0 ? QStringLiteral("the program ended")
                                                     : QStringLiteral("the program still ran"))
                          .arg(logic.navigation().questionIndex() > 0 ? QStringLiteral("registered")
                                                       : QStringLiteral("not registered"));
    return outcome;
}

} // namespace veriton::test
