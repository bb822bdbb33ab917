#pragma once
// The orders of a run: one arrangement of the answers for every question, and the affine map
// from asking positions to questions.

#include "platform/services.h"

#include <QString>
#include <cstdint>

namespace veriton {

// The question asked at `position`: (step × position + offset) mod N, 0 meaning N.
int questionAtPosition(int position, int step, int offset, int questionCount);

// The orders of one run as they are drawn: the answers' display order ("3142": display
// position i shows content answer digit i) and the step and offset of the question order.
struct AskingOrder {
    QString AnswerOrder;
    uint8_t OrderStep = 1;
    uint8_t OrderOffset = 0;

    // The question asked at `position` of the order.
    int questionAt(int position, int questionCount) const
    {
        return questionAtPosition(position, OrderStep, OrderOffset, questionCount);
    }
};

// Draws the orders of one run from the random source, by the counts and the settings that
// shape them (records 1, 2 and 31), into the asking order it is.
class RunOrders : public AskingOrder {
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

    // The digits not yet used while the answer order is drawn.
    QString UnusedDigits;

    Random *random;
    int questionCount;
    int answerCount;
    int shuffleQuestions;
    int shuffleAnswers;
    int firstQuestion;
};

} // namespace veriton
