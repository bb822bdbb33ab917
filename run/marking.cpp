// Marking answers: the click handling of the answer boxes, the count of answer clicks, and the
// "?" button that strikes out one wrong answer at a cost in points.

#include "run/question_text.h"
#include "run/test_nach.h"

namespace veriton {

namespace {

// The learner can reach a box only when it, and the frame that holds it, are shown and usable.
bool reachable(const Control &box, const Control &frame)
{
    return box.visible && box.enabled && frame.visible && frame.enabled;
}

} // namespace

void TestNach::Otgowor_M_Click(int index)
{
    const QChar m = form.Otgowor_M[index].value != 0 ? QLatin1Char('1') : QLatin1Char('0');
    setCharAt(questions[navigation.questionIndex()].UserMarks, index, m);
    CountAnswerClick();
}

void TestNach::Otgowor_E_Click(int index)
{
    QString marks = Unanswered;
    marks[index - 1] = QLatin1Char('1');
    questions[navigation.questionIndex()].UserMarks = marks;
    CountAnswerClick();
}

void TestNach::CountAnswerClick()
{
    uint8_t &count = questions[navigation.questionIndex()].AttemptCounts;
    if (count < 255)
        ++count;
}

void TestNach::learnerClicksCheckBox(int index)
{
    if (index < 1 || index > setup.AnswerCount || !reachable(form.Otgowor_M[index], form.Frame[2]))
        return;
    form.setCheckBox(index, form.Otgowor_M[index].value != 0 ? 0 : 1);
}

void TestNach::learnerClicksOptionButton(int index)
{
    if (index < 1 || index > setup.AnswerCount || !reachable(form.Otgowor_E[index], form.Frame[1]))
        return;
    // A button that is already on stays on: the click changes nothing and is not counted.
    if (form.Otgowor_E[index].value == 0)
        form.setOptionButton(index, true);
}

void TestNach::RemoveWrongAnswer()
{
    if (Greska_Otgowor1(22) != QLatin1String("Yes"))
        return;
    form.cmdTest[HintButton].enabled = false;

    const int q = navigation.questionIndex();
    const int n = setup.AnswerCount;
    int r = q % n;
    if (r == 0)
        r = n;
    // When every answer is correct there is nothing to strike, and nothing is charged.
    for (int tried = 0; tried < n; ++tried) {
        if (charAt(questions[q].DisplayKeys, r) != QLatin1Char('1')) {
            form.Text_otg[r].underline = true;
            if (presentation.singleAnswerMode() == 1)
                form.Otgowor_E[r].enabled = false;
            else
                form.Otgowor_M[r].enabled = false;
            questions[q].HintUsed = 1;
            setCharAt(questions[q].HelpUsage, 1, QLatin1Char('2'));
            return;
        }
        r = r == n ? 1 : r + 1;
    }
}

} // namespace veriton
