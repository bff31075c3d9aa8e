#pragma once

#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "attendee/webcast/qna/view/components/QandAViewBase.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The tablet questions panel: the question box (classic mode) or the
// audience stream with its Ask button (enhanced mode), and the thank-you that
// follows a question for THANKS_DELAY.
class QandAView : public QandAViewBase {
    Q_OBJECT
public:
    static inline const QString ENHANCED_ASKING = QStringLiteral("ENHANCED_ASKING") + POSTFIX;
    static constexpr int MIN_HEIGHT = QandASizes::panelMinimumHeight;

    explicit QandAView(QWidget* parent = nullptr);
    ~QandAView() override;

    void onFocusIn() override;
    void onFocusOut() override;
    void changeTextComponentVisibility(bool visible) override;
    QList<infra::TitleWindowButtonObject> enhancedButtons() const override { return {}; }
    QList<infra::TitleWindowButtonObject> qandATextButtons() const override { return {}; }
    bool isEnhancedOpen() const override { return false; }
    void setIsEnhancedOpen(bool) override {}
    bool isSideBySide() const override { return _isSideBySide; }
    void setIsSideBySide(bool sideBySide) override { _isSideBySide = sideBySide; }
    void showHideNoQuestionLable(bool) override {}

    platform::ui::Label* thankYouLabel() const { return _thankYouLabel; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Puts a lifted question box back into the panel.
    void takeBoxBack();
    bool _isSideBySide = false;
    bool _backgroundHidden = false;
    // Where the question box stood in the column before it was lifted.
    int _textIndex = -1;
    platform::ui::Label* _thankYouLabel = nullptr;
};

} // namespace vx::attendee::webcast
