// Showing one question: its place in the asking order, how it is answered, its texts with the
// numbering labels, its key in display order and the learner's earlier marks.

#include "run/answer_key.h"
#include "run/answer_label.h"
#include "run/orders.h"
#include "run/question_text.h"
#include "run/test_nach.h"

#include <algorithm>

namespace veriton {

namespace {

// The key row of a question read as exactly 7 characters (blank-filled or cut).
QString keyRow7(const TestContent &content, int q)
{
    // The padding means that key[6] in SetArgumentMode always exists, even for a short key row.
    return content.row(KeyList(), q).leftJustified(7, QLatin1Char(' '), true);
}

// A settings value held in a mode byte: values below 0 switch the mode off, values above 255
// stay switched on without meaning "exactly 1".
uint8_t modeByte(int value)
{
    // For example, -3 becomes 0 and 300 becomes 255.
    return uint8_t(std::clamp(value, 0, 255));
}

} // namespace

void TestNach::PresentQuestion()
{
    // This runs first, because every later step reads the question index it selects.
    SelectQuestionIndex();
    const int q = navigation.questionIndex();

    const QString key = keyRow7(content, q);
    uint8_t correct = 0;
    // Only the first AnswerCount key characters are summed. A key of "1100000" sums to 2, so check
    // boxes are used whatever the setting says.
    for (int i = 1; i <= setup.AnswerCount; ++i) {
        const QChar c = charAt(key, i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            correct = uint8_t(correct + c.digitValue());
    }
    SingleAnswerMode = correct >= 2 ? 0 : modeByte(setting(SingleAnswerButtons));

    // Frame 1 holds the option buttons (Otgowor_E) and frame 2 holds the check boxes (Otgowor_M).
    if (SingleAnswerMode == 1) {
        form.Frame[2].visible = false;
        form.Frame[1].visible = true;
    } else {
        form.Frame[1].visible = false;
        form.Frame[2].visible = true;
    }

    SetArgumentMode(q);
    ShowQuestion();

    Control &helpBox = form.Text_otg[HelpBox];
    if (ArgumentMode == 1) {
        // Besides showing the notice, message 27 disables the Help menu.
        Greska_Otgowor1(27);
        helpBox.locked = false;
        helpBox.text = content.row(AnswerList(q), 7);
        // The flag is set after the box is filled, so a later saveJustification stores the
        // learner's text.
        navigation.helpBoxNowHolds(Navigation::HelpBoxText::Justification);
    } else {
        navigation.helpBoxNowHolds(Navigation::HelpBoxText::Program);
        helpBox.locked = true;
        helpBox.text = setting(HelpHints) > 0
            ? QStringLiteral("Можете да получите чрез менюто Помощ допълнителна информация по въпроса")
            : QStringLiteral(" ");
    }
}

void TestNach::SelectQuestionIndex()
{
    // The answer key is drawn while the previous question's index is still selected.
    ShowAnswerKey(2);
    const int N = setup.QuestionCount;
    const int position = navigation.position();
    // With step 3, offset 2 and N = 10, position 4 gives question 4, and position 6 gives 20 mod
    // 10 = 0, that is question 10.
    if (setting(FirstQuestion) >= 2 || setting(ShuffleQuestions) != 0) {
        navigation.setQuestionIndex(order.questionAt(position, N));
    } else {
        navigation.setQuestionIndex(position);
    }
}

void TestNach::SetArgumentMode(int question)
{
    const QString key = keyRow7(content, question);
    // A '0' in the seventh key character leaves the mode to the setting; any other character, a
    // blank included, sets mode 1.
    ArgumentMode = key[6] == QLatin1Char('0') ? modeByte(setting(JustificationMode)) : 1;
}

void TestNach::ShowQuestion()
{
    const int q = navigation.questionIndex();
    const int position = navigation.position();
    const int n = setup.AnswerCount;
    // At position 3 the text reads " 3. " followed by row 1 of the question.
    form.Text_otg[QuestionBox].text = QLatin1Char(' ') + QString::number(position) + QStringLiteral(". ")
        + content.row(QuestionList(q), 1);

    const QString answerTip = setting(HelpHints) > 0
        ? QStringLiteral("Ползвайте допълнителната информация чрез менюто Помощ")
        : QString();
    for (int i = 1; i <= n; ++i)
        form.Text_otg[i].toolTip = answerTip;

    form.Text_otg[QuestionBox].toolTip = setting(HelpButton) > 0
        ? QStringLiteral("Относителната тежест на въпроса при оценяване е ") + content.row(WeightList(), q)
        : QString();

    // The key is rebuilt in display order on each presentation. RemoveWrongAnswer and the key
    // display read it from there.
    questions[q].DisplayKeys =
        PermuteAnswerKey(order.AnswerOrder, content.row(KeyList(), q), KeyToDisplay, setup.AnswerCount);

    for (int i = 1; i <= n; ++i) {
        // Display position i shows content answer d. With the order "3142", box 1 shows answer 3.
        const int d = charAt(order.AnswerOrder, i).digitValue();
        form.Text_otg[i].text = AnswerLabel(setting(NumberingStyle), i) + content.row(AnswerList(q), d);
    }

    // For example, "№3/5/20" means position 3, furthest position 5, 20 questions.
    form.Text_Dru[CounterBox].text = QStringLiteral("№") + QString::number(position) + QLatin1Char('/')
        + QString::number(navigation.maxPosition()) + QLatin1Char('/') + QString::number(setup.QuestionCount);
}

void TestNach::RestoreAnswerMarks()
{
    const QString marks = questions[navigation.questionIndex()].UserMarks;
    for (int i = 1; i <= setup.AnswerCount; ++i) {
        const QChar m = charAt(marks, i);
        if (SingleAnswerMode == 1) {
            // Option buttons turn on for any digit from 1 to 9, while check boxes turn on only for
            // '1'.
            const bool on = m >= QLatin1Char('1') && m <= QLatin1Char('9');
            form.setOptionButton(i, on);
        } else {
            form.setCheckBox(i, m == QLatin1Char('1') ? 1 : 0);
        }
    }
}

void TestNach::ShowAnswerKey(int mode)
{
    const QuestionRecord &question = questions[navigation.questionIndex()];
    veriton::ShowAnswerKey(form, setup.AnswerCount, question.DisplayKeys, question.UserMarks, mode);
}

} // namespace veriton
