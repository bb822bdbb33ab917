#pragma once
// Drives a window timer of the model with a QTimer. The handler of a tick may change the
// timer's interval; the next tick is then due one new interval after the moment the last tick
// was due (not after the handler and the repaint have finished), so a sequence of intervals
// takes their sum, however long each tick's work lasts.

#include "model/form_model.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace veriton {

class TickTimer : public QObject {
    Q_OBJECT
public:
    TickTimer(const WindowTimer &model, std::function<void()> onTick, QObject *parent = nullptr);

    // Follows the model: stops when it is switched off or its interval is 0, starts or
    // reschedules when it is switched on or its interval changed.
    void sync();
    // Stops until the next sync(): the program has ended, or a test runs the ticks itself.
    void stop();

private:
    void fire();

    const WindowTimer &model_;
    std::function<void()> onTick_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 due_ = -1;      // when the pending tick is due (ms on clock_), -1 when none is pending
    qint64 lastDue_ = -1;  // when the tick now being handled was due, -1 outside a tick
    int interval_ = 0;
};

} // namespace veriton
