#pragma once

#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"

#include <QList>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QLabel;
class QListWidget;
class QTabBar;
QT_END_NAMESPACE

namespace vx::attendee::lounge {

// The lounge's forums and chats: under two tabs when it has both, else one
// titled list. A pressed row is reported with its record.
class LoungeForumsAndChatsList : public QWidget {
    Q_OBJECT
public:
    static inline const QString STATE_TABBED = QStringLiteral("tabbed");
    static inline const QString STATE_SINGLE = QStringLiteral("single");
    static inline const QString FORUM_ROW = QStringLiteral("forum");
    static inline const QString CHAT_ROW = QStringLiteral("chat");

    using Chats = QList<std::shared_ptr<flashproxy::chat::ChatFDTO>>;
    using Forums = QList<std::shared_ptr<flashproxy::forum::ForumFDTO>>;

    explicit LoungeForumsAndChatsList(QWidget* parent = nullptr);

    void setChatsArray(const Chats& chats);
    void setForumsArray(const Forums& forums);

    const QString& state() const { return _state; }
    // The kind of the rows shown: FORUM_ROW, CHAT_ROW or empty.
    const QString& rowKind() const { return _rowKind; }
    QLabel* title() const { return _title; }
    QTabBar* tabs() const { return _tabs; }
    QListWidget* list() const { return _list; }

signals:
    void forumClicked(std::shared_ptr<flashproxy::forum::ForumFDTO> forum);
    void chatClicked(std::shared_ptr<flashproxy::chat::ChatFDTO> chat);

private:
    void updateState();
    void showForums();
    void showChats();
    void rowClicked(int row);

    Chats _chats;
    Forums _forums;
    QString _state;
    QString _rowKind;
    QLabel* _title = nullptr;
    QTabBar* _tabs = nullptr;
    QListWidget* _list = nullptr;
};

} // namespace vx::attendee::lounge
