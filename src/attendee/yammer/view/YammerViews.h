/*
 * Declares the Yammer panels, the rows and post box inside them, and the interface through which a
 * mediator drives a panel. The mediator sets the content and a state from YammerConstants, and
 * listens on component() for the events named there. YammerPanel carries the whole behaviour; its
 * three subclasses do no more than choose a kind. Rows and post box report with bubbling events,
 * so a listener on an ancestor can hear a row without knowing it. Panels and rows keep a reference
 * to their YammerStyle, which must outlive them.
 */
#pragma once

#include "attendee/yammer/model/YammerRecords.h"
#include "attendee/yammer/view/YammerStyle.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

// Puts the declaration into Qt's own namespace where Qt was built with one; a plain declaration
// would name another class there.
QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::infra {
// Declared only, as the header just holds pointers to these classes. Code that calls their methods
// includes their headers itself.
class BaseHTMLText;
}
namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
class WidgetList;
} // namespace vx::platform::ui
namespace vx::platform::collections {
class ListCollection;
class ListCollectionModel;
} // namespace vx::platform::collections

// A macro, because neighbouring string literals are joined at compile time inside QStringLiteral,
// which a QString constant could not do. The suffix keeps a general word such as "cancel" apart
// from events of the same short name elsewhere.
#define VX_YAMMER_CONSTANTS "_com.kestrova.attendee.yammer.view.YammerConstants"

namespace vx::attendee::yammer {

// The view events (raised on the view, not bubbling) and the six states.
struct YammerConstants {
    // Being inline, each constant is a single object shared by all files that include the header.
    static inline const QString LOGIN = QStringLiteral("login" VX_YAMMER_CONSTANTS);
    static inline const QString LOGOUT = QStringLiteral("logout" VX_YAMMER_CONSTANTS);
    static inline const QString RELOGIN = QStringLiteral("relogin" VX_YAMMER_CONSTANTS);
    static inline const QString FOCUSIN = QStringLiteral("focusin" VX_YAMMER_CONSTANTS);
    static inline const QString FOCUSOUT = QStringLiteral("focusout" VX_YAMMER_CONSTANTS);
    static inline const QString CANCEL = QStringLiteral("cancel" VX_YAMMER_CONSTANTS);
    // The value starts with "yammer" and not with "post", so compare with the constant and not
    // with a text typed by hand.
    static inline const QString POST = QStringLiteral("yammer" VX_YAMMER_CONSTANTS);
    static inline const QString CLOSE_VIEW = QStringLiteral("close_view" VX_YAMMER_CONSTANTS);
    static inline const QString OPEN_TEXT_INPUT = QStringLiteral("open_text_input" VX_YAMMER_CONSTANTS);
    // The state values carry no suffix. They are the names setYammerState() takes and
    // yammerState() returns.
    static inline const QString PRE_LOGIN_STATE = QStringLiteral("preLogin");
    static inline const QString LOGIN_ERROR_STATE = QStringLiteral("loginError");
    static inline const QString WRONG_NETWORK_ERROR_STATE = QStringLiteral("wrongNetworkError");
    static inline const QString LOGGED_IN_STATE = QStringLiteral("loggedIn");
    static inline const QString LOGGED_IN_AND_OPEN_STATE = QStringLiteral("loggedInAndOpen");
    static inline const QString THANK_YOU_STATE = QStringLiteral("thankYou");
    // The two groups: preLogin and loginError belong to this one, the other four states to the
    // next.
    static inline const QString NOT_LOGGED_IN_STATES = QStringLiteral("notLoggedInStates");
    static inline const QString LOGGED_IN_STATES = QStringLiteral("loggedInStates");
};

// The post box's text changed: bubbling, with the text's length (int) as body.
struct YammerPostTextChnageEvent {
    static inline const QString YAMMER_POST_TEXT_CHNAGE = QStringLiteral("YAMMER_POST_TEXT_CHNAGE");
};

// One message of a panel's list: author with picture, title, body or
// attachments, time and a reply button; replies are set in.
class YammerItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    // Bubbling; body: the row's YammerMessagePtr.
    static inline const QString ATTACHMENT =
        QStringLiteral("attachment_com.kestrova.attendee.yammer.view.renderers.YammerItemRenderer");
    static inline const QString REPLY = QStringLiteral("reply_com.kestrova.attendee.yammer.view.renderers.YammerItemRenderer");

