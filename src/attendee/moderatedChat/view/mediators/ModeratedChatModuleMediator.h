#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/questions/pub/handlers/QuestionsServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastsummary/pub/handlers/WebcastSummaryServiceInterfaceHandlers.h"

#include <QObject>

#include <functional>
#include <memory>

namespace vx::flashproxy {
struct LinkFDTO;
struct ServerMessage;
} // namespace vx::flashproxy
namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::flashproxy::lecture {
struct LectureInitFDTO;
}
namespace vx::flashproxy::location {
struct LocationDesignFDTO;
}
namespace vx::flashproxy::questions {
struct QuestionUpdateFDTO;
}

namespace vx::attendee::moderatedChat {

class ModeratedChatModule;

// The moderated chat room: enters the location, fills the room from the
// answer, loads the post stream page by page, sends the attendee's questions
// and ratings, follows the chat's pushed messages and opens the links of the
// promotion picture and the sponsors. Only messages about this chat are
// applied: another webcast's answers and states are ignored.
class ModeratedChatModuleMediator : public LocationTakingMediator<MainApplicationProxyUsingMediator>,
                                    public flashproxy::location::GoToModeratedChatHandlerInterface,
                                    public flashproxy::location::ViewPromoImageHandlerInterface,
                                    public flashproxy::questions::GetAttendeeViewListHandlerInterface,
                                    public flashproxy::questions::AddQuestionHandlerInterface,
                                    public flashproxy::webcastsummary::RateWebcastHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::MODERATED_CHAT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int ATTENDEE_PAGE_SIZE = 50;
    // Shown for a location picture given as a movie, which the room cannot play.
    static inline const QString BUILT_IN_BACKGROUND = QStringLiteral("design_10/libraryBackground/webcast/Eco_webcast_3.jpg");

    ModeratedChatModuleMediator(infra::EntityPK pk, ModeratedChatModule* module);
    ~ModeratedChatModuleMediator() override;

    static std::shared_ptr<ModeratedChatModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             ModeratedChatModule* module);

    ModeratedChatModule* module() const;
    const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& lectureInit() const { return _lectureInit; }
    int lastRecievedAttendeeIndex() const { return _lastRecievedAttendeeIndex; }
    bool isRoomShown() const { return _isInitDone; }
    // The status the room shows now.
    const QString& shownStatus() const { return _shownStatus; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void goToModeratedChatHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void goToModeratedChatHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void getAttendeeViewListHandleReturn(
        const std::shared_ptr<flashproxy::questions::AttendeeViewChunkFDTO>& result) override;
    void addQuestionHandleReturn() override;
    void rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result) override;
    void viewPromoImageHandleReturn() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;
    void locationTaken() override;

private:
    // Asks for the room once it is started and its location has come.
    void enterWhenReady();
    void commonSetup();
    QString webcastPK() const;
    // The message's record when it is about this chat; none otherwise.
    bool isAboutThisChat(const flashproxy::ServerMessage& message) const;
    // The location's design, or none.
    std::shared_ptr<flashproxy::location::LocationDesignFDTO> locationDesign() const;
    void applyBackgrounds();
    void addSpeakers();
    void addPromotionOrSponsors();
    void promoClicked();
    void sponsorClicked(platform::ui::Event& event);
    void changeLocation(const flashproxy::LinkFDTO& link);
    void requestPage(int startIndex);
    void applyStatus(const QString& status);
    void addNewestAnswer(const std::shared_ptr<flashproxy::questions::QuestionUpdateFDTO>& update);
    void submit();
    void addQuestion(const QString& text);
    // The chat's file of this id, or none.
    std::shared_ptr<flashproxy::files::FileFDTO> fileWithId(double id) const;
    // The pushed message once the room is filled; none otherwise.
    std::shared_ptr<flashproxy::ServerMessage>
    pushedMessage(const std::shared_ptr<flashproxy::ServerMessage>& pushed) const;
    // The same, only when it is about this chat.
    std::shared_ptr<flashproxy::ServerMessage>
    chatMessage(const std::shared_ptr<flashproxy::ServerMessage>& pushed) const;
    // The names the room hears, each with its answer.
    static const platform::mvc::NotificationTable<ModeratedChatModuleMediator>& notifications();

    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> _lectureInit;
    int _lastRecievedAttendeeIndex = 0;
    bool _isRatingEnabled = false;
    bool _initialized = false;
    bool _asked = false;
    QString _shownStatus;
    // A press on the question field opens the mobile text input instead.
    struct QuestionPress : QObject {
        std::function<void()> onPress;
        bool eventFilter(QObject* watched, QEvent* event) override;
    };
    std::unique_ptr<QuestionPress> _questionPress;
};

} // namespace vx::attendee::moderatedChat
