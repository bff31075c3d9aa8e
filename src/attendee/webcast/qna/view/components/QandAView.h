#pragma once

#include "attendee/webcast/qna/view/components/QandAViewInterface.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The tablet questions panel: the question box (classic mode) or the
// audience stream with its Ask button (enhanced mode), and the thank-you that
// follows a question for THANKS_DELAY.
class QandAView : public platform::ui::Component, public QandAViewInterface {
    Q_OBJECT
public:
    static inline const QString POSTFIX = QStringLiteral("_com.kestrova.attendee.webcast.qna.view.components.QandAView");
    static inline const QString THANK_COMPLETE = QStringLiteral("THANK_COMPLETE") + POSTFIX;
    static inline const QString ENHANCED_ASKING = QStringLiteral("ENHANCED_ASKING") + POSTFIX;
    static inline const QString STATE_BASE = QStringLiteral("base");
    static inline const QString STATE_THANKYOU = QStringLiteral("thankyou");
    static constexpr int MIN_HEIGHT = 150;
    static constexpr int THANKS_DELAY = 3000;

    explicit QandAView(QWidget* parent = nullptr);
    ~QandAView() override;

    QWidget* widget() override { return this; }
    QandATextComponent* textComponent() const override { return _textComponent; }
    EnhancedQandATextComponent* enhancedTextComponent() const override { return _enhancedTextComponent; }
    bool isEnhanced() const override { return _isEnhanced; }
    void setIsEnhanced(bool enhanced) override { _isEnhanced = enhanced; }
    void onFocusIn() override;
    void onFocusOut() override;
    void changeTextComponentVisibility(bool visible) override;
    void showThanks() override;
    QList<infra::TitleWindowButtonObject> enhancedButtons() const override { return {}; }
    QList<infra::TitleWindowButtonObject> qandATextButtons() const override { return {}; }
    bool isEnhancedOpen() const override { return false; }
    void setIsEnhancedOpen(bool) override {}
    bool isSideBySide() const override { return _isSideBySide; }
    void setIsSideBySide(bool sideBySide) override { _isSideBySide = sideBySide; }
    void setTitlePadding(int padding) override;
    void showHideNoQuestionLable(bool) override {}

    platform::ui::Label* thankYouLabel() const { return _thankYouLabel; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void thanksDone();

    bool _isEnhanced = false;
    bool _isSideBySide = false;
    bool _backgroundHidden = false;
    QandATextComponent* _textComponent = nullptr;
    EnhancedQandATextComponent* _enhancedTextComponent = nullptr;
    QWidget* _thankMessage = nullptr;
    platform::ui::Label* _thankYouLabel = nullptr;
    std::unique_ptr<platform::runtime::Timer> _delay;
};

} // namespace vx::attendee::webcast
