/*
 * Builds and checks OAuth 1.0a signatures with functions that share no state. Signing and checking
 * take the same path: queryParameters decodes the query, normalizedParameters encodes and sorts
 * the pairs, signatureBaseString joins them to method and address, and signature computes the HMAC
 * over that text. signedQueryUrl adds the protocol pairs before it signs and the signature after;
 * verifyQuery takes the signature out again and computes it anew over what is left. Both
 * directions have to decode and encode alike, or a valid request would fail.
 */
#include "platform/oauth/OAuth1Signer.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace vx::platform::oauth {

namespace {

QString decodeFormComponent(QByteArray encoded)
{
    // The "+" goes first: replaced after the percent decoding, a plus sent as %2B would turn into
    // a space too.
    encoded.replace('+', ' ');
    return QUrl::fromPercentEncoding(encoded);
}

bool sameText(const QByteArray& a, const QByteArray& b)
{
    // Only a differing length returns early. Otherwise the loop runs over all bytes, so the time
    // taken does not tell where the texts first differ.
    if (a.size() != b.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString OAuth1Signer::percentEncode(const QString& text)
{
    // toPercentEncoding keeps exactly the unreserved set ALPHA DIGIT - . _ ~
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString OAuth1Signer::baseStringUri(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    QString uri = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded).toLower();
    const int port = url.port();
    // QUrl gives -1 for an address without a port. Port 80 stays on an https address, being the
    // default of http alone.
    const bool defaultPort = port < 0 || (scheme == QLatin1String("http") && port == 80) ||
                             (scheme == QLatin1String("https") && port == 443);
    if (!defaultPort)
        uri += QLatin1Char(':') + QString::number(port);
    const QString path = url.path(QUrl::FullyEncoded);
    return uri + (path.isEmpty() ? QStringLiteral("/") : path);
}

OAuthParameters OAuth1Signer::queryParameters(const QUrl& url)
{
    OAuthParameters parameters;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& pair : query.split('&')) {
        // Skips the empty piece that an absent query or a doubled "&" leaves.
        if (pair.isEmpty())
            continue;
        // Splits at the first "=" only: "a=b=c" gives the name "a" and the value "b=c".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            parameters.append({decodeFormComponent(pair), QString()});
        else
            parameters.append({decodeFormComponent(pair.left(equals)), decodeFormComponent(pair.mid(equals + 1))});
    }
    return parameters;
}

QString OAuth1Signer::normalizedParameters(const OAuthParameters& parameters)
{
    QList<QPair<QString, QString>> encoded;
    encoded.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        encoded.append({percentEncode(name), percentEncode(value)});
    // Byte order of the encoded texts, which are ASCII.
    std::sort(encoded.begin(), encoded.end());
    QStringList pairs;
    pairs.reserve(encoded.size());
    for (const auto& [name, value] : encoded)
        pairs.append(name + QLatin1Char('=') + value);
    return pairs.join(QLatin1Char('&'));
}

QString OAuth1Signer::signatureBaseString(const QString& method, const QUrl& url, const OAuthParameters& parameters)
{
    // The parameters are encoded a second time here: a space in a value is %20 once normalized and
    // %2520 in the base string.
    return percentEncode(method.toUpper()) + QLatin1Char('&') + percentEncode(baseStringUri(url)) + QLatin1Char('&') +
           percentEncode(normalizedParameters(parameters));
}

QString OAuth1Signer::signature(const QString& baseString, const QString& consumerSecret, const QString& tokenSecret)
{
    // The "&" stays in the key when the token secret is empty, as for a request made without a
    // token.
    const QByteArray key = (percentEncode(consumerSecret) + QLatin1Char('&') + percentEncode(tokenSecret)).toLatin1();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(baseString.toUtf8(), key, QCryptographicHash::Sha1).toBase64());
}

OAuthParameters OAuth1Signer::protocolParameters(const OAuthCredentials& credentials, const QString& nonce,
                                                 qint64 timestamp, const OAuthParameters& extra)
{
    OAuthParameters parameters{{QStringLiteral("oauth_consumer_key"), credentials.consumerKey}};
    if (!credentials.token.isEmpty())
        parameters.append({QStringLiteral("oauth_token"), credentials.token});
    parameters.append({QStringLiteral("oauth_nonce"), nonce});
    parameters.append({QStringLiteral("oauth_timestamp"), QString::number(timestamp)});
    parameters.append({QStringLiteral("oauth_signature_method"), SIGNATURE_METHOD});
    parameters.append(extra);
    return parameters;
}

QUrl OAuth1Signer::signedQueryUrl(const QString& method, const QUrl& url, const OAuthCredentials& credentials,
                                  const QString& nonce, qint64 timestamp)
{
    OAuthParameters parameters = queryParameters(url);
    parameters.append(protocolParameters(credentials, nonce, timestamp));
    const QString signed_ = signature(signatureBaseString(method, url, parameters), credentials.consumerSecret,
                                      credentials.tokenSecret);
    parameters.append({QStringLiteral("oauth_signature"), signed_});
    QUrl result = url;
    result.setQuery(normalizedParameters(parameters), QUrl::StrictMode);
    return result;
}

bool OAuth1Signer::verifyQuery(const QString& method, const QUrl& url, const OAuthCredentials& credentials)
{
    OAuthParameters parameters = queryParameters(url);
    QString given;
    int signatures = 0;
    QString consumerKey;
    QString token;
    // The signature has to leave the list, since it was not among the pairs that were signed.
    // erase returns the element after it, hence no increment on that branch.
    for (auto it = parameters.begin(); it != parameters.end();) {
        if (it->first == QLatin1String("oauth_signature")) {
            given = it->second;
            ++signatures;
            it = parameters.erase(it);
            continue;
        }
        if (it->first == QLatin1String("oauth_consumer_key"))
            consumerKey = it->second;
        else if (it->first == QLatin1String("oauth_token"))
            token = it->second;
        ++it;
    }
    // No signature or more than one fails before anything is hashed. A key or token absent from
    // the query stays empty and so matches only credentials that have it empty.
    if (signatures != 1 || consumerKey != credentials.consumerKey || token != credentials.token)
        return false;
    const QString expected = signature(signatureBaseString(method, url, parameters), credentials.consumerSecret,
                                       credentials.tokenSecret);
    return sameText(expected.toLatin1(), given.toLatin1());
}

QString OAuth1Signer::newNonce()
{
    QByteArray bytes(16, Qt::Uninitialized);
    // The 16 bytes are filled as 4 words of 32 bits; a size that is no multiple of 4 would leave
    // the last bytes unset.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace vx::platform::oauth