    explicit YammerItemRenderer(QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard());
    ~YammerItemRenderer() override;

    // May be called before the row has parts and again later with another message; index 0 marks
    // the first row, which gets no separator line.
    void setData(const YammerMessagePtr& message, int index);
    const YammerMessagePtr& data() const { return _message; }

    // Parts, for the panel's tests.
    QWidget* spacer() const { return _spacer; }
    // This and the accessors below return null until createChildren() has run.
    QWidget* separatorLine() const { return _separatorLine; }
    infra::BaseHTMLText* yammerAuthor() const { return _author; }
    infra::BaseHTMLText* title() const { return _title; }
    infra::BaseHTMLText* content() const { return _content; }
    platform::ui::ImageView* attachedImage() const { return _attachedImage; }
    platform::ui::Label* file() const { return _file; }
    platform::ui::Button* webButton() const { return _webButton; }
    platform::ui::Label* creation() const { return _creation; }
    platform::ui::Button* replyButton() const { return _reply; }

protected:
    // Ends by showing a message that was set earlier.
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Needs the parts, so it runs only from createChildren() or in a finished row.
    void fill();

    // A reference, not a copy: the style passed in has to outlive the row. The default one lasts
    // as long as the program, while a temporary would leave this dangling.
    const YammerStyle& _st;
    // Null until setData(); the row's events carry it as their body.
    YammerMessagePtr _message;
    int _index = 0;
    QWidget* _spacer = nullptr;
    QWidget* _separatorLine = nullptr;
    platform::ui::ImageView* _avatar = nullptr;
    infra::BaseHTMLText* _author = nullptr;
    infra::BaseHTMLText* _title = nullptr;
    infra::BaseHTMLText* _content = nullptr;
    platform::ui::ImageView* _attachedImage = nullptr;
    platform::ui::Label* _file = nullptr;
    platform::ui::Button* _webButton = nullptr;
    platform::ui::Label* _creation = nullptr;
    platform::ui::Button* _reply = nullptr;
};

// The post box of the phone view and the webcast panel: its own Post and
// Cancel (bubbling POST and CANCEL); on phones no frame, no buttons, and a
// text-change event at every edit.
class YammerPostComponent : public platform::ui::Component {
    Q_OBJECT
public:
    // The kind of box is settled here for good: frame, buttons, height and the text-change event
    // all follow from phone.
    explicit YammerPostComponent(bool phone, QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard());

