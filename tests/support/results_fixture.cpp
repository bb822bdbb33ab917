/*
 * Turns a QuizLayout into the FixtureContent of the quiz, one question per key row, each with a
 * numbered question text and its justification slot filled.
 */
#include "support/results_fixture.h"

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
        // value gives an empty weight where the weight list is shorter than the key list.
        question.weight = layout.weights.value(q - 1);
        question.text = QStringLiteral("Въпрос %1?").arg(q);
        question.justification = QStringLiteral("?");
        content.questions.push_back(question);
    }
    return content;
}

} // namespace veriton::test
