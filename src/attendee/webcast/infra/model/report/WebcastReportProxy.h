#pragma once

#include "attendee/webcast/infra/model/report/WebcastReportProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <memory>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QNetworkReply;
QT_END_NAMESPACE

namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee::webcast {

// The playback report of one webcast visit. Items are kept in memory only
// (at most LOGGING_ERROR_MAX_ITEMS), posted as JSON to the platform's report
// address every LOGGING_INTERVAL, at once for the first item and for
// error-like events, and whenever LOGGING_NORMAL_MAX_ITEMS are pending; one
// post at a time, failed posts retried every LOGGING_RETRY_INTERVAL.
class WebcastReportProxy : public infra::BaseProxy, public WebcastReportProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.infra.model.report.WebcastReportProxy")
public:
    static inline const QString REPORT_PATH = QStringLiteral("/restapi/event/webcastreport");

    WebcastReportProxy();
    ~WebcastReportProxy() override;

    void createLoggingObject(const QString& playbackEvent, const QString& eventType, player::PlayerI* player,
                             platform::rtmp::NetStream* netStream = nullptr, bool sendNow = false) override;
    void sendMessageToServer() override;

    void onRegister() override;
    void onRemove() override;

    // The location id of a key: the third number in its parentheses, 0 when
    // it has none, -1 for no key.
    static qint64 locationIdOf(const QString& key);

    // Observers of the sending state.
    const QList<QJsonObject>& pendingItems() const { return _pending; }
    bool isBusy() const { return _busy; }
    bool isRetryArmed() const;
    const QUrl& reportUrl() const { return _url; }

private:
    // What an item takes from the webcast model.
    struct WebcastFacts {
        QString status;
        QString deliveryType;
        bool fullscreen = false;
        bool live = false;
        double streamTime = 0; // ms
    };
    WebcastFacts webcastFacts() const;
    QJsonObject makeItem(const QString& playbackEvent, const QString& eventType, player::PlayerI* player,
                         platform::rtmp::NetStream* netStream) const;
    void post();
    void onAnswer(QNetworkReply* reply);
    void armRetry();

    QUrl _url;
    std::unique_ptr<QNetworkAccessManager> _http;
    QPointer<QNetworkReply> _reply;
    QList<QJsonObject> _pending;
    bool _busy = false;
    // How many of the oldest pending items the post in flight carries.
    int _carried = 0;
    bool _firstItem = true;
    bool _removed = false;
    std::unique_ptr<platform::runtime::Timer> _interval;
    std::unique_ptr<platform::runtime::Timer> _retry;
};

} // namespace vx::attendee::webcast
