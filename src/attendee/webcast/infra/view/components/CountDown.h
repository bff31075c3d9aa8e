#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

#include <QString>
#include <memory>

QT_BEGIN_NAMESPACE
class QBoxLayout;
QT_END_NAMESPACE

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// How long until a webcast begins: a will-begin message while more than
// 15 minutes remain, minutes and seconds during the last 15, an about-to-begin
// message once the time is up. It counts down on its own ticker from the
// time it was given, without reading a clock, and tells nobody but its
// listeners.
class CountDown : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString STARTING_COUNTDOWN = QStringLiteral("STARTING_COUNTDOWN");
    static inline const QString WEBCAST_STATE = QStringLiteral("webcast");
    static inline const QString MODERATED_CHAT_STATE = QStringLiteral("moderatedChat");

    static constexpr int TICK_MS = 1000;
    // Above this many milliseconds the will-begin message stands in for the clock.
    static constexpr double COUNTING_LIMIT_MS = 900000;

    explicit CountDown(QWidget* parent = nullptr, const CountDownStyle& style = CountDownStyle::standard());
    ~CountDown() override;

    // Only a start text other than the stored one takes effect: it stores
    // both and starts the ticker, which keeps its rhythm when it runs already.
    void setCountDown(const QString& startText, double timeToStartMs);
    void setIsModeratedChat(bool moderatedChat);

    double remainingTime() const { return _remaining; }
    const QString& startText() const { return _startText; }
    bool isTicking() const;
    // The clock as it reads, "mm:ss".
    QString clockText() const;

    platform::ui::Label* willBeginLabel() const { return _willBeginLabel; }
    QWidget* countingGroup() const { return _countingGroup; }
    platform::ui::Label* countLabel() const { return _countLabel; }
    QWidget* clockGroup() const { return _clockGroup; }
    platform::ui::Label* aboutToBeginLabel() const { return _aboutToBeginLabel; }

protected:
    void createChildren() override;

private:
    void tick();
    void updateDigits();
    void applyDeviceLayout();

    const CountDownStyle _st;
    double _remaining = 0;
    QString _startText;
    QString _minutesTens = QStringLiteral("0");
    QString _minutesUnits = QStringLiteral("0");
    QString _secondsTens = QStringLiteral("0");
    QString _secondsUnits = QStringLiteral("0");
    std::unique_ptr<platform::runtime::Timer> _ticker;

    platform::ui::Label* _willBeginLabel;
    QWidget* _countingGroup;
    platform::ui::Label* _countLabel;
    QWidget* _clockGroup;
    platform::ui::Label* _aboutToBeginLabel;
    QBoxLayout* _hLayout = nullptr;
    QBoxLayout* _vLayout = nullptr;
};

} // namespace vx::attendee::webcast
