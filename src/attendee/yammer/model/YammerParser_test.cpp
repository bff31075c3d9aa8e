/*
 * Feeds small JSON texts to the parser and checks the records, cache entries and addresses that
 * come out. The tests that read pages hand parseMessages a CacheManager of their own, then go from
 * the returned list to the messages and their senders through getMessages and sender. Error cases
 * expect a YammerParseError and look at the start of its text or at what the cache still holds.
 * The last test leaves JSON aside and checks how picture and service addresses are built from a
 * site's base.
 */
#include "attendee/yammer/model/CacheManager.h"
#include "attendee/yammer/model/YammerParser.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace vx::attendee::yammer;

namespace {

// Malformed text, or text whose top level is not an object, gives an empty object here and no
// error. A typo in a test's JSON therefore shows up as missing fields.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// A page read into the cache: each field rule where a wrong reading would
// show (flags only from the text "true", ids as decimal text, senders by
// kind, the "messages" version winning over the reference).
TEST(YammerParser, PageFillsTheCacheByTheReadingRules)
{
    CacheManager cache;
    // The input sets up collisions on purpose: a user and a bot share id 77, and message 501
    // stands both in the references and in the page. The reference of type "alien" must be passed
    // over without failing the page.
    const YammerMessageList list = YammerParser::parseMessages(json(R"({
      "meta": {"liked_message_ids": [501], "favorite_message_ids": ["502"], "requested_poll_interval": 30},
      "references": [
        {"type": "user", "id": 77, "full_name": "User Seven", "job_title": "", "network_id": 0},
        {"type": "bot", "id": 77, "full_name": "Bot Seven"},
        {"type": "message", "id": 501, "body": {"rich": "reference"}},
        {"type": "alien", "id": 1}
      ],
      "messages": [
        {"id": 501, "sender_type": "user", "sender_id": 77, "body": {"rich": "page"}, "system_message": "true",
         "message_type": "system", "created_at": "2026/12/29 10:00:00 +0100", "liked_by": {"count": 2}},
        {"id": 502, "sender_type": "bot", "sender_id": 77, "system_message": true},
        {"id": 503, "sender_type": "system", "sender_id": 77, "title": "Image without its image",
         "attachments": [{"type": "image", "id": 1}]},
        {"id": 504, "attachments": [{"type": "ymodule", "name": "Poll", "ymodule": {"app_id": "polls"}}]}
      ]})"), cache, YammerURL::DEFAULT_BASE_URL);
    // The page gives numeric ids; the list holds them as text and in page order.
    EXPECT_EQ(list.messages, (QStringList{"501", "502", "503", "504"}));
    EXPECT_EQ(list.requested_poll_interval, 30);
    const auto messages = list.getMessages();
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0]->body_rich, QStringLiteral("page"));
    EXPECT_TRUE(messages[0]->system_message);
    // The JSON key "message_type" lands in the field type. The field message_type holds "update",
    // a value this page does not contain.
    EXPECT_EQ(messages[0]->type, QStringLiteral("system"));
    EXPECT_EQ(messages[0]->message_type, QStringLiteral("update"));
    // The liked flag comes from the page's "meta", where 501 is a number. Message 502 is marked as
    // favorite there by a text id, so both spellings have to match.
    EXPECT_TRUE(messages[0]->is_liked);
    EXPECT_EQ(messages[0]->liked_by_count, 2);
    EXPECT_TRUE(messages[0]->liked_by_names.isEmpty());
    // 10:00 at offset +0100 is 09:00 UTC; comparing in UTC keeps the check independent of the
    // machine's time zone.
    EXPECT_EQ(messages[0]->created_at.toUTC(), QDateTime(QDate(2026, 12, 29), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(messages[0]->sender()->full_name, QStringLiteral("User Seven"));
    // A network id of 0 in the JSON reads as NaN. It needs isnan, because NaN compares unequal
    // even to itself.
    EXPECT_TRUE(std::isnan(messages[0]->sender()->network_id));
    EXPECT_TRUE(messages[0]->sender()->job_title.isEmpty());
    // Message 502 carries the JSON boolean true, which does not count; message 501 carried the
    // text "true", which does.
    EXPECT_FALSE(messages[1]->system_message);
    EXPECT_TRUE(messages[1]->is_favorite);
    EXPECT_EQ(messages[1]->sender()->full_name, QStringLiteral("Bot Seven"));
    // Sender type "system" gives no sender, although id 77 exists in the cache as both a user and
    // a bot.
    EXPECT_FALSE(messages[2]->sender());
    // The attachment of type "image" lacks its "image" part, so the attachments stay empty, while
    // the title is kept and the message remains in the page.
    EXPECT_EQ(messages[2]->title, QStringLiteral("Image without its image"));
    EXPECT_TRUE(messages[2]->attachments.isEmpty());
    ASSERT_EQ(messages[3]->attachments.size(), 1);
    EXPECT_TRUE(messages[3]->attachments[0].is_poll());
    EXPECT_FALSE(messages[3]->attachments[0].is_image() || messages[3]->attachments[0].is_file());
}

// A thread without "stats" ends the page: what came before stays cached,
// the page's messages are not stored. A page without "meta" keeps the
// list's defaults and still reads its ids.
TEST(YammerParser, BadReferenceFailsThePageAndMissingMetaKeepsDefaults)
{
    CacheManager cache;
    try {
        // The references are read in order: user 880 is cached before thread 881 fails, and
        // message 882 is never reached.
        YammerParser::parseMessages(json(R"({"meta": {}, "references": [{"type": "user", "id": 880, "full_name": "Kept"},
            {"type": "thread", "id": 881}], "messages": [{"id": 882}]})"), cache, YammerURL::DEFAULT_BASE_URL);
        FAIL() << "a thread without stats is an error";
    } catch (const YammerParseError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Exception parsing messagelist: ")) ||
                    e.text().startsWith(QStringLiteral("Exception parsing thread: ")))
            << e.what();
    }
    EXPECT_TRUE(cache.getUser(QStringLiteral("880")));
    EXPECT_FALSE(cache.getMessage(QStringLiteral("882")));

    const YammerMessageList list =
        YammerParser::parseMessages(json(R"({"messages": [{"id": 883}]})"), cache, YammerURL::DEFAULT_BASE_URL);
    EXPECT_EQ(list.messages, QStringList{"883"});
    // 60 is the list's own default; the first test shows 30 when "meta" supplies the interval.
    EXPECT_EQ(list.requested_poll_interval, 60);
    // A bare number in place of a page object must throw, not yield an empty list.
    EXPECT_THROW(YammerParser::parseMessages(QJsonValue(401), cache, YammerURL::DEFAULT_BASE_URL), YammerParseError);
}

