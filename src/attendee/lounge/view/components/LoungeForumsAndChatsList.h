#pragma once

#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"

#include <QList>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QStandardItemModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class ButtonBar;
class Label;
class List;
} // namespace vx::platform::ui

namespace vx::attendee::lounge {

struct LoungeStyle;

// The lounge's forums and chats: under two tabs when it has both, else one
// titled list. A tapped row is reported with its record.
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
    ~LoungeForumsAndChatsList() override;

    void setChatsArray(const Chats& chats);
    void setForumsArray(const Forums& forums);

    const QString& state() const { return _state; }
    // The kind of the rows shown: FORUM_ROW, CHAT_ROW or empty.
    const QString& rowKind() const { return _rowKind; }
    platform::ui::Label* title() const { return _title; }
    // Forums first, chats second.
    platform::ui::ButtonBar* tabs() const { return _tabs; }
    platform::ui::List* contentList() const { return _list; }
    // The texts of the rows shown, in order.
    QStringList rowTexts() const;

signals:
    void forumClicked(std::shared_ptr<flashproxy::forum::ForumFDTO> forum);
    void chatClicked(std::shared_ptr<flashproxy::chat::ChatFDTO> chat);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateState();
    void showForums();
    void showChats();
    void showRows(const QStringList& texts);
    void rowClicked(int row);

    const LoungeStyle& _st;
    Chats _chats;
    Forums _forums;
    QString _state;
    QString _rowKind;
    platform::ui::Label* _title = nullptr;
    platform::ui::ButtonBar* _tabs = nullptr;
    platform::ui::List* _list = nullptr;
    QStandardItemModel* _rows = nullptr;
};

} // namespace vx::attendee::lounge
