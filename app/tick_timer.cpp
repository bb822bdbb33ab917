#include "app/tick_timer.h"

#include <algorithm>

namespace veriton {

TickTimer::TickTimer(const WindowTimer &model, std::function<void()> onTick, QObject *parent)
    : QObject(parent), model_(model), onTick_(std::move(onTick))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::fire);
    clock_.start();
}

void TickTimer::sync()
{
    if (!model_.enabled || model_.interval <= 0) {
        timer_.stop();
        due_ = -1;
        return;
    }
    if (due_ >= 0 && model_.interval == interval_)
        return; // still counting down the same interval
    // Counted from when the last tick was due when this follows a tick, else from now.
    const qint64 from = lastDue_ >= 0 ? lastDue_ : clock_.elapsed();
    interval_ = model_.interval;
    due_ = from + interval_;
    timer_.start(int(std::max<qint64>(0, due_ - clock_.elapsed())));
}

void TickTimer::stop()
{
    timer_.stop();
    due_ = -1;
}

void TickTimer::fire()
{
    lastDue_ = due_;
    due_ = -1;
    onTick_();
    sync(); // a periodic timer goes on when the tick left it as it was
    lastDue_ = -1;
}

} // namespace veriton
