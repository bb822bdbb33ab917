// The orders of a run: one arrangement of the answers for every question, and the affine map
// from asking positions to questions.

#include "run/orders.h"

#include "run/test_nach.h"

#include <cmath>

namespace veriton {

namespace {

// Candidate steps and offsets of a shuffled question order.
constexpr uint8_t OrderPrimes[12] = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};

// floor(scale * r + 1) in single precision, as the draws of the orders are defined.
int draw(Random &random, float scale)
{
    const float r = random.next();
    // Two separately rounded single-precision steps (no fused multiply-add).
    volatile float product = scale * r;
    const float value = product + 1.0f;
    return int(std::floor(value));
}

int d10(Random &random) { return draw(random, 10.0f); }   // 1..10
int d100(Random &random) { return draw(random, 100.0f); } // 1..100

} // namespace

int questionAtPosition(int position, int step, int offset, int questionCount)
{
    const int q = (step * position + offset) % questionCount;
    return q == 0 ? questionCount : q;
}

void TestNach::GenerateOrders()
{
    RunOrders orders(svc.random, setup.QuestionCount, setup.AnswerCount, setting(ShuffleQuestions),
                     setting(ShuffleAnswers), setting(FirstQuestion));
    orders.GenerateOrders();
    order = orders; // the order as drawn, without the means of drawing it
}

void RunOrders::GenerateOrders()
{
    Random &source = *random;
    source.seedFromClock();
    const int discarded = d10(source);
    for (int i = 0; i < discarded; ++i)
        source.next();

    ShuffleAnswerOrder();

    const int N = questionCount;
    if (shuffleQuestions != 0) {
        OrderOffset = OrderPrimes[d10(source) % 12];
        OrderStep = uint8_t(N);
        while (N % OrderStep == 0)
            OrderStep = OrderPrimes[d10(source) % 12];
    } else {
        OrderOffset = 0;
        OrderStep = 1;
    }

    const int start = firstQuestion;
    if (start > 1) {
        // A start question beyond the byte range wraps around the test as any start question
        // above N does; reducing it keeps the same asking order.
        const int offset = start - 1;
        OrderOffset = uint8_t(offset <= 255 ? offset : offset % N);
        OrderStep = 1;
    }
}

void RunOrders::ShuffleAnswerOrder()
{
    const int n = answerCount;
    UnusedDigits = QStringLiteral("123456789").left(n);
    if (shuffleAnswers == 0) {
        AnswerOrder = UnusedDigits;
        return;
    }
    AnswerOrder.clear();
    int k = 0;
    while (k < n) {
        const int v = d100(*random) % (n + 1);
        const QString x = TakeUnusedDigit(QString::number(v));
        if (x != QLatin1String("0")) {
            AnswerOrder += x;
            ++k;
        }
    }
}

QString RunOrders::TakeUnusedDigit(const QString &digit)
{
    QString result = QStringLiteral("0");
    for (int i = 0; i < answerCount && i < UnusedDigits.size(); ++i) {
        if (UnusedDigits.mid(i, 1) == digit) {
            result = UnusedDigits.mid(i, 1);
            UnusedDigits[i] = QLatin1Char('0');
        }
    }
    return result;
}

} // namespace veriton
