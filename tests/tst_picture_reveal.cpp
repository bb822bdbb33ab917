// The tile-by-tile reveal of explanation pictures, driven tick by tick: the tile sizes, which
// tile each step paints, the timer's intervals, the stopped test clock, and the end of a
// reveal, by itself or by a move to another question.

#include "content/setting_names.h"
#include "display/picture_panel.h"
#include "display/picture_reveal.h"

#include <QSet>
#include <QtTest>

using namespace veriton;

namespace {

// The main window's model with the panel and the reveal on the built-in content, during a run
// (test clock on).
struct Run {
    explicit Run(TestContent c = TestContent::builtIn()) : content(std::move(c))
    {
        form.Timer1.enabled = true;
        form.cmdTest[NextButton].enabled = true;
        reveal.readOrderCount();
    }
    FormModel form;
    TestContent content;
    int16_t q = 1;
    PicturePanel panel{form, content, q};
    PictureReveal reveal{form, content, panel, q};

    const std::vector<PictureCopy> &copies() const { return form.Picture_T_copies; }
    bool revealDisables() const
    {
        return !form.cmdTest[NextButton].enabled && !form.HScroll_T.enabled && !form.VScroll_T.enabled
            && !form.Picture_T.enabled;
    }
    bool panelEnabled() const
    {
        return form.HScroll_T.enabled && form.VScroll_T.enabled && form.Picture_T.enabled;
    }
};

// Content whose reveal order 1 lacks step 5 and holds step 7 twice (rows 3 and 42).
TestContent orderWithGaps()
{
    QString order = QStringLiteral("=== Rev_Graf(0)\n1\n=== Rev_Graf(1)\n");
    for (int i = 0; i < 100; ++i)
        order += QString::number(i == 3 || i == 42 ? 7 : i == 4 ? 99 : i + 1) + QLatin1Char('\n');
    return TestContent::fromTexts({{QStringLiteral("Cwiat.txt"), order}}, QString());
}

} // namespace

class TestPictureReveal : public QObject {
    Q_OBJECT
private slots:
    void orderCount()
    {
        Run r;
        QCOMPARE(r.reveal.RevealOrderCount, uint8_t(30));
    }

    void tileSize_data()
    {
        QTest::addColumn<double>("panel");
        QTest::addColumn<double>("holder");
        QTest::addColumn<int>("tile");
        QTest::newRow("wider holder: the panel's") << 3400.0 << 7215.0 << 340;
        QTest::newRow("narrower holder: its own") << 3400.0 << 2790.0 << 279;
        QTest::newRow("3405: remainder dropped") << 3405.0 << 7215.0 << 340;
        QTest::newRow("3404.5 rounds to 3404") << 3404.5 << 7215.0 << 340;
        QTest::newRow("3409.5 rounds to 3410") << 3409.5 << 7215.0 << 341;
        QTest::newRow("as wide as the panel") << 3400.0 << 3400.0 << 340;
    }
    void tileSize()
    {
        QFETCH(double, panel);
        QFETCH(double, holder);
        QFETCH(int, tile);
        QCOMPARE(PictureReveal::tileSize(panel, holder), tile);
    }

