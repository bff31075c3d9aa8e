// The bandwidth watch: when buffering within the last minute adds up to more
// than 15 seconds, it recommends the next lower received frame rate.
#pragma once

#include "platform/ui/Event.h"

#include <QList>

#include <optional>

namespace vx::player {

// One buffering period, in clock milliseconds.
struct BufferEventDO {
    double bufferStart = 0;
    double bufferEnd = 0;
    double duration() const { return bufferEnd - bufferStart; }
};

class BWDetectionEvent : public platform::ui::Event {
public:
    static constexpr auto FPS_RESULT = "FPS_RESULT";
    static constexpr auto BW_LOW = "BW_LOW";
    static constexpr auto BW_OK = "BW_OK";
    static constexpr auto BW_CHECK_RESULT = "BW_CHECK_RESULT";

    explicit BWDetectionEvent(const QString& type, QString bwResult = {}, double fpsResult = 0)
        : Event(type, false), bwResult(std::move(bwResult)), fpsResult(fpsResult)
    {
    }
    BWDetectionEvent clone() const { return BWDetectionEvent(type(), bwResult, fpsResult); }

    QString bwResult;
    double fpsResult = 0;
};

class BWCalculator : public platform::ui::EventDispatcher {
public:
    static constexpr double WINDOW_MS = 60'000;
    static constexpr double MAX_BUFFERING_MS = 15'000;

    void startCheck();
    void stopCheck(bool unused = true);
    void reportBufferStart();
    void reportBufferEnd();

    int currentFPS_Step = 30;
    bool isChecking = false;
    // Finished periods; none while stopped.
    const std::optional<QList<BufferEventDO>>& periods() const { return _periods; }

private:
    void check();

    std::optional<QList<BufferEventDO>> _periods;
    std::optional<BufferEventDO> _current;
};

} // namespace vx::player
