/*
 * Declares a forum message's widget, its reply form, its status mark and the events they send. A
 * MessageContainer holds further MessageContainers for the replies, so a thread is a tree of
 * widgets. The reply form reports to its container, which sends the event on under its own name,
 * while bumps pass from child to parent. Events carry containers as QPointer, so a receiver must
 * check for null before using one.
 */
#pragma once

#include "common/forum/model/ForumMessage.h"
#include "common/forum/view/components/ForumStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/Event.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Button;
class Label;
} // namespace vx::platform::ui

namespace vx::common::forum {

class MessageContainer;

// What a reply form posts.
struct ReplyPayload {
    QString messageText;
    // The id of the message replied to; 0 if the container had no message.
    double parentId = 0;
    QString subject;
    // Turns null by itself if the container is deleted, for example when the list is built anew
    // before the answer comes.
    QPointer<MessageContainer> parentRef;
};

class ReplyEvent : public platform::ui::Event {
public:
    // Passes false for bubbling, so the event has to be listened for on its sender. This is why
    // the container sends the form's event again.
    ReplyEvent(const QString& type, ReplyPayload reply) : Event(type, false), _reply(std::move(reply)) {}
    ReplyPayload _reply;
};

class BumpEvent : public platform::ui::Event {
public:
    // Does not bubble either: each parent container listens to its children and sends a new event
    // that names itself.
    BumpEvent(const QString& type, MessageContainer* container) : Event(type, false), _container(container) {}
    QPointer<MessageContainer> _container;
};

class ShowUserEvent : public platform::ui::Event {
public:
    // cancelable comes before bubbles here. Only bubbles goes to the base class; cancelable is
    // kept in this class's own field. Both pointers may be null, when the message is missing.
    ShowUserEvent(const QString& type, bool cancelable, bool bubbles,
                  std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession,
                  std::shared_ptr<flashproxy::visit::EventInfoFDTO> eventInfo)
        : Event(type, bubbles), cancelable(cancelable), _userSession(std::move(userSession)),
          _eventInfo(std::move(eventInfo))
    {
    }
    bool cancelable = false;
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> _userSession;
    std::shared_ptr<flashproxy::visit::EventInfoFDTO> _eventInfo;
};

// The mark of a message: filled for a message with text, hollow for one
// without, in one picture pair for a thread's first message and one for a reply.
class ForumStatusIcon : public platform::ui::Component {
    Q_OBJECT
public:
    // The values are state names, not colours to paint with: the colours come from the style. The
    // first two mark a thread's first message, the last two a reply.
    static inline const QString DRAK_BLUE = QStringLiteral("green");
    static inline const QString HOLLOW_BLUE = QStringLiteral("hollowGreen");
    static inline const QString SUB_BLUE = QStringLiteral("blue");
    static inline const QString SUB_HOLLOW_BLUE = QStringLiteral("hollowBlue");

    explicit ForumStatusIcon(QWidget* parent = nullptr,
                             const MessageContainerStyle& style = MessageContainerStyle::standard());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Kept by reference, so the style must outlive the icon.
    const MessageContainerStyle& _st;
};

// The inline reply form of a message container.
class ReplyComponent : public platform::ui::Component {
    Q_OBJECT
public:
    // The sender's class name is part of the value, which keeps it apart from like-named events of
    // other components.
    static inline const QString REPLY_CLICKED =
        QStringLiteral("post_clicked_com.kestrova.rep.forum.view.components.ReplyComponent");
    static inline const QString CANCEL_CLICKED =
        QStringLiteral("cancel_clicked_com.kestrova.rep.forum.view.components.ReplyComponent");

    explicit ReplyComponent(QWidget* parent = nullptr,
                            const MessageContainerStyle& style = MessageContainerStyle::standard());

    // Sets the message being answered, prefills the subject and, on a narrow stage, sets the width
    // by nesting. The container's subject label must exist by then, as its text is read.
    void setParent(double parentId, MessageContainer* container);

    double parentMessageID = 0;
    // Null once the container is gone; the payload copies it as it is at the click.
    QPointer<MessageContainer> _parentContainer;

