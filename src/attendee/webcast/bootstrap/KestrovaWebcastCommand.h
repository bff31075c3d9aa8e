#pragma once

#include "attendee/webcast/bootstrap/WebcastSlidesLoader.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/poll/pub/handlers/PollServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/weblinks/pub/handlers/WebLinksServiceInterfaceHandlers.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace vx::infra {
struct ChangeLocationPayload;
}
namespace vx::flashproxy::lecture {
struct LectureInitFDTO;
}

namespace vx::attendee::webcast {

class KestrovaWebcastInterface;
class KestrovaWebcastMainI;
class KestrovaWebcastProxyInterface;

// Builds the webcast core of a webcast location at START_UP: its bindings,
// the stubs and models it needs, the go-to call and then, answer by answer,
// the decks, the documents and the webcast's mediators, the lifecycle last.
// UNREGISTER takes it down again. While the location is shown it answers the
// webcast's runtime requests (popups, alerts, cue-point follow-ups, pushes).
class KestrovaWebcastCommand : public infra::BaseSimpleCommand,
                               public flashproxy::location::GoToLiveWebcastHandlerInterface,
                               public flashproxy::location::GoToOnDemandWebcastHandlerInterface,
                               public flashproxy::location::GoToExternalWebcastHandlerInterface,
                               public flashproxy::location::GoToCourseWebcastHandlerInterface,
                               public flashproxy::student::GotoWebcastActivityHandlerInterface,
                               public flashproxy::files::GetFilesHandlerInterface,
                               public flashproxy::poll::GetPollHandlerInterface,
                               public flashproxy::weblinks::GetRuntimeWebLinkHandlerInterface,
                               public SlidesLoadedHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.bootstrap.KestrovaWebcastCommand")
public:
    static inline const QString POLL_QUESTION = QStringLiteral("question");
    static inline const QString POLL_RESULT = QStringLiteral("result");
    static inline const QString POLL_CLOSE = QStringLiteral("close");
    // A slides loader that has not answered by then is given up, with a warning.
    static constexpr int SLIDES_LOADING_TIMEOUT_MS = 30000;

    KestrovaWebcastCommand();
    ~KestrovaWebcastCommand() override;

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void unregister() override;

    // The 17 names bound to this command while a webcast location is shown.
    static QStringList runtimeNotifications();

    void goToLiveWebcastHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void goToLiveWebcastHandleApplicationException(const std::shared_ptr<flashproxy::ApplicationException>& e) override;
    void goToOnDemandWebcastHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void goToOnDemandWebcastHandleApplicationException(const std::shared_ptr<flashproxy::ApplicationException>& e) override;
    void goToExternalWebcastHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override;
    void goToExternalWebcastHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& e) override;
    void goToCourseWebcastHandleReturn(const std::shared_ptr<flashproxy::course::WebcastActivityFDTO>& result) override;
    void goToCourseWebcastHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& e) override;
    void goToCourseWebcastHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override;
    void gotoWebcastActivityHandleReturn(const std::shared_ptr<flashproxy::course::WebcastActivityFDTO>& result) override;
    void gotoWebcastActivityHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& e) override;
    void initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result);
    void slidesLoaded() override;
    void errorLoadingSlides() override;
    void getFilesHandleReturn(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& result) override;
    void getPollHandleReturn(const std::shared_ptr<flashproxy::poll::PollQuestionFDTO>& result) override;
    void getRuntimeWebLinkHandleReturn(const std::shared_ptr<flashproxy::weblinks::RuntimeWebLinkFDTO>& result) override;

private:
    void startUp(QWidget* module);
    void goTo();
    // False, with a note in the log, when the visit this chain serves is over.
    bool chainAlive(const char* step) const;
    void endChain();
    void createMediators();
    void checkAndInitTwitter(QWidget* twitterView);
    // Phones: the presenter's board on the module's slide, under the location key.
    void createPhoneWhiteBoard(const infra::EntityPK& key);
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    QString elapsed() const;

    // One runtime request: its notification name and what answers it.
    struct RuntimeRoute {
        QString name;
        std::function<void(KestrovaWebcastCommand&, const platform::mvc::Notification&)> handle;
    };
    static const QList<RuntimeRoute>& runtimeRoutes();
    // START_UP and UNREGISTER, then the runtime requests.
    static const platform::mvc::NotificationTable<KestrovaWebcastCommand>& notifications();

    // The START_UP instance.
    int _visit = 0;
    QPointer<QWidget> _module;
    KestrovaWebcastInterface* _webcastModule = nullptr;
    // The location the module was made for: none for a module made outside the navigation.
    std::shared_ptr<infra::ChangeLocationPayload> _location;
    std::unique_ptr<platform::runtime::Timer> _elapsedCounter;
    int _elapsedTicks = 0;
    bool _slidesAnswered = false;
    // A poll or web-link instance.
    QString _pollKind;
};

} // namespace vx::attendee::webcast
