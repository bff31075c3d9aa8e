#pragma once

#include "attendee/twitter/view/TwitterViewI.h"
#include "attendee/twitter/view/components/TwitterPostComponent.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::platform::ui {
class RichTextView;
}

namespace vx::attendee::twitter {

// What the three roll views share: the hashtag header, the signed-in line
// with its sign-out link, the tweet list with its notices, the sign-in
// panel, the thank-you notice, the tweet button and the four states. Each
// view only shows its state and turns taps into TwitterConstants events.
class TwitterRollView : public platform::ui::Component, public TwitterViewI, public infra::PopableComponentI {
    Q_OBJECT
public:
    ~TwitterRollView() override;

    platform::ui::Component* component() override { return this; }
    platform::ui::Label* webcastHashTag() const override { return _webcastHashTag; }
    platform::ui::WidgetList* list() const override { return _list; }
    QWidget* loginBtn() const override;
    QWidget* tweetBtn() const override;
    QWidget* noTweets() const override;
    QWidget* errorIndicator() const override { return _errorIndicator; }
    QWidget* loadingFlower() const override;
    QString screenName() const override;
    void setScreenName(const QString& text) override;
    QString currentState() const override { return Component::currentState(); }
    void setCurrentState(const QString& state) override { Component::setCurrentState(state); }
    QString textInputText() const override;
    void setTextInputText(const QString& text) override;
    void setIsTextInputEnabled(bool enabled) override;
    QWidget* wrapperGroup() const override { return nullptr; }
    QString signInText() const override { return _signInMarkup; }
    void setSignInText(const QString& markup) override;
    void setTextInputFocus() override;
    TwitterPostComponent* twitterPostComponent() const override { return nullptr; }
    ButtonAttendee* tweetButton() const override;
    QList<infra::TitleWindowButtonObject> openTweetViewButtons() override { return {}; }
    QList<infra::TitleWindowButtonObject> sendTweetAndCancelButtons() override { return {}; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    // Parts the tests and the layouts reach.
    QWidget* signOutLink() const;
    QWidget* signInAgainButton() const;
    QWidget* thankYouContainer() const { return _thankYou; }
    QWidget* listContainer() const { return _listContainer; }
    QWidget* loggedInBar() const { return _loggedInBar; }
    QPlainTextEdit* inputText() const { return _inputText; }
    QWidget* composer() const { return _composer; }

protected:
    enum class Kind { Alternative, Phone, Template };
    TwitterRollView(Kind kind, QWidget* parent);

    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The webcast panel's own parts: the close button and the tweet box holder.
    virtual void addTemplateParts(QWidget*) {}
    const Kind _kind;
    QWidget* _composer = nullptr;
    ButtonAttendee* _tweetBtn = nullptr;

private:
    void tweetTapped();
    void addStates();

    platform::ui::Label* _webcastHashTag = nullptr;
    platform::ui::WidgetList* _list = nullptr;
    QWidget* _listContainer = nullptr;
    platform::ui::Label* _noTweets = nullptr;
    QWidget* _errorIndicator = nullptr;
    platform::ui::Label* _loadingFlower = nullptr;
    QWidget* _signInPanel = nullptr;
    platform::ui::RichTextView* _signInLabel = nullptr;
    ButtonAttendee* _loginBtn = nullptr;
    ButtonAttendee* _signInAgain = nullptr;
    QWidget* _loggedInBar = nullptr;
    platform::ui::Label* _screenName = nullptr;
    platform::ui::Label* _signOut = nullptr;
    QPlainTextEdit* _inputText = nullptr;
    QWidget* _thankYou = nullptr;
    QString _signInMarkup;
    QString _screenNameText;
    QString _pendingText;
};

// The tablet roll of the lounge and of the booths' and courses' popups; it
// composes in the compose popup.
class TwitterAlternativeView : public TwitterRollView {
    Q_OBJECT
public:
    explicit TwitterAlternativeView(QWidget* parent = nullptr);
    QWidget* wrapperGroup() const override { return const_cast<TwitterAlternativeView*>(this); }
};

// The phone roll, shown in a popup whose title bar holds its buttons.
class TwitterPhoneView : public TwitterRollView {
    Q_OBJECT
public:
    explicit TwitterPhoneView(QWidget* parent = nullptr);
    void setTextInputFocus() override;
    QList<infra::TitleWindowButtonObject> openTweetViewButtons() override;
    QList<infra::TitleWindowButtonObject> sendTweetAndCancelButtons() override;
};

// The webcast template's panel: it composes inline in its tweet box, which
// it lifts over the screen while the attendee types.
class TwitterView : public TwitterRollView {
    Q_OBJECT
public:
    explicit TwitterView(QWidget* parent = nullptr);
    ~TwitterView() override;

    TwitterPostComponent* twitterPostComponent() const override { return _box; }
    ButtonAttendee* tweetButton() const override { return nullptr; }
    QString textInputText() const override;
    void setTextInputText(const QString& text) override;
    void setIsTextInputEnabled(bool enabled) override;
    // Lifts the tweet box to the application's holder; a lifted box stays.
    void setTextInputFocus() override;
    QWidget* loggedInContainerPH() const { return _holder; }
    QWidget* closeButton() const { return _close; }

protected:
    void addTemplateParts(QWidget* header) override;
    void hideEvent(QHideEvent* event) override;

private:
    void wireBox();
    void putBoxBack();

    QPointer<TwitterPostComponent> _box;
    QWidget* _holder = nullptr;
    QWidget* _close = nullptr;
    bool _wired = false;
};

// The compose popup's content: a text area and the send button.
class TwitterTextAreaForMobile : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit TwitterTextAreaForMobile(QWidget* parent = nullptr);
    ~TwitterTextAreaForMobile() override;

    QPlainTextEdit* chatInput() const { return _chatInput; }
    ButtonAttendee* sendBtn() const { return _sendBtn; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

protected:
    void createChildren() override;

private:
    QPlainTextEdit* _chatInput = nullptr;
    ButtonAttendee* _sendBtn = nullptr;
};

} // namespace vx::attendee::twitter
