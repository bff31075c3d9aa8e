/*
 * Checks the signer against published example requests and against itself. The table test takes
 * each request through queryParameters, signatureBaseString and signature and compares the base
 * string before the signature, so a failure shows whether the text or the hashing differs. Further
 * tests take on awkward parameters, percent encoding and ports, then a round trip from
 * signedQueryUrl to verifyQuery, and last the nonces. Nonce and timestamp are arguments of the
 * signer, which is what lets the tests fix them.
 */
#include "platform/oauth/OAuth1Signer.h"

#include <gtest/gtest.h>

using vx::platform::oauth::OAuth1Signer;
using vx::platform::oauth::OAuthCredentials;
using vx::platform::oauth::OAuthParameters;

namespace {

// The example requests of RFC 5849 (client "dpx95u4j0o4d8s18" with secret
// "kd94hf93k423kf44" at photos.example.net). For the resource request of
// section 1.2 the RFC prints "MdpQcU8iPSUjWoN5UDK8rRuiHoA="; its errata give
// the value that its own base string and secrets yield, used here.
struct Vector {
    // Shown through SCOPED_TRACE when an expectation for this request fails.
    const char* name;
    const char* method;
    const char* url;
    // Decoded pairs without oauth_signature. Their order here is free, because normalizing sorts
    // them.
    OAuthParameters protocol;
    const char* consumerSecret;
    // Empty for the request made before there is a token; the signing key then ends in "&".
    const char* tokenSecret;
    // The values in its last part are encoded twice: the ":" of the callback address is %3A after
    // the first pass and %253A after the second.
    const char* baseString;
    const char* signature;
};

// Between them the requests cover a callback that needs encoding, a token with its verifier, and
// query pairs that sort to both sides of the protocol ones: "file" comes before "oauth_" and
// "size" after it.
const Vector vectors[] = {
    {"temporary credentials (3.1)", "POST", "https://photos.example.net/initiate",
     {{"oauth_consumer_key", "dpx95u4j0o4d8s18"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131200"},
      {"oauth_nonce", "wIjqoS"},
      {"oauth_callback", "http://printer.example.com/ready"}},
     "kd94hf93k423kf44", "",
     "POST&https%3A%2F%2Fphotos.example.net%2Finitiate&oauth_callback%3Dhttp%253A%252F%252Fprinter.example.com"
     "%252Fready%26oauth_consumer_key%3Ddpx95u4j0o4d8s18%26oauth_nonce%3DwIjqoS%26oauth_signature_method%3DHMAC-"
     "SHA1%26oauth_timestamp%3D137131200",
     "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
    {"token credentials (3.1)", "POST", "https://photos.example.net/token",
     {{"oauth_consumer_key", "dpx95u4j0o4d8s18"},
      {"oauth_token", "hh8y41x9cueuliin"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131201"},
      {"oauth_nonce", "walatlh"},
      {"oauth_verifier", "hfdp7dh39dks9884"}},
     "kd94hf93k423kf44", "hdhd0244k9j7ao03",
     "POST&https%3A%2F%2Fphotos.example.net%2Ftoken&oauth_consumer_key%3Ddpx95u4j0o4d8s18%26oauth_nonce%3Dwalatlh"
     "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dhh8y41x9cueuliin%26oauth_"
     "verifier%3Dhfdp7dh39dks9884",
     "gKgrFCywp7rO0OXSjdot/IHF7IU="},
    {"resource request (1.2)", "GET", "http://photos.example.net/photos?file=vacation.jpg&size=original",
     {{"oauth_consumer_key", "dpx95u4j0o4d8s18"},
      {"oauth_token", "nnpp935s01sl7vtp"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131202"},
      {"oauth_nonce", "chapoH"}},
     "kd94hf93k423kf44", "pfkkdhi9sl3r4s00",
     "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpx95u4j0o4d8s18%26oauth_"
     "nonce%3DchapoH%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131202%26oauth_token%3Dnnpp935s01sl7vtp"
     "%26size%3Doriginal",
     "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
};

} // namespace

// Each example request yields the RFC's base string and signature.
TEST(OAuth1Signer, RfcExampleRequests)
{
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.name);
        const QUrl url(QString::fromLatin1(v.url));
        // Query and protocol pairs go into one list, since the base string does not tell where a
        // pair came from.
        OAuthParameters parameters = OAuth1Signer::queryParameters(url);
        parameters.append(v.protocol);
        const QString base = OAuth1Signer::signatureBaseString(QString::fromLatin1(v.method), url, parameters);
        EXPECT_EQ(base.toStdString(), v.baseString);
        EXPECT_EQ(OAuth1Signer::signature(base, QString::fromLatin1(v.consumerSecret),
                                          QString::fromLatin1(v.tokenSecret))
                      .toStdString(),
                  v.signature);
    }
}

// Section 3.4.1's request: encoded and repeated names, empty values, a "+"
// for a space, a body parameter, a port that is the default and a host in
// capitals.
TEST(OAuth1Signer, RfcBaseStringWithAwkwardParameters)
{
    // b5 arrives as "%3D%253D", is decoded once to "=%3D" and encoded again to "%3D%253D".
    // Decoding it twice would give "==" and another base string.
    const QUrl url(QStringLiteral("http://EXAMPLE.COM:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b"));
    OAuthParameters parameters = OAuth1Signer::queryParameters(url);
    parameters.append({{"c2", ""}, {"a3", "2 q"}}); // the body "c2&a3=2+q", decoded
    parameters.append({{"oauth_consumer_key", "9djdj82h48djs9d2"},
                       {"oauth_token", "kkg2d1bg8f75shh5"},
                       {"oauth_signature_method", "HMAC-SHA1"},
                       {"oauth_timestamp", "137131201"},
                       {"oauth_nonce", "7d8f3e4a"}});
    // The two a3 pairs tie by name and are ordered by value, "2%20q" before "a". Names given
    // without a value keep their "=".
    EXPECT_EQ(OAuth1Signer::normalizedParameters(parameters).toStdString(),
              "a2=r%20b&a3=2%20q&a3=a&b5=%3D%253D&c%40=&c2=&oauth_consumer_key=9djdj82h48djs9d2&oauth_nonce=7d8f3e4a&"
              "oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131201&oauth_token=kkg2d1bg8f75shh5");
    // The host appears in lower case and without ":80", and the space that was %20 above is %2520
    // here.
    EXPECT_EQ(OAuth1Signer::signatureBaseString("POST", url, parameters).toStdString(),
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540"
              "%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3D"
              "HMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuth1Signer, PercentEncoding)
{
    // The second case holds punctuation that URL encoders often leave as it is, such as "*", "'"
    // and "!", but which has to be encoded for a signature. The last one goes through UTF-8, where
    // the accented letter takes two bytes and the euro sign three.
    const struct {
        QString plain;
        const char* encoded;
    } cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b+c*d'(e)!", "a%20b%2Bc%2Ad%27%28e%29%21"},
        {"=&%/:?#", "%3D%26%25%2F%3A%3F%23"},
        {QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"), "caf%C3%A9%20%E2%82%AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OAuth1Signer::percentEncode(c.plain).toStdString(), c.encoded);
}

TEST(OAuth1Signer, BaseStringUriKeepsOnlyAPortThatIsNotTheDefault)
{
    // Port 443 drops out on https while 8080 on http and 80 on https stay. The query does not
    // enter the URI, and an address without a path gets "/".
    const struct {
        const char* url;
        const char* uri;
    } cases[] = {
        {"HTTPS://Api.Example.com:443/v1/people/~", "https://api.example.com/v1/people/~"},
        {"http://127.0.0.1:8080/a%20b?x=1", "http://127.0.0.1:8080/a%20b"},
        {"https://example.com:80", "https://example.com:80/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OAuth1Signer::baseStringUri(QUrl(QString::fromLatin1(c.url))).toStdString(), c.uri);
}

// A signed address carries its parameters in the query and checks out with
// the same secrets only; any change to it breaks the signature.
TEST(OAuth1Signer, SignedQueryVerifiesWithTheSameSecretsOnly)
{
    // The token holds a space, "+", "/" and "=", so the round trip holds only if each side encodes
    // and decodes it exactly once.
    const OAuthCredentials credentials{"key123456789", "consumersecret16", "tok en+/=", "token secret"};
    // An encoded slash stands beside a plain colon, comma and parentheses: a path decoded and
    // encoded again on the way would no longer be the one given.
    const QUrl url(QStringLiteral("https://api.example.com:8443/v1/people/id=a%2Fb:(first-name,id)"));
    const QUrl signedUrl = OAuth1Signer::signedQueryUrl("GET", url, credentials, "nonce1", 1700000000);
    EXPECT_EQ(signedUrl.path(QUrl::FullyEncoded), url.path(QUrl::FullyEncoded)) << "the path is signed as sent";
    const OAuthParameters query = OAuth1Signer::queryParameters(signedUrl);
    QStringList names;
    for (const auto& [name, value] : query)
        names << name;
    // The signature is sorted in among the other names, not put at the end.
    EXPECT_EQ(names, QStringList({"oauth_consumer_key", "oauth_nonce", "oauth_signature", "oauth_signature_method",
                                  "oauth_timestamp", "oauth_token"}));
    EXPECT_TRUE(OAuth1Signer::verifyQuery("GET", signedUrl, credentials));
    // Through the text form, as a peer reads the request line.
    EXPECT_TRUE(OAuth1Signer::verifyQuery("GET", QUrl(signedUrl.toString(QUrl::FullyEncoded)), credentials));

    // The refusals from here to the changed path each alter one thing of the request accepted
    // above, so each has a single cause.
    OAuthCredentials wrong = credentials;
    wrong.tokenSecret = "another secret";
    EXPECT_FALSE(OAuth1Signer::verifyQuery("GET", signedUrl, wrong));
    wrong = credentials;
    wrong.consumerSecret = "consumersecret17";
    EXPECT_FALSE(OAuth1Signer::verifyQuery("GET", signedUrl, wrong));
    EXPECT_FALSE(OAuth1Signer::verifyQuery("POST", signedUrl, credentials));
    QUrl otherPath = signedUrl;
    // Only the letter after %2F changes, from b to c; the path is given in its encoded form, so
    // the slash stays encoded.
    otherPath.setPath(QStringLiteral("/v1/people/id=a%2Fc:(first-name,id)"), QUrl::StrictMode);
    EXPECT_FALSE(OAuth1Signer::verifyQuery("GET", otherPath, credentials));
    EXPECT_FALSE(OAuth1Signer::verifyQuery("GET", url, credentials)) << "no signature at all";
}

TEST(OAuth1Signer, NoncesAreFresh)
{
    const QString a = OAuth1Signer::newNonce();
    EXPECT_EQ(a.size(), 32);
    // Two draws of 128 random bits are too unlikely to be equal for this to fail by chance.
    EXPECT_NE(a, OAuth1Signer::newNonce());
}
