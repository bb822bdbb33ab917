// The readable source of a settings file, as tools/make_settings reads it.

#include "content/settings_file.h"
#include "tools/settings_source.h"

#include <QFile>
#include <QtTest>

using namespace veriton;

// Tests parseSettingsSource, which reads "record = value" lines and grade lines of the text form,
// and checks that the committed sample source builds the committed binary.
class SettingsSourceTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted forms are a sign, a leading point, a fraction, no blanks around '=', a '#'
    // comment with or without a blank before it, and a trailing CR from CR LF line ends.
    void values_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("value");
        QTest::newRow("whole number") << "32 = 10" << 10.0;
        QTest::newRow("with a comment") << "2 = 1     # answers shuffled" << 1.0;
        QTest::newRow("comment without a blank") << "2 = 1# shuffled" << 1.0;
        QTest::newRow("negative") << "33 = -1" << -1.0;
        QTest::newRow("fraction") << "42 = 2.5" << 2.5;
        QTest::newRow("leading point") << "42 = .5" << 0.5;
        QTest::newRow("plus sign") << "42 = +3" << 3.0;
        QTest::newRow("no blanks") << "42=7" << 7.0;
        QTest::newRow("CR LF line end") << "42 = 7\r" << 7.0;
    }
    void values()
    {
        QFETCH(QString, line);
        QFETCH(double, value);
        SettingsSource source;
        QString error;
        // The parser is given the line with its newline; if it fails, its error text is shown.
        QVERIFY2(parseSettingsSource(line + QLatin1Char('\n'), &source, &error), qPrintable(error));
        QCOMPARE(source.values.size(), 1);
        QCOMPARE(source.values.first(), value);
        // The record count equals the only record named, so the file runs up to the highest record
        // given.
        QCOMPARE(source.records, source.values.firstKey());
    }

    // A line that is not wholly understood stops the tool and names the line; nothing is read
    // as far as it goes.
    void errors_data()
    {
        // Each row pairs a source text with the exact error message expected.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString head = QStringLiteral("# settings\n1 = 0\n\n");
        // The exponent form is rejected, even though it is a valid double elsewhere.
        QTest::newRow("exponent") << head + "2 = 1e9\n"
                                  << "line 4: the value of record 2 is not a number: \"1e9\"";
        QTest::newRow("two numbers") << head + "2 = 5 7\n"
                                     << "line 4: the value of record 2 is not a number: \"5 7\"";
        QTest::newRow("two points") << head + "2 = 1.2.3\n"
                                    << "line 4: the value of record 2 is not a number: \"1.2.3\"";
        QTest::newRow("trailing word") << head + "2 = 1x\n"
                                       << "line 4: the value of record 2 is not a number: \"1x\"";
        QTest::newRow("no value") << head + "2 =\n"
                                  << "line 4: the value of record 2 is not a number: \"\"";
        // The quoted text is the value after the comment and the surrounding blanks are removed.
        QTest::newRow("word before a comment") << head + "33 = x     # results file MERIDAX01.CSV\n"
                                               << "line 4: the value of record 33 is not a number: \"x\"";
        QTest::newRow("comment without a blank") << head + "2 = 5 7# shuffled\n"
                                                 << "line 4: the value of record 2 is not a number: \"5 7\"";
        QTest::newRow("comment alone") << head + "2 =   # shuffled\n"
                                       << "line 4: the value of record 2 is not a number: \"\"";
        QTest::newRow("comma decimal") << head + "42 = 2,5\n"
                                       << "line 4: the value of record 42 is not a number: \"2,5\"";
        // Value records must lie between 1 and 70, so 0 and 71 are refused.
        QTest::newRow("record 0") << head + "0 = 1\n" << "line 4: value records are 1..70";
        QTest::newRow("record 71 as a value") << head + "71 = 1\n" << "line 4: value records are 1..70";
        // A colon line names a grade record, which must be between 71 and 83.
        QTest::newRow("grade record 70") << head + "70 : 50    Среден\n"
                                         << "line 4: grade records are 71..83, at most 35 characters";
        QTest::newRow("other text") << head + "two = 1\n" << "line 4: not understood";
    }
    void errors()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        SettingsSource source;
        QString reason;
        // The parse must fail and give the exact reason.
        QVERIFY(!parseSettingsSource(text, &source, &reason));
        QCOMPARE(reason, error);
    }

    // The committed sample settings file is what its source makes.
    void sampleSourceMakesTheSampleFile()
    {
        // The text source is parsed, built into bytes and compared byte for byte with the sample
        // binary, so the two files must be changed together.
        QFile text(QStringLiteral(VERITON_SOURCE_DIR "/sample/MERIDAX.settings.txt"));
        QFile binary(QStringLiteral(VERITON_SOURCE_DIR "/sample/MERIDAX.CFG"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(binary.open(QIODevice::ReadOnly));
        SettingsSource source;
        QString error;
        QVERIFY2(parseSettingsSource(QString::fromUtf8(text.readAll()), &source, &error),
                 qPrintable(error));
        QCOMPARE(buildSettingsFile(source.values, source.grades, source.records), binary.readAll());
    }
};

// The moc output is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SettingsSourceTest)
#include "tst_settings_source.moc"
