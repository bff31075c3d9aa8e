#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cmath>
#include <limits>

#define VX_FORUM_POSTFIX "_com.kestrova.rep.forum.ForumNotificationNames"

namespace vx::infra {
class SearchTextInput;
}

namespace vx::common::forum {

// The header row a forum window carries at its top: a search input and
// whatever else the header holds. A visual element (a QWidget).
class ForumHeaderInterface {
public:
    virtual ~ForumHeaderInterface() = default;
    virtual void setText(const QString& text) = 0;
    virtual infra::SearchTextInput* searchBox() const = 0;
    virtual QWidget* asWidget() = 0;
};

// Asks for a forum (body of SHOW_FORUM), and, built by the forum command,
// the data of the forum popup. The senders fill the key and the name only.
struct ForumPreloadingPayload {
    ForumPreloadingPayload(QString forumPkString = {}, QString forumName = {})
        : forumPkString(std::move(forumPkString)), forumName(std::move(forumName))
    {
    }
    QString forumPkString;
    double forumWidth = std::numeric_limits<double>::quiet_NaN();
    double forumHeight = std::numeric_limits<double>::quiet_NaN();
    QString forumName;
    bool isPopup = false;
    bool hideBorder = false;
    // The header instance the view places at its top; the view takes it over.
    QPointer<QWidget> headerClass;
};

class ForumNotificationNames {
public:
    static inline const QString ADD_POST = QStringLiteral("add_post" VX_FORUM_POSTFIX);
    // Body: the message id (double).
    static inline const QString DELETE_POST = QStringLiteral("delete_post" VX_FORUM_POSTFIX);
    // Body: a forum key (QString).
    static inline const QString LOAD_FORUM = QStringLiteral("load_forum" VX_FORUM_POSTFIX);
    static inline const QString UPDATE_COUNTER = QStringLiteral("update_counter" VX_FORUM_POSTFIX);
    // Body: std::shared_ptr<ForumPreloadingPayload>. The lounge, the booths,
    // the webcast control bar and the content search all send this one.
    static inline const QString SHOW_FORUM = QStringLiteral("SHOW_FORUM" VX_FORUM_POSTFIX);
    // Body: the forum key (QString).
    static inline const QString UNREGISTER_FORUM = QStringLiteral("UNREGISTER_FORUM" VX_FORUM_POSTFIX);
    // Body: std::shared_ptr<VisitorSelectedPayload> (common/forum/model/ForumMessage.h).
    static inline const QString SHOW_FORUM_USER = QStringLiteral("show_forum_user" VX_FORUM_POSTFIX);
    static inline const QString CLOSE_POPPED_UP_FORUM = QStringLiteral("CLOSE_POPPED_UP_FORUM" VX_FORUM_POSTFIX);
};

} // namespace vx::common::forum
