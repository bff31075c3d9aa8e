// Twitter's search as the tunnelling page answers it for the sample and the
// tests: it recomputes the OAuth 1.0a signature in the address's query with
// the application's and the accounts' secrets (401 to a wrong one or to an
// address that also carries a header line), and answers the search pages in
// order, the last one again and again. A status's "ageSeconds" becomes its
// "created_at", that many seconds before the answer, in Twitter's form.
#pragma once

#include "UrlTunnelPage.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace vx::sampleserver {

class SampleServer;

class TwitterPages {
public:
    static inline const QString SEARCH_PATH = QStringLiteral("/1.1/search/tweets.json");

    struct Account {
        QString token;
        QString secret;
    };
    // One search as the page read it; never the secrets.
    struct Search {
        QString query;          // the "q" value, decoded
        QString rawQuery;       // the search address's query as sent
        bool signatureValid = false;
        bool hadHeader = false;
        int status = 0;
    };

    // "host" (default "api.twitter.com"), "consumerKey", "consumerSecret",
    // "accounts" ([{"token", "secret"}]) and "pages" (search answers). False,
    // with the reason, when it cannot be read.
    bool load(const QJsonObject& twitter, QString* error = nullptr);
    // Answers the host's calls on the page.
    void install(UrlTunnelPage& page);

    void setConsumer(const QString& key, const QString& secret);
    void addAccount(const Account& account) { _accounts << account; }
    // The answers of the searches to come, in order; the last repeats.
    void setPages(const QList<QJsonObject>& pages);
    // Every search, while set: this status and body; none goes back to the pages.
    void setOverride(std::optional<UrlTunnelPage::Response> response) { _override = std::move(response); }

    const QString& host() const { return _host; }
    const QList<Search>& searches() const { return _searches; }

    UrlTunnelPage::Response answer(const UrlTunnelPage::Call& call);

private:
    QString _host = QStringLiteral("api.twitter.com");
    QString _consumerKey;
    QString _consumerSecret;
    QList<Account> _accounts;
    QList<QJsonObject> _pages;
    int _served = 0;
    std::optional<UrlTunnelPage::Response> _override;
    QList<Search> _searches;
};

// Puts the event's Twitter pages on the server's tunnelling page and makes
// getTwitterAuthorizationUrlAsync push "twitterAuthorizationUrl" after its
// answer (when the event names that push).
bool installTwitter(SampleServer& server, TwitterPages& pages, const QJsonObject& twitter, QString* error);

} // namespace vx::sampleserver
