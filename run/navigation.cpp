// Moving through the asking order, the lock of the answers and the explanation of a question.

#include "run/question_text.h"
#include "run/test_nach.h"

namespace veriton {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

void TestNach::LockAnswers()
{
    for (int i = 1; i <= AnswerCount; ++i) {
        if (SingleAnswerMode == 1)
            form.Otgowor_E[i].enabled = false;
        else
            form.Otgowor_M[i].enabled = false;
    }
    form.cmdTest[HintButton].enabled = false;
    form.Text_otg[HelpBox].locked = true;
    form.mnu_help.enabled = true;
}

void TestNach::UnlockAnswers()
{
    for (int i = 1; i <= AnswerCount; ++i) {
        if (SingleAnswerMode == 1)
            form.Otgowor_E[i].enabled = true;
        else
            form.Otgowor_M[i].enabled = true;
    }
}

void TestNach::ClearScore()
{
    form.Text_Dru[PercentBox].text.clear();
    form.Text_Dru[MarkBox].text.clear();
}

// An answered question whose explanation, key or score the learner may have seen is frozen
// when it is visited again; the question at the front of the run stays open.
void TestNach::applyLockDecision(bool revisiting)
{
    const bool reviewable = setting(TrainingMode) > 0 || setting(KeyAfterExplanation) > 0 || setting(Evaluation) > 0;
    if (isAnswered(QuestionIndex) && reviewable && revisiting)
        LockAnswers();
    else
        UnlockAnswers();
}

void TestNach::saveJustification()
{
    // Only the learner's own text belongs in the slot: a help page shown in the box since,
    // or the box of a question that takes no justification, leaves the slot as it was.
    if (helpBoxHolds == HelpBoxText::Program)
        return;
    content.setJustification(QuestionIndex, form.Text_otg[HelpBox].text);
}

void TestNach::NextQuestion()
{
    form.mnu_help.enabled = true;
    if (ArgumentMode != 0) {
        saveJustification();
        form.Text_otg[HelpBox].locked = true;
    }

    if (charAt(questions[QuestionIndex].HelpUsage, 5) == QLatin1Char('1') && setting(TrainingMode) > 0
        && Greska_Otgowor1(26) != QLatin1String("Yes")) {
        ExplainQuestion();
        return;
    }

    if (Position == ObligatoryCount && setting(AutomaticEnd) > 0 && setting(GoingBack) < 1)
        EndTest();

    if (Position == QuestionCount) {
        Greska_Otgowor1(23);
        return;
    }

    const bool answered = isAnswered(QuestionIndex);
    if (!answered && setting(GoingBack) < 1 && Greska_Otgowor1(18) != QLatin1String("Yes"))
        return;

    if ((answered || setting(NextLeavesUnanswered) > 0) && Position < QuestionCount)
        ++Position;
    if (MaxPosition < Position)
        MaxPosition = Position;

    PresentQuestion();
    RestoreAnswerMarks();
    ShowQuestionPicture();
    ClearScore();
    help.UpdateQuestionHelp();

    applyLockDecision(Position < MaxPosition);

    if (setting(TimePerQuestionMinutes) > 0)
        clock.LimitSeconds = 0;

    // Answers bar: a step is due unless the evaluation has drawn it already.
    float &scoreStepDrawn = bars[ProgressBars::ScoreStepDrawn];
    if (scoreStepDrawn < 1 && setting(AnswersBar) > 0 && MaxPosition > 1)
        UpdateAnswerBars();
    else
        scoreStepDrawn = 0;
    if (MaxPosition > 1)
        ResetTimeBar();

    form.cmdTest[HintButton].enabled = true;
}

void TestNach::PreviousQuestion()
{
    if (MaxPosition < 2)
        return;
    if (ArgumentMode != 0) {
        saveJustification();
        form.Text_otg[HelpBox].locked = false;
    }
    if (setting(GoingBack) > 0) {
        ClearScore();
        if (Position > 1)
            --Position;
        if (Position > 0) {
            PresentQuestion();
            RestoreAnswerMarks();
        }
    }
    ShowQuestionPicture();
    applyLockDecision(Position <= MaxPosition);
    help.UpdateQuestionHelp();
    if (setting(TimePerQuestionMinutes) > 0)
        clock.LimitSeconds = 0;
}

void TestNach::ExplainQuestion()
{
    const int q = QuestionIndex;
    if (!isAnswered(q)) {
        Greska_Otgowor1(24);
        return;
    }
    if (setting(TrainingMode) > 0)
        setCharAt(questions[q].HelpUsage, 5, QLatin1Char('2'));

    Control &helpBox = form.Text_otg[HelpBox];
    if (ArgumentMode != 0) {
        saveJustification();
        if (helpBoxHolds == HelpBoxText::Justification)
            helpBoxHolds = HelpBoxText::ExplainedJustification;
        helpBox.text += CrLf + QStringLiteral("==========") + CrLf;
    }
    const ListRef explanation = ExplanationList(q);
    for (int r = 1; r < content.rowCount(explanation); ++r)
        helpBox.text += CrLf + content.row(explanation, r);

    LockAnswers();

    reveal.showExplanationPicture(setting(TiledReveal) > 0, OrderStep, OrderOffset);

    if (setting(KeyAfterExplanation) > 0)
        ShowAnswerKey(1);
}

void TestNach::ShowQuestionPicture()
{
    reveal.endIfRunning();
    pictures.ShowQuestionPicture();
}

} // namespace veriton