// The records of a page look their relations up in the cache they were read
// into, and complete their pictures on the site they were read from.
TEST(YammerParser, RecordsKeepTheirCacheAndSite)
{
    const QString site = QStringLiteral("https://yam.example/");
    CacheManager cache;
    CacheManager other;
    const YammerMessageList list = YammerParser::parseMessages(
        json(R"({"references": [{"type": "user", "id": 9, "mugshot_url": "m/9.png"}],
                 "messages": [{"id": 90, "sender_type": "user", "sender_id": 9}]})"),
        cache, site);
    // The second cache gets its own user 9, this time with a name. If lookups went through shared
    // state, the sender checked below would be called "Elsewhere".
    YammerParser::parseMessages(json(R"({"references": [{"type": "user", "id": 9, "full_name": "Elsewhere"}]})"), other,
                                YammerURL::DEFAULT_BASE_URL);
    const auto messages = list.getMessages();
    ASSERT_EQ(messages.size(), 1);
    ASSERT_TRUE(messages[0]->sender());
    EXPECT_TRUE(messages[0]->sender()->full_name.isEmpty());
    EXPECT_EQ(messages[0]->sender()->mugshot_url(), QStringLiteral("https://yam.example/m/9.png"));
    const auto user = YammerParser::parseCurrentUser(
        json(R"({"mugshot_url": "me.png", "subscriptions": [{"id": 1, "mugshot_url": "s.png"}],
                 "group_memberships": [{"id": 2, "mugshot_url": "g.png"}]})"),
        site);
    // The base address has to reach the nested records too: the user, each subscription and each
    // group complete their pictures with the same site.
    EXPECT_EQ(user->mugshot_url(), site + "me.png");
    ASSERT_EQ(user->subscriptions.size(), 1);
    EXPECT_EQ(user->subscriptions[0].mugshot_url(), site + "s.png");
    ASSERT_EQ(user->group_memberships.size(), 1);
    EXPECT_EQ(user->group_memberships[0]->mugshot_url(), site + "g.png");
}

