/*
 * Builds the lounge screen and keeps its chat window, tab bar and forum list in step with the
 * current state. Tab choices, by click or from code, end in tabChosen(), which swaps the view and
 * dispatches an event for listeners. State changes and resizes end in place(), which lays out the
 * children from horizontal positions worked out when the lounge leaves its empty state. The tab
 * bar's items and _tabTypes are parallel lists, so an index into one must mean the same tab in the
 * other.
 */
#include "attendee/lounge/view/LoungeModule.h"

#include "attendee/lounge/LoungeNotificationNames.h"
#include "attendee/lounge/control/LoungeAttendeeCommand.h"
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"
#include "common/chat/view/components/ChatView.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "mobile/infra/DeviceFacts.h"
#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/skins/TabBarAttendeeSkin.h"
#include "attendee/lounge/view/components/LoungeStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace vx::attendee::lounge {

using platform::ui::State;

namespace {

// Where a feed's view will stand.
QWidget* placeholder(const QString& name, const QString& text, QWidget* parent)
{
    // The parent given here owns the label, so callers need not delete it.
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

} // namespace

LoungeModule::LoungeModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(NAME);
}

LoungeModule::~LoungeModule() = default;

// Gives null until createChildren() has made the player.
PlayerComponentI* LoungeModule::jumbotron() const
{
    return _jumbotronPlayer ? _jumbotronPlayer->jumbotron() : nullptr;
}

// Order matters here: the children exist before the states that refer to them, the states before
// the first setCurrentState(), and init() comes last, so the start-up command is handed a module
// that is already built.
void LoungeModule::createChildren()
{
    _backgroundLoader = new infra::BackgroundSwfLoader(this);
    _backgroundLoader->setObjectName(QStringLiteral("backgroundLoader"));
    _backgroundLoader->hide();
    _loungeLoader = new infra::SmartMovieClipLoader(this);
    _loungeLoader->setObjectName(QStringLiteral("loungeLoader"));
    // Hidden until the location media gives it a jumbotron to play.
    _jumbotronPlayer = new JumbotronPlayer(this);
    _jumbotronPlayer->setObjectName(QStringLiteral("jumbotronPlayer"));
    _jumbotronPlayer->hide();
    // Never filled: the location's sponsors show in the frame's strip.
    _sponsorsWrapper = new QWidget(this);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));
    _sponsorsWrapper->hide();
    _list = new LoungeForumsAndChatsList(this);

    _chatWindow = new QWidget(this);
    _chatWindow->setObjectName(QStringLiteral("chatWindow"));
    _chatWindow->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(_chatWindow);
    _chatTitleButton = new platform::ui::Button(_chatWindow);
    _chatTitleButton->setObjectName(QStringLiteral("chatTitleButton"));
    _chatTabs = new platform::ui::ButtonBar(_chatWindow);
    _chatTabs->setObjectName(QStringLiteral("chatTabs"));
    _chatTabs->setSkinClass(platform::ui::SkinClass::of<TabBarAttendeeSkin>());
    _chatTabs->setFixedHeight(LoungeStyle::standard().tabBarHeight);
    const std::pair<QString, QString> tabs[] = {
        {PUBLIC_CHAT_TAB, QStringLiteral("Chat")}, {TWITTER_TAB, QStringLiteral("Twitter")},
        {YAMMER_TAB, QStringLiteral("Yammer")}};
    QList<platform::ui::ButtonBarItem> items;
    for (const auto& [type, caption] : tabs) {
        auto data = std::make_shared<TabBarAttendeeDualIconData>();
        data->tabType = type;
        data->label = caption;
        items << platform::ui::ButtonBarItem{caption, {}, data};
        // Appended in the same pass as the item, which keeps both lists in the same order;
        // tabChosen() and removeTab() look tabs up by that shared index.
        _tabTypes << type;
    }
    _chatTabs->setItems(items);
    // Selected before the CHANGE listener is attached and without a call to tabChosen(), so no
    // PUBLIC_CHAT_SELECTED goes out from here. The matching view is set up by hiding the other two
    // below.
    _chatTabs->setSelectedIndex(0);
    // The lounge's public chat runs in this view, without the participants column.
    _chatView = new common::chat::ChatView(_chatWindow);
    _chatView->initialize();
    _chatView->setCurrentState(common::chat::ChatView::CONNECTING_WITHOUT_PARTICIPANTS_STATE);
    _twitterView = placeholder(QStringLiteral("twitterView"), QStringLiteral("Twitter feed"), _chatWindow);
    // The Yammer feature puts its panel into this place when the tab is chosen.
    _yammerView = new QWidget(_chatWindow);
    _yammerView->setObjectName(QStringLiteral("yammerView"));
    layout->addWidget(_chatTitleButton, 0, Qt::AlignRight);
    layout->addWidget(_chatTabs);
    layout->addWidget(_chatView, 1);
    layout->addWidget(_twitterView, 1);
    layout->addWidget(_yammerView, 1);
    _twitterView->hide();
    _yammerView->hide();
    _chatTabs->addEventListener(QString::fromLatin1(platform::ui::ButtonBar::CHANGE), this,
                                [this](platform::ui::Event&) { tabChosen(_chatTabs->selectedIndex()); });
    _chatTitleButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                       [this](platform::ui::Event&) { toggleChatSize(); });

    // The empty state hides the list and the chat window. The two filled states carry no
    // overrides; they differ in the geometry, icon and tooltip that place() derives from the state
    // name.
    addState(State(STATE_EMPTY).set(_list, "visible", false).set(_chatWindow, "visible", false));
    addState(State(STATE_FORUMS_AND_CHATS));
    addState(State(STATE_FORUMS_AND_LARGE_CHATS));
    setCurrentState(STATE_EMPTY);
    place();
    init(LoungeNotificationNames::START_UP, LoungeNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<LoungeAttendeeCommand>(), this);
}

