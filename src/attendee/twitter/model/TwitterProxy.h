#pragma once

#include "attendee/twitter/model/Tweet.h"
#include "attendee/twitter/model/TwitterSettings.h"
#include "attendee/twitter/model/interfaces/TwitterProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/collections/ListCollection.h"

#include <QJsonArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vx::infra {
class UrlTunnelRequester;
}
namespace vx::flashproxy::twitter {
struct TwitterTokenFDTO;
}
namespace vx::platform::runtime {
class Timer;
}

namespace vx::attendee::twitter {

// The Twitter roll's model. It keeps the attendee's access token from the
// pushed sign-in (and the protected store, for later starts), searches the
// roll's hashtag every POLLING_INTERVAL ms with an OAuth 1.0a signed address
// sent through the platform's URL tunnel, and rebuilds the one tweet list
// only when the newest tweet changed. Three failed searches in a row clear
// the list and stop polling. Tokens and signed addresses are never logged.
class TwitterProxy : public infra::BaseProxy, public TwitterProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.twitter.model.TwitterProxy")
public:
    static constexpr int POLLING_INTERVAL = 15000;
    static constexpr int FAILURES_BEFORE_PROBLEM = 3;
    static inline const QString CONNECTED = QStringLiteral("CONNECTED");
    // The protected store's record of the token (JSON of the five fields).
    static inline const QString STORED_TOKEN = QStringLiteral("twitter.accessToken");

    explicit TwitterProxy(const TwitterSettings& settings);
    ~TwitterProxy() override;

    platform::collections::ListCollection* tweetsArray() const override { return _tweets; }
    void setHashTag(const QString& hashTag) override;
    void stopPolling() override;
    void startPolling() override;
    bool isLoggedIn() override;
    std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO> lastTwitterConnectionStatus() const override
    {
        return _lastStatus;
    }
    void logout() override;
    void handleTwitterConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO>& status) override;

    void onRegister() override;

    // The search address of the hashtag, signed with the held token; empty
    // without one.
    QString signedSearchAddress() const;
    // The hashtag's "q" value before the signer encodes it: UTF-8 text as
    // it is (the signer's encoding is the only one).
    static QString searchQuery(const QString& hashTag) { return hashTag; }
    // The tweet text as markup with its links, targets written "event:" + address.
    QString linkify(const QString& text) const { return linker()(text); }
    // What linkify does, holding the hosts it links to, for tweets to link later.
    Tweet::Linker linker() const;

    bool isPolling() const;
    // Whether a search waits for its answer.
    bool isSearching() const;
    int failures() const { return _failures; }
    // Tests: the clock of the OAuth timestamps (seconds) and of the ages (ms).
    void setClock(std::function<qint64()> seconds) { _seconds = std::move(seconds); }

private:
    struct Token {
        QString token;
        QString secret;
    };

    void search();
    void handleResult(const QString& body);
    void handleError(const QString& message, const QString& body = {});
    void rebuild(const QJsonArray& statuses);
    void addTweets(const QJsonArray& statuses, qint64 now, const std::shared_ptr<const Tweet::Linker>& link,
                   QVariantList& items) const;
    void restoreFromStore();
    void saveToken(const flashproxy::twitter::TwitterTokenFDTO& token);
    platform::runtime::Timer& timer();

    TwitterSettings _settings;
    QPointer<platform::collections::ListCollection> _tweets;
    QString _hashTag;
    std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO> _lastStatus;
    std::optional<Token> _token;
    std::optional<QJsonArray> _previous;
    int _failures = 0;
    // The stored token is read once in the proxy's life, written at sign-in.
    bool _storeTouched = false;
    std::unique_ptr<infra::UrlTunnelRequester> _requester;
    std::unique_ptr<platform::runtime::Timer> _timer;
    std::function<qint64()> _seconds;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::attendee::twitter
