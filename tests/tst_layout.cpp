// The proportional layout: the capture of the 49 controls' proportions and their placing at
// every size of the window's inner area.

#include "display/layout.h"

#include <QtTest>
#include <vector>

using namespace veriton;

namespace {

// The window as start-up leaves it just before the capture: the option-button frame sized to
// the answers, the rows beyond them hidden.
FormModel startUpForm(int answers)
{
    FormModel form;
    // Frame[1] is the option-button frame, given 650 twips per answer, so four answers make it
    // 2600 high.
    form.Frame[1].rect.height = 650.0 * answers;
    // Answer rows run 1..6 and this hides rows answers+1 through 6: six answers hide none, two
    // hide rows 3 to 6. Text_otg[0] and Text_otg[7] are never hidden here.
    for (int i = 6; i > answers; --i) {
        form.Text_otg[i].visible = false;
        form.Otgowor_E[i].visible = false;
        form.Otgowor_M[i].visible = false;
    }
    return form;
}

std::vector<TwipRect> rectsOf(FormModel &form)
{
    // The rectangles come in the order of ProportionalLayout::rows, so index r of the result is
    // row r of the table pinned in rowTable.
    std::vector<TwipRect> rects;
    for (Control *control : ProportionalLayout::rows(form))
        rects.push_back(control->rect);
    return rects;
}

// Equal to single precision.
bool near(double a, double b)
{
    // The tolerance is a millionth of the expected value (with 1 as the least base) plus a
    // thousandth of a twip. An expected 0 allows 0.001 and an expected 10000 allows 0.011.
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)) + 1e-3;
}

QString describe(const TwipRect &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

void resizeTo(const ProportionalLayout &layout, FormModel &form, double width, double height)
{
    // resize reads its target size from these two fields, so they must be set before it is called.
    form.innerWidth = width;
    form.innerHeight = height;
    layout.resize(form);
}

} // namespace

// Each private slot is a Qt Test function. A slot with a _data twin runs once for each row that
// twin adds.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void rowTable();
    void captureSizeGivesBackEveryRectangle_data();
    void captureSizeGivesBackEveryRectangle();
    void widthOnlyMovesLeftsAndWidths();
    void scalesAcrossAndDownIndependently();
    void barShapesShownAtTheWindowScale();
    void zeroSizeAndBack();
    void resizeBeforeCaptureLeavesTheDesign();
    void captureAtZeroSizeTakesNothing();
    void answerFrameHiddenByRecord22_data();
    void answerFrameHiddenByRecord22();
};

// Checks fixed points of the row table. ComboRowFirst and BarRowFirst must land on klas[0] and
// Shape_Lenta[0], and row 48 holds Shape_Lenta[6].
void LayoutTest::rowTable()
{
    FormModel form;
    const auto rows = ProportionalLayout::rows(form);
    QCOMPARE(rows[0], &form.Text_otg[0]);
    QCOMPARE(rows[7], &form.Text_otg[7]);
    QCOMPARE(rows[13], &form.cmdTest[5]);
    QCOMPARE(rows[14], &form.Otgowor_E[1]);
    QCOMPARE(rows[25], &form.Otgowor_M[6]);
    QCOMPARE(rows[26], &form.Label1[0]);
    QCOMPARE(rows[34], &form.Text_Dru[4]);
    QCOMPARE(rows[ProportionalLayout::ComboRowFirst], &form.klas[0]);
    QCOMPARE(rows[37], &form.Frame[1]);
    QCOMPARE(rows[39], &form.Picture_T);
    QCOMPARE(rows[41], &form.VScroll_T);
    QCOMPARE(rows[ProportionalLayout::BarRowFirst], &form.Shape_Lenta[0]);
    QCOMPARE(rows[48], &form.Shape_Lenta[6]);
}

void LayoutTest::captureSizeGivesBackEveryRectangle_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<double>("helpTop");
    QTest::addColumn<double>("helpHeight");
    // helpTop and helpHeight are where row 7, the help box Text_otg[7], must end up at the capture
    // size. It sits lowest and shortest with six answers, at 4050 with five, and at 3400 with four
    // or fewer.
    QTest::newRow("6 answers") << 6 << 4800.0 << 1700.0;
    QTest::newRow("5 answers") << 5 << 4050.0 << 2300.0;
    QTest::newRow("4 answers") << 4 << 3400.0 << 2300.0;
    QTest::newRow("3 answers") << 3 << 3400.0 << 2300.0;
    QTest::newRow("2 answers") << 2 << 3400.0 << 2300.0;
}

