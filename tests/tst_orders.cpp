// The orders of a run: the draws, the answer order, the question order and its start question.

#include "platform/system_services.h"
#include "run/orders.h"
#include "support/fakes.h"

#include <QtTest>
#include <numeric>

using namespace veriton;
using namespace veriton::test;

// Lets the draws and expected orders serve as test data columns.
Q_DECLARE_METATYPE(std::vector<float>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The orders of a run with the counts and settings that shape them, drawn from fake draws.
struct OrderRun {
    // fake is declared before run, so it is built first and &fake.random points at a live object
    // when run receives it.
    OrderRun(int questions, int answers, std::vector<float> draws, int record1, int record2,
             int record31)
        : run(&fake.random, questions, answers, record1, record2, record31)
    {
        // The draws are queued on the fake generator after run is built and are consumed later by
        // GenerateOrders.
        fake.random.values = std::move(draws);
    }
    // Questions asked at positions 1..N.
    std::vector<int> askingOrder() const
    {
        // Maps each position 1..questionCount to its question through the step and offset drawn by
        // GenerateOrders.
        std::vector<int> order;
        for (int p = 1; p <= run.questionCount; ++p)
            order.push_back(questionAtPosition(p, run.OrderStep, run.OrderOffset, run.questionCount));
        return order;
    }
    FakePlatform fake;
    RunOrders run;
};

// Inclusive range, empty when from is above to.
std::vector<int> range(int from, int to)
{
    std::vector<int> values;
    for (int v = from; v <= to; ++v)
        values.push_back(v);
    return values;
}

} // namespace

class OrdersTest : public QObject {
    Q_OBJECT
private slots:
    void generatedOrders_data();
    void generatedOrders();
    void askingOrder_data();
    void askingOrder();
    void affineOrder();
    void shuffledOrdersWithTheSystemGenerator_data();
    void shuffledOrdersWithTheSystemGenerator();
    void takeUnusedDigit();
};

void OrdersTest::generatedOrders_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("record1");
    QTest::addColumn<int>("record2");
    QTest::addColumn<int>("record31");
    QTest::addColumn<std::vector<float>>("draws");
    QTest::addColumn<QString>("answerOrder");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("drawn");

    // c = floor(10 * 0.25 + 1) = 3: three more draws are discarded; nothing else is drawn.
    QTest::newRow("fixed orders") << 17 << 4 << 0 << 0 << 1 << std::vector<float>{0.25f}
                                  << "1234" << 1 << 0 << 4;
    // d100 4 -> 4; 5 -> 0 again; 100 -> 0 again; 7 -> 2; 4 -> 4 taken, again; 1 -> 1; 8 -> 3.
    QTest::newRow("shuffled answers, repeats skipped")
        << 17 << 4 << 0 << 1 << 1
        << std::vector<float>{0.0f, 0.9f, 0.03f, 0.04f, 0.99f, 0.06f, 0.03f, 0.0f, 0.07f}
        << "4213" << 1 << 0 << 9;
    // With two answers the draws give the order "21", using four draws in all.
    QTest::newRow("two answers") << 5 << 2 << 0 << 1 << 1
                                 << std::vector<float>{0.0f, 0.5f, 0.01f, 0.0f}
                                 << "21" << 1 << 0 << 4;
    // Offset d10 5 -> 11; steps d10 2 -> 3, 1 -> 2, 3 -> 5 all divide 30; 4 -> 7 does not.
    QTest::newRow("shuffled questions, N = 30")
        << 30 << 4 << 1 << 0 << 1
        << std::vector<float>{0.0f, 0.5f, 0.45f, 0.15f, 0.05f, 0.25f, 0.35f}
        << "1234" << 7 << 11 << 7;
    // d10 10 gives the last drawable prime for offset and step.
    QTest::newRow("largest primes") << 17 << 3 << 1 << 0 << 1
                                    << std::vector<float>{0.0f, 0.5f, 0.95f, 0.95f}
                                    << "123" << 29 << 29 << 4;
    // The step 17 divides N = 17 and is drawn again.
    QTest::newRow("step dividing N drawn again") << 17 << 4 << 1 << 0 << 1
                                                 << std::vector<float>{0.0f, 0.5f, 0.0f, 0.65f, 0.1f}
                                                 << "1234" << 3 << 2 << 5;
    // 0.099999994 * 10 rounds to 1 in single precision: d10 = 2, so c = 2.
    QTest::newRow("single precision draw") << 17 << 4 << 0 << 0 << 1
                                           << std::vector<float>{0.099999994f}
                                           << "1234" << 1 << 0 << 3;
    // A start question other than 1 overrides the shuffle: step 1 and offset 2 instead of the
    // drawn primes.
    QTest::newRow("start question wins over shuffle") << 17 << 4 << 1 << 0 << 3
                                                      << std::vector<float>{0.0f, 0.5f, 0.95f, 0.95f}
                                                      << "1234" << 1 << 2 << 4;
    // A start question of 300 with 17 questions gives offset 299 % 17 = 10 and uses two draws.
    QTest::newRow("start question above the byte range") << 17 << 4 << 0 << 0 << 300
                                                         << std::vector<float>{0.0f}
                                                         << "1234" << 1 << 299 % 17 << 2;
}

