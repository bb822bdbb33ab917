#include "run/question_presentation.h"

#include "run/answer_key.h"
#include "run/answer_label.h"
#include "run/orders.h"
#include "run/question_text.h"

#include <algorithm>

namespace veriton {

namespace {

// The key row of a question read as exactly 7 characters (blank-filled or cut).
QString keyRow7(const TestContent &content, int q)
{
    return content.row(KeyList(), q).leftJustified(7, QLatin1Char(' '), true);
}

// A settings value held in a mode byte: values below 0 switch the mode off, values above 255
// stay switched on without meaning "exactly 1".
uint8_t modeByte(int value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

} // namespace

QuestionPresentation::QuestionPresentation(FormModel &form, const TestContent &content, const TestSetup &setup,
                                           const AskingOrder &order, QuestionRecords &questions,
                                           Navigation &navigation, PresentationHost &host)
    : form_(form), content_(content), setup_(setup), order_(order), questions_(questions),
      navigation_(navigation), host_(host)
{
}

void QuestionPresentation::PresentQuestion()
{
    SelectQuestionIndex();
    const int q = navigation_.questionIndex();

    const QString key = keyRow7(content_, q);
    uint8_t correct = 0;
    for (int i = 1; i <= setup_.AnswerCount; ++i) {
        const QChar c = charAt(key, i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            correct = uint8_t(correct + c.digitValue());
    }
    SingleAnswerMode = correct >= 2 ? 0 : modeByte(setting(SingleAnswerButtons));

    if (SingleAnswerMode == 1) {
        form_.Frame[2].visible = false;
        form_.Frame[1].visible = true;
    } else {
        form_.Frame[1].visible = false;
        form_.Frame[2].visible = true;
    }

    SetArgumentMode(q);
    ShowQuestion();

    Control &helpBox = form_.Text_otg[HelpBox];
    if (ArgumentMode == 1) {
        // Under the notice the box still shows the text of the question before, which is no
        // justification of this one: an end of the run that comes meanwhile stores none of it.
        navigation_.helpBoxNowHolds(Navigation::HelpBoxText::Program);
        host_.message(27);
        helpBox.locked = false;
        helpBox.text = content_.row(AnswerList(q), 7);
        navigation_.helpBoxNowHolds(Navigation::HelpBoxText::Justification);
    } else {
        navigation_.helpBoxNowHolds(Navigation::HelpBoxText::Program);
        helpBox.locked = true;
        helpBox.text = setting(HelpHints) > 0
            ? QStringLiteral("Можете да получите чрез менюто Помощ допълнителна информация по въпроса")
            : QStringLiteral(" ");
    }
}

void QuestionPresentation::SelectQuestionIndex()
{
    ShowAnswerKey(2);
    const int N = setup_.QuestionCount;
    const int position = navigation_.position();
    if (setting(FirstQuestion) >= 2 || setting(ShuffleQuestions) != 0) {
        navigation_.setQuestionIndex(order_.questionAt(position, N));
    } else {
        navigation_.setQuestionIndex(position);
    }
}

void QuestionPresentation::SetArgumentMode(int question)
{
    const QString key = keyRow7(content_, question);
    ArgumentMode = key[6] == QLatin1Char('0') ? modeByte(setting(JustificationMode)) : 1;
}

void QuestionPresentation::ShowQuestion()
{
    const int q = navigation_.questionIndex();
    const int position = navigation_.position();
    const int n = setup_.AnswerCount;
    form_.Text_otg[QuestionBox].text = QLatin1Char(' ') + QString::number(position) + QStringLiteral(". ")
        + content_.row(QuestionList(q), 1);

    const QString answerTip = setting(HelpHints) > 0
        ? QStringLiteral("Ползвайте допълнителната информация чрез менюто Помощ")
        : QString();
    for (int i = 1; i <= n; ++i)
        form_.Text_otg[i].toolTip = answerTip;

    form_.Text_otg[QuestionBox].toolTip = setting(HelpButton) > 0
        ? QStringLiteral("Относителната тежест на въпроса при оценяване е ") + content_.row(WeightList(), q)
        : QString();

    questions_[q].DisplayKeys =
        PermuteAnswerKey(order_.AnswerOrder, content_.row(KeyList(), q), KeyToDisplay, setup_.AnswerCount);

    for (int i = 1; i <= n; ++i) {
        const int d = charAt(order_.AnswerOrder, i).digitValue();
        form_.Text_otg[i].text = AnswerLabel(setting(NumberingStyle), i) + content_.row(AnswerList(q), d);
    }

    form_.Text_Dru[CounterBox].text = QStringLiteral("№") + QString::number(position) + QLatin1Char('/')
        + QString::number(navigation_.maxPosition()) + QLatin1Char('/') + QString::number(setup_.QuestionCount);
}

void QuestionPresentation::RestoreAnswerMarks()
{
    const QString marks = questions_[navigation_.questionIndex()].UserMarks;
    for (int i = 1; i <= setup_.AnswerCount; ++i) {
        const QChar m = charAt(marks, i);
        if (SingleAnswerMode == 1) {
            const bool on = m >= QLatin1Char('1') && m <= QLatin1Char('9');
            form_.setOptionButton(i, on);
        } else {
            form_.setCheckBox(i, m == QLatin1Char('1') ? 1 : 0);
        }
    }
}

void QuestionPresentation::ShowAnswerKey(int mode)
{
    const QuestionRecord &question = questions_[navigation_.questionIndex()];
    veriton::ShowAnswerKey(form_, setup_.AnswerCount, question.DisplayKeys, question.UserMarks, mode);
}

} // namespace veriton
