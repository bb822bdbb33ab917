// Moving through the asking order, the lock of the answers, the explanation of a question and
// the learner's justification in the help box.

#include "run/navigation.h"

#include "run/question_text.h"

namespace veriton {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

Navigation::Navigation(FormModel &form, TestContent &content, const TestSetup &setup,
                       const AskingOrder &order, QuestionRecords &questions, TestClock &clock,
                       ProgressBars &bars, PicturePanel &pictures, PictureReveal &reveal,
                       NavigationHost &host)
    : form_(form), content_(content), setup_(setup), order_(order), questions_(questions), clock_(clock),
      bars_(bars), pictures_(pictures), reveal_(reveal), host_(host)
{
}

void Navigation::LockAnswers()
{
    for (int i = 1; i <= setup_.AnswerCount; ++i) {
        if (host_.singleAnswerMode() == 1)
            form_.Otgowor_E[i].enabled = false;
        else
            form_.Otgowor_M[i].enabled = false;
    }
    form_.cmdTest[HintButton].enabled = false;
    form_.Text_otg[HelpBox].locked = true;
    form_.mnu_help.enabled = true;
}

void Navigation::UnlockAnswers()
{
    for (int i = 1; i <= setup_.AnswerCount; ++i) {
        if (host_.singleAnswerMode() == 1)
            form_.Otgowor_E[i].enabled = true;
        else
            form_.Otgowor_M[i].enabled = true;
    }
}

void Navigation::ClearScore()
{
    form_.Text_Dru[PercentBox].text.clear();
    form_.Text_Dru[MarkBox].text.clear();
}

// An answered question whose explanation, key or score the learner may have seen is frozen
// when it is visited again; the question at the front of the run stays open.
void Navigation::applyLockDecision(bool revisiting)
{
    const bool reviewable = setting(TrainingMode) > 0 || setting(KeyAfterExplanation) > 0 || setting(Evaluation) > 0;
    if (isAnswered(QuestionIndex) && reviewable && revisiting)
        LockAnswers();
    else
        UnlockAnswers();
}

void Navigation::saveJustification()
{
    // Only the learner's own text belongs in the slot: a help page shown in the box since,
    // or the box of a question that takes no justification, leaves the slot as it was.
    if (helpBoxHolds == HelpBoxText::Program)
        return;
    content_.setJustification(QuestionIndex, form_.Text_otg[HelpBox].text);
}

// A page of the Help menu replaces the help box's whole text. A justification the box holds is
// stored in its slot first, so that the learner's text is not lost (after an explanation the
// slot holds it already, and the box is locked since). From then on the box holds program
// text, which moving on must not store in the slot.
void Navigation::showProgramText(const QString &text)
{
    if (helpBoxHolds == HelpBoxText::Justification)
        saveJustification();
    form_.Text_otg[HelpBox].text = text;
    helpBoxHolds = HelpBoxText::Program;
}

void Navigation::NextQuestion()
{
    form_.mnu_help.enabled = true;
    if (host_.argumentMode() != 0) {
        saveJustification();
        form_.Text_otg[HelpBox].locked = true;
    }

    if (charAt(questions_[QuestionIndex].HelpUsage, 5) == QLatin1Char('1') && setting(TrainingMode) > 0
        && host_.message(26) != QLatin1String("Yes")) {
        ExplainQuestion();
        return;
    }

    if (Position == setup_.ObligatoryCount && setting(AutomaticEnd) > 0 && setting(GoingBack) < 1)
        host_.endTest();

    if (Position == setup_.QuestionCount) {
        host_.message(23);
        return;
    }

    const bool answered = isAnswered(QuestionIndex);
    if (!answered && setting(GoingBack) < 1 && host_.message(18) != QLatin1String("Yes"))
        return;

    if ((answered || setting(NextLeavesUnanswered) > 0) && Position < setup_.QuestionCount)
        ++Position;
    if (MaxPosition < Position)
        MaxPosition = Position;

    host_.presentQuestion();
    host_.restoreAnswerMarks();
    ShowQuestionPicture();
    ClearScore();
    host_.updateQuestionHelp();

    applyLockDecision(Position < MaxPosition);

    if (setting(TimePerQuestionMinutes) > 0)
        clock_.LimitSeconds = 0;

    // Answers bar: a step is due unless the evaluation has drawn it already.
    float &scoreStepDrawn = bars_[ProgressBars::ScoreStepDrawn];
    if (scoreStepDrawn < 1 && setting(AnswersBar) > 0 && MaxPosition > 1)
        host_.updateAnswerBars();
    else
        scoreStepDrawn = 0;
    if (MaxPosition > 1)
        host_.resetTimeBar();

    form_.cmdTest[HintButton].enabled = true;
}

void Navigation::PreviousQuestion()
{
    if (MaxPosition < 2)
        return;
    if (host_.argumentMode() != 0) {
        saveJustification();
        form_.Text_otg[HelpBox].locked = false;
    }
    if (setting(GoingBack) > 0) {
        ClearScore();
        if (Position > 1)
            --Position;
        if (Position > 0) {
            host_.presentQuestion();
            host_.restoreAnswerMarks();
        }
    }
    ShowQuestionPicture();
    applyLockDecision(Position <= MaxPosition);
    host_.updateQuestionHelp();
    if (setting(TimePerQuestionMinutes) > 0)
        clock_.LimitSeconds = 0;
}

void Navigation::ExplainQuestion()
{
    const int q = QuestionIndex;
    if (!isAnswered(q)) {
        host_.message(24);
        return;
    }
    if (setting(TrainingMode) > 0)
        setCharAt(questions_[q].HelpUsage, 5, QLatin1Char('2'));

    Control &helpBox = form_.Text_otg[HelpBox];
    if (host_.argumentMode() != 0) {
        saveJustification();
        if (helpBoxHolds == HelpBoxText::Justification)
            helpBoxHolds = HelpBoxText::ExplainedJustification;
        helpBox.text += CrLf + QStringLiteral("==========") + CrLf;
    }
    const ListRef explanation = ExplanationList(q);
    for (int r = 1; r < content_.rowCount(explanation); ++r)
        helpBox.text += CrLf + content_.row(explanation, r);

    LockAnswers();

    reveal_.showExplanationPicture(setting(TiledReveal) > 0, order_.OrderStep, order_.OrderOffset);

    if (setting(KeyAfterExplanation) > 0)
        host_.showAnswerKey(1);
}

void Navigation::ShowQuestionPicture()
{
    reveal_.endIfRunning();
    pictures_.ShowQuestionPicture();
}

} // namespace veriton
