#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/questions/pub/handlers/QuestionsServiceInterfaceHandlers.h"
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::questions {
struct QuestionUpdateFDTO;
}

namespace vx::attendee::webcast {

class QandAViewInterface;
class QandAStreamComponent;

// Sends the attendee's questions and, in the enhanced mode, keeps the
// audience stream: the first page at start, older pages on request, pushed
// answers and posts as they come. One per location; on phones inside the
// questions popup.
class QandAViewMediator : public infra::BaseMediator,
                          public flashproxy::questions::GetAttendeeViewListHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::QNA_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int ATTENDEE_PAGE_SIZE = 50;

    QandAViewMediator(infra::EntityPK pk, QandAViewInterface* view, QWidget* container, bool isPopup);
    ~QandAViewMediator() override;

    // The popup framework's factory: data is the webcast's enhanced flag (bool).
    static std::shared_ptr<QandAViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                     bool isPopup = false, bool enhanced = false);
    static std::shared_ptr<QandAViewMediator> createUsingComponent(const infra::EntityPK& pk, QandAViewInterface* view,
                                                                   QWidget* container = nullptr, bool isPopup = false);

    QandAViewInterface* qandAView() const { return _qandAView; }
    int lastRecievedAttendeeIndex() const { return _lastRecievedAttendeeIndex; }
    bool isReady() const { return _isInitDone; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getAttendeeViewListHandleReturn(
        const std::shared_ptr<flashproxy::questions::AttendeeViewChunkFDTO>& result) override;
    // The server took the question: the box empties (unless the attendee has
    // typed on) and the thank-you shows.
    void questionAccepted(const QString& typed);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<QandAViewMediator>& notifications();

    void commonSetup();
    bool isEnhanced() const;
    bool mayAsk() const;
    QString locationPK() const;
    QandAStreamComponent* stream() const;
    void requestPage(int startIndex);

    void send();
    void enhancedAsking();
    void cancel();
    void close();
    void thanksComplete();
    void loadPrevious();
    void phoneAsk();
    void phoneCancel();
    void backToReading();

    void showQna();
    void hideQna();
    void answerPushed(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void postPushed(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void viewCleared();
    void qnaStateChanged(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void addLastAnswer(const std::shared_ptr<flashproxy::questions::QuestionUpdateFDTO>& update);

    QandAViewInterface* _qandAView = nullptr;
    int _lastRecievedAttendeeIndex = 0;
};

} // namespace vx::attendee::webcast
