// The text form of the content: which lines of a holder file are the rows of its lists.

#include "content/test_content.h"

#include <QtTest>

using namespace veriton;

// A section starts at a "=== Text_Opis(n)" line and takes every following line up to the next
// header or the end of the file. A line break that ends the last line adds no row, so "\n\n" after
// the header yields one empty row and "\n\n\n" yields two. "\r\n" counts as one line break. Lines
// before the first header are ignored.
class ContentFormatTest : public QObject {
    Q_OBJECT
private slots:
    void rowsOfASection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("rows");
        const QString other = QStringLiteral("Друга помощ");
        const QString line = QStringLiteral("Обяснение");
        QTest::newRow("one empty row") << "=== Text_Opis(1)\n\n" << QStringList{QString()};
        QTest::newRow("two empty rows") << "=== Text_Opis(1)\n\n\n" << QStringList{QString(), QString()};
        // A header followed directly by another header gives its list no rows, not one empty row.
        QTest::newRow("no rows") << "=== Text_Opis(1)\n=== Text_Opis(2)\nx\n" << QStringList{};
        QTest::newRow("no rows at the end of the file") << "=== Text_Opis(1)\n" << QStringList{};
        QTest::newRow("paragraph break at the end")
            << "=== Text_Opis(1)\n" + other + "\n" + line + "\n\n=== Text_Opis(2)\nx\n"
            << QStringList{other, line, QString()};
        QTest::newRow("empty rows inside") << "=== Text_Opis(1)\n\n" + line + "\n\n" + line + "\n"
                                           << QStringList{QString(), line, QString(), line};
        QTest::newRow("last line without a line break") << "=== Text_Opis(1)\n" + other + "\n" + line
                                                        << QStringList{other, line};
        QTest::newRow("CR LF lines") << "=== Text_Opis(1)\r\n" + other + "\r\n\r\n"
                                     << QStringList{other, QString()};
        QTest::newRow("comment lines before the first section")
            << "A note on the file.\n\n=== Text_Opis(1)\n" + other + "\n" << QStringList{other};
    }
    void rowsOfASection()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, rows);
        const TestContent content =
            TestContent::fromTexts({{QStringLiteral("text_dop.txt"), file}}, QString());
        // Text_Opis(1) in text_dop.txt is read as ExplanationList(1).
        const ListRef list = ExplanationList(1);
        // Checks the row count first, so a missing or extra empty row fails even when every
        // compared row matches.
        QCOMPARE(content.rowCount(list), int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(content.row(list, r), rows[r]);
        // Past the last row every row reads as the empty text.
        QCOMPARE(content.row(list, int(rows.size())), QString());
    }

    // Rows of a list whose section or file is absent read as a count of 0 and as the empty text,
    // whether the list is ExplanationList(2) or AnswerList(1).
    void missingListHasNoRows()
    {
        const TestContent content = TestContent::fromTexts(
            {{QStringLiteral("text_dop.txt"), QStringLiteral("=== Text_Opis(1)\n\n")}}, QString());
        QCOMPARE(content.rowCount(ExplanationList(2)), 0);
        QCOMPARE(content.rowCount(AnswerList(1)), 0);
        QCOMPARE(content.row(ExplanationList(2), 0), QString());
    }
};

QTEST_GUILESS_MAIN(ContentFormatTest)
#include "tst_content_format.moc"
