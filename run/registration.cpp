// The command buttons, the learner's registration and the preparation of a new run.

#include "run/registration.h"

#include "run/test_nach.h"

namespace veriton {

void TestNach::cmdTest_Click(int index)
{
    switch (index) {
    case 0:
        if (navigation.questionIndex() == 0)
            registration.StartTest();
        else
            popUpHelpMenu();
        break;
    case 1:
        if (!isAnswered(navigation.questionIndex()))
            Greska_Otgowor1(24);
        else if (navigation.maxPosition() > 1)
            score.ComputeScore(0);
        break;
    case 2: navigation.ExplainQuestion(); break;
    case 3: navigation.PreviousQuestion(); break;
    case 4: navigation.NextQuestion(); break;
    case 5: RemoveWrongAnswer(); break;
    default: break;
    }
}

LearnerRegistration::LearnerRegistration(FormModel &form, const TestSetup &setup,
                                         LearnerRegistrationHost &host)
    : form_(form), setup_(setup), host_(host)
{
}

void LearnerRegistration::StartTest()
{
    Control &name = form_.Text_Dru[LearnerNameBox];
    if (setting(RegistrationRequired) >= 1) {
        if (FindEmptyField() != 0) {
            host_.showMessage(4);
            return;
        }
    } else if (name.text.isEmpty()) {
        name.text = QStringLiteral("Анонимен");
    }

    // A registration that cannot keep its results file changes nothing: the window goes back
    // to this state and the learner may press "Въведи" again.
    const FormModel beforeRegistration = form_;
    const QString keptName = name.text;
    name.text = QStringLiteral("Генерирам последователността на въпросите");

    for (int i = 1; i <= setup_.AnswerCount; ++i) {
        form_.Otgowor_E[i].enabled = true;
        form_.Otgowor_M[i].enabled = true;
    }
    name.mousePointer = Pointer::NoDrop;

    Control &help = form_.cmdTest[EnterButton];
    if (setting(HelpButton) < 1) {
        help.enabled = false;
        help.visible = false;
    } else {
        help.text = QStringLiteral("Помощ");
        help.toolTip = QStringLiteral(" Ще покаже допълнително обяснение (ако е въведено такова)");
    }
    if (setting(JustificationMode) > 0)
        form_.Text_otg[HelpBox].toolTip = QStringLiteral(" Изложете аргументите за избрания от Вас отговор! ");

    form_.Text_Dru[HintLineBox].visible = false;
    form_.Text_Dru[HintLineBox].enabled = false;

    // Row 0 of each list keeps what the learner entered; the results file reads it there.
    for (Control &combo : form_.klas) {
        if (combo.items.isEmpty())
            combo.items.append(combo.text);
        else
            combo.items[0] = combo.text;
    }
    name.enabled = false;
    for (int i : {1, 0}) {
        Control &combo = form_.klas[i];
        combo.listIndex = 0;
        combo.text = combo.items[0];
        combo.enabled = false;
    }

    host_.prepareRun();

    form_.Label1[3].visible = true;
    form_.Label1[1].visible = false;
    form_.Label1[0].visible = setting(TimeCounter) >= 1;
    form_.cmdTest[EvaluateButton].enabled = setting(Evaluation) >= 1;
    form_.cmdTest[ExplainButton].enabled = !(setting(KeyAfterExplanation) < 1 && setting(TrainingMode) < 1);
    form_.cmdTest[BackButton].enabled = setting(GoingBack) >= 1;
    form_.cmdTest[NextButton].enabled = true;
    form_.Timer1.enabled = true;
    form_.cmdTest[HintButton].visible = setting(WrongAnswerRemoval) >= 1;
    name.text = keptName;

    if (!host_.writeResultsHeader()) {
        form_ = beforeRegistration;
        return;
    }
    host_.moveToFirstQuestion();
}

int LearnerRegistration::FindEmptyField() const
{
    int result = 0;
    for (const Control *control : form_.controlsInOrder()) {
        if (!control->text.isEmpty())
            continue;
        if (control->kind == ControlKind::ComboBox)
            result = 1;
        else if (control->kind == ControlKind::TextBox)
            result = 2;
    }
    return result;
}

void TestNach::Poema_Nastrojki()
{
    form.caption = content.row(TestDescription(), 1);
    GenerateOrders();
    for (int i = 0; i <= setup.QuestionCount; ++i) {
        questions[i].UserMarks = Unanswered;
        questions[i].DisplayKeys = Unanswered;
        questions[i].HintUsed = 0;
        questions[i].HelpUsage = QStringLiteral("00000");
    }
    form.Text_Dru[PercentBox].text.clear();
    form.Text_Dru[MarkBox].text.clear();
    questions[0].UserMarks = QStringLiteral("7     ");
    EmptyHook();
}

} // namespace veriton