    void tileOfStep_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("order 21, first step: top right") << 21 << 1 << 9 << 0;
        QTest::newRow("order 21, last step: bottom left") << 21 << 100 << 0 << 9;
        QTest::newRow("order 1, step 61") << 1 << 61 << 0 << 1;
        QTest::newRow("order 1, step 100") << 1 << 100 << 9 << 8;
    }
    void tileOfStep()
    {
        QFETCH(int, order);
        QFETCH(int, step);
        QFETCH(int, column);
        QFETCH(int, row);
        Run r;
        int c = -1, g = -1;
        r.reveal.tileOfStep(order, step, &c, &g);
        QCOMPARE(c, column);
        QCOMPARE(g, row);
    }

    void stepHeldByNoneOrTwoRows_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("held by no row: top-left tile") << 5 << 0 << 0;
        QTest::newRow("held by two rows: the later row") << 7 << 2 << 4;
        QTest::newRow("held by one row") << 6 << 5 << 0;
    }
    void stepHeldByNoneOrTwoRows()
    {
        QFETCH(int, step);
        QFETCH(int, column);
        QFETCH(int, row);
        Run r(orderWithGaps());
        int c = -1, g = -1;
        r.reveal.tileOfStep(1, step, &c, &g);
        QCOMPARE(c, column);
        QCOMPARE(g, row);
    }

    // The order of a question: (step x q + offset) mod the order count, 0 meaning the last.
    void orderOfQuestion_data()
    {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("orderStep");
        QTest::addColumn<int>("orderOffset");
        QTest::addColumn<int>("order");
        QTest::newRow("sequential, question 7") << 7 << 1 << 0 << 7;
        QTest::newRow("step 7, offset 3, question 9") << 9 << 7 << 3 << 6;
        QTest::newRow("result 0 uses the last order") << 3 << 10 << 0 << 30;
    }
    void orderOfQuestion()
    {
        QFETCH(int, q);
        QFETCH(int, orderStep);
        QFETCH(int, orderOffset);
        QFETCH(int, order);
        Run r;
        r.q = int16_t(q);
        r.reveal.showExplanationPicture(true, orderStep, orderOffset);
        QCOMPARE(int(r.reveal.RevealOrderIndex), order);
    }

    // A whole reveal of explanation picture 1 (7500 x 6000 twips, tiles 340 x 335) in order 1.
    void revealTickByTick()
    {
        Run r;
        r.panel.ShowQuestionPicture();
        r.reveal.showExplanationPicture(true, 1, 0);

        // The direct first run paints nothing on the emptied panel and stops the clock.
        QCOMPARE(r.panel.PictureMode, uint8_t(ExplanationPicture));
        QCOMPARE(r.reveal.RevealOrderIndex, int16_t(1));
        QCOMPARE(r.reveal.RevealStep, 1);
        QVERIFY(r.form.Picture_T.picture.isEmpty());
        QVERIFY(r.copies().empty());
        QVERIFY(r.form.Picture_T.visible);
        QVERIFY(!r.form.Timer1.enabled);
        QVERIFY(r.form.Timer2.enabled);
        QCOMPARE(r.form.Timer2.interval, 2);
        QVERIFY(r.revealDisables());
        QVERIFY(r.reveal.running());

        const QString explanation = r.content.picture(Holder::Test_GraO, 1).file;
        QSet<int> tiles;
        int waited = 0;
        for (int step = 1; step <= 100; ++step) {
            // The wait before step m: 2 x min(m, 102 - m) ms, rising to 102 and falling to 4.
            QCOMPARE(r.form.Timer2.interval, 2 * std::min(step, 102 - step));
            waited += r.form.Timer2.interval;
            r.reveal.Timer2_Timer();
            QCOMPARE(r.reveal.RevealStep, step + 1);
            if (step == 100)
                break;
            QVERIFY(r.revealDisables());
            QVERIFY(!r.form.Timer1.enabled);
            QCOMPARE(int(r.copies().size()), step);
            const PictureCopy &tile = r.copies().back();
            int column = -1, row = -1;
            r.reveal.tileOfStep(1, step, &column, &row);
            QCOMPARE(tile.picture, explanation);
            QCOMPARE(tile.source.left, column * 340.0);
            QCOMPARE(tile.source.top, row * 335.0);
            QCOMPARE(tile.source.width, 340.0);
            QCOMPARE(tile.source.height, 335.0);
            QCOMPARE(tile.dest.left, 150 + column * 340.0);
            QCOMPARE(tile.dest.top, 150 + row * 335.0);
            tiles.insert(row * 10 + column);
        }
        QCOMPARE(tiles.size(), 99);
        QCOMPARE(waited, 5200);

        // The end: the whole picture loaded and painted, the clock on, the panel back.
        QVERIFY(!r.form.Timer2.enabled);
        QVERIFY(!r.reveal.running());
        QCOMPARE(r.form.Timer2.interval, 2);
        QVERIFY(r.form.Timer1.enabled);
        QVERIFY(r.panelEnabled());
        QVERIFY(!r.form.cmdTest[NextButton].enabled); // the clock's next tick gives it back
        QCOMPARE(r.form.Picture_T.picture, explanation);
        QCOMPARE(int(r.copies().size()), 1);
        QCOMPARE(r.copies().back().dest.width, 3340.0);
        QCOMPARE(r.form.HScroll_T.max, 7440 - 3340);

        // A tick after the end does nothing.
        r.reveal.Timer2_Timer();
        QCOMPARE(r.reveal.RevealStep, 101);
        QCOMPARE(r.form.Timer2.interval, 2);
    }

    // Every reveal starts from 0 ms, so every reveal takes the same time; "Обясни" during a
    // reveal starts it again from a blank panel.
    void everyRevealStartsFromZero()
    {
        Run r;
        r.reveal.showExplanationPicture(true, 1, 0);
        for (int i = 0; i < 100; ++i)
            r.reveal.Timer2_Timer();
        QVERIFY(!r.reveal.running());
        r.reveal.showExplanationPicture(true, 1, 0);
        QCOMPARE(r.form.Timer2.interval, 2);
        for (int i = 0; i < 30; ++i)
            r.reveal.Timer2_Timer();
        r.reveal.showExplanationPicture(true, 1, 0);
        QCOMPARE(r.form.Timer2.interval, 2);
        QCOMPARE(r.reveal.RevealStep, 1);
        QVERIFY(r.copies().empty());
    }

    // Idle before any reveal: Timer2 is on with interval 0 and never fires; no reveal runs.
    void idleAtDesign()
    {
        Run r;
        QVERIFY(r.form.Timer2.enabled);
        QCOMPARE(r.form.Timer2.interval, 0);
        QVERIFY(!r.reveal.running());
        r.reveal.endIfRunning();
        QVERIFY(r.form.Timer2.enabled);
    }

    // A move to another question ends a running reveal: no tile of the old explanation is
    // painted over the new question's picture.
    void moveEndsRunningReveal()
    {
        Run r;
        r.form.HScroll_T.value = 0;
        r.reveal.showExplanationPicture(true, 1, 0);
        for (int i = 0; i < 40; ++i)
            r.reveal.Timer2_Timer();
        QVERIFY(r.reveal.running());

        r.reveal.endIfRunning();
        r.q = 2;
        r.panel.ShowQuestionPicture();
        QVERIFY(!r.form.Timer2.enabled);
        QVERIFY(r.form.Timer1.enabled);
        QVERIFY(r.panelEnabled());
        QCOMPARE(r.panel.PictureMode, uint8_t(QuestionPicture));
        QCOMPARE(r.form.Picture_T.picture, r.content.picture(Holder::Test_GraW, 2).file);
        const auto painted = r.copies();
        r.reveal.Timer2_Timer(); // a tick already on its way
        QCOMPARE(int(r.copies().size()), int(painted.size()));
        QCOMPARE(r.copies().back().picture, r.content.picture(Holder::Test_GraW, 2).file);
    }

    // A resized panel shows the scrolled view at its new size; a running reveal keeps its
    // tiles.
    void resizedPanel()
    {
        Run r;
        r.panel.ShowQuestionPicture();
        r.form.Picture_T.rect.width = 5800;
        r.form.Picture_T.rect.height = 5000;
        r.reveal.panelResized();
        QCOMPARE(int(r.copies().size()), 1);
        QCOMPARE(r.copies().back().source.width, 5740.0);
        QCOMPARE(r.copies().back().dest.height, 4940.0);

        r.reveal.showExplanationPicture(true, 1, 0);
        for (int step = 1; step <= 10; ++step)
            r.reveal.Timer2_Timer();
        const auto tiles = r.copies();
        r.form.Picture_T.rect.width = 3400;
        r.reveal.panelResized();
        QVERIFY(r.copies() == tiles);
    }

    // The picture the explanation shows, by the pictures the question has.
    void explanationPictureMode_data()
    {
        QTest::addColumn<bool>("questionPicture");
        QTest::addColumn<bool>("explanationPicture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("visible");
        QTest::newRow("both: the explanation picture") << true << true << 2 << true;
        QTest::newRow("only the explanation picture") << false << true << 2 << true;
        QTest::newRow("only the question picture: kept") << true << false << 1 << true;
        QTest::newRow("neither: panel hidden") << false << false << 0 << false;
    }
    void explanationPictureMode()
    {
        QFETCH(bool, questionPicture);
        QFETCH(bool, explanationPicture);
        QFETCH(int, mode);
        QFETCH(bool, visible);
        const QString text = QStringLiteral("=== Grafika_Spi(0)\n1\n%1\n=== Grafika(0)\nw0.jpg 4000 4000\n"
                                            "=== Grafika(1)\nw1.jpg 3000 3000\n")
                                 .arg(questionPicture ? 1 : 0);
        const QString explanations = QStringLiteral("=== Grafika_Spi(0)\nnote\n%1\n=== Grafika(1)\no1.jpg 5000 4000\n")
                                         .arg(explanationPicture ? 1 : 0);
        Run r(TestContent::fromTexts({{QStringLiteral("Test_GraW.txt"), text},
                                      {QStringLiteral("Test_GraO.txt"), explanations},
                                      {QStringLiteral("Cwiat.txt"), QStringLiteral("=== Rev_Graf(0)\n30\n")}},
                                     QString()));
        r.q = 0;
        r.panel.ShowQuestionPicture(); // the start picture
        r.q = 1;
        r.panel.ShowQuestionPicture();
        const auto before = r.copies().size();
        const QString backgroundBefore = r.form.Picture_T.picture;

        r.reveal.showExplanationPicture(false, 1, 0); // at once
        QCOMPARE(int(r.panel.PictureMode), mode);
        QCOMPARE(r.form.Picture_T.visible, visible);
        QVERIFY(r.form.Timer1.enabled);
        if (mode == 2) {
            QCOMPARE(r.form.Picture_T.picture, QStringLiteral("o1.jpg"));
            QCOMPARE(int(r.copies().size()), 1);
            QCOMPARE(r.copies().back().picture, QStringLiteral("o1.jpg"));
        } else {
            QCOMPARE(r.form.Picture_T.picture, backgroundBefore);
            QCOMPARE(r.copies().size(), before);
        }
    }

    // Content without reveal orders shows the explanation picture at once.
    void noRevealOrdersShowsAtOnce()
    {
        Run r(TestContent::fromTexts({{QStringLiteral("Test_GraO.txt"),
                                       QStringLiteral("=== Grafika_Spi(0)\nnote\n1\n=== Grafika(1)\no1.jpg 5000 4000\n")}},
                                     QString()));
        QCOMPARE(r.reveal.RevealOrderCount, uint8_t(0));
        r.reveal.showExplanationPicture(true, 1, 0);
        QCOMPARE(r.form.Picture_T.picture, QStringLiteral("o1.jpg"));
        QVERIFY(r.form.Timer1.enabled);
        QVERIFY(!r.reveal.running());
    }

    // Tiles of a picture narrower than the panel come from its own width: 3360 gives 336.
    void tilesOfNarrowPicture()
    {
        Run r;
        r.q = 5; // explanation picture 3360 x 5760
        r.reveal.showExplanationPicture(true, 1, 0);
        r.reveal.Timer2_Timer(); // step 1 of order 5
        int column = -1, row = -1;
        r.reveal.tileOfStep(5, 1, &column, &row);
        QCOMPARE(r.copies().back().source.width, 336.0);
        QCOMPARE(r.copies().back().source.height, 335.0);
        QCOMPARE(r.copies().back().source.left, column * 336.0);
    }
};

QTEST_GUILESS_MAIN(TestPictureReveal)
#include "tst_picture_reveal.moc"
