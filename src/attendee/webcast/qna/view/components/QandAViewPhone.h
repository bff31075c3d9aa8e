/*
 * Declares the phone's version of the questions panel, where several calls that move or switch
 * things on the tablet do nothing. It adds the container around the question box, the label for an
 * empty stream and the open flag that the mediator reads and sets.
 */
#pragma once

#include "attendee/webcast/qna/view/components/QandAViewBase.h"
#include "common/infra/view/popup/PopableInterfaces.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::webcast {

// The phone's questions popup: the question box or the audience stream,
// switched by the mediator, the thank-you after a question, and the buttons
// for the popup's top bar.
class QandAViewPhone : public QandAViewBase, public infra::PopableComponentI {
    Q_OBJECT
public:
    // Has no POSTFIX, unlike the events of the base class, so listeners must use this exact name.
    static inline const QString CANCEL_CLICKED = QStringLiteral("CANCEL_CLICKED");

    explicit QandAViewPhone(QWidget* parent = nullptr);
    ~QandAViewPhone() override;

    // Nothing is lifted on a phone, so focus changes need no work here.
    void onFocusIn() override {}
    void onFocusOut() override {}
    // The box keeps its visibility whatever is passed; a classic popup still shows it after a call
    // with false.
    void changeTextComponentVisibility(bool) override {}
    QList<infra::TitleWindowButtonObject> enhancedButtons() const override;
    QList<infra::TitleWindowButtonObject> qandATextButtons() const override;
    bool isEnhancedOpen() const override { return _isEnhancedOpen; }
    // Stores the flag and changes no widget.
    void setIsEnhancedOpen(bool open) override { _isEnhancedOpen = open; }
    bool isSideBySide() const override { return false; }
    void setIsSideBySide(bool) override {}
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
    bool _isEnhancedOpen = false;
    QWidget* _container = nullptr;
    platform::ui::Label* _noQuestionLabel = nullptr;
};

} // namespace vx::attendee::webcast
