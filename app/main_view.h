#pragma once
// The Qt main window: real widgets for the controls of the FormModel, bound to them through
// ControlBinding. Every widget event goes to the one handler of the logic; after the handler
// returns, the view shows the model again.

#include "app/control_binding.h"
#include "app/picture_widgets.h"
#include "app/tick_timer.h"
#include "app/widget_selection.h"
#include "run/test_nach.h"
#include "run/window_state.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace veriton {

class QtDialogs;
class SurfaceWidget;

class MainView : public QMainWindow, private EventQueue {
    Q_OBJECT
public:
    explicit MainView(TestNach &logic, QWidget *parent = nullptr);
    ~MainView() override;

    // Lets the real message boxes and the pop-up menu work with this window: the model is
    // shown before one opens, and a program that ended while one was open stops the handler
    // that opened it.
    void attachDialogs(QtDialogs &dialogs);

    // Runs one event handler of the logic and shows the model afterwards. It may run inside
    // another handler's modal box (a timer tick, a menu item): the logic decides what such an
    // event does. A handler that ends the program closes the open files and leaves every
    // event loop with its status; nothing runs after that.
    void dispatch(const std::function<void()> &handler);
    // Shows the model on the widgets.
    void refresh();
    // The desktop session ends: the run ends as the confirmed exit ends it, without asking, as
    // one of the window's events (inside a box that is open, which then closes).
    void endForSessionEnd();
    // Throws ProgramEnd with the exit status when the program has ended: a handler that waited
    // in a modal box while an event ended the program stops here.
    void stopIfEnded() const;

    int pixels(double twips) const { return twipsToPixels(twips, this); }
    double pixelsPerTwip() const;
    QMenu *helpMenu() const { return helpMenu_; }

    // Widgets by control, for the GUI tests (they are also found by object name, "cmdTest_4").
    QPlainTextEdit *textOtg(int i) const { return textOtg_[i]; }
    QPushButton *button(int i) const { return cmdTest_[i]; }
    QRadioButton *option(int i) const { return option_[i]; }
    QCheckBox *check(int i) const { return check_[i]; }
    QLineEdit *textDru(int i) const { return textDru_[i]; }
    QComboBox *klas(int i) const { return klas_[i]; }
    QLabel *label(int i) const { return label1_[i]; }
    QAction *helpAction(int i) const { return helpActions_[i]; }
    QAction *exitAction() const { return exitAction_; }
    PictureBoxWidget *picturePanel() const { return panel_; }
    QScrollBar *hScroll() const { return hScroll_; }
    QScrollBar *vScroll() const { return vScroll_; }
    EnlargedViewWindow *enlargedView() const { return enlarged_.get(); }
    PictureStore &pictureStore() { return pictureStore_; }
    SurfaceWidget *surface() const { return surface_; }

    // Exit status once the program has ended, -1 while it runs.
    int endStatus() const { return endStatus_; }

    // For the tests: the window's timers stop running on wall time, and the test runs their
    // ticks itself. runTimerTick runs a tick of the clock's Timer1 or the reveal's Timer2, as
    // the timer would when it fires; it does nothing (and returns false) while the model has
    // that timer off or the program has ended.
    enum class WindowTimerId { Clock, Reveal };
    void driveTimersByHand();
    bool runTimerTick(WindowTimerId timer);

signals:
    void programEnded(int status);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildMenus();
    void connectTimers();
    void timer1Tick();
    void timer2Tick();
    void showMenus();
    void showTimers();
    void buildPictures();
    void showPictures();
    void endProgram(int status);
    // The logic's event queue: the event is dispatched once control is back in an event loop.
    void post(std::function<void()> event) override;
    // The window's inner area has a new size: the logic places the controls anew.
    void innerSizeChanged();

    // The logic's event handlers; what the view shows of it and its services go through state_.
    TestNach &logic_;
    WindowState &state_;
    const FormModel &model_;
    ControlBinding binding_;
    int depth_ = 0;
    int endStatus_ = -1;

    SurfaceWidget *surface_ = nullptr;
    std::array<QPlainTextEdit *, 8> textOtg_{};
    std::array<QPushButton *, 6> cmdTest_{};
    std::array<QRadioButton *, 7> option_{};
    std::array<QCheckBox *, 7> check_{};
    std::array<QLabel *, 4> label1_{};
    std::array<QLineEdit *, 5> textDru_{};
    std::array<QComboBox *, 2> klas_{};

    QAction *exitAction_ = nullptr;
    QAction *colourAction_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    std::array<QAction *, 8> helpActions_{};
    QMenu *authorsMenu_ = nullptr;
    QAction *authorAction_ = nullptr;

    std::unique_ptr<WidgetSelection> selection_;
    // What the view hands the logic: selection_, surface_, and itself as the event queue.
    ViewServices viewServices();

    // The pictures: decoded once for the panel and the enlarged view.
    PictureStore pictureStore_;
    PictureBoxWidget *panel_ = nullptr;
    QScrollBar *hScroll_ = nullptr;
    QScrollBar *vScroll_ = nullptr;
    std::unique_ptr<EnlargedViewWindow> enlarged_;

    bool timersByHand_ = false;
    QTimer timer1_;
    // The reveal's timer: a reveal takes the sum of its intervals, whatever each tile costs.
    std::unique_ptr<TickTimer> timer2_;
};

} // namespace veriton
