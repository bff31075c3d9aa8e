#pragma once

#include "common/chat/model/ChatMessage.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QList>
#include <memory>

QT_BEGIN_NAMESPACE
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
QT_END_NAMESPACE

namespace vx::flashproxy::chat {
struct ChatParticipantFDTO;
}
namespace vx::platform::ui {
class Button;
class Label;
class RichTextView;
class ToggleButton;
}

namespace vx::common::chat {

class ChatConnectionLoader;
class ChatParticipantItemRenderer;
struct ChatViewStyle;

// The content of a chat window: the conversation with its status line, the
// translation controls, the input with its send button, the clear-chat
// control, the connection panel and, in the states with participants, the
// participants column with the attendee's own row, the others, the
// business-card control and the invite-others button. Apart from Enter in
// the input it holds no logic; its mediators fill it and answer its events.
// Tappable labels (selectedLanguage, clearChatBtn, businessBtn) send
// Button::CLICK like buttons do.
class ChatView : public platform::ui::Component, public infra::PopableComponentI, public infra::MobilePopupInterface {
    Q_OBJECT
public:
    static inline const QString CONNECTING_STATE = QStringLiteral("connecting");
    static inline const QString READY_STATE = QStringLiteral("ready");
    static inline const QString WAITING_STATE = QStringLiteral("waiting");
    static inline const QString CONNECTING_WITHOUT_PARTICIPANTS_STATE = QStringLiteral("connectingWithoutParticipants");
    static inline const QString READY_WITHOUT_PARTICIPANTS_STATE = QStringLiteral("readyWithoutParticipants");
    static inline const QString WAITING_WITHOUT_PARTICIPANTS_STATE = QStringLiteral("waitingWithoutParticipants");
    static inline const QString SEND_EVENT = QStringLiteral("send_event_com.kestrova.common.chat.view.components.ChatView");
    static inline const QString TYPING_EVENT =
        QStringLiteral("typing_event_com.kestrova.common.chat.view.components.ChatView");
    static constexpr int TILE_COLUMNS = 6; // the others list's requested columns

    explicit ChatView(QWidget* parent = nullptr);
    ~ChatView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QWidget* getFirstTextInputArea() const override;

    QScrollArea* chatContentScorller() const { return _chatContentScorller; }
    platform::ui::RichTextView* chatContent() const { return _chatContent; }
    platform::ui::Label* lastMessage() const { return _lastMessage; }
    platform::ui::ToggleButton* translateBtn() const { return _translateBtn; }
    platform::ui::Label* intoLabel() const { return _intoLabel; }
    platform::ui::Label* selectedLanguage() const { return _selectedLanguage; }
    QWidget* languageSelectionPopup() const { return _languageSelectionPopup; }
    platform::ui::Label* transaltionTitle() const { return _transaltionTitle; }
    QListWidget* languageSelectionList() const { return _languageSelectionList; }
    platform::ui::Button* closeButton() const { return _closeButton; }
    QWidget* chatInputGroup() const { return _chatInputGroup; }
    QPlainTextEdit* chatInput() const { return _chatInput; }
    platform::ui::Button* sendBtn() const { return _sendBtn; }
    // The embedded input area's invitation to type; none in a window's chat.
    platform::ui::Label* inputHint() const { return _inputHint; }
    platform::ui::Label* clearChatBtn() const { return _clearChatBtn; }
    ChatConnectionLoader* connectionLoader() const { return _connectionLoader; }
    QWidget* paticipantsGroup() const { return _paticipantsGroup; }
    ChatParticipantItemRenderer* myProfile() const { return _myProfile; }
    QWidget* othersList() const { return _othersList; }
    QWidget* businessBtn() const { return _businessBtn; }
    platform::ui::Button* inviteOthersBtn() const { return _inviteOthersBtn; }

    // The newest entries a conversation keeps: older ones leave the view,
    // as they leave the chat's model.
    static constexpr int KEPT_ENTRIES = ChatMessage::KEPT_MESSAGES;

    // The conversation as markup; appended entries follow what is there.
    // The first entry of an event-loop turn shows at once; the others of
    // that turn are laid out together at the next frame.
    QString conversationHtml() const { return _entries.join(QString()); }
    void setConversationHtml(const QString& html);
    void appendConversationHtml(const QString& html);
    // Scrolls the conversation to its end.
    void scrollToEnd();

    // The others list: one tile per participant, in order, row by row in as
    // many columns as the list's width holds, up to TILE_COLUMNS.
    void setOthers(const QList<std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>>& others);
    const QList<std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>>& others() const { return _others; }
    QList<ChatParticipantItemRenderer*> othersTiles() const;
    int othersColumns() const;

    // The language list's anchor: shows the panel beside the picked language.
    void setLanguageSelectionShown(bool shown);
    bool isLanguageSelectionShown() const;

    // Empties the input without counting it as typing.
    void clearInput();
    // The embedded form: no input of its own, the input area a tap target of
    // that height that sends Button::CLICK from chatInputGroup.
    void setEmbeddedInput(int height);

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, in the order they are made.
    void createParticipants();
    QWidget* createConversation();
    QWidget* createStatusRow(QWidget* conversation);
    void createInput(QWidget* conversation);
    void createLanguagePanel();
    void addStates();
    void placeOverlays();
    void placeOthers();

    const ChatViewStyle& _st;
    QScrollArea* _chatContentScorller = nullptr;
    platform::ui::RichTextView* _chatContent = nullptr;
    platform::ui::Label* _lastMessage = nullptr;
    platform::ui::ToggleButton* _translateBtn = nullptr;
    platform::ui::Label* _intoLabel = nullptr;
    platform::ui::Label* _selectedLanguage = nullptr;
    QWidget* _languageSelectionPopup = nullptr;
    platform::ui::Label* _transaltionTitle = nullptr;
    QListWidget* _languageSelectionList = nullptr;
    platform::ui::Button* _closeButton = nullptr;
    QWidget* _chatInputGroup = nullptr;
    QPlainTextEdit* _chatInput = nullptr;
    platform::ui::Button* _sendBtn = nullptr;
    platform::ui::Label* _inputHint = nullptr; // the embedded input area's invitation to type
    platform::ui::Label* _clearChatBtn = nullptr;
    ChatConnectionLoader* _connectionLoader = nullptr;
    QWidget* _paticipantsGroup = nullptr;
    ChatParticipantItemRenderer* _myProfile = nullptr;
    QWidget* _othersList = nullptr;
    QWidget* _othersRows = nullptr;
    QWidget* _businessBtn = nullptr;
    platform::ui::Button* _inviteOthersBtn = nullptr;
    QList<std::shared_ptr<flashproxy::chat::ChatParticipantFDTO>> _others;
    QList<ChatParticipantItemRenderer*> _otherTiles;
    int _placedColumns = 0;
    QStringList _entries; // the kept ones, oldest first
    QStringList _waiting; // appended in this turn after its first
    bool _turnOpen = false;
    bool _enterOnlyPressed = false;
    bool _quiet = false; // a change made by the view itself is no typing
    bool _embedded = false;
};

} // namespace vx::common::chat
