// A learner takes the built-in test from registration to the confirmed exit in the real window,
// with the sample classroom settings, and the results file is there at the end.

#include "content/test_content.h"
#include "platform/cp1251.h"
#include "support/fakes.h"
#include "gui_driving.h"
#include "support/sample_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

class BuiltInRunTest : public QObject {
    Q_OBJECT
private slots:
    void wholeTestToTheResultsFile()
    {
        FakePlatform platform;
        // The sample settings, with the explanation pictures shown at once: seventeen reveals
        // would take a minute and a half (gui_pictures watches one).
        const SampleSettings sample;
        QVERIFY2(sample.error.isEmpty(), qPrintable(sample.error));
        QCOMPARE(sample.source.values.value(TiledReveal), 1.0);
        sample.write(platform, {{TiledReveal, 0}});
        platform.random.values = {0.0f, 0.5f, 0.01f, 0.03f, 0.0f, 0.02f}; // answer order 2413
        RunUnderTest logic(platform.services(), TestContent::builtIn());
        logic.Form_Load();
        GuiWindow window;
        window.open(logic, GuiWindow::FakeBoxes);
        MainView &view = *window.get();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        // Number and class chosen from their lists with the arrow key: " 7" and "10б".
        fillRegistration(view, QStringLiteral("Ivan Petrov"), 7, 8);
        QTest::mouseClick(view.button(0), Qt::LeftButton);
        QCOMPARE(logic.navigation().position(), int16_t(1));

        for (int p = 1; p <= 17; ++p) {
            QCOMPARE(logic.navigation().position(), int16_t(p));
            QVERIFY(view.textOtg(0)->toPlainText().startsWith(QStringLiteral(" %1. ").arg(p)));
            // Mark the first answer in whichever kind of box the question uses.
            QAbstractButton *box = firstAnswerBox(view, logic);
            QVERIFY(box->isVisible() && box->isEnabled());
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(box->isChecked());
            QTest::mouseClick(view.button(2), Qt::LeftButton); // "Обясни"
            QVERIFY(view.textOtg(7)->toPlainText().size() > 20);
            QTest::mouseClick(view.button(4), Qt::LeftButton); // next
        }
        QCOMPARE(platform.dialogs.codes().back(), 23); // the last question
        QCOMPARE(logic.navigation().maxPosition(), int16_t(17));

        platform.dialogs.answers.push_back(AnswerYes);
        view.exitAction()->trigger();
        QCOMPARE(view.endStatus(), 0);

        QFile results(platform.drive.testFile(QStringLiteral("MERIDAX01.CSV")));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QStringList lines = fromCp1251(results.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines[0].startsWith(QStringLiteral("% успеваемост: ,")));
        int questionLines = 0;
        for (const QString &line : lines)
            if (line.startsWith(QStringLiteral("MERIDAX,")))
                ++questionLines;
        QCOMPARE(questionLines, 17);
        QVERIFY(lines[1].startsWith(QStringLiteral("MERIDAX,10б, 7,Ivan Petrov, 1,")));
        // The confirmed exit removed the retake marker.
        QVERIFY(!QFile::exists(platform.drive.testFile(QStringLiteral("MERIDAX.0AS"))));
    }
};

QTEST_MAIN(BuiltInRunTest)
#include "gui_builtin_run.moc"
