// The screen bound as the screens change: it follows them down and back up from each window's
// own maximum, and screens of no size (every output off) bound nothing. The offscreen platform
// cannot change its screen while the program runs, so the bound here reads screens that the test
// sets, and is told to apply itself again as they change, as Qt's screens tell it.

#include "app/screen_bound.h"
#include "screen_fit.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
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
        QVERIFY2(!given.isEmpty() && given == given.boundedTo({1366, 768}), qPrintable(veriton::test::sizeText(given)));
        QVERIFY(shownAt(sizedFromNoScreen.get(), given));
    }

    // When the screens change, a shown window that no longer lies wholly within them comes back
    // onto the screen that showed most of it, moved as little as it can be and made smaller only
    // where it is larger than that screen; a window within them keeps its place. Each row: the
    // screens before and after, the window's place (its frame) before and after.
    void windowsBeyondTheNewScreensComeBack_data()
    {
        QTest::addColumn<QList<QRect>>("before");
        QTest::addColumn<QList<QRect>>("after");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRect>("expected");
        const QList<QRect> two = {Primary, QRect(1920, 0, 1280, 1024)};
        QTest::newRow("inside the smaller screen: stays")
            << QList<QRect>{Primary} << QList<QRect>{QRect(0, 0, 640, 480)} << QRect(100, 100, 300, 200)
            << QRect(100, 100, 300, 200);
        QTest::newRow("past the right and the bottom: moved back, not smaller")
            << QList<QRect>{Primary} << QList<QRect>{QRect(0, 0, 640, 480)} << QRect(518, 445, 224, 72)
            << QRect(416, 408, 224, 72);
        QTest::newRow("past the right only: moved across only")
            << QList<QRect>{Primary} << QList<QRect>{QRect(0, 0, 800, 600)} << QRect(700, 100, 400, 300)
            << QRect(400, 100, 400, 300);
        QTest::newRow("larger than the new screen: smaller where it must be")
            << QList<QRect>{Primary} << QList<QRect>{QRect(0, 0, 800, 600)} << QRect(300, 50, 900, 500)
            << QRect(0, 50, 800, 500);
        QTest::newRow("mostly on the second screen, which shrinks: back onto it")
            << two << QList<QRect>{Primary, QRect(1920, 0, 800, 600)} << QRect(2500, 400, 500, 300)
            << QRect(2220, 300, 500, 300);
        QTest::newRow("on the second screen, which is unplugged: onto the primary")
            << two << QList<QRect>{Primary} << QRect(2500, 400, 500, 300) << QRect(1420, 400, 500, 300);
        QTest::newRow("across both screens, within them: stays")
            << two << two << QRect(1800, 100, 400, 300) << QRect(1800, 100, 400, 300);
        QTest::newRow("across both, the second shrinks below it: onto the primary, which showed most")
            << two << QList<QRect>{Primary, QRect(1920, 0, 800, 50)} << QRect(1600, 100, 400, 300)
            << QRect(1520, 100, 400, 300);
    }

    void windowsBeyondTheNewScreensComeBack()
    {
        QFETCH(QList<QRect>, before);
        QFETCH(QList<QRect>, after);
        QFETCH(QRect, place);
        QFETCH(QRect, expected);
        TestScreens screens;
        screens.now = before;
        QObject owner;
        auto *bound = new ScreenBound(&owner, screens.source());
        QDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The frame that the window system puts around the dialog.
        const QSize borders = dialog.frameGeometry().size() - dialog.size();
        dialog.resize(place.size() - borders);
        dialog.move(place.topLeft());
        QCOMPARE(dialog.frameGeometry(), place);

        screens.now = after;
        bound->applyToAll();
        QCOMPARE(dialog.frameGeometry(), expected);
    }

    // A message box, sized by its text and buttons, beyond a screen made smaller comes back
    // whole at its size, and a window that lies within the screen keeps its place.
    void messageBoxComesBackWhole()
    {
        TestScreens screens;
        screens.now = {QRect(0, 0, 1280, 1024)};
        QObject owner;
        auto *bound = new ScreenBound(&owner, screens.source());
        QMessageBox box(QMessageBox::Question, QStringLiteral("ZEP"), QStringLiteral("Край на теста?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.move(480, 415);
        const QSize size = box.frameGeometry().size();
        auto inside = shownWindow({200, 150});
        inside->move(10, 20);
        const QRect insidePlace = inside->frameGeometry();

        screens.now = {QRect(0, 0, 640, 480)};
        bound->applyToAll();
        QCOMPARE(box.frameGeometry().size(), size);
        QVERIFY2(QRect(0, 0, 640, 480).contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("%1, %2").arg(box.x()).arg(box.y())));
        QCOMPARE(inside->frameGeometry(), insidePlace);
    }
};

QTEST_MAIN(ScreenBoundTest)
#include "gui_screen_bound.moc"
