#pragma once
// A random learner: mouse clicks, drags and keys, resizes, clipboard changes and the passing of
// time, drawn from a seeded generator and sent to whichever of the program's windows is on top
// (a pop-up menu, a modal box, else the main window), as a learner's mouse and keyboard reach
// it. Each event is one step, run from the event loop that is running at the time: a step that
// opens a box waits in the box's loop while the next steps act on the box.

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class QWidget;

namespace veriton {
class MainView;
}

namespace veriton::test {

// A widget as the steps name it: its class, its name, and a button's or a box's text.
QString describeWidget(const QWidget *widget);

class RandomLearner : public QObject {
    Q_OBJECT
public:
    RandomLearner(MainView &view, quint32 seed, int steps);

    // Schedules the first step. The steps go on until the program ends, or until `steps` have
    // run; then the learner closes whatever box is open and leaves the event loop.
    void start();

    int stepsDone() const { return step_; }
    // True when the steps ran out and every box closed; false when the program ended first or
    // the boxes kept opening.
    bool wound() const { return wound_; }
    QString windProblem() const { return windProblem_; }

    // Runs before each step with its number and what it does.
    std::function<void(int step, const QString &action)> onStep;

private:
    void step();
    void act();
    void windDown();
    void report(const QString &action);

    void actOnMainWindow();
    void actOnBox(QWidget *box);
    void actOnPopup(QWidget *popup);

    // Mouse, keyboard and clipboard, as the window system delivers them (learner_input.cpp).
    void click(QWidget *top, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               bool twice, const QString &what);
    void clickAt(QWidget *top, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 bool twice);
    void drag(QWidget *top, QPoint from, QPoint to, const QString &what);
    bool press(const QPointer<QWindow> &window, Qt::MouseButton button, QPoint pos,
               Qt::KeyboardModifiers modifiers);
    void releaseButton();
    bool sendMouse(QWindow *window, QEvent::Type type, Qt::MouseButton button, QPoint pos,
                   Qt::KeyboardModifiers modifiers);
    void pressKey();
    void key(int code, const QString &text, Qt::KeyboardModifiers modifiers, const QString &what);
    void sendKey(int code, const QString &text, Qt::KeyboardModifiers modifiers);
    void typeWord();
    QStringList randomWord();
    void typeCharacters(const QStringList &characters);
    // Clicks into each entry of the window (name, number, class) and types into it.
    void fillEntries();
    // Clicks into a text box, mostly one that takes text, and writes in it or pastes into it.
    QWidget *textBoxToWriteIn();
    void writeInTextBox();
    void pasteIntoTextBox();
    void letTimePass();
    void changeClipboard();
    void resizeWindow();
    void requestClose(QWidget *top);

    // A point in the window `top`: inside one of its visible widgets or anywhere.
    QPoint pointIn(QWidget *top, QString *what);
    QPoint pointOnMenuBar(QWidget *top, QString *what);
    QPoint anywhereIn(const QWidget *top);
    QPoint centreOf(QWidget *top, QWidget *widget) const;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }
    Qt::MouseButton randomButton();

    MainView &view_;
    std::mt19937 random_;
    int steps_;
    int step_ = 0;
    // The event-loop level of each step on the stack: more than one while a step waits in a
    // box that it opened.
    std::vector<int> running_;
    int windSteps_ = 0;
    // The mouse: the buttons held, the time of the last event, and the release of a press that
    // opened a box, due as the next step.
    struct PendingRelease {
        QPointer<QWindow> window;
        Qt::MouseButton button;
        QPoint pos;
        Qt::KeyboardModifiers modifiers;
    };
    Qt::MouseButtons buttons_;
    int mouseTime_ = 1000;
    bool sameMoment_ = false;
    std::optional<PendingRelease> releaseDue_;
    bool finished_ = false;
    bool wound_ = false;
    QString windProblem_;
};

} // namespace veriton::test