    QPlainTextEdit* textField() const { return _text; }
    QString text() const;
    void setText(const QString& text);
    // Concerns the frame alone, despite the name: the box itself stays visible.
    void setContainerVisible(bool visible);
    // Covers the text area as well as both buttons.
    void setPostEnabled(bool enabled);
    platform::ui::Button* postBtn() const { return _post; }
    platform::ui::Button* cancelBtn() const { return _cancel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _phone;
    // Whether paintEvent() draws the frame; the constructor turns it off on phones.
    bool _border = true;
    QPlainTextEdit* _text = nullptr;
    platform::ui::Button* _post = nullptr;
    platform::ui::Button* _cancel = nullptr;
};

// What every Yammer panel offers its mediator.
class YammerViewI {
public:
    virtual ~YammerViewI();
    // The interface is no widget itself. This gives the one to place in a layout or popup, and the
    // one on which the view events are raised.
    virtual platform::ui::Component* component() = 0;
    virtual platform::ui::Label* webcastYammerTitle() const = 0;
    virtual platform::ui::WidgetList* list() const = 0;
    // Shows the collection's messages (items: YammerMessagePtr).
    virtual void setDataProvider(platform::collections::ListCollection* collection) = 0;
    virtual platform::ui::Button* loginBtn() const = 0;
    // None on phones.
    virtual platform::ui::Button* yammerBtn() const = 0;
    // Hidden at first and untouched by the states, like the error box and the loading text below;
    // whoever drives the view shows and hides these three.
    virtual platform::ui::Label* noYammers() const = 0;
    virtual QWidget* errorIndicator() const = 0;
    virtual QWidget* loadingFlower() const = 0;
    virtual QString screenName() const = 0;
    virtual void setScreenName(const QString& name) = 0;
    virtual QString yammerState() const = 0;
    // Takes one of the six *_STATE names. It also refreshes the error text, which only the two
    // error states have.
    virtual void setYammerState(const QString& state) = 0;
    virtual QString textInputText() const = 0;
    virtual void setTextInputText(const QString& text) = 0;
    // On the tablet this reaches the text area alone, elsewhere the whole post box with its
    // buttons.
    virtual void setIsTextInputEnabled(bool enabled) = 0;
    // None on phones and in the webcast panel.
    virtual QWidget* wrapperGroup() const = 0;
    virtual QString signInText() const = 0;
    // Shown as HTML, so plain text in it must already be escaped by the caller.
    virtual void setSignInText(const QString& html) = 0;
    virtual void setTextInputFocus() = 0;
    // Can be set at any time; it is visible only in the wrongNetworkError state.
    virtual void setWrongNetworkText(const QString& text) = 0;
    // The phone popup's top-bar buttons; none elsewhere.
    virtual std::optional<QList<infra::TitleWindowButtonObject>> openPostYammerViewButtons() = 0;
    virtual std::optional<QList<infra::TitleWindowButtonObject>> postDisabledYammerAndCancelButtons() = 0;
    virtual std::optional<QList<infra::TitleWindowButtonObject>> postEnabledYammerAndCancelButtons() = 0;
};

// The one layout behind the three panels, told apart by kind: the tablet
// panel (popup and lounge tab), the phone view, the webcast template panel.
class YammerPanel : public platform::ui::Component, public YammerViewI, public infra::PopableComponentI {
    Q_OBJECT
public:
    // Decides what is built. Tablet gets a text area of its own, Phone hides the main button and
    // offers top-bar buttons, Template adds Close; Phone and Template share the post box.
    enum class Kind { Tablet, Phone, Template };

    ~YammerPanel() override;

    platform::ui::Component* component() override { return this; }
    platform::ui::Label* webcastYammerTitle() const override { return _title; }
    platform::ui::WidgetList* list() const override { return _list; }
    void setDataProvider(platform::collections::ListCollection* collection) override;
    platform::ui::Button* loginBtn() const override { return _loginBtn; }
    // The button object exists on phones as well but stays hidden; null tells callers not to use
    // it, so they have to check.
    platform::ui::Button* yammerBtn() const override { return _kind == Kind::Phone ? nullptr : _yammerBtn; }
    platform::ui::Label* noYammers() const override { return _noYammers; }
    QWidget* errorIndicator() const override { return _errorIndicator; }
    // Defined in the .cpp, like listArea() and thankYouArea(): the label and list classes are only
    // declared here, and turning their pointers into QWidget* needs the full class.
    QWidget* loadingFlower() const override;
    QString screenName() const override;
    void setScreenName(const QString& name) override;
    QString yammerState() const override { return currentState(); }
    void setYammerState(const QString& state) override;
    QString textInputText() const override;
    void setTextInputText(const QString& text) override;
    void setIsTextInputEnabled(bool enabled) override;
    QWidget* wrapperGroup() const override { return _kind == Kind::Tablet ? _wrapperGroup : nullptr; }
    QString signInText() const override { return _signInHtml; }
    void setSignInText(const QString& html) override;
    void setTextInputFocus() override;
    void setWrongNetworkText(const QString& text) override;
    std::optional<QList<infra::TitleWindowButtonObject>> openPostYammerViewButtons() override;
    std::optional<QList<infra::TitleWindowButtonObject>> postDisabledYammerAndCancelButtons() override;
    std::optional<QList<infra::TitleWindowButtonObject>> postEnabledYammerAndCancelButtons() override;
    // Empty for each kind; the phone's top bar comes from the three optional methods above
    // instead.
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    Kind kind() const { return _kind; }
    platform::ui::Label* errorLabel() const { return _errorLabel; }
    platform::ui::Button* reloginButton() const { return _relogin; }
    platform::ui::Button* logoutLink() const { return _logout; }
    QWidget* signInArea() const { return _signIn; }
    QWidget* header() const { return _header; }
    QWidget* listArea() const;
    QWidget* editorArea() const { return _editor; }
    QWidget* thankYouArea() const;
    YammerPostComponent* yammerPostComponent() const { return _postComponent; }
    QSize sizeHint() const override;

protected:
    // Protected, so that panels are made through a subclass. It builds all parts before the
    // subclass's constructor body runs, and a createChildren() overridden in a subclass would not
    // be called from here.
    YammerPanel(Kind kind, QWidget* parent, const YammerStyle& style);
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel's parts, in the order they are made.
    QWidget* createTitleRow();
    void createAccountParts();
    void createFeed();
    void createErrorIndicator();
    void createTabletEditor();
    void createPostBox();
    void listenToAccountButtons();
    void addStates();
    void mainButtonClicked();
    void updateErrorText();
    QList<infra::TitleWindowButtonObject> topBar(bool editorOpen, bool postEnabled);