void LoungeModule::removeTab(const QString& tabType)
{
    // A type that is not in the bar, such as one already removed, leaves everything as it is.
    const int i = int(_tabTypes.indexOf(tabType));
    if (i < 0)
        return;
    QList<platform::ui::ButtonBarItem> items = _chatTabs->items();
    const int selected = _chatTabs->selectedIndex();
    // The selection is remembered by type because removal shifts the indexes. With chat, Twitter
    // and Yammer and Yammer chosen at 2, removing Twitter moves Yammer to 1; kept is then 1 and
    // the visible view stays. Had Twitter been chosen, kept would be -1, index 0 is selected and
    // tabChosen() switches the view.
    const QString selectedType = selected >= 0 ? _tabTypes.value(selected) : QString();
    items.removeAt(i);
    _tabTypes.removeAt(i);
    _chatTabs->setItems(items);
    // The chosen tab stays chosen; when it was the one taken away, the first is.
    const int kept = int(_tabTypes.indexOf(selectedType));
    _chatTabs->setSelectedIndex(kept >= 0 ? kept : 0);
    if (kept < 0)
        tabChosen(_chatTabs->selectedIndex());
}

QStringList LoungeModule::tabTypes() const
{
    return _tabTypes;
}

void LoungeModule::selectTab(const QString& tabType)
{
    const int index = int(tabTypes().indexOf(tabType));
    if (index < 0)
        return;
    _chatTabs->setSelectedIndex(index);
    // Called directly so that the view and the event follow a selection made from code, without
    // relying on the bar to report it.
    tabChosen(index);
}

void LoungeModule::tabChosen(int index)
{
    const QStringList types = tabTypes();
    // Covers a bar with no selection as well as one whose last tab was removed.
    if (index < 0 || index >= types.size())
        return;
    const QString& type = types[index];
    const bool chat = type == PUBLIC_CHAT_TAB;
    // The views share one layout, so the two that are not chosen are hidden and the chosen one
    // takes the space. Visibility is settled before the event goes out, so listeners find the
    // right view showing.
    _chatView->setVisible(chat);
    _twitterView->setVisible(!chat && type == TWITTER_TAB);
    _yammerView->setVisible(!chat && type == YAMMER_TAB);
    if (chat)
        dispatchEvent(PUBLIC_CHAT_SELECTED);
    else if (type == TWITTER_TAB)
        dispatchEvent(TWITTER_SELECTED);
    else if (type == YAMMER_TAB)
        dispatchEvent(YAMMER_SELECTED);
}