    QWidget* newPostWindow() const { return _newPostWindow; }
    QLineEdit* subjectText() const { return _subjectText; }
    QPlainTextEdit* messageText() const { return _messageText; }
    platform::ui::Button* replay() const { return _replay; }
    platform::ui::Button* cancel() const { return _cancel; }

protected:
    void createChildren() override;

private:
    const MessageContainerStyle& _st;
    // These widgets are null until createChildren has run.
    QWidget* _newPostWindow = nullptr;
    QLineEdit* _subjectText = nullptr;
    QPlainTextEdit* _messageText = nullptr;
    platform::ui::Button* _replay = nullptr;
    platform::ui::Button* _cancel = nullptr;
};

// One forum message: its box with author, subject and status icon, the text
// and the reply and delete buttons when open, the reply form, and the
// containers of the replies below.
class MessageContainer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString DELETE_CLICKED =
        QStringLiteral("delete_clicked_com.kestrova.rep.forum.view.components.MessageContainer");
    static inline const QString BUMP_ME_UP =
        QStringLiteral("bumpMeUp_com.kestrova.rep.forum.view.components.MessageContainer");
    static inline const QString SHOW_USER =
        QStringLiteral("show_user_com.kestrova.rep.forum.view.components.MessageContainer");
    // Closed shows the header rows only, expanded adds the text and the buttons, and reply swaps
    // the buttons for the form.
    static inline const QString CLOSED_STATE = QStringLiteral("closed");
    static inline const QString EXPANDED = QStringLiteral("expanded");
    static inline const QString REPLY = QStringLiteral("reply");
    // Deeper than this, a message offers no reply.
    static constexpr int MAX_REPLY_NESTING = 5;

    explicit MessageContainer(QWidget* parent = nullptr,
                              const MessageContainerStyle& style = MessageContainerStyle::standard());
    ~MessageContainer() override;

    // May be called before or after the widgets are built, and again later to show changed data.
    void setData(const ForumMessagePtr& message);
    const ForumMessagePtr& msgData() const { return _msgData; }
    void setIsOwner(bool isOwner);
    bool deleteEnabled() const { return _deleteEnabled; }

    // Shows the message's container among the replies, and relays its bumps.
    void addChildMessage(const ForumMessagePtr& message);
    // Tells the listeners that this message should move up; nothing is moved here.
    void bumpUp(platform::ui::Event* event = nullptr);
    // Toggles: a closed container opens and sends SHOW_USER, one in any other state closes.
    void expandClose(platform::ui::Event* event = nullptr);
    void showSeachHighlight(bool visible);

    // fill switches this off for a message nested too deeply; stateChanged reads it to show or
    // hide the reply button.
    bool allowReply = true;
    // Worked out by fill from the widget's place in the tree: 0 for a thread's first message, 1 or
    // more for a reply. The reply form uses it for its width.
    int postNesting = 0;

    QWidget* Bcontainer() const;
    // The widget getters return null until the container has been built.
    platform::ui::Label* author() const { return _author; }
    platform::ui::Label* subject() const { return _subject; }
    ForumStatusIcon* iconDot() const { return _iconDot; }
    infra::BaseHTMLText* message() const { return _message; }
    platform::ui::Button* replyButton() const { return _replyButton; }
    platform::ui::Button* deleteButton() const { return _deleteButton; }
    // Null until the container first enters the reply state, even when all the other widgets
    // exist.
    ReplyComponent* replyComponent() const { return _replyComponent; }
    QWidget* childsContainer() const { return _childsContainer; }
    QWidget* searchHighlight() const { return _searchHighlight; }
    // The containers of the replies, in order.
    QList<MessageContainer*> childContainers() const;
    // Hides the child at once and deletes it later, so pointers to it must not be kept.
    void removeChildContainer(MessageContainer* child);
    // The server took the reply: the form's text is emptied (its subject
    // stays) and the container closes.
    void replyTaken();

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    // Only declared here; its mouse and paint code stays private to the source file.
    class Box;
    void fill();
    void createReplyComponent();

    const MessageContainerStyle& _st;
    // Null until setData is called; the code that reads it has to allow for that.
    ForumMessagePtr _msgData;
    // Off by default, so the delete button stays hidden until setIsOwner(true) is called.
    bool _deleteEnabled = false;
    Box* _box = nullptr;
    platform::ui::Label* _author = nullptr;
    platform::ui::Label* _subject = nullptr;
    ForumStatusIcon* _iconDot = nullptr;
    infra::BaseHTMLText* _message = nullptr;
    QWidget* _buttonRow = nullptr;
    platform::ui::Button* _replyButton = nullptr;
    platform::ui::Button* _deleteButton = nullptr;
    ReplyComponent* _replyComponent = nullptr;
    // Lies inside the box and is shown only in the reply state.
    QWidget* _replyHolder = nullptr;
    QBoxLayout* _replyHolderLayout = nullptr;
    // Lies below the box, not in it, so closing the box does not hide the replies.
    QWidget* _childsContainer = nullptr;
    QVBoxLayout* _childsLayout = nullptr;
    QWidget* _searchHighlight = nullptr;
};

} // namespace vx::common::forum
