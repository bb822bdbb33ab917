// The invariants that the built-in test MERIDAX keeps: the rest of the program reads the content
// without validating it.

#include "content/test_content.h"
#include "platform/cp1251.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(veriton::ListRef)

using namespace veriton;

namespace {

const int QuestionsFilled = 20;
const int QuestionCount = 17;
const int RevealOrders = 30;

bool isDigits(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// Every list of the content model, each element that the content may hold.
QList<QPair<QString, ListRef>> allLists()
{
    QList<QPair<QString, ListRef>> lists = {
        {QStringLiteral("List_awtori(0)"), TestDescription()},
        {QStringLiteral("List_awtori(1)"), StartInstructions()},
        {QStringLiteral("Otgowori(0)"), KeyList()},
        {QStringLiteral("Otgowori(1)"), WeightList()},
        {QStringLiteral("Test_GraW Grafika_Spi(0)"), QuestionPictureKinds()},
        {QStringLiteral("Test_GraO Grafika_Spi(0)"), ExplanationPictureKinds()},
    };
    for (int q = 0; q <= 40; ++q) {
        lists.append({QStringLiteral("Text_wyp(%1)").arg(q), QuestionList(q)});
        lists.append({QStringLiteral("Distrak(%1)").arg(q), AnswerList(q)});
        lists.append({QStringLiteral("Text_Opis(%1)").arg(q), ExplanationList(q)});
    }
    for (int k = 0; k <= RevealOrders; ++k)
        lists.append({QStringLiteral("Rev_Graf(%1)").arg(k), RevealOrder(k)});
    return lists;
}

// The two reveal orders whose steps are fixed, grid row by grid row.
const int Order1[100] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  61, 11, 12, 13, 14, 15, 16, 17, 18, 93,
    62, 69, 19, 20, 21, 22, 23, 24, 87, 94,  63, 70, 75, 25, 26, 27, 28, 83, 88, 95,
    64, 71, 76, 79, 29, 30, 81, 84, 89, 96,  65, 72, 77, 80, 31, 32, 82, 85, 90, 97,
    66, 73, 78, 33, 34, 35, 36, 86, 91, 98,  67, 74, 37, 38, 39, 40, 41, 42, 92, 99,
    68, 43, 44, 45, 46, 47, 48, 49, 50, 100, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
const int Order21[100] = {
    46,  37, 29, 22, 16, 11, 7,  4,  2,  1,  56, 47, 38, 30, 23, 17, 12, 8,  5,  3,
    65,  57, 48, 39, 31, 24, 18, 13, 9,  6,  73, 66, 58, 49, 40, 32, 25, 19, 14, 10,
    80,  74, 67, 59, 50, 41, 33, 26, 20, 15, 86, 81, 75, 68, 60, 51, 42, 34, 27, 21,
    91,  87, 82, 76, 69, 61, 52, 43, 35, 28, 95, 92, 88, 83, 77, 70, 62, 53, 44, 36,
    98,  96, 93, 89, 84, 78, 71, 63, 54, 45, 100, 99, 97, 94, 90, 85, 79, 72, 64, 55};

} // namespace

class BuiltinContentTest : public QObject {
    Q_OBJECT

private:
    TestContent content_ = TestContent::builtIn();

private slots:
    void testDescription()
    {
        const ListRef d = TestDescription();
        QCOMPARE(content_.rowCount(d), 6);
        // Row 0 is followed directly by the version in the window caption.
        QVERIFY(content_.row(d, 0).contains(QStringLiteral("Веритон")));
        QVERIFY(content_.row(d, 0).endsWith(QLatin1Char(' ')));
        QVERIFY(content_.row(d, 1).contains(QStringLiteral("Веритон")));
        QVERIFY(content_.row(d, 2).startsWith(QStringLiteral("Автор на теста ")));
        QVERIFY(content_.row(d, 2).size() > QStringLiteral("Автор на теста ").size());
        QCOMPARE(content_.row(d, 3), QStringLiteral("MERIDAX"));
        QCOMPARE(content_.row(d, 4), QStringLiteral("17"));
        QCOMPARE(content_.row(d, 5), QStringLiteral("4"));
    }

    void startInstructions()
    {
        const ListRef list = StartInstructions();
        QCOMPARE(content_.rowCount(list), 11);
        QCOMPARE(content_.row(list, 0), QString());
        for (int r = 1; r <= 10; ++r)
            QVERIFY2(!content_.row(list, r).isEmpty(), qPrintable(QString::number(r)));
    }