void LoungeModule::toggleChatSize()
{
    // In the empty state neither branch matches, so a click cannot bring up the chat window before
    // the lounge is filled.
    if (currentState() == STATE_FORUMS_AND_CHATS)
        setCurrentState(STATE_FORUMS_AND_LARGE_CHATS);
    else if (currentState() == STATE_FORUMS_AND_LARGE_CHATS)
        setCurrentState(STATE_FORUMS_AND_CHATS);
}

// Centres a span on the loader and stores its left edge plus the inset. For the normal layout the
// span is the screen width divided by the scaling factor: a loader 1000 wide, a screen 1600 wide
// and a factor of 2 give (1000 - 800) / 2 = 100, plus the inset. A span wider than the loader
// gives a negative edge, which floor rounds away from zero, so -12.5 becomes -13.
void LoungeModule::calculateWindowsPositions()
{
    const int loaderWidth = _loungeLoader->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenWidth = screen ? screen->size().width() : 0;
    // The factor is a divisor below, so a value of zero or less is passed over and the plain
    // screen width is used.
    const double flex = mobile::DeviceFacts::currentFlexScalingFactor();
    const int inset = LoungeStyle::standard().windowInset;
    _chatWindowLargePosition = int(std::floor((loaderWidth - LARGE_CHAT_WINDOW_WIDTH) / 2.0)) + inset;
    _chatAndForumsWindowPosition =
        int(std::floor((loaderWidth - (flex > 0 ? screenWidth / flex : screenWidth)) / 2.0)) + inset;
}

void LoungeModule::stateChanged(const QString& oldState, const QString& newState)
{
    BaseModule::stateChanged(oldState, newState);
    // Done on leaving the empty state and before place(), which reads the results. Switching
    // between the two chat sizes reuses the stored positions.
    if (oldState == STATE_EMPTY && newState != STATE_EMPTY)
        calculateWindowsPositions();
    place();
}

void LoungeModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

void LoungeModule::place()
{
    // A resize can arrive before createChildren() has run; the background loader, made first
    // there, stands for the children being present.
    if (!_backgroundLoader)
        return;
    const QRect all(QPoint(), size());
    _backgroundLoader->setGeometry(all);
    _loungeLoader->setGeometry(all);
    const LoungeStyle& st = LoungeStyle::standard();
    const bool large = currentState() == STATE_FORUMS_AND_LARGE_CHATS;
    if (large) {
        // Centred vertically on the current height: a module 800 high and a window 600 high give a
        // top of 100.
        _chatWindow->setGeometry(_chatWindowLargePosition, (height() - st.largeWindowHeight) / 2,
                                 LARGE_CHAT_WINDOW_WIDTH, st.largeWindowHeight);
    } else {
        _chatWindow->setGeometry(_chatAndForumsWindowPosition, st.windowTop, CHAT_WINDOW_WIDTH, st.windowHeight);
    }
    // Sits right of the normal-sized chat window in both sizes, so the list does not move when the
    // chat is enlarged.
    _list->setGeometry(_chatAndForumsWindowPosition + CHAT_WINDOW_WIDTH + st.windowGap, st.windowTop,
                       FORUMS_AND_CHATS_LIST_WIDTH, st.windowHeight);
    _list->raise();
    // Raised after the list, so the chat window lies on top wherever the two overlap.
    _chatWindow->raise();
    // The button shows what a click will do, not the present size.
    const auto icon = large ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton;
    _chatTitleButton->setIcon(style()->standardIcon(icon));
    _chatTitleButton->setToolTip(large ? QStringLiteral("Smaller chat") : QStringLiteral("Larger chat"));
}

} // namespace vx::attendee::lounge
