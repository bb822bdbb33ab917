// The test clock on the real 1000 ms timer goes on under the time-up prompt that a tick brings,
// and under the box that follows its "Да": the counter on screen and the question's seconds
// advance while the box is open.

#include "gui_driving.h"
#include "support/run_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// The seconds that the counter " t: 61/60 s " shows, -1 for another caption.
int shownSeconds(const QLabel *counter)
{
    const QString text = counter->text();
    if (!text.startsWith(QStringLiteral(" t: ")))
        return -1;
    bool ok = false;
    const int seconds = text.mid(4).section(QLatin1Char('/'), 0, 0).toInt(&ok);
    return ok ? seconds : -1;
}

// What the screen and the run showed when a box opened and once the counter had gone on by two
// seconds (or the wait for it had run out).
struct Seen {
    QString box;
    int counterAtOpen = -1;
    int counterLater = -1;
    int secondsAtOpen = -1;
    int secondsLater = -1;
    bool screenChanged = false;
};

} // namespace

class ClockUnderPromptTest : public QObject {
    Q_OBJECT
private slots:
    void clockGoesOnUnderThePromptAndTheBoxAfterIt();
};

void ClockUnderPromptTest::clockGoesOnUnderThePromptAndTheBoxAfterIt()
{
    // One minute per question, the counter shown, no going back: "Да" on the unanswered
    // question asks once more (message 18) before it moves on.
    RunFixture f(fixtureContent(6, 4), {{TimePerQuestionMinutes, 1}, {NextLeavesUnanswered, 1},
                                        {TimeCounter, 1}});
    GuiWindow window;
    window.open(f.t(), GuiWindow::FakeBoxes, {1000, 720});
    MainView &view = *window.get();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    typeKeys(view.textDru(0), QStringLiteral("Ана Иванова"));
    QTest::mouseClick(view.button(EnterButton), Qt::LeftButton);
    QCOMPARE(int(f.t().navigation().position()), 1);
    window.useRealBoxes(f.t()); // real boxes from here on

    // The first 57 seconds of the question as the clock's events, at once; the real timer
    // brings the rest.
    for (int i = 0; i < 57; ++i)
        view.dispatch([&] { f.t().Timer1_Timer(); });
    QCOMPARE(shownSeconds(view.label(0)), 57);

    // Each box stays open until the counter has gone on by two seconds and is then answered "Да".
    std::vector<Seen> seen;
    std::function<void(QMessageBox *)> watch = [&](QMessageBox *box) {
        Seen s;
        s.box = box->text();
        s.counterAtOpen = shownSeconds(view.label(0));
        s.secondsAtOpen = f.t().questions()[1].QuestionSeconds;
        const QImage before = onScreen(view.label(0));
        (void)QTest::qWaitFor([&] { return shownSeconds(view.label(0)) >= s.counterAtOpen + 2; }, 6000);
        s.counterLater = shownSeconds(view.label(0));
        s.secondsLater = f.t().questions()[1].QuestionSeconds;
        s.screenChanged = onScreen(view.label(0)) != before;
        seen.push_back(s);
        if (seen.size() < 2)
            whenMessageBox(watch);
        box->button(QMessageBox::Yes)->click();
    };
    whenMessageBox(watch);
    QTRY_COMPARE_WITH_TIMEOUT(int(f.t().navigation().position()), 2, 15000);

    QCOMPARE(int(seen.size()), 2);
    QCOMPARE(seen[0].box, QStringLiteral("Да премина ли към следващия въпрос?"));
    QVERIFY(seen[1].box.contains(QStringLiteral("Действително ли ще оставите този въпрос без отговор?")));
    QCOMPARE(seen[0].counterAtOpen, 60);
    QCOMPARE(seen[0].secondsAtOpen, 60);
    for (const Seen &s : seen) {
        // The clock goes on while the box is open: two seconds and more under it.
        QVERIFY2(s.counterLater >= s.counterAtOpen + 2,
                 qPrintable(QStringLiteral("%1: %2 -> %3").arg(s.box).arg(s.counterAtOpen).arg(s.counterLater)));
        QVERIFY(s.secondsLater >= s.secondsAtOpen + 2);
        QCOMPARE(s.counterLater, s.secondsLater);
        QVERIFY(s.screenChanged);
    }
    QVERIFY(seen[1].secondsAtOpen >= seen[0].secondsLater);
    // The first question keeps the seconds counted under both boxes.
    QVERIFY(f.t().questions()[1].QuestionSeconds >= seen[1].secondsLater);
    QCOMPARE(view.endStatus(), -1);
}

QTEST_MAIN(ClockUnderPromptTest)
#include "gui_clock_under_prompt.moc"