void LayoutTest::captureSizeGivesBackEveryRectangle()
{
    QFETCH(int, answers);
    QFETCH(double, helpTop);
    QFETCH(double, helpHeight);
    FormModel form = startUpForm(answers);
    const std::vector<TwipRect> before = rectsOf(form);
    ProportionalLayout layout;
    // The last argument is the value that answerFrameHiddenByRecord22 varies. With 0 the check-box
    // frame is the one shown.
    layout.capture(form, answers, 0);
    QVERIFY(layout.captured());
    // The ratio is held as a float. 11880 is the capture's inner width, the same base that
    // widthOnlyMovesLeftsAndWidths divides by.
    QCOMPARE(layout.ratio(0, ProportionalLayout::Left), 11880.0f / 1500.0f);

    // A resize at the capture's size, as when the window is first shown there.
    layout.resize(form);
    const std::vector<TwipRect> after = rectsOf(form);
    // Every row must come back to its start-up rectangle within near's tolerance, except row 7,
    // whose place depends on the answer count.
    for (int r = 0; r < LayoutRowCount; ++r) {
        TwipRect expected = before[size_t(r)];
        if (r == 7) {
            expected.top = helpTop;
            expected.height = helpHeight;
        }
        const TwipRect &got = after[size_t(r)];
        QVERIFY2(near(got.left, expected.left) && near(got.top, expected.top)
                     && near(got.width, expected.width) && near(got.height, expected.height),
                 qPrintable(QStringLiteral("row %1: %2, expected %3")
                                .arg(r).arg(describe(got), describe(expected))));
    }
    // This is compared exactly: at the capture size the option frame keeps 650 twips per answer.
    QCOMPARE(form.Frame[1].rect.height, 650.0 * answers);
    // At the capture size the display scale of the bar shapes is 1 both ways.
    QCOMPARE(form.shapeScaleX, 1.0);
    QCOMPARE(form.shapeScaleY, 1.0);
    // Hidden answer rows are placed like the others and stay hidden.
    QCOMPARE(form.Text_otg[6].visible, answers == 6);
}

void LayoutTest::widthOnlyMovesLeftsAndWidths()
{
    FormModel form = startUpForm(4);
    ProportionalLayout layout;
    layout.capture(form, 4, 0);
    layout.resize(form);
    const std::vector<TwipRect> design = rectsOf(form);

    // 8310 is the capture's inner height, the sy divisor in the next test, so only the width
    // changes here.
    resizeTo(layout, form, 20000, 8310);
    // For example, a left of 1500 becomes about 2525.25 twips.
    const double scale = 20000.0 / 11880.0;
    const std::vector<TwipRect> wide = rectsOf(form);
    // Rows from BarRowFirst on are left out because the bar shapes keep capture-size twips and
    // follow the window only through shapeScaleX and shapeScaleY.
    for (int r = 0; r < ProportionalLayout::BarRowFirst; ++r) {
        const TwipRect &d = design[size_t(r)];
        const TwipRect &w = wide[size_t(r)];
        QVERIFY2(near(w.top, d.top) && near(w.height, d.height), qPrintable(QString::number(r)));
        QVERIFY2(near(w.left, d.left * scale) && near(w.width, d.width * scale),
                 qPrintable(QString::number(r)));
    }
    QCOMPARE(form.shapeScaleY, 1.0);
    // The width scale is handed to the shapes rather than applied to their rectangles.
    QCOMPARE(form.shapeScaleX, scale);
}

void LayoutTest::scalesAcrossAndDownIndependently()
{
    FormModel form = startUpForm(6);
    ProportionalLayout layout;
    layout.capture(form, 6, 0);
    // The maximised window of a 1366 x 768 screen at 96 DPI, below the menu bar.
    resizeTo(layout, form, 1366 * 15, 700 * 15);
    // 20490 / 11880 makes sx about 1.7247, and 10500 / 8310 makes sy about 1.2635.
    const double sx = 1366.0 * 15 / 11880, sy = 700.0 * 15 / 8310;

    // The window's controls: the help box, a button, the picture panel.
    QVERIFY(near(form.Text_otg[7].rect.left, 3700 * sx));
    QVERIFY(near(form.Text_otg[7].rect.top, 4800 * sy));
    QVERIFY(near(form.cmdTest[4].rect.width, 690 * sx));
    QVERIFY(near(form.cmdTest[4].rect.height, 400 * sy));
    QVERIFY(near(form.Picture_T.rect.top, 4680 * sy));
    // Inside a frame or the panel a control keeps its place relative to it.
    QVERIFY(near(form.Otgowor_E[3].rect.top / form.Frame[1].rect.height, 1450.0 / 3900));
    // In the same way, the scroll bar keeps 3250 of the picture panel's 3350.
    QVERIFY(near(form.VScroll_T.rect.height / form.Picture_T.rect.height, 3250.0 / 3350));
    // Combo boxes: left, top and width follow the window, the height follows the font.
    QVERIFY(near(form.klas[1].rect.left, 8950 * sx));
    QVERIFY(near(form.klas[1].rect.width, 900 * sx));
    // These are compared exactly: combo heights stay at 405 although sy is about 1.26.
    QCOMPARE(form.klas[0].rect.height, 405.0);
    QCOMPARE(form.klas[1].rect.height, 405.0);
}

