// The picture panel: which picture it shows, its scroll ranges, the rectangle it copies at the
// scroll positions, and the enlarged view opened by a click.

#include "display/picture_panel.h"
#include "display/picture_reveal.h"

#include <QtTest>

using namespace veriton;

namespace {

struct Size {
    double width, height;
};

// Content with question pictures (element 0 the start picture) and explanation pictures of the
// given outer sizes; a size of 0 x 0 stands for "no picture" (kind 0).
TestContent pictureContent(const QList<Size> &questionPictures, const QList<Size> &explanationPictures)
{
    auto holder = [](const QList<Size> &sizes, const QString &prefix, int first) {
        QString kinds = QStringLiteral("=== Grafika_Spi(0)\n");
        QString pictures;
        if (first == 1)
            kinds += QStringLiteral("note\n");
        for (int i = 0; i < sizes.size(); ++i) {
            const int q = first + i;
            const bool present = sizes[i].width > 0;
            kinds += present ? QStringLiteral("1\n") : QStringLiteral("0\n");
            if (present)
                pictures += QStringLiteral("=== Grafika(%1)\n%2%3.jpg %4 %5\n")
                                .arg(q).arg(prefix).arg(q).arg(sizes[i].width).arg(sizes[i].height);
        }
        return kinds + pictures;
    };
    return TestContent::fromTexts({{QStringLiteral("Test_GraW.txt"), holder(questionPictures, "w", 0)},
                                   {QStringLiteral("Test_GraO.txt"), holder(explanationPictures, "o", 1)},
                                   {QStringLiteral("Cwiat.txt"), QStringLiteral("=== Rev_Graf(0)\n30\n")}},
                                  QStringLiteral("/pictures/"));
}

// The main window's model with a panel on the given content (design panel: 3400 x 3350 twips
// outer, 3340 x 3290 inner; bars 150 twips thick).
struct Panel {
    explicit Panel(TestContent c) : content(std::move(c)) {}
    FormModel form;
    TestContent content;
    int16_t q = 0;
    PicturePanel panel{form, content, q};
    PictureReveal reveal{form, content, panel, q};

    const std::vector<PictureCopy> &copies() const { return form.Picture_T_copies; }
};

void scrollEvent(PicturePanel &panel, int event)
{
    switch (event) {
    case 0: panel.HScroll_T_Change(); break;
    case 1: panel.HScroll_T_Scroll(); break;
    case 2: panel.VScroll_T_Change(); break;
    case 3: panel.VScroll_T_Scroll(); break;
    }
}

} // namespace

class TestPicturePanel : public QObject {
    Q_OBJECT
private slots:
    void startPictureAtStartUp()
    {
        Panel p(pictureContent({{4560, 3060}}, {}));
        p.form.Picture_T.visible = false;
        p.panel.ShowQuestionPicture();
        QCOMPARE(p.panel.PictureMode, uint8_t(QuestionPicture));
        QVERIFY(p.form.Picture_T.visible);
        QCOMPARE(p.form.Picture_T.picture, QStringLiteral("/pictures/w0.jpg"));
        QCOMPARE(int(p.copies().size()), 1);
    }

    // Scroll range of both bars for an overhang of the picture's inner size over the panel's.
    void scrollRange_data()
    {
        QTest::addColumn<double>("overhang");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::newRow("smaller picture") << -400.0 << 10 << 1;
        QTest::newRow("5") << 5.0 << 10 << 1;
        QTest::newRow("10") << 10.0 << 10 << 1;
        QTest::newRow("11") << 11.0 << 11 << 1;
        QTest::newRow("99.5 rounds to even") << 99.5 << 100 << 10;
        QTest::newRow("100.5 rounds to even") << 100.5 << 100 << 10;
        QTest::newRow("105") << 105.0 << 105 << 10;
        QTest::newRow("4160") << 4160.0 << 4160 << 416;
    }
    void scrollRange()
    {
        QFETCH(double, overhang);
        QFETCH(int, max);
        QFETCH(int, step);
        // Holders and panel share the border, so outer sizes differ by the same overhang.
        Panel p(pictureContent({{0, 0}, {3400 + overhang, 3350 + overhang}}, {}));
        p.q = 1;
        p.panel.ShowQuestionPicture();
        for (const Control *bar : {&p.form.HScroll_T, &p.form.VScroll_T}) {
            QCOMPARE(bar->min, 0);
            QCOMPARE(bar->max, max);
            QCOMPARE(bar->smallChange, step);
            QCOMPARE(bar->largeChange, step);
        }
    }

