/*
 * Shows the lounge's forums and chats in one list whose rows are refilled whenever the records or
 * the chosen tab change. Both setters store their records and go through updateState(), which
 * picks tabs or a plain title and then has showForums() or showChats() fill the shared row model.
 * A tap comes back as a row number, and _rowKind says which of the two record lists that number
 * points into.
 */
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"

#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/skins/TabBarAttendeeSkin.h"
#include "attendee/lounge/view/components/LoungeStyle.h"
#include "attendee/lounge/view/renderers/LoungeListItemRenderers.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QListView>
#include <QPainter>
#include <QStandardItemModel>

namespace vx::attendee::lounge {

namespace ui = platform::ui;

namespace {

QString nameOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

QString chatsTitle()
{
    return infra::CaptionDictionary::instance().translate(QStringLiteral("lounge.chats.tab.title"), QStringLiteral("Chats"));
}

QString forumsTitle()
{
    return infra::CaptionDictionary::instance().translate(QStringLiteral("lounge.forums.tab.title"),
                                                          QStringLiteral("Forums"));
}

ui::ButtonBarItem tab(const QString& label)
{
    auto data = std::make_shared<TabBarAttendeeDualIconData>();
    data->label = label;
    return ui::ButtonBarItem{label, {}, data};
}

} // namespace

LoungeForumsAndChatsList::LoungeForumsAndChatsList(QWidget* parent)
    : QWidget(parent), _st(LoungeStyle::standard())
{
    setObjectName(QStringLiteral("forumsAndChatsList"));
    _title = new ui::Label(this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setStyle(_st.listTitle);
    _tabs = new ui::ButtonBar(this);
    _tabs->setObjectName(QStringLiteral("tabs"));
    _tabs->setSkinClass(ui::SkinClass::of<TabBarAttendeeSkin>());
    _tabs->setFixedHeight(_st.tabBarHeight);
    // The order fixes the meaning of the selected index: 0 is forums, anything else is read as
    // chats by the listener below.
    _tabs->setItems({tab(forumsTitle()), tab(chatsTitle())});
    _tabs->setSelectedIndex(0);
    _rows = new QStandardItemModel(this);
    _list = new ui::List(this);
    _list->setObjectName(QStringLiteral("contentList"));
    _list->setModel(_rows);
    // Title and tabs share the column above the rows; updateState() shows one of them and hides
    // the other.
    ui::Stack::column(this, _st.listBody).add(_title).add(_tabs).fill(_list);
    _tabs->hide();
    _tabs->addEventListener(QString::fromLatin1(ui::ButtonBar::CHANGE), this, [this](ui::Event&) {
        if (_state != STATE_TABBED)
            return;
        if (_tabs->selectedIndex() == 0)
            showForums();
        else
            showChats();
    });
    _list->addEventListener(QString::fromLatin1(ui::List::ITEM_CLICK), this, [this](ui::Event& event) {
        rowClicked(static_cast<ui::ListEvent&>(event).row);
    });
}

LoungeForumsAndChatsList::~LoungeForumsAndChatsList() = default;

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
    // Each setter runs this, so the look can change between two calls. With 2 chats set first, the
    // list is single and titled as chats; once 3 forums follow, it turns tabbed and shows the 3
    // forums.
    if (!_chats.isEmpty() && !_forums.isEmpty()) {
        _state = STATE_TABBED;
        _title->hide();
        _tabs->show();
        _tabs->setSelectedIndex(0);
        // Called directly, so the rows are refreshed even when the first tab was selected already.
        showForums();
        return;
    }
    _state = STATE_SINGLE;
    _tabs->hide();
    _title->show();
    if (!_chats.isEmpty()) {
        _title->setText(chatsTitle());
        showChats();
    } else if (!_forums.isEmpty()) {
        _title->setText(forumsTitle());
        showForums();
    }
}

void LoungeForumsAndChatsList::showForums()
{
    _rowKind = FORUM_ROW;
    _list->setItemRenderer(std::make_shared<LoungeForumsListItemRenderer>());
    QStringList texts;
    // A null record still gets a row, with an empty text, so row n always stands for _forums[n].
    // Skipping it would make rowClicked() report the wrong forum.
    for (const auto& forum : _forums)
        texts << (forum ? nameOf(forum->forumName) : QString());
    showRows(texts);
}

void LoungeForumsAndChatsList::showChats()
{
    _rowKind = CHAT_ROW;
    _list->setItemRenderer(std::make_shared<LoungeChatsListItemRenderer>());
    QStringList texts;
    for (const auto& chat : _chats)
        texts << (chat ? nameOf(chat->locationName) : QString());
    showRows(texts);
}

void LoungeForumsAndChatsList::showRows(const QStringList& texts)
{
    // Emptied first: the rows of the other kind never stand under this one's renderer.
    _rows->clear();
    // The model takes ownership of the items it is given and deletes them on clear().
    for (const QString& text : texts)
        _rows->appendRow(new QStandardItem(text));
}

QStringList LoungeForumsAndChatsList::rowTexts() const
{
    QStringList texts;
    for (int row = 0; row < _rows->rowCount(); ++row)
        texts << _rows->item(row)->text();
    return texts;
}

void LoungeForumsAndChatsList::rowClicked(int row)
{
    // The record sent may itself be null, since null records have rows too; receivers have to
    // check it.
    if (_rowKind == FORUM_ROW && row >= 0 && row < _forums.size())
        emit forumClicked(_forums[row]);
    else if (_rowKind == CHAT_ROW && row >= 0 && row < _chats.size())
        emit chatClicked(_chats[row]);
}

void LoungeForumsAndChatsList::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _st.listBack);
}

} // namespace vx::attendee::lounge
