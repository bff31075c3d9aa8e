#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"

#include "common/infra/model/CaptionDictionary.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace vx::attendee::lounge {

namespace {
QString nameOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}
} // namespace

LoungeForumsAndChatsList::LoungeForumsAndChatsList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("forumsAndChatsList"));
    auto* layout = new QVBoxLayout(this);
    _title = new QLabel(this);
    _title->setObjectName(QStringLiteral("title"));
    _tabs = new QTabBar(this);
    _tabs->setObjectName(QStringLiteral("tabs"));
    _tabs->addTab(QStringLiteral("Forums"));
    _tabs->addTab(QStringLiteral("Chats"));
    _list = new QListWidget(this);
    _list->setObjectName(QStringLiteral("list"));
    layout->addWidget(_title);
    layout->addWidget(_tabs);
    layout->addWidget(_list, 1);
    _tabs->hide();
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (_state != STATE_TABBED)
            return;
        if (index == 0)
            showForums();
        else
            showChats();
    });
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { rowClicked(_list->row(item)); });
}

void LoungeForumsAndChatsList::setChatsArray(const Chats& chats)
{
    _chats = chats;
    updateState();
}

void LoungeForumsAndChatsList::setForumsArray(const Forums& forums)
{
    _forums = forums;
    updateState();
}

void LoungeForumsAndChatsList::updateState()
{
    if (!_chats.isEmpty() && !_forums.isEmpty()) {
        _state = STATE_TABBED;
        _title->hide();
        _tabs->show();
        const QSignalBlocker blocker(_tabs);
        _tabs->setCurrentIndex(0);
        showForums();
        return;
    }
    _state = STATE_SINGLE;
    _tabs->hide();
    _title->show();
    if (!_chats.isEmpty()) {
        _title->setText(infra::CaptionDictionary::instance().translate(QStringLiteral("lounge.chats.tab.title"), QStringLiteral("Chats")));
        showChats();
    } else if (!_forums.isEmpty()) {
        _title->setText(infra::CaptionDictionary::instance().translate(QStringLiteral("lounge.forums.tab.title"), QStringLiteral("Forums")));
        showForums();
    }
}

void LoungeForumsAndChatsList::showForums()
{
    _list->clear();
    _rowKind = FORUM_ROW;
    for (const auto& forum : _forums)
        _list->addItem(forum ? nameOf(forum->forumName) : QString());
}

void LoungeForumsAndChatsList::showChats()
{
    _list->clear();
    _rowKind = CHAT_ROW;
    for (const auto& chat : _chats)
        _list->addItem(chat ? nameOf(chat->locationName) : QString());
}

void LoungeForumsAndChatsList::rowClicked(int row)
{
    if (_rowKind == FORUM_ROW && row >= 0 && row < _forums.size())
        emit forumClicked(_forums[row]);
    else if (_rowKind == CHAT_ROW && row >= 0 && row < _chats.size())
        emit chatClicked(_chats[row]);
}

} // namespace vx::attendee::lounge
