/*
 * Checks isTrustedRemoteAddress() first with the list derived from the web host, then with
 * explicit lists. The settings are built directly, so no environment variable plays a part.
 */
#include "mobile/infra/ShellSettings.h"

#include <gtest/gtest.h>

using vx::mobile::ShellSettings;

// Remote-call addresses: the platform's domain and sub-domains and loopback
// pass; look-alikes, other schemes and other hosts do not.
TEST(ShellSettingsTest, TrustsOnlyThePlatformsHosts)
{
    ShellSettings settings;
    settings.webHost = QStringLiteral("https://www.kestrova.com");
    struct Case {
        const char* url;
        bool trusted;
    };
    // The refused rows fail at different steps: "evilkestrova.com" lacks the dot before the
    // trusted name, "kestrova.com.evil.net" has that name at the wrong end, "ftp" is not an
    // accepted scheme, and "/messagebroker/amf" has no scheme at all.
    const Case cases[] = {
        {"https://www.kestrova.com/messagebroker/amf", true},
        {"https://kestrova.com/messagebroker/amf", true},
        {"https://events.eu.kestrova.com/messagebroker/amf", true},
        {"http://KESTROVA.COM./messagebroker/amf", true},
        {"http://127.0.0.1:8080/messagebroker/amf", true},
        {"http://127.1.2.3/messagebroker/amf", true},
        {"http://localhost:9/messagebroker/amf", true},
        {"http://[::1]:9/messagebroker/amf", true},
        {"https://evilkestrova.com/messagebroker/amf", false},
        {"https://kestrova.com.evil.net/messagebroker/amf", false},
        {"https://kestrova.com@evil.net/messagebroker/amf", false},
        {"https://evil.net/kestrova.com", false},
        {"ftp://kestrova.com/x", false},
        {"javascript:alert(1)", false},
        {"/messagebroker/amf", false},
        {"https://10.0.0.1/messagebroker/amf", false},
        {"not a url at all", false},
    };
    // The URL is printed on failure, since the line number is the same for every row.
    for (const Case& c : cases)
        EXPECT_EQ(settings.isTrustedRemoteAddress(QString::fromLatin1(c.url)), c.trusted) << c.url;
}

// An explicit list replaces the default, loopback included.
TEST(ShellSettingsTest, ExplicitListReplacesTheDefault)
{
    ShellSettings settings;
    settings.trustedHosts = {QStringLiteral("events.example.org")};
    EXPECT_TRUE(settings.isTrustedRemoteAddress("https://a.events.example.org/x"));
    // The web host still has its default value here, but it is not consulted once the list has an
    // entry.
    EXPECT_FALSE(settings.isTrustedRemoteAddress("https://www.kestrova.com/x"));
    EXPECT_FALSE(settings.isTrustedRemoteAddress("http://127.0.0.1/x"));
    // An address entry trusts that address only, never "sub-domains" of it.
    settings.trustedHosts = {QStringLiteral("10.0.0.1")};
    EXPECT_TRUE(settings.isTrustedRemoteAddress("https://10.0.0.1/x"));
    // The text ends with ".10.0.0.1", yet the sub-domain rule is off because the trusted entry is
    // an address.
    EXPECT_FALSE(settings.isTrustedRemoteAddress("https://1.10.0.0.1/x"));
}