    // Set before the constructor's body runs, since building the parts already reads the kind and
    // the style.
    Kind _kind;
    const YammerStyle& _st;
    QString _signInHtml;
    // Kept apart from the label, whose text is emptied whenever the state has no error.
    QString _wrongNetworkText;
    QString _screenNameText;
    QWidget* _wrapperGroup = nullptr;
    platform::ui::Label* _title = nullptr;
    // Null except in the template's panel.
    platform::ui::Button* _close = nullptr;
    QWidget* _header = nullptr;
    platform::ui::Label* _screenName = nullptr;
    platform::ui::Button* _logout = nullptr;
    platform::ui::Button* _yammerBtn = nullptr;
    QWidget* _signIn = nullptr;
    infra::BaseHTMLText* _signInLabel = nullptr;
    platform::ui::Button* _loginBtn = nullptr;
    platform::ui::Label* _loadingFlower = nullptr;
    platform::ui::WidgetList* _list = nullptr;
    // Owned by the panel and replaced at each setDataProvider(); null while there is no
    // collection.
    platform::collections::ListCollectionModel* _model = nullptr;
    platform::ui::Label* _noYammers = nullptr;
    QWidget* _errorIndicator = nullptr;
    platform::ui::Label* _errorLabel = nullptr;
    platform::ui::Button* _relogin = nullptr;
    QWidget* _editor = nullptr;
    // Exactly one of this and _postComponent is set once the parts exist: this one on the tablet,
    // the other on the remaining kinds.
    QPlainTextEdit* _inputText = nullptr;
    YammerPostComponent* _postComponent = nullptr;
    platform::ui::Label* _thankYou = nullptr;
    // Empty widget that stretches whenever the list is hidden.
    QWidget* _filler = nullptr;
};

// The tablet panel: the popup of booths and courses and the lounge's tab.
class YammerAlternativeView : public YammerPanel {
    Q_OBJECT
public:
    explicit YammerAlternativeView(QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard())
        : YammerPanel(Kind::Tablet, parent, style)
    {
    }
};

// The phone view, always in a full-screen popup; posting goes through the top bar.
class YammerPhoneView : public YammerPanel {
    Q_OBJECT
public:
    explicit YammerPhoneView(QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard())
        : YammerPanel(Kind::Phone, parent, style)
    {
    }
};

// The webcast template's panel, with its close button.
class YammerView : public YammerPanel {
    Q_OBJECT
public:
    explicit YammerView(QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard())
        : YammerPanel(Kind::Template, parent, style)
    {
    }
};

// The tablet's "Post a Message" popup: a text area that takes the focus on
// the next frame and a send button.
class YammerTextAreaForMobile : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    // The text area and button exist on return, so a caller can connect to them at once.
    explicit YammerTextAreaForMobile(QWidget* parent = nullptr, const YammerStyle& style = YammerStyle::standard());

    QPlainTextEdit* chatInput() const { return _chatInput; }
    platform::ui::Button* sendBtn() const { return _sendBtn; }
    // Posting goes through sendBtn() inside the popup, so the window around it gets no buttons
    // from here.
    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override { return _st.postPopup; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Read again by sizeHint() after construction, so the style must live as long as the popup.
    const YammerStyle& _st;
    QPlainTextEdit* _chatInput = nullptr;
    platform::ui::Button* _sendBtn = nullptr;
};

} // namespace vx::attendee::yammer
