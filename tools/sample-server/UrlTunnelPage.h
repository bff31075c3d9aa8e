// The platform's URL tunnelling page, as a peer: it decodes the outside
// address and the header line from its query and answers, for the outside
// hosts it was given, from scripted pages. It never fetches anything; an
// address of any other host is refused. The Yammer host's pages check the
// bearer line against the tokens they know.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <optional>

namespace vx::sampleserver {

class UrlTunnelPage {
public:
    static constexpr const char* PATH = "/proxy/URLTunnelProxy.asp";

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };
    // One call as the page read it.
    struct Call {
        QString method;
        QUrl address;          // decoded; its query as sent inside
        QString addressText;   // the decoded address as text
        bool hasHeader = false;
        QString headerName;    // before the ", "
        QString headerValue;   // after it
        QString time;          // the "xp" value, empty when absent
        QString rawQuery;      // the page's query as sent
        int status = 0;
    };
    // Answers the calls of one outside host.
    using Host = std::function<Response(const Call&)>;

    UrlTunnelPage();

    // The host is the outside address's host, with ":port" when it has one.
    void setHost(const QString& host, Host answer) { _hosts.insert(host.toLower(), std::move(answer)); }
    bool hasHost(const QString& host) const { return _hosts.contains(host.toLower()); }

    // The answer to a call of the page with the query as sent.
    Response answer(const QString& method, const QByteArray& rawQuery);
    const QList<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    // The Yammer pages: "host" (default "www.yammer.com"), "tokens" (token ->
    // the current user's record), "feeds" ("all" for the whole network,
    // "in_group/N" for a group -> page). False, with the reason, when it cannot be read.
    bool loadYammer(const QJsonObject& yammer, QString* error = nullptr);
    QString yammerHost() const { return _yammerHost; }
    void setYammerUser(const QString& token, const QJsonObject& user) { _yammerUsers.insert(token, user); }
    // "all" is the whole network's page, "in_group/N" a group's.
    void setYammerFeed(const QString& feed, const QJsonObject& page) { _yammerFeeds.insert(feed, page); }
    // Every Yammer answer, while set: this status and body (e.g. "401", a 500
    // or unreadable text); none goes back to the pages.
    void setYammerOverride(std::optional<Response> response) { _yammerOverride = std::move(response); }

private:
    Response yammer(const Call& call) const;

    QHash<QString, Host> _hosts;
    QList<Call> _calls;
    QString _yammerHost;
    QHash<QString, QJsonObject> _yammerUsers;
    QHash<QString, QJsonObject> _yammerFeeds;
    std::optional<Response> _yammerOverride;
};

} // namespace vx::sampleserver
