// The screen bound as the screens change: it follows them down and back up from each window's
// own maximum, and screens of no size (every output off) bound nothing. The offscreen platform
// cannot change its screen while the program runs, so the bound here reads screens that the test
// sets, and is told to apply itself again as they change, as Qt's screens tell it.

#include "app/screen_bound.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace veriton;

namespace {

// The screens that the test sets, read by the bound.
struct TestScreens {
    QList<QRect> now;
    ScreenGeometries source()
    {
        return [this] { return now; };
    }
};

const QRect Primary(0, 0, 1920, 1080);
const QRect Unbounded(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// A window shown at the given size.
std::unique_ptr<QWidget> shownWindow(QSize size)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    return window;
}

// The window is shown at the size: it has a window on the window system that is exposed.
bool shownAt(QWidget *window, QSize size)
{
    return window->isVisible() && !window->testAttribute(Qt::WA_OutsideWSRange)
        && QTest::qWaitForWindowExposed(window) && window->size() == size;
}

} // namespace

class ScreenBoundTest : public QObject {
    Q_OBJECT
private slots:
    // Two screens side by side, one that shrinks and is unplugged, a primary screen that shrinks
    // (a projector's resolution), then both back: each window's maximum follows down and back up.
    // A window without a maximum of its own grows to the union of the screens; a window with one
    // keeps it as its limit, a new one that the program gives it included; a fixed-size window
    // keeps its size throughout, on screens smaller than it too.
    void followsTheScreensDownAndBackUp()
    {
        TestScreens screens;
        screens.now = {Primary, QRect(1920, 0, 1280, 1024)};
        auto plain = shownWindow({800, 600});
        auto limited = shownWindow({800, 600});
        limited->setMaximumSize(2000, 900);
        auto smallFixed = shownWindow({400, 300});
        smallFixed->setFixedSize(400, 300);
        auto largeFixed = shownWindow({1200, 700});
        largeFixed->setFixedSize(1200, 700);
        QObject owner;
        auto *bound = new ScreenBound(&owner, screens.source());

        // The union of the two screens, not the primary one alone.
        QCOMPARE(plain->maximumSize(), QSize(3200, 1080));
        plain->resize(3000, 1000);
        QCOMPARE(plain->size(), QSize(3000, 1000));

        struct Step {
            const char *what;
            QList<QRect> screens;
            QSize ownMaximumOfLimited; // set by the program before the screens change; empty: none
            QSize plainMaximum;
            QSize limitedMaximum;
        };
        const Step steps[] = {
            {"second screen smaller", {Primary, QRect(1920, 0, 800, 600)}, {}, {2720, 1080}, {2000, 900}},
            {"second screen unplugged", {Primary}, {}, {1920, 1080}, {1920, 900}},
            {"primary screen smaller", {QRect(0, 0, 1024, 768)}, {}, {1024, 768}, {1024, 768}},
            {"a new own maximum", {QRect(0, 0, 1024, 768)}, {2500, 1000}, {1024, 768}, {1024, 768}},
            {"both screens back", {Primary, QRect(1920, 0, 1280, 1024)}, {}, {3200, 1080}, {2500, 1000}},
        };
        for (const Step &step : steps) {
            if (!step.ownMaximumOfLimited.isEmpty())
                limited->setMaximumSize(step.ownMaximumOfLimited);
            screens.now = step.screens;
            bound->applyToAll();
            const QString where = QString::fromLatin1(step.what);
            QVERIFY2(plain->maximumSize() == step.plainMaximum, qPrintable(where));
            QVERIFY2(plain->size() == plain->size().boundedTo(step.plainMaximum), qPrintable(where));
            QVERIFY2(limited->maximumSize() == step.limitedMaximum, qPrintable(where));
            for (const auto &[window, size] : {std::pair{smallFixed.get(), QSize(400, 300)},
                                               std::pair{largeFixed.get(), QSize(1200, 700)}})
                QVERIFY2(window->size() == size && window->maximumSize() == size, qPrintable(where));
        }
        // Back on the wide screens, the window that the narrow ones held smaller is made large again.
        plain->resize(3000, 1000);
        QCOMPARE(plain->size(), QSize(3000, 1000));
    }

    // A real screen, then none at all, then the placeholder of no size that the window system
    // reports while every output is off, then the real screen again. Without a screen that
    // shows anything nothing is bounded: the windows keep their size, and a window shown
    // meanwhile is shown at its own size; with the real screen back, they are bound by it and
    // shown at their sizes within it, and a window that was sized to no area is given one.
    void screensOfNoSizeBoundNothing()
    {
        TestScreens screens;
        screens.now = {QRect(0, 0, 1366, 768)};
        auto before = shownWindow({1000, 700});
        QObject owner;
        auto *bound = new ScreenBound(&owner, screens.source());
        QCOMPARE(before->maximumSize(), QSize(1366, 768));

        std::unique_ptr<QWidget> meanwhile;
        for (const QList<QRect> &none : {QList<QRect>{}, QList<QRect>{QRect(0, 0, 0, 0)}}) {
            screens.now = none;
            bound->applyToAll();
            QCOMPARE(before->maximumSize(), Unbounded.size());
            QVERIFY(shownAt(before.get(), {1000, 700}));
            if (!meanwhile) {
                meanwhile = shownWindow({800, 600});
                QVERIFY(shownAt(meanwhile.get(), {800, 600}));
            }
            QCOMPARE(meanwhile->maximumSize(), Unbounded.size());
        }
        // A window sized from the placeholder's geometry to no area, as Qt sizes a window of
        // no size of its own (two thirds of the screen) or a message box: Qt keeps it off the
        // screen.
        auto sizedFromNoScreen = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(sizedFromNoScreen.get());
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->addWidget(new QLabel(QStringLiteral("Текст")));
        sizedFromNoScreen->resize(0, 0);
        sizedFromNoScreen->show();
        QVERIFY(sizedFromNoScreen->testAttribute(Qt::WA_OutsideWSRange));

        screens.now = {QRect(0, 0, 1366, 768)};
        bound->applyToAll();
        for (QWidget *window : {before.get(), meanwhile.get(), sizedFromNoScreen.get()})
            QCOMPARE(window->maximumSize(), QSize(1366, 768));
        QVERIFY(shownAt(before.get(), {1000, 700}));
        QVERIFY(shownAt(meanwhile.get(), {800, 600}));
        // It takes a size that Qt gives it on the real screen, and is shown.
        const QSize given = sizedFromNoScreen->size();
        QVERIFY2(!given.isEmpty() && given == given.boundedTo({1366, 768}), qPrintable(QStringLiteral("%1 x %2").arg(given.width()).arg(given.height())));
        QVERIFY(shownAt(sizedFromNoScreen.get(), given));
    }
};

QTEST_MAIN(ScreenBoundTest)
#include "gui_screen_bound.moc"
