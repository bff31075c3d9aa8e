#pragma once

#include "common/infra/view/popup/BaseTitleWindowI.h"

#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee {
class ButtonAttendee;
}
namespace vx::platform::ui {
class Component;
class Label;
class WidgetList;
} // namespace vx::platform::ui

namespace vx::attendee::twitter {

class TwitterPostComponent;

// A Twitter roll view as its mediator drives it; the view raises the
// TwitterConstants events on its component.
class TwitterViewI {
public:
    virtual ~TwitterViewI() = default;

    virtual platform::ui::Component* component() = 0;
    virtual platform::ui::Label* webcastHashTag() const = 0;
    virtual platform::ui::WidgetList* list() const = 0;
    virtual QWidget* loginBtn() const = 0;
    virtual QWidget* tweetBtn() const = 0;
    virtual QWidget* noTweets() const = 0;
    virtual QWidget* errorIndicator() const = 0;
    virtual QWidget* loadingFlower() const = 0;
    virtual QString screenName() const = 0;
    virtual void setScreenName(const QString& text) = 0;
    virtual QString currentState() const = 0;
    virtual void setCurrentState(const QString& state) = 0;
    virtual QString textInputText() const = 0;
    virtual void setTextInputText(const QString& text) = 0;
    virtual void setIsTextInputEnabled(bool enabled) = 0;
    // The outer group a roll in a popup pads, or none.
    virtual QWidget* wrapperGroup() const = 0;
    virtual QString signInText() const = 0;
    virtual void setSignInText(const QString& markup) = 0;
    virtual void setTextInputFocus() = 0;
    virtual TwitterPostComponent* twitterPostComponent() const = 0;
    // A button whose tap asks for the compose popup, or none (inline composing).
    virtual ButtonAttendee* tweetButton() const = 0;
    // The phone popup's title-bar buttons, made anew at every call; empty elsewhere.
    virtual QList<infra::TitleWindowButtonObject> openTweetViewButtons() = 0;
    virtual QList<infra::TitleWindowButtonObject> sendTweetAndCancelButtons() = 0;
};

} // namespace vx::attendee::twitter
