#pragma once
// The orders of a run: one arrangement of the answers for every question, and the affine map
// from asking positions to questions.

#include "platform/services.h"

#include <QString>
#include <cstdint>

namespace veriton {

// The question asked at `position`: (step × position + offset) mod N, 0 meaning N.
int questionAtPosition(int position, int step, int offset, int questionCount);

// Draws the orders of one run from the random source, by the counts and the settings that
// shape them (records 1, 2 and 31).
class RunOrders {
public:
    RunOrders(Random *source, int questions, int answers, int questionShuffle, int answerShuffle,
              int startQuestion)
        : random(source), questionCount(questions), answerCount(answers),
          shuffleQuestions(questionShuffle), shuffleAnswers(answerShuffle),
          firstQuestion(startQuestion)
    {
    }

    // Seeds the source from the clock, throws away 1..10 draws, then draws the answer order
    // and the question order's step and offset.
    void GenerateOrders();
    void ShuffleAnswerOrder();
    // The digit when it is still unused among the first n (it is then used up), else "0".
    QString TakeUnusedDigit(const QString &digit);

    Random *random;
    int questionCount;
    int answerCount;
    int shuffleQuestions;
    int shuffleAnswers;
    int firstQuestion;

    QString AnswerOrder;
    QString UnusedDigits;
    uint8_t OrderStep = 1;
    uint8_t OrderOffset = 0;
};

} // namespace veriton