    void wholeTestPages_data()
    {
        QTest::addColumn<ListRef>("list");
        QTest::addColumn<int>("minimumRows");
        QTest::newRow("introduction Text_wyp(0)") << QuestionList(0) << 5;
        QTest::newRow("bibliography Distrak(0)") << AnswerList(0) << 6;
        QTest::newRow("glossary Text_Opis(0)") << ExplanationList(0) << 10;
    }
    void wholeTestPages()
    {
        QFETCH(ListRef, list);
        QFETCH(int, minimumRows);
        QVERIFY(content_.rowCount(list) >= minimumRows);
        QVERIFY(!content_.row(list, 0).isEmpty());
    }

    void question_data()
    {
        QTest::addColumn<int>("q");
        for (int q = 1; q <= QuestionsFilled; ++q)
            QTest::addRow("question %d", q) << q;
    }
    void question()
    {
        QFETCH(int, q);
        QVERIFY(!content_.row(QuestionList(q), 1).isEmpty());
        const ListRef answers = AnswerList(q);
        QCOMPARE(content_.rowCount(answers), 8);
        QStringList texts;
        for (int r = 1; r <= 4; ++r) {
            QVERIFY(!content_.row(answers, r).isEmpty());
            texts << content_.row(answers, r);
        }
        texts.removeDuplicates();
        QCOMPARE(texts.size(), 4);
        QCOMPARE(content_.row(answers, 5), QStringLiteral("5"));
        QCOMPARE(content_.row(answers, 6), QStringLiteral("6"));
        QCOMPARE(content_.row(answers, 7), QStringLiteral("?"));
        // An explanation follows the other-help row, and it does not end in an empty row.
        const ListRef explanation = ExplanationList(q);
        QVERIFY(content_.rowCount(explanation) >= 3);
        QVERIFY(!content_.row(explanation, content_.rowCount(explanation) - 1).isEmpty());
    }

    void key_data()
    {
        QTest::addColumn<int>("q");
        for (int q = 1; q <= QuestionsFilled; ++q)
            QTest::addRow("question %d", q) << q;
    }
    void key()
    {
        QFETCH(int, q);
        const QString key = content_.row(KeyList(), q);
        QCOMPARE(key.size(), 7);
        for (int i = 0; i < 6; ++i)
            QVERIFY(key[i] == QLatin1Char('0') || key[i] == QLatin1Char('1'));
        QCOMPARE(key.mid(4, 2), QStringLiteral("00")); // four answers a question
        QVERIFY(key.left(4).contains(QLatin1Char('1')));
        QVERIFY(key[6] == QLatin1Char('0') || key[6] == QLatin1Char('1'));
        const QString weight = content_.row(WeightList(), q);
        QVERIFY(isDigits(weight));
        QCOMPARE(weight, key[6] == QLatin1Char('0') ? QStringLiteral("1") : QStringLiteral("3"));
    }

    void firstKeysAndWeights()
    {
        const QStringList keys = {"1010001", "0100000", "0011000", "1001001"};
        for (int q = 1; q <= 4; ++q)
            QCOMPARE(content_.row(KeyList(), q), keys[q - 1]);
        const QStringList weights = {"3", "1", "1", "3", "1"};
        for (int q = 1; q <= 5; ++q)
            QCOMPARE(content_.row(WeightList(), q), weights[q - 1]);
    }

    // Questions of the run use both kinds of answer boxes and both justification modes.
    void keysMixTheQuestionKinds()
    {
        int single = 0, multiple = 0, alwaysJustified = 0;
        for (int q = 1; q <= QuestionCount; ++q) {
            const QString key = content_.row(KeyList(), q);
            (key.left(6).count(QLatin1Char('1')) == 1 ? single : multiple)++;
            alwaysJustified += key[6] != QLatin1Char('0');
        }
        QVERIFY(single >= 3);
        QVERIFY(multiple >= 3);
        QVERIFY(alwaysJustified >= 2);
        QVERIFY(alwaysJustified < QuestionCount / 2);
    }

    // Some questions leave each per-question help out, so that its menu item is hidden there.
    void perQuestionHelps_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("question help Text_wyp(q)") << 0;
        QTest::newRow("answers help Distrak(q)") << 1;
        QTest::newRow("other help Text_Opis(q)") << 2;
    }
    void perQuestionHelps()
    {
        QFETCH(int, family);
        int present = 0, absent = 0;
        for (int q = 1; q <= QuestionCount; ++q) {
            const ListRef list = family == 0 ? QuestionList(q) : family == 1 ? AnswerList(q) : ExplanationList(q);
            (content_.row(list, 0).isEmpty() ? absent : present)++;
        }
        QVERIFY(absent >= 2);
        QVERIFY(present >= QuestionCount / 2);
    }

