#pragma once

#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "common/infra/view/popup/BaseMediator.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <any>
#include <memory>
#include <optional>

namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::web {
class StageWebView;
}
namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::infra {
class CachedGetFileMethodProxyI;
}

namespace vx::common::mobileStageWebView {

class MobileStageWebView;

// Drives the frame's web view panel for the whole visit: shows a page
// (SHOW_WEB_VIEW) or the platform's quiz page (SHOW_SURVEY), hides it
// (HIDE_WEB_VIEW, the close control), opens the page shown in the outside
// browser (a course page by asking for it again), and talks to the quiz page: the page writes its messages into its
// title, polled every second, and is answered through its functions. The
// session's keys go only to a page on the dynamic content origin.
class MobileStageWebViewMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.mobileStageWebView.view.MobileStageWebViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int POLL_MS = 1000;
    // Under the dynamic content address.
    static inline const QString QUIZ_PAGE = QStringLiteral("/Html5SurveyQuiz/#/?rand=");
    static inline const QString RELOAD_PAGE = QStringLiteral("/Html5SurveyQuiz/reloadQuiz.html");

    MobileStageWebViewMediator(infra::EntityPK pk, MobileStageWebView* panel, QWidget* container, bool isPopup);
    ~MobileStageWebViewMediator() override;

    static std::shared_ptr<MobileStageWebViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                              bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<MobileStageWebViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                            MobileStageWebView* panel,
                                                                            QWidget* container = nullptr,
                                                                            bool isPopup = false,
                                                                            const std::any& data = {});

    MobileStageWebView* panel() const;
    // The embedded page, from the end of a slide in to the next hide.
    platform::web::StageWebView* nativeWeb() const { return _nativeWeb.get(); }
    const QString& url() const { return _url; }
    bool openExternally() const { return _openExternally; }
    bool isPolling() const;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    // The configuration the quiz page is given, read from the running session.
    QJsonObject configuration() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    static const platform::mvc::NotificationTable<MobileStageWebViewMediator>& notifications();

    void showWebStageView(const QString& address);
    void showWebStageViewSurvey(const attendee::quizSurvey::ShowQuizSurveyPayload& payload);
    void hideWebView();
    void openInBrowser();
    void slideInEnded();
    // Lays the page over the panel below its header; while the help overlay
    // shows it takes the page away, since the page is drawn above the whole
    // stage and would cover the help.
    void placePage();
    bool helpShown() const;
    void getData();
    // Loads the address in the embedded page when the address gate lets it.
    void load(const QString& address);
    void shown();
    std::shared_ptr<infra::CachedGetFileMethodProxyI> cache() const;
    QString dynamicBase() const;
    // Whether the page shown is on the dynamic content origin.
    bool pageOnDynamicOrigin() const;

    std::unique_ptr<platform::web::StageWebView> _nativeWeb;
    QString _url;
    bool _openExternally = false;
    // The help overlay was shown and not hidden since.
    bool _helpShown = false;
    // Whether the page shown is the one the remembered get-file call led to.
    bool _shownByLastMethod = false;
    attendee::quizSurvey::ShowQuizSurveyPayload _quizSurveyPayload;
    std::optional<QString> _lastData;
    std::unique_ptr<platform::runtime::Timer> _dataPoller;
};

} // namespace vx::common::mobileStageWebView
