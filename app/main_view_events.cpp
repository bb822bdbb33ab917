// The main window's events: dispatching to the logic, the timers, the end of the program, the
// close request, and the mouse presses and keys that the window sees before its controls.

#include "app/main_view.h"
#include "app/qt_services.h"
#include "app/surface_widget.h"
#include "run/input_codes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace veriton {

void MainView::attachDialogs(QtDialogs &dialogs)
{
    dialogs.setHelpMenu(helpMenu_);
    dialogs.setBeforeModal([this] { refresh(); });
    dialogs.setAfterModal([this] { stopIfEnded(); });
}

void MainView::dispatch(const std::function<void()> &handler)
{
    if (endStatus_ >= 0)
        return;
    ++depth_;
    try {
        logic_.handleEvent(handler);
    } catch (const ProgramEnd &end) {
        --depth_;
        endProgram(end.status);
        return;
    }
    --depth_;
    refresh();
}

void MainView::endForSessionEnd()
{
    dispatch([this] { logic_.endForSessionEnd(); });
}

void MainView::post(std::function<void()> event)
{
    // Queued behind the events already waiting; dropped with the window, and dispatch does
    // nothing once the program has ended.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { dispatch(event); }, Qt::QueuedConnection);
}

void MainView::endProgram(int status)
{
    // A handler that waited in a box while an event inside it ended the program comes back
    // here with the same end: the status of the first end stands.
    if (endStatus_ >= 0)
        return;
    endStatus_ = status;
    timer1_.stop();
    timer2_->stop();
    logic_.closeOpenFiles();
    emit programEnded(status);
    // A pop-up menu stays open when its loop is left from outside: close it with the program.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Leaves every running event loop, a modal box's included; each box that returns then
    // stops the handler that opened it (stopIfEnded).
    QApplication::exit(status);
}

void MainView::stopIfEnded() const
{
    if (endStatus_ >= 0)
        throw ProgramEnd{endStatus_};
}

void MainView::connectTimers()
{
    // A tick runs its handler at once, also while a handler's modal box is open; the logic
    // decides what a tick does then. A tick opens no box itself: what it brings due comes as
    // an event of its own (post), so the timer's slot returns and the next tick comes.
    // The test clock counts ticks: a precise timer keeps them to the second of wall time.
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &MainView::timer1Tick);
    timer2_ = std::make_unique<TickTimer>(model_.Timer2, [this] { timer2Tick(); });
}

void MainView::timer1Tick()
{
    if (model_.Timer1.enabled)
        dispatch([this] { logic_.Timer1_Timer(); });
}

void MainView::timer2Tick()
{
    if (model_.Timer2.enabled)
        dispatch([this] { logic_.Timer2_Timer(); });
}

void MainView::driveTimersByHand()
{
    timersByHand_ = true;
    timer1_.stop();
    timer2_->stop();
}

bool MainView::runTimerTick(WindowTimerId timer)
{
    const bool clock = timer == WindowTimerId::Clock;
    const WindowTimer &model = clock ? model_.Timer1 : model_.Timer2;
    if (endStatus_ >= 0 || !model.enabled || model.interval <= 0)
        return false;
    if (clock)
        dispatch([this] { logic_.Timer1_Timer(); });
    else
        dispatch([this] { logic_.Timer2_Timer(); });
    return true;
}

void MainView::showTimers()
{
    if (timersByHand_)
        return;
    // An interval of 0 ms means that the timer does not fire (a QTimer would fire at once).
    const auto show = [this](QTimer &timer, const WindowTimer &model) {
        if (endStatus_ < 0 && model.enabled && model.interval > 0) {
            if (!timer.isActive() || timer.interval() != model.interval)
                timer.start(model.interval);
        } else if (timer.isActive()) {
            timer.stop();
        }
    };
    show(timer1_, model_.Timer1);
    if (endStatus_ < 0)
        timer2_->sync();
}

void MainView::closeEvent(QCloseEvent *event)
{
    if (endStatus_ >= 0) {
        event->accept();
        return;
    }
    // The desktop asks to close the window: that goes through the confirmed exit, which ends
    // the program itself when the learner agrees.
    event->ignore();
    dispatch([this] { logic_.Form_QueryUnload(); });
}

void MainView::innerSizeChanged()
{
    FormModel &input = state_.learnerInput();
    input.innerWidth = pixelsToTwips(surface_->width(), surface_);
    input.innerHeight = pixelsToTwips(surface_->height(), surface_);
    dispatch([this] { logic_.Form_Resize(); });
}

bool MainView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == surface_ && event->type() == QEvent::Resize) {
        innerSizeChanged();
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int button = mouse->button() == Qt::LeftButton ? ButtonLeft
            : mouse->button() == Qt::RightButton            ? ButtonRight
            : mouse->button() == Qt::MiddleButton           ? ButtonMiddle
                                                            : ButtonNone;
        if (button == ButtonNone) // extra buttons (back, forward) mean nothing to the window
            return QMainWindow::eventFilter(watched, event);
        // A press on the window's own surface, on a bar legend (which is there for its tooltip
        // and passes the press on to the surface, where it is not counted again), or on a
        // disabled control (which takes no mouse and leaves the press to the window), not one
        // passed on by a working control. A press inside a disabled control (the entry field of
        // a list) passes through each of its disabled parts: the outermost one takes it, once.
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool onSurface = watched == surface_ && !surface_->childAt(mouse->position().toPoint());
        const bool onBarLegend = watched == label1_[2] || watched == label1_[3];
        const bool onDisabledControl = widget && !widget->isEnabled() && surface_->isAncestorOf(widget)
            && widget->parentWidget()->isEnabled();
        if (onSurface || onBarLegend || onDisabledControl) {
            dispatch([this, button] { logic_.Form_MouseDown(button); });
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (watched == textOtg_[i]->viewport()) {
                dispatch([this, i, button] { logic_.Text_otg_MouseDown(i, button); });
                return false;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && model_.keyPreview && isActiveWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Once per key press: at the control that has the focus, or at the window when none has.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (key->key() == Qt::Key_Control && watched == target)
            dispatch([this] { logic_.Form_KeyDown(KeyControl); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace veriton