// Each row runs GenerateOrders once and checks the answer order, step, offset and number of draws
// consumed.
void OrdersTest::generatedOrders()
{
    QFETCH(int, questions);
    QFETCH(int, answers);
    QFETCH(int, record1);
    QFETCH(int, record2);
    QFETCH(int, record31);
    QFETCH(std::vector<float>, draws);
    OrderRun order(questions, answers, draws, record1, record2, record31);

    order.run.GenerateOrders();

    // The generator is seeded exactly once per run.
    QCOMPARE(order.fake.random.seeds, 1);
    QTEST(order.run.AnswerOrder, "answerOrder");
    QTEST(int(order.run.OrderStep), "step");
    QTEST(int(order.run.OrderOffset), "offset");
    QTEST(int(order.fake.random.drawn), "drawn");
    // With record2 set every digit is '0', for example "0000" with four answers; otherwise the
    // first answer digits remain, for example "1234".
    QCOMPARE(order.run.UnusedDigits, record2 ? QString(answers, QLatin1Char('0'))
                                             : QStringLiteral("123456").left(answers));
}

void OrdersTest::askingOrder_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("record1");
    QTest::addColumn<int>("record31");
    QTest::addColumn<std::vector<int>>("expected");

    QTest::newRow("in order") << 17 << 0 << 1 << range(1, 17);
    std::vector<int> fromThree = range(3, 17);
    fromThree.push_back(1);
    fromThree.push_back(2);
    QTest::newRow("start at 3") << 17 << 0 << 3 << fromThree;
    // With 17 questions a start of 20 wraps to 20 - 17 = 3.
    QTest::newRow("start at 20 wraps to 3") << 17 << 0 << 20 << fromThree;
    // Shuffle on does not change a run with a start question other than 1.
    QTest::newRow("start at 3 with shuffle on") << 17 << 1 << 3 << fromThree;
    std::vector<int> fromFive = range(5, 17);
    for (int q = 1; q <= 4; ++q)
        fromFive.push_back(q);
    QTest::newRow("start at 5") << 17 << 0 << 5 << fromFive;
    // With 17 questions a start of 300 asks question (1 + 298) % 17 + 1 = 11 first.
    QTest::newRow("start beyond the byte range") << 17 << 0 << 300 << [] {
        std::vector<int> v;
        for (int p = 1; p <= 17; ++p)
            v.push_back((p + 298) % 17 + 1);
        return v;
    }();
}

void OrdersTest::askingOrder()
{
    QFETCH(int, questions);
    QFETCH(int, record1);
    QFETCH(int, record31);
    QFETCH(std::vector<int>, expected);
    OrderRun order(questions, 4, {0.0f, 0.5f, 0.95f, 0.95f}, record1, 0, record31);
    order.run.GenerateOrders();
    QCOMPARE(order.askingOrder(), expected);
}

// The step and offset are set directly, so no draws are needed.
void OrdersTest::affineOrder()
{
    OrderRun order(17, 4, {}, 1, 0, 1);
    order.run.OrderStep = 3;
    order.run.OrderOffset = 5;
    // Position 1 asks 5 + 3 = 8, and each step adds 3 modulo 17: 14, 17, then 20 - 17 = 3.
    const std::vector<int> expected = {8, 11, 14, 17, 3, 6, 9, 12, 15, 1, 4, 7, 10, 13, 16, 2, 5};
    QCOMPARE(order.askingOrder(), expected);
}

void OrdersTest::shuffledOrdersWithTheSystemGenerator_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("answers");
    // Answer counts (n % 5) + 2 stay between 2 and 6, within "123456"; N = 17 gives 4.
    for (int n : {5, 17, 30, 42, 60, 66, 70})
        QTest::addRow("N = %d", n) << n << (n % 5) + 2;
}

// Every shuffled run asks each question exactly once, with a prime step that does not divide
// N, and arranges the answers as a permutation.
void OrdersTest::shuffledOrdersWithTheSystemGenerator()
{
    QFETCH(int, questions);
    QFETCH(int, answers);
    const std::vector<int> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    SystemRandom random;
    // A hundred runs with the real generator, checking properties instead of exact values.
    for (int runNumber = 0; runNumber < 100; ++runNumber) {
        OrderRun order(questions, answers, {}, 1, 1, 1);
        // Swaps the fake generator for the system one after construction.
        order.run.random = &random;
        order.run.GenerateOrders();
        const int step = order.run.OrderStep;
        QVERIFY(std::find(primes.begin(), primes.end(), step) != primes.end());
        QVERIFY(std::find(primes.begin(), primes.end(), int(order.run.OrderOffset)) != primes.end());
        // A prime step that does not divide N shares no factor with it, so stepping visits each
        // question once; the sorted check below confirms this.
        QVERIFY(questions % step != 0);
        std::vector<int> asked = order.askingOrder();
        std::sort(asked.begin(), asked.end());
        QCOMPARE(asked, range(1, questions));
        QString digits = order.run.AnswerOrder;
        std::sort(digits.begin(), digits.end());
        QCOMPARE(digits, QStringLiteral("123456").left(answers));
    }
}

// Drawing "3" returns it and marks its place with '0', so "1234" becomes "1204".
void OrdersTest::takeUnusedDigit()
{
    OrderRun order(17, 4, {}, 0, 0, 1);
    order.run.UnusedDigits = QStringLiteral("1234");
    QCOMPARE(order.run.TakeUnusedDigit(QStringLiteral("3")), QStringLiteral("3"));
    QCOMPARE(order.run.UnusedDigits, QStringLiteral("1204"));
    // A digit already taken, the digit "0" or a digit not present each return "0" and leave the
    // digits unchanged.
    QCOMPARE(order.run.TakeUnusedDigit(QStringLiteral("3")), QStringLiteral("0"));
    QCOMPARE(order.run.TakeUnusedDigit(QStringLiteral("0")), QStringLiteral("0"));
    QCOMPARE(order.run.TakeUnusedDigit(QStringLiteral("5")), QStringLiteral("0"));
    QCOMPARE(order.run.UnusedDigits, QStringLiteral("1204"));
}

QTEST_GUILESS_MAIN(OrdersTest)
#include "tst_orders.moc"