void LayoutTest::barShapesShownAtTheWindowScale()
{
    FormModel form = startUpForm(4);
    ProportionalLayout layout;
    layout.capture(form, 4, 0);
    // This is exactly twice the capture width and one and a half times the capture height, so
    // shapeScaleX is 2 and shapeScaleY is 1.5.
    resizeTo(layout, form, 23760, 12465);
    // The shapes stay in twips of the capture size, and are shown at the window's scale.
    const Control &timeLeft = form.Shape_Lenta[0];
    QVERIFY(near(timeLeft.rect.top, 500));
    QVERIFY(near(timeLeft.rect.height, 4100));
    const TwipRect shown = form.shownRect(timeLeft);
    // shownRect applies those scales, so 300 becomes 600 across, top 500 becomes 750, width 200
    // becomes 400 and height 4100 becomes 6150.
    QVERIFY(near(shown.left, 600));
    QVERIFY(near(shown.top, 750));
    QVERIFY(near(shown.width, 400));
    QVERIFY(near(shown.height, 6150));
    // Other controls are shown as they stand.
    QCOMPARE(form.shownRect(form.Text_otg[0]).width, form.Text_otg[0].rect.width);

    // A stepped shape is given back its captured place by the next resize.
    form.Shape_Lenta[4].rect.height = 100;
    // Shapes are held in capture-size twips, so resize writes back the captured height of 6000,
    // unscaled, over the changed 100.
    layout.resize(form);
    QVERIFY(near(form.Shape_Lenta[4].rect.height, 6000));
}

void LayoutTest::zeroSizeAndBack()
{
    FormModel form = startUpForm(6);
    ProportionalLayout layout;
    layout.capture(form, 6, 0);
    resizeTo(layout, form, 20490, 10500);
    const std::vector<TwipRect> maximised = rectsOf(form);

    // A zero inner area must collapse every control except the combo boxes to an empty rectangle
    // at the origin. Combos are skipped because their height follows the font.
    resizeTo(layout, form, 0, 0);
    for (Control *control : ProportionalLayout::rows(form)) {
        if (control->kind == ControlKind::ComboBox)
            continue;
        const TwipRect shown = form.shownRect(*control);
        QCOMPARE(shown.left, 0.0);
        QCOMPARE(shown.top, 0.0);
        QCOMPARE(shown.width, 0.0);
        QCOMPARE(shown.height, 0.0);
    }

    // Coming back to the same size must restore the lefts and heights exactly. That holds only if
    // resize works from the captured ratios and not from the zeroed rectangles.
    resizeTo(layout, form, 20490, 10500);
    const std::vector<TwipRect> again = rectsOf(form);
    for (int r = 0; r < LayoutRowCount; ++r) {
        QCOMPARE(again[size_t(r)].left, maximised[size_t(r)].left);
        QCOMPARE(again[size_t(r)].height, maximised[size_t(r)].height);
    }
}

void LayoutTest::resizeBeforeCaptureLeavesTheDesign()
{
    FormModel form = startUpForm(6);
    const std::vector<TwipRect> design = rectsOf(form);
    ProportionalLayout layout;
    // Without a capture, resize must leave every left and width as designed. The first bar shape's
    // captured height then reads 0.
    resizeTo(layout, form, 20490, 10500);
    const std::vector<TwipRect> after = rectsOf(form);
    for (int r = 0; r < LayoutRowCount; ++r) {
        QCOMPARE(after[size_t(r)].left, design[size_t(r)].left);
        QCOMPARE(after[size_t(r)].width, design[size_t(r)].width);
    }
    QCOMPARE(form.shapeScaleX, 1.0);
    QCOMPARE(layout.measureAtCapture(ProportionalLayout::BarRowFirst, ProportionalLayout::Height), 0.0f);
}

void LayoutTest::captureAtZeroSizeTakesNothing()
{
    FormModel form = startUpForm(6);
    // A zero width alone is enough for capture to take nothing.
    form.innerWidth = 0;
    ProportionalLayout layout;
    layout.capture(form, 6, 0);
    QVERIFY(!layout.captured());
    resizeTo(layout, form, 20490, 10500);
    // 9800 is Text_otg[0]'s start-up width, kept because no capture exists.
    QCOMPARE(form.Text_otg[0].rect.width, 9800.0);
}

void LayoutTest::answerFrameHiddenByRecord22_data()
{
    QTest::addColumn<int>("record22");
    QTest::addColumn<bool>("optionFrameShown");
    QTest::addColumn<bool>("checkFrameShown");
    // Only 1 shows the option frame. Every other value tested, 2 and -1 included, shows the
    // check-box frame instead.
    QTest::newRow("1: option buttons") << 1 << true << false;
    QTest::newRow("0: check boxes") << 0 << false << true;
    QTest::newRow("2") << 2 << false << true;
    QTest::newRow("-1") << -1 << false << true;
}

void LayoutTest::answerFrameHiddenByRecord22()
{
    QFETCH(int, record22);
    QFETCH(bool, optionFrameShown);
    QFETCH(bool, checkFrameShown);
    FormModel form = startUpForm(4);
    ProportionalLayout layout;
    // Besides taking the proportions, capture sets which of the two answer frames is visible.
    layout.capture(form, 4, record22);
    QCOMPARE(form.Frame[1].visible, optionFrameShown);
    QCOMPARE(form.Frame[2].visible, checkFrameShown);
}

QTEST_APPLESS_MAIN(LayoutTest)
#include "tst_layout.moc"
