#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace vx::platform::oauth {

// The four secrets and names of a signed request. The secrets are never
// logged; an empty token signs a request made without one.
struct OAuthCredentials {
    QString consumerKey;
    QString consumerSecret;
    QString token;
    QString tokenSecret;
};

using OAuthParameters = QList<QPair<QString, QString>>;

// OAuth 1.0a signing with HMAC-SHA1 (RFC 5849), for the client that signs
// and for the peer that checks.
class OAuth1Signer {
public:
    static inline const QString SIGNATURE_METHOD = QStringLiteral("HMAC-SHA1");

    // UTF-8, every byte but the unreserved characters as %XX in upper case.
    static QString percentEncode(const QString& text);
    // The base string URI: scheme and host in lower case, the port only when
    // it is not the scheme's default, the path as the request carries it.
    static QString baseStringUri(const QUrl& url);
    // The request parameters of the address's query, decoded (a "+" is a space).
    static OAuthParameters queryParameters(const QUrl& url);
    // Encoded, sorted by name and then value, joined by "&".
    static QString normalizedParameters(const OAuthParameters& parameters);
    // METHOD&uri&parameters, each part encoded. `parameters` holds every
    // request parameter (query, form body, protocol) but oauth_signature.
    static QString signatureBaseString(const QString& method, const QUrl& url, const OAuthParameters& parameters);
    // Base64 of HMAC-SHA1 over the base string, keyed by the two encoded
    // secrets joined by "&".
    static QString signature(const QString& baseString, const QString& consumerSecret, const QString& tokenSecret);

    // The protocol parameters of a request: consumer key, token (when there is
    // one), nonce, timestamp and method; `extra` adds others (oauth_callback).
    static OAuthParameters protocolParameters(const OAuthCredentials& credentials, const QString& nonce,
                                              qint64 timestamp, const OAuthParameters& extra = {});
    // The address with the protocol parameters and the signature added to its
    // query, all pairs sorted: the form in which the query string carries them.
    static QUrl signedQueryUrl(const QString& method, const QUrl& url, const OAuthCredentials& credentials,
                               const QString& nonce, qint64 timestamp);
    // Whether the address carries a valid signature of these credentials in
    // its query, compared in constant time. The consumer key and token of the
    // query must be those of the credentials.
    static bool verifyQuery(const QString& method, const QUrl& url, const OAuthCredentials& credentials);
    // A fresh nonce: 32 hexadecimal digits from the system's random source.
    static QString newNonce();
};

} // namespace vx::platform::oauth
