#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Effect.h"

#include <QPointer>

namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::common::mobileStageWebView {

// The in-app web view panel of an application frame: laid over the frame's
// content, taking no place in its layout, as wide and high as the frame. It
// rests "offline" just beyond the frame's right edge and slides in when
// "active". It holds the header with its two controls; the page itself is
// drawn over the stage, below the header, by an embedded web view that the
// mediator places.
class MobileStageWebView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString ACTIVE = QStringLiteral("active");
    static inline const QString OFFLINE = QStringLiteral("offline");

    explicit MobileStageWebView(QWidget* parent = nullptr);
    ~MobileStageWebView() override;

    QWidget* header() const { return _header; }
    attendee::ButtonAttendee* closeButton() const { return _closeButton; }
    attendee::ButtonAttendee* openInBrowserBtn() const { return _openInBrowserBtn; }
    // The slides into each state; each is made anew as its state is entered.
    platform::ui::Effect* moveToActive() const { return _moveToActive; }
    platform::ui::Effect* moveToOffline() const { return _moveToOffline; }

    // True while the platform's quiz page is shown: it has its own way out
    // and cannot be opened outside, so the header offers neither control.
    bool surveyMode() const { return _surveyMode; }
    void setSurveyMode(bool surveyMode);
    // False on phones, true on tablets: a layout flag, not the widget's
    // visibility (QWidget::isVisible through a QWidget pointer).
    bool isVisible() const { return _isVisible; }

    void finishAnimating() override;

signals:
    // The slide in has ended: the page may be drawn.
    void slideInEnded();

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // As wide and high as the frame; x as the state has it.
    void followFrame();

    QWidget* _header = nullptr;
    attendee::ButtonAttendee* _closeButton = nullptr;
    attendee::ButtonAttendee* _openInBrowserBtn = nullptr;
    QPointer<platform::ui::Effect> _moveToActive;
    QPointer<platform::ui::Effect> _moveToOffline;
    bool _surveyMode = false;
    bool _isVisible = true;
};

} // namespace vx::common::mobileStageWebView
