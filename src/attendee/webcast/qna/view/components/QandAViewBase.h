#pragma once

#include "attendee/webcast/qna/view/components/QandAViewInterface.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee::webcast {

// What the tablet panel and the phone popup do alike: they hold the question
// box and the audience stream in the mode the mediator sets, show the
// thank-you for THANKS_DELAY and then raise THANK_COMPLETE, and offset the
// shown component's title.
class QandAViewBase : public platform::ui::Component, public QandAViewInterface {
    Q_OBJECT
public:
    static inline const QString POSTFIX = QStringLiteral("_com.kestrova.attendee.webcast.qna.view.components.QandAView");
    static inline const QString THANK_COMPLETE = QStringLiteral("THANK_COMPLETE") + POSTFIX;
    static inline const QString STATE_BASE = QStringLiteral("base");
    static inline const QString STATE_THANKYOU = QStringLiteral("thankyou");
    static constexpr int THANKS_DELAY = 3000;

    explicit QandAViewBase(QWidget* parent = nullptr);
    ~QandAViewBase() override;

    QWidget* widget() override { return this; }
    QandATextComponent* textComponent() const override { return _textComponent; }
    EnhancedQandATextComponent* enhancedTextComponent() const override { return _enhancedTextComponent; }
    bool isEnhanced() const override { return _isEnhanced; }
    void setIsEnhanced(bool enhanced) override { _isEnhanced = enhanced; }
    void showThanks() override;
    void setTitlePadding(int padding) override;

protected:
    // The thank-you's delay and the two states, the base one current; the
    // subclass's createChildren calls it once its components are made.
    void createStates();
    // The thank-you has shown for its delay: back to the base state.
    void thanksDone();
    // The thank-you's delay starts as the message shows: there is no fade.
    void startThanksDelay();

    bool _isEnhanced = false;
    QandATextComponent* _textComponent = nullptr;
    EnhancedQandATextComponent* _enhancedTextComponent = nullptr;
    QWidget* _thankMessage = nullptr;

private:
    std::unique_ptr<platform::runtime::Timer> _delay;
};

} // namespace vx::attendee::webcast