    // Loading a picture keeps the bars' positions, brought down to the new maximum.
    void positionsKept_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("overhang");
        QTest::addColumn<int>("kept");
        QTest::newRow("within the range") << 50 << 105.0 << 50;
        QTest::newRow("above the range") << 200 << 105.0 << 105;
        QTest::newRow("above 0..10") << 200 << -100.0 << 10;
    }
    void positionsKept()
    {
        QFETCH(int, position);
        QFETCH(double, overhang);
        QFETCH(int, kept);
        Panel p(pictureContent({{6000, 6000}, {3400 + overhang, 3350 + overhang}}, {}));
        p.panel.ShowQuestionPicture();
        p.form.HScroll_T.value = position;
        p.form.VScroll_T.value = position;
        p.q = 1;
        p.panel.ShowQuestionPicture();
        QCOMPARE(p.form.HScroll_T.value, kept);
        QCOMPARE(p.form.VScroll_T.value, kept);
        // The copy starts at the kept positions.
        QCOMPARE(p.copies().back().source.left, double(kept));
        QCOMPARE(p.copies().back().source.top, double(kept));
    }

    // The copy: the panel's inner size from the scroll positions, just inside the two bars.
    void paintAtScrollPositions()
    {
        Panel p(pictureContent({{7000, 6000}}, {}));
        p.panel.ShowQuestionPicture();
        p.form.HScroll_T.value = 300;
        p.form.VScroll_T.value = 40;
        p.panel.HScroll_T_Change();
        QCOMPARE(int(p.copies().size()), 1); // the new view covers the old one
        const PictureCopy &copy = p.copies().back();
        QCOMPARE(copy.picture, QStringLiteral("/pictures/w0.jpg"));
        QCOMPARE(copy.source.left, 300.0);
        QCOMPARE(copy.source.top, 40.0);
        QCOMPARE(copy.source.width, 3340.0);
        QCOMPARE(copy.source.height, 3290.0);
        QCOMPARE(copy.dest.left, 150.0);
        QCOMPARE(copy.dest.top, 150.0);
        QCOMPARE(copy.dest.width, 3340.0);
        QCOMPARE(copy.dest.height, 3290.0);
    }

    void scrollEventsRepaint_data()
    {
        QTest::addColumn<int>("event");
        QTest::newRow("HScroll_T Change") << 0;
        QTest::newRow("HScroll_T Scroll") << 1;
        QTest::newRow("VScroll_T Change") << 2;
        QTest::newRow("VScroll_T Scroll") << 3;
    }
    void scrollEventsRepaint()
    {
        QFETCH(int, event);
        Panel p(pictureContent({{7000, 6000}, {0, 0}}, {}));
        p.panel.ShowQuestionPicture();
        p.form.HScroll_T.value = 120;
        p.form.VScroll_T.value = 80;
        scrollEvent(p.panel, event);
        QCOMPARE(p.copies().back().source.left, 120.0);
        QCOMPARE(p.copies().back().source.top, 80.0);

        // In mode 0 the same events paint nothing.
        p.q = 1;
        p.panel.ShowQuestionPicture();
        const auto before = p.copies().size();
        p.form.HScroll_T.value = 5;
        p.form.VScroll_T.value = 5;
        scrollEvent(p.panel, event);
        QCOMPARE(p.copies().size(), before);
        QCOMPARE(p.copies().back().source.left, 120.0);
    }

    // A question without a picture hides the panel and sets mode 0, whatever came before.
    void questionWithoutPicture_data()
    {
        QTest::addColumn<bool>("explanationBefore");
        QTest::newRow("after a question picture") << false;
        QTest::newRow("after an explanation picture") << true;
    }
    void questionWithoutPicture()
    {
        QFETCH(bool, explanationBefore);
        Panel p(pictureContent({{3000, 3000}, {3000, 3000}, {0, 0}}, {{5000, 4000}, {0, 0}}));
        p.q = 1;
        p.panel.ShowQuestionPicture();
        if (explanationBefore)
            p.reveal.showExplanationPicture(false, 1, 0);
        QVERIFY(p.form.Picture_T.visible);
        p.q = 2;
        p.panel.ShowQuestionPicture();
        QCOMPARE(p.panel.PictureMode, uint8_t(NoPicture));
        QVERIFY(!p.form.Picture_T.visible);
    }

    // The click's fit test against the panel's outer size (3400 x 3350), strict both ways.
    void clickOpensEnlargedView_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("opens");
        QTest::newRow("smaller in both") << 3398.0 << 3300.0 << false;
        QTest::newRow("2 twips wider, lower") << 3402.0 << 3000.0 << true;
        QTest::newRow("exactly as wide, lower") << 3400.0 << 3000.0 << true;
        QTest::newRow("narrower, exactly as high") << 3000.0 << 3350.0 << true;
        QTest::newRow("larger in both") << 7500.0 << 6000.0 << true;
    }
    void clickOpensEnlargedView()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, opens);
        Panel p(pictureContent({{width, height}}, {}));
        p.panel.ShowQuestionPicture();
        // A position changed without its event: only a repaint shows it.
        p.form.HScroll_T.value = 7;
        p.panel.Picture_T_Click();
        const EnlargedView &view = p.panel.enlargedView;
        QCOMPARE(view.shown, opens);
        QCOMPARE(view.showCount, opens ? 1 : 0);
        QCOMPARE(p.copies().back().source.left, opens ? 7.0 : 0.0);
        if (!opens)
            return;
        QCOMPARE(view.caption, QStringLiteral("Максимален размер на графиката"));
        QCOMPARE(view.Grafika0.picture, QStringLiteral("/pictures/w0.jpg"));
        QCOMPARE(view.Grafika0.rect.left, 50.0);
        QCOMPARE(view.Grafika0.rect.top, 50.0);
        QCOMPARE(view.Grafika0.rect.width, width);
        QCOMPARE(view.Grafika0.rect.height, height);
        QCOMPARE(view.outerWidth, width + 150);
        QCOMPARE(view.outerHeight, height + 350);
    }

    void clickWithoutPictureDoesNothing()
    {
        Panel p(pictureContent({{0, 0}}, {}));
        p.panel.ShowQuestionPicture();
        p.panel.Picture_T_Click();
        QVERIFY(!p.panel.enlargedView.shown);
        QVERIFY(p.copies().empty());
    }

    // One window for both kinds of picture: the second click replaces the first picture, and
    // a click after the learner closed it shows it again.
    void enlargedViewReused()
    {
        Panel p(pictureContent({{0, 0}, {6960, 3060}}, {{7500, 6000}}));
        p.q = 1;
        p.panel.ShowQuestionPicture();
        p.panel.Picture_T_Click();
        QCOMPARE(p.panel.enlargedView.Grafika0.picture, QStringLiteral("/pictures/w1.jpg"));
        p.reveal.showExplanationPicture(false, 1, 0);
        QCOMPARE(p.panel.PictureMode, uint8_t(ExplanationPicture));
        p.panel.Picture_T_Click();
        const EnlargedView &view = p.panel.enlargedView;
        QCOMPARE(view.Grafika0.picture, QStringLiteral("/pictures/o1.jpg"));
        QCOMPARE(view.outerWidth, 7650.0);
        QCOMPARE(view.outerHeight, 6350.0);
        QCOMPARE(view.showCount, 2);
        p.panel.Test_GraO_Unload();
        QVERIFY(!view.shown);
        p.panel.Picture_T_Click();
        QVERIFY(view.shown);
        QCOMPARE(view.showCount, 3);
    }
};

QTEST_GUILESS_MAIN(TestPicturePanel)
#include "tst_picture_panel.moc"
