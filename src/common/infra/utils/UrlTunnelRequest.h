#pragma once

#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace vx::platform::net {
class AnswerReader;
}

namespace vx::infra {

// A call to an outside feed made by the platform's tunnelling page on the
// dynamic content host: the outside address and one optional header line ride
// Base64-encoded in the page's query, exactly as the encoder gives them (no
// percent-encoding: "+", "/" and "=" travel as they are). The request has no
// body and no headers of its own; the answer is the outside body as text.
class UrlTunnelRequest {
public:
    static inline const QString PATH = QStringLiteral("/proxy/URLTunnelProxy.asp?url=");
    static inline const QString HEADER_PARAMETER = QStringLiteral("&optionalHeader=");
    static inline const QString TIME_PARAMETER = QStringLiteral("&xp=");
    static inline const QString BEARER = QStringLiteral("Authorization, Bearer ");
    static inline const QString GET = QStringLiteral("GET");
    static inline const QString POST = QStringLiteral("POST");

    // Standard Base64 of the text's characters (ASCII for every caller).
    static QString encode(const QString& text);
    // The bearer header line of an access token.
    static QString bearerLine(const QString& token) { return BEARER + token; }
    // The page's address for the outside address, with "&optionalHeader="
    // only for a header that is given and not empty, behind the dynamic base
    // exactly as the session variables give it.
    static QString attachTunnel(const QString& dynamicBase, const QString& address, const QString& header = {});

    // The request; `timeMs`, when given, appends "&xp=" and the time in
    // milliseconds since 1970 (the Yammer reads).
    UrlTunnelRequest(QString method, const QString& dynamicBase, const QString& address, const QString& header = {},
                     std::optional<qint64> timeMs = std::nullopt);

    const QString& method() const { return _method; }
    const QString& address() const { return _address; }
    // The address as the network layer takes it: the query is kept as built.
    QUrl url() const { return QUrl::fromEncoded(_address.toLatin1(), QUrl::StrictMode); }

private:
    QString _method;
    QString _address;
};

// Sends tunnel requests one at a time and hands back the answer text; a page
// that cannot be reached or answers with an error status is a failed request,
// and so is one that takes longer than TIMEOUT_MS or answers more than
// MAX_ANSWER_BYTES. A request sent while another is open replaces it (the
// older answer is dropped unseen). Addresses are never logged: they carry
// tokens. Requests go through the process's one network access, with the
// remote calls.
class UrlTunnelRequester {
public:
    static constexpr int TIMEOUT_MS = 30000;
    static constexpr qint64 MAX_ANSWER_BYTES = 8 * 1024 * 1024;

    struct Answer {
        bool ok = false;
        QString body;
        // For a failed request: the reason, without the address.
        QString error;
    };
    using Done = std::function<void(const Answer&)>;

    UrlTunnelRequester();
    ~UrlTunnelRequester();
    UrlTunnelRequester(const UrlTunnelRequester&) = delete;
    UrlTunnelRequester& operator=(const UrlTunnelRequester&) = delete;

    void send(const UrlTunnelRequest& request, Done done);
    // Drops the open request, if any, without an answer.
    void cancel();
    bool isBusy() const { return _reply != nullptr; }

private:
    void finished(QNetworkReply* reply, const platform::net::AnswerReader& taken);
    void fail(const QString& error);

    QPointer<QNetworkReply> _reply;
    Done _done;
};

} // namespace vx::infra
