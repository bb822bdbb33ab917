// The command buttons, the learner's registration and the preparation of a new run.

#include "run/test_nach.h"

namespace veriton {

void TestNach::cmdTest_Click(int index)
{
    switch (index) {
    case 0:
        if (navigation.questionIndex() == 0)
            StartTest();
        else
            popUpHelpMenu();
        break;
    case 1:
        if (!isAnswered(navigation.questionIndex()))
            Greska_Otgowor1(24);
        else if (navigation.maxPosition() > 1)
            ComputeScore(0);
        break;
    case 2: navigation.ExplainQuestion(); break;
    case 3: navigation.PreviousQuestion(); break;
    case 4: navigation.NextQuestion(); break;
    case 5: RemoveWrongAnswer(); break;
    default: break;
    }
}

void TestNach::StartTest()
{
    Control &name = form.Text_Dru[LearnerNameBox];
    if (setting(RegistrationRequired) >= 1) {
        if (FindEmptyField() != 0) {
            Greska_Otgowor1(4);
            return;
        }
    } else if (name.text.isEmpty()) {
        name.text = QStringLiteral("Анонимен");
    }

    // A registration that cannot keep its results file changes nothing: the window goes back
    // to this state and the learner may press "Въведи" again.
    const FormModel beforeRegistration = form;
    const QString keptName = name.text;
    name.text = QStringLiteral("Генерирам последователността на въпросите");

    for (int i = 1; i <= AnswerCount; ++i) {
        form.Otgowor_E[i].enabled = true;
        form.Otgowor_M[i].enabled = true;
    }
    name.mousePointer = Pointer::NoDrop;

    Control &help = form.cmdTest[EnterButton];
    if (setting(HelpButton) < 1) {
        help.enabled = false;
        help.visible = false;
    } else {
        help.text = QStringLiteral("Помощ");
        help.toolTip = QStringLiteral(" Ще покаже допълнително обяснение (ако е въведено такова)");
    }
    if (setting(JustificationMode) > 0)
        form.Text_otg[HelpBox].toolTip = QStringLiteral(" Изложете аргументите за избрания от Вас отговор! ");

    form.Text_Dru[HintLineBox].visible = false;
    form.Text_Dru[HintLineBox].enabled = false;

    // Row 0 of each list keeps what the learner entered; the results file reads it there.
    for (Control &combo : form.klas) {
        if (combo.items.isEmpty())
            combo.items.append(combo.text);
        else
            combo.items[0] = combo.text;
    }
    name.enabled = false;
    for (int i : {1, 0}) {
        Control &combo = form.klas[i];
        combo.listIndex = 0;
        combo.text = combo.items[0];
        combo.enabled = false;
    }

    Poema_Nastrojki();

    form.Label1[3].visible = true;
    form.Label1[1].visible = false;
    form.Label1[0].visible = setting(TimeCounter) >= 1;
    form.cmdTest[EvaluateButton].enabled = setting(Evaluation) >= 1;
    form.cmdTest[ExplainButton].enabled = !(setting(KeyAfterExplanation) < 1 && setting(TrainingMode) < 1);
    form.cmdTest[BackButton].enabled = setting(GoingBack) >= 1;
    form.cmdTest[NextButton].enabled = true;
    form.Timer1.enabled = true;
    form.cmdTest[HintButton].visible = setting(WrongAnswerRemoval) >= 1;
    name.text = keptName;

    if (!WriteResultsHeader()) {
        form = beforeRegistration;
        return;
    }
    navigation.NextQuestion();
}

int TestNach::FindEmptyField()
{
    int result = 0;
    for (const Control *control : form.controlsInOrder()) {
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
    SetDefaultGrade();
    form.caption = content.row(TestDescription(), 1);
    GenerateOrders();
    for (int i = 0; i <= QuestionCount; ++i) {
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
