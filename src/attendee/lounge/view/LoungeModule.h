#pragma once

#include "attendee/infra/view/BaseModule.h"

namespace vx::infra {
class BackgroundSwfLoader;
class SmartMovieClipLoader;
} // namespace vx::infra

namespace vx::platform::ui {
class Button;
class ButtonBar;
} // namespace vx::platform::ui

namespace vx::attendee {
class JumbotronPlayer;
class PlayerComponentI;
} // namespace vx::attendee

namespace vx::common::chat {
class ChatView;
}

namespace vx::attendee::lounge {

class LoungeForumsAndChatsList;

// The tablet lounge: the template picture with its jumbotron, the list of
// forums and chats, and the chat window whose tabs switch between the
// lounge's public chat and its social feeds. List and chat window appear
// once the location switch has ended.
class LoungeModule : public BaseModule {
    Q_OBJECT
public:
    // Its registry name and object name.
    static inline const QString NAME = QStringLiteral("LoungeModule");

    static inline const QString STATE_EMPTY = QStringLiteral("empty");
    static inline const QString STATE_FORUMS_AND_CHATS = QStringLiteral("forumsAndChats");
    static inline const QString STATE_FORUMS_AND_LARGE_CHATS = QStringLiteral("forumsAndLargeChat");

    static constexpr int CHAT_WINDOW_WIDTH = 415 * 2;
    static constexpr int LARGE_CHAT_WINDOW_WIDTH = 767 * 2;
    static constexpr int FORUMS_AND_CHATS_LIST_WIDTH = 415 * 2;

    static inline const QString PUBLIC_CHAT_TAB = QStringLiteral("public_chat");
    static inline const QString TWITTER_TAB = QStringLiteral("twitter");
    static inline const QString YAMMER_TAB = QStringLiteral("yammer");

    static inline const QString PUBLIC_CHAT_SELECTED =
        QStringLiteral("publicChatSelected_com.kestrova.attendee.lounge.view.LoungeModule");
    static inline const QString TWITTER_SELECTED =
        QStringLiteral("twitterSelected_com.kestrova.attendee.lounge.view.LoungeModule");
    static inline const QString YAMMER_SELECTED =
        QStringLiteral("yammerSelected_com.kestrova.attendee.lounge.view.LoungeModule");

    explicit LoungeModule(QWidget* parent = nullptr);
    ~LoungeModule() override;

    infra::BackgroundSwfLoader* backgroundLoader() const { return _backgroundLoader; }
    infra::SmartMovieClipLoader* loungeLoader() const { return _loungeLoader; }
    JumbotronPlayer* jumbotronPlayer() const { return _jumbotronPlayer; }
    PlayerComponentI* jumbotron() const;
    LoungeForumsAndChatsList* forumsAndChatsList() const { return _list; }
    QWidget* chatWindow() const { return _chatWindow; }
    platform::ui::Button* chatTitleButton() const { return _chatTitleButton; }
    // One tab per tab type, in tabTypes() order.
    platform::ui::ButtonBar* chatTabs() const { return _chatTabs; }
    // The public chat's view; stand-ins where the social feeds show theirs.
    common::chat::ChatView* chatView() const { return _chatView; }
    QWidget* twitterView() const { return _twitterView; }
    QWidget* yammerView() const { return _yammerView; }
    QWidget* sponsorsWrapper() const { return _sponsorsWrapper; }

    // Takes the tab of that type away, wherever it stands.
    void removeTab(const QString& tabType);
    QStringList tabTypes() const;
    void selectTab(const QString& tabType);

    int chatWindowLargePosition() const { return _chatWindowLargePosition; }
    int chatAndForumsWindowPosition() const { return _chatAndForumsWindowPosition; }
    void calculateWindowsPositions();

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void tabChosen(int index);
    void toggleChatSize();

    infra::BackgroundSwfLoader* _backgroundLoader = nullptr;
    infra::SmartMovieClipLoader* _loungeLoader = nullptr;
    JumbotronPlayer* _jumbotronPlayer = nullptr;
    LoungeForumsAndChatsList* _list = nullptr;
    QWidget* _chatWindow = nullptr;
    platform::ui::Button* _chatTitleButton = nullptr;
    platform::ui::ButtonBar* _chatTabs = nullptr;
    // The tab type of each of the bar's items, in the bar's order: the
    // module alone sets the bar's items.
    QStringList _tabTypes;
    common::chat::ChatView* _chatView = nullptr;
    QWidget* _twitterView = nullptr;
    QWidget* _yammerView = nullptr;
    QWidget* _sponsorsWrapper = nullptr;
    int _chatWindowLargePosition = 0;
    int _chatAndForumsWindowPosition = 0;
};

} // namespace vx::attendee::lounge
