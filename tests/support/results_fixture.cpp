#include "support/results_fixture.h"

#include "run/answer_key.h"
#include "run/orders.h"
#include "run/results_file_name.h"

namespace veriton::test {

FixtureContent quizContent(const QuizLayout &layout)
{
    FixtureContent content;
    content.title = QStringLiteral("Веритон - тест по минералогия ");
    content.caption = QStringLiteral("Веритон: Минерали ");
    content.author = QStringLiteral("Автор на теста Х.Т.");
    content.name = QStringLiteral("Meridax");
    content.answers = layout.answerCount;
    content.instructions = {QStringLiteral("Натиснете \"Въведи\".")};
    for (int q = 1; q <= int(layout.keys.size()); ++q) {
        FixtureQuestion question;
        question.key = layout.keys[q - 1];
        question.weight = layout.weights.value(q - 1);
        question.text = QStringLiteral("Въпрос %1?").arg(q);
        question.justification = QStringLiteral("?");
        content.questions.push_back(question);
    }
    return content;
}

QuizRun::QuizRun(const QMap<int, double> &settings, int driveType, const QuizLayout &layout)
    : platform(driveType), t(platform.services(), quizContent(layout).build())
{
    writeSettingsFile(platform, QStringLiteral("MERIDAX"), settings);
}

void QuizRun::registerLearner(const QString &name, const QString &number, const QString &klass,
                              const QString &answerOrder)
{
    t.form.Text_Dru[0].text = name;
    t.form.klas[0].text = number;
    t.form.klas[1].text = klass;
    t.form.klas[0].items = {number, QStringLiteral(" 2"), QStringLiteral(" 3")};
    t.form.klas[1].items = {klass, QStringLiteral(" 9б"), QStringLiteral(" 9в")};
    t.Poema_Nastrojki();
    t.AnswerOrder = answerOrder;
    t.OrderStep = 1;
    t.OrderOffset = 0;
    standAt(1);
}

void QuizRun::answer(int q, const QString &contentMarks)
{
    t.questions[q].UserMarks = PermuteAnswerKey(t.AnswerOrder, contentMarks, KeyToDisplay, t.AnswerCount);
    t.questions[q].DisplayKeys = PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), q), KeyToDisplay,
                                        t.AnswerCount);
}

void QuizRun::standAt(int p)
{
    const int q = questionAtPosition(p, t.OrderStep, t.OrderOffset, t.QuestionCount);
    Navigation &navigation = t.navigation;
    navigation.Position = int16_t(p);
    navigation.MaxPosition = std::max<int16_t>(navigation.MaxPosition, int16_t(p));
    navigation.QuestionIndex = int16_t(q);
    t.questions[q].DisplayKeys = PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), q), KeyToDisplay,
                                                  t.AnswerCount);
    t.SetArgumentMode(q);
    // As the presentation leaves it: a question that asks for a justification has it in the box.
    navigation.helpBoxHolds = t.ArgumentMode == 1 ? Navigation::HelpBoxText::Justification
                                                  : Navigation::HelpBoxText::Program;
}

void QuizRun::useQuestionOrder(int step, int offset)
{
    t.OrderStep = uint8_t(step);
    t.OrderOffset = uint8_t(offset);
    standAt(1);
}

void QuizRun::setQuestionHistory(int q, int seconds, int attempts, const QString &helpUsage)
{
    QuestionRecord &question = t.questions[size_t(q)];
    question.QuestionSeconds = int16_t(seconds);
    question.AttemptCounts = uint8_t(attempts);
    question.HelpUsage = helpUsage;
}

QString QuizRun::resultsPath() const
{
    return t.localPath(resultsFileName(t.TestName, t.setting(ResultsFileNumber),
                                       t.setting(ResultsFileFormat)));
}

QByteArray QuizRun::resultsBytes() const
{
    return readFileBytes(resultsPath());
}

} // namespace veriton::test