// Covers both shapes of the answer. Without "web_preferences" the permissive defaults hold; once
// it is present, its "network_settings" must be there too, and a setting left out of them reads as
// false.
TEST(YammerParser, CurrentUserPreferences)
{
    const QString& site = YammerURL::DEFAULT_BASE_URL;
    const auto plain = YammerParser::parseCurrentUser(json(R"({"full_name": "Sam", "network_domains": ["a.example"],
        "group_memberships": [{"id": 1, "name": "g"}, {"name": "no id"}]})"), site);
    EXPECT_TRUE(plain->show_full_names);
    EXPECT_TRUE(plain->allow_attachments);
    EXPECT_EQ(plain->network_domains, QStringList{"a.example"});
    // The membership without an id is dropped, so one of the two entries remains.
    EXPECT_EQ(plain->group_memberships.size(), 1);
    const auto prefs = YammerParser::parseCurrentUser(json(R"({"web_preferences": {"enter_does_not_submit": "false",
        "network_settings": {"allow_attachments": "true"}}})"), site);
    EXPECT_FALSE(prefs->enter_does_not_submit_messages);
    EXPECT_TRUE(prefs->allow_attachments);
    // show_full_names is absent from the given settings and reads false, whereas the plain user
    // above, without any preferences, gets true.
    EXPECT_FALSE(prefs->show_full_names);
    try {
        YammerParser::parseCurrentUser(json(R"({"web_preferences": {}})"), site);
        FAIL() << "preferences without network settings are an error";
    } catch (const YammerParseError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Exception parsing current user: "))) << e.what();
    }
    // Null, a number, a text and a boolean each have to throw, so that an error answer is not
    // taken for a user.
    for (const QJsonValue& bad : {QJsonValue(), QJsonValue(3), QJsonValue(QStringLiteral("401")), QJsonValue(true)})
        EXPECT_THROW(YammerParser::parseCurrentUser(bad, site), YammerParseError);
}

TEST(YammerRecords, PictureAddressRule)
{
    YammerSite site;
    site.setBaseUrl(QStringLiteral("https://yam.example/"));
    const QList<std::pair<QString, QString>> cases{
        {"", ""},
        {"ttps://cdn.example/a.png", "https://cdn.example/a.png"},
        {"/mugshot/1.png", "https://yam.example//mugshot/1.png"},
        {"x https://cdn.example/b.png", "x https://cdn.example/b.png"},
        {"mugshot/2.png", "https://yam.example/mugshot/2.png"},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(completeMugshot(stored, site.baseUrl), read) << stored.toStdString();
    EXPECT_EQ(YammerPaths(site.baseUrl).NETWORKS_CURRENT(),
              QStringLiteral("https://yam.example/api/v1/networks/current.json"));
    // Clearing the base does not leave relative service addresses; the paths then use the default
    // site.
    site.setBaseUrl({});
    EXPECT_EQ(YammerPaths(site.baseUrl).CURRENT_USER(), QStringLiteral("https://www.yammer.com/api/v1/users/current.json"));
}

} // namespace
