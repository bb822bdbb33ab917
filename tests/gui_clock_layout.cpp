// The window stretched over the screen in proportion, a bar that steps on screen with the clock,
// and the burst of a penalty hold on the window's surface, all with the real widgets.

#include "app/surface_widget.h"
#include "gui_driving.h"
#include "support/run_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// The widget's rectangle in the window's surface, in pixels.
QRect inSurface(QWidget *widget, QWidget *surface)
{
    return QRect(widget->mapTo(surface, QPoint(0, 0)), widget->size());
}

// The design rectangle (twips at 11880 x 8310) stretched over the surface, in pixels.
QRect stretched(const TwipRect &design, const QSize &surface)
{
    const double sx = surface.width() / 792.0, sy = surface.height() / 554.0;
    return QRect(qRound(design.left / 15 * sx), qRound(design.top / 15 * sy),
                 qRound(design.width / 15 * sx), qRound(design.height / 15 * sy));
}

bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.left() - b.left()) <= 2 && qAbs(a.top() - b.top()) <= 2
        && qAbs(a.width() - b.width()) <= 2 && qAbs(a.height() - b.height()) <= 2;
}

// The window shown maximised over the screen (or, on a screen as small as the design, over a
// larger size).
void showStretched(GuiWindow &window, RunUnderTest &logic)
{
    window.openMaximised(logic, GuiWindow::FakeBoxes);
    MainView &view = *window.get();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (view.centralWidget()->width() < 1000)
        view.resize(1366, 768);
    QTRY_VERIFY(view.centralWidget()->width() >= 1000);
}

void clickRegister(MainView &view)
{
    typeKeys(view.textDru(0), QStringLiteral("Ана Иванова"));
    QTest::mouseClick(view.button(EnterButton), Qt::LeftButton);
}

} // namespace

class ClockLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsFillTheWindowInProportion();
    void timeBarStepsOnScreen();
    void burstOfAPenaltyHold();
};

void ClockLayoutTest::controlsFillTheWindowInProportion()
{
    RunFixture f(fixtureContent(17, 4), {{SingleAnswerButtons, 1}});
    GuiWindow window;
    showStretched(window, f.t());
    MainView &view = *window.get();
    QWidget *surface = view.centralWidget();
    const QSize size = surface->size();
    QTRY_VERIFY(qAbs(f.form().innerWidth - size.width() * 15.0) < 1);
    QCOMPARE(f.form().innerHeight, size.height() * 15.0);

    // The question, an answer row, the help box in the place of the hidden rows 5 and 6, the
    // buttons, the entries and the picture panel: all stretched with the window.
    QVERIFY(near(inSurface(view.textOtg(0), surface), stretched({1500, 20, 9800, 750}, size)));
    QVERIFY(near(inSurface(view.textOtg(3), surface), stretched({1500, 2100, 9800, 600}, size)));
    QVERIFY(near(inSurface(view.textOtg(7), surface), stretched({3700, 3400, 7600, 2300}, size)));
    QVERIFY(near(inSurface(view.button(NextButton), surface), stretched({4450, 6600, 690, 400}, size)));
    QVERIFY(near(inSurface(view.textDru(0), surface), stretched({3650, 7050, 4300, 400}, size)));
    auto *panel = surface->findChild<QWidget *>(QStringLiteral("Picture_T"));
    QVERIFY(panel);
    QVERIFY(near(inSurface(panel, surface), stretched({150, 4680, 3400, 3350}, size)));
    // An option button keeps its place in its frame.
    QVERIFY(near(inSurface(view.option(2), surface),
                 stretched({1125 + 80, 800 + 800, 200, 250}, size)));
    // The combo boxes follow across; their height is their font's.
    const QRect number = inSurface(view.klas(0), surface);
    QVERIFY(qAbs(number.left() - stretched({8000, 7050, 900, 405}, size).left()) <= 2);
    QVERIFY(qAbs(number.width() - stretched({8000, 7050, 900, 405}, size).width()) <= 2);
    QCOMPARE(number.height(), view.klas(0)->sizeHint().height());
    // The bar shapes stand at the window's scale too.
    auto *answersBar = surface->findChild<QWidget *>(QStringLiteral("Shape_Lenta_4"));
    QVERIFY(answersBar);
    QVERIFY(near(answersBar->geometry(), stretched({11500, 400, 250, 6000}, size)));
    // Fonts are not scaled.
    QCOMPARE(view.textOtg(0)->font().pointSizeF(), 12.0);
}

void ClockLayoutTest::timeBarStepsOnScreen()
{
    RunFixture f(fixtureContent(17, 4), {{TimeBar, 1}, {TimePerQuestionMinutes, 2}, {TimeCounter, 1}});
    GuiWindow window;
    showStretched(window, f.t());
    MainView &view = *window.get();
    QWidget *surface = view.centralWidget();
    auto *usedTime = surface->findChild<QWidget *>(QStringLiteral("Shape_Lenta_1"));
    QVERIFY(usedTime && !usedTime->isVisible());

    clickRegister(view);
    QTRY_VERIFY(usedTime->isVisible());
    const QRect first = usedTime->geometry();
    QCOMPARE(view.label(0)->text(), QStringLiteral(" t: 1/120 s "));
    // A tick later the used time has grown upwards by one step, its bottom edge kept.
    QTRY_VERIFY(usedTime->geometry().top() < first.top());
    const double step = 34.0 / 15 * surface->height() / 554.0;
    QVERIFY(qAbs(first.top() - usedTime->geometry().top() - step) <= 1.5);
    QVERIFY(qAbs(usedTime->geometry().bottom() - first.bottom()) <= 1);
    QCOMPARE(view.label(0)->text(), QStringLiteral(" t: 2/120 s "));
}

void ClockLayoutTest::burstOfAPenaltyHold()
{
    RunFixture f(fixtureContent(17, 4), {{PenaltyHolds, 1}, {MinimumSecondsPerQuestion, 20},
                                         {NextLeavesUnanswered, 1}, {GoingBack, 1}});
    GuiWindow window;
    showStretched(window, f.t());
    MainView &view = *window.get();
    auto *surface = static_cast<SurfaceWidget *>(view.centralWidget());
    clickRegister(view);
    for (int move = 0; move < 4; ++move)
        QTest::mouseClick(view.button(NextButton), Qt::LeftButton);
    QCOMPARE(int(f.t().navigation().maxPosition()), 5);
    QCOMPARE(surface->drawings(), 0);
    // The next tick starts the hold with its burst, drawn and cleared within the tick.
    QTRY_COMPARE(surface->drawings(), 1);
    QVERIFY(view.textDru(4)->isVisible());
    QVERIFY(view.textDru(4)->text().startsWith(QStringLiteral("Наказателно задържане от: 0/")));
    QVERIFY(!view.button(NextButton)->isEnabled());
    // The tick after it, with no burst of its own.
    QVERIFY(QTest::qWaitFor([&] {
        return view.textDru(4)->text().startsWith(QStringLiteral("Наказателно задържане от: 1/"));
    }, 5000));
    QCOMPARE(surface->drawings(), 1);
}

QTEST_MAIN(ClockLayoutTest)
#include "gui_clock_layout.moc"
