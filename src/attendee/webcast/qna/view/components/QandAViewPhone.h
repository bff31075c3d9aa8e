#pragma once

#include "attendee/webcast/qna/view/components/QandAViewInterface.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The phone's questions popup: the question box or the audience stream,
// switched by the mediator, the thank-you after a question, and the buttons
// for the popup's top bar.
class QandAViewPhone : public platform::ui::Component, public QandAViewInterface, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString CANCEL_CLICKED = QStringLiteral("CANCEL_CLICKED");
    static constexpr int THANKS_DELAY = 3000;

    explicit QandAViewPhone(QWidget* parent = nullptr);
    ~QandAViewPhone() override;

    QWidget* widget() override { return this; }
    QandATextComponent* textComponent() const override { return _textComponent; }
    EnhancedQandATextComponent* enhancedTextComponent() const override { return _enhancedTextComponent; }
    bool isEnhanced() const override { return _isEnhanced; }
    void setIsEnhanced(bool enhanced) override { _isEnhanced = enhanced; }
    void onFocusIn() override {}
    void onFocusOut() override {}
    void changeTextComponentVisibility(bool) override {}
    void showThanks() override;
    QList<infra::TitleWindowButtonObject> enhancedButtons() const override;
    QList<infra::TitleWindowButtonObject> qandATextButtons() const override;
    bool isEnhancedOpen() const override { return _isEnhancedOpen; }
    void setIsEnhancedOpen(bool open) override { _isEnhancedOpen = open; }
    bool isSideBySide() const override { return false; }
    void setIsSideBySide(bool) override {}
    void setTitlePadding(int padding) override;
    void showHideNoQuestionLable(bool visible) override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    QSize sizeHint() const override;

    platform::ui::Label* noQuestionLabel() const { return _noQuestionLabel; }
    QWidget* thankMessage() const { return _thankMessage; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void thanksDone();

    bool _isEnhanced = false;
    bool _isEnhancedOpen = false;
    QWidget* _container = nullptr;
    QandATextComponent* _textComponent = nullptr;
    EnhancedQandATextComponent* _enhancedTextComponent = nullptr;
    platform::ui::Label* _noQuestionLabel = nullptr;
    QWidget* _thankMessage = nullptr;
    std::unique_ptr<platform::runtime::Timer> _delay;
};

} // namespace vx::attendee::webcast