    void pictureKinds()
    {
        for (int q = 0; q <= QuestionCount; ++q) {
            QVERIFY2(isDigits(content_.row(QuestionPictureKinds(), q)), qPrintable(QString::number(q)));
            QVERIFY(content_.number(QuestionPictureKinds(), q) > 0);
        }
        for (int q = 1; q <= QuestionsFilled; ++q) {
            QVERIFY2(isDigits(content_.row(ExplanationPictureKinds(), q)), qPrintable(QString::number(q)));
            QVERIFY(content_.number(ExplanationPictureKinds(), q) > 0);
        }
    }

    void picture_data()
    {
        QTest::addColumn<int>("holder");
        QTest::addColumn<int>("q");
        for (int q = 0; q <= QuestionCount; ++q)
            QTest::addRow("question picture %d", q) << int(Holder::Test_GraW) << q;
        for (int q = 1; q <= QuestionsFilled; ++q)
            QTest::addRow("explanation picture %d", q) << int(Holder::Test_GraO) << q;
    }
    void picture()
    {
        QFETCH(int, holder);
        QFETCH(int, q);
        const ContentPicture pic = content_.picture(Holder(holder), q);
        QVERIFY(pic.exists());
        QVERIFY(pic.file.endsWith(QStringLiteral(".jpg")));
        QImage image;
        QVERIFY2(image.load(pic.file), qPrintable(pic.file));
        // The holder is the image at 15 twips a pixel plus the border, give or take a pixel.
        QVERIFY(std::abs(pic.outerWidth - (image.width() * 15 + 60)) <= 15);
        QVERIFY(std::abs(pic.outerHeight - (image.height() * 15 + 60)) <= 15);
    }

    // Against the picture panel (3400 x 3350 twips) the sizes vary in every way.
    void pictureSizesVary()
    {
        const double panelWidth = 3400, panelHeight = 3350;
        int smaller = 0, wider = 0, taller = 0, both = 0;
        for (Holder holder : {Holder::Test_GraW, Holder::Test_GraO})
            for (int q = 0; q <= QuestionsFilled; ++q) {
                const ContentPicture pic = content_.picture(holder, q);
                if (!pic.exists())
                    continue;
                QVERIFY(pic.outerWidth <= 7500 && pic.outerHeight <= 6000);
                const bool w = pic.outerWidth >= panelWidth, h = pic.outerHeight >= panelHeight;
                (w && h ? both : w ? wider : h ? taller : smaller)++;
            }
        QVERIFY(smaller >= 3);
        QVERIFY(wider >= 3);
        QVERIFY(taller >= 3);
        QVERIFY(both >= 3);
    }

    void revealOrders()
    {
        QCOMPARE(content_.row(RevealOrder(0), 0), QStringLiteral("30"));
        for (int k = 1; k <= RevealOrders; ++k) {
            const ListRef order = RevealOrder(k);
            QCOMPARE(content_.rowCount(order), 101);
            QSet<int> steps;
            for (int i = 0; i < 100; ++i) {
                QVERIFY(isDigits(content_.row(order, i)));
                steps.insert(int(content_.number(order, i)));
            }
            QCOMPARE(steps.size(), 100);
            QCOMPARE(*std::min_element(steps.begin(), steps.end()), 1);
            QCOMPARE(*std::max_element(steps.begin(), steps.end()), 100);
            QVERIFY(!content_.row(order, 100).isEmpty());
        }
    }

    void fixedRevealOrders_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("grid");
        QTest::newRow("order 1, hourglass") << 1 << QList<int>(std::begin(Order1), std::end(Order1));
        QTest::newRow("order 21, diagonals") << 21 << QList<int>(std::begin(Order21), std::end(Order21));
    }
    void fixedRevealOrders()
    {
        QFETCH(int, k);
        QFETCH(QList<int>, grid);
        for (int i = 0; i < 100; ++i)
            QVERIFY2(content_.row(RevealOrder(k), i) == QString::number(grid[i]),
                     qPrintable(QStringLiteral("tile %1").arg(i)));
    }

    void everyTextIsCp1251()
    {
        for (const auto &[name, list] : allLists())
            for (int r = 0; r < content_.rowCount(list); ++r)
                QVERIFY2(encodableInCp1251(content_.row(list, r)), qPrintable(QStringLiteral("%1 row %2").arg(name).arg(r)));
    }
};

QTEST_GUILESS_MAIN(BuiltinContentTest)
#include "tst_builtin_content.moc"
