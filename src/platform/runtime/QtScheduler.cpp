#include "platform/runtime/QtScheduler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

namespace vx::platform::runtime {

namespace {
class QtTimer final : public Timer {
public:
    explicit QtTimer(std::function<void()> callback)
    {
        QObject::connect(&_timer, &QTimer::timeout, [callback = std::move(callback)] { callback(); });
    }
    void start(int intervalMs, bool repeating) override
    {
        _timer.setSingleShot(!repeating);
        _timer.start(intervalMs);
    }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }
    int interval() const override { return _timer.interval(); }

private:
    QTimer _timer;
};
} // namespace

qint64 QtScheduler::currentTimeMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<Timer> QtScheduler::createTimer(std::function<void()> callback)
{
    return std::make_unique<QtTimer>(std::move(callback));
}

void QtScheduler::scheduleOnce(int delayMs, std::function<void()> callback)
{
    QTimer::singleShot(delayMs, QCoreApplication::instance(), std::move(callback));
}

} // namespace vx::platform::runtime
