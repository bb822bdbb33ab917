/*
 * Implements RunUnderTest's placing routines by writing TestNach's state directly. setRegistered
 * and useQuestionOrder end in standAt(1). standAt works out the question at a position, rebuilds
 * its display key and sets the help box as the presentation would. answer and setQuestionHistory
 * change one question record only.
 */
#include "support/run_under_test.h"

#include "run/answer_key.h"
#include "run/orders.h"
#include "run/results_file_name.h"

namespace veriton::test {

QString RunUnderTest::resultsPath() const
{
    return localPath(resultsFileName(setup().TestName, setting(ResultsFileNumber), setting(ResultsFileFormat)));
}

void RunUnderTest::setRegistered(const QString &name, const QString &number, const QString &klass,
                                 const QString &answerOrder)
{
    FormModel &f = form();
    f.Text_Dru[0].text = name;
    f.klas[0].text = number;
    f.klas[1].text = klass;
    f.klas[0].items = {number, QStringLiteral(" 2"), QStringLiteral(" 3")};
    f.klas[1].items = {klass, QStringLiteral(" 9б"), QStringLiteral(" 9в")};
    // The order fields are written after the program's reset, so that the reset cannot change
    // them.
    Poema_Nastrojki();
    TestNach::order.AnswerOrder = answerOrder;
    TestNach::order.OrderStep = 1;
    TestNach::order.OrderOffset = 0;
    standAt(1);
}

void RunUnderTest::answer(int q, const QString &contentMarks)
{
    QuestionRecord &question = TestNach::questions[size_t(q)];
    // The marks and the key go through the same permutation of the answer order, so marks given in
    // content order line up with the display key.
    question.UserMarks = PermuteAnswerKey(TestNach::order.AnswerOrder, contentMarks, KeyToDisplay, setup().AnswerCount);
    question.DisplayKeys = PermuteAnswerKey(TestNach::order.AnswerOrder, content().row(KeyList(), q), KeyToDisplay, setup().AnswerCount);
}

void RunUnderTest::standAt(int p)
{
    const int q = questionAtPosition(p, TestNach::order.OrderStep, TestNach::order.OrderOffset, setup().QuestionCount);
    TestNach::questions[size_t(q)].DisplayKeys =
        PermuteAnswerKey(TestNach::order.AnswerOrder, content().row(KeyList(), q), KeyToDisplay, setup().AnswerCount);
    // The argument mode must be set before placeAt, because the help box text is chosen from it.
    presentation.SetArgumentMode(q);
    // As the presentation leaves it: a question that asks for a justification has it in the box.
    TestNach::navigation.placeAt(p, q, presentation.argumentMode() == 1 ? Navigation::HelpBoxText::Justification
                                                         : Navigation::HelpBoxText::Program);
}

void RunUnderTest::useQuestionOrder(int step, int offset)
{
    TestNach::order.OrderStep = uint8_t(step);
    TestNach::order.OrderOffset = uint8_t(offset);
    standAt(1);
}

void RunUnderTest::setQuestionHistory(int q, int seconds, int attempts, const QString &helpUsage)
{
    QuestionRecord &question = TestNach::questions[size_t(q)];
    question.QuestionSeconds = int16_t(seconds);
    question.AttemptCounts = uint8_t(attempts);
    question.HelpUsage = helpUsage;
}

} // namespace veriton::test
