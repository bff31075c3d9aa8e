/*
 * Checks the record classes against the wire format, with aliases, field names and enumeration
 * texts written out as literals so that a change in a class shows up as a mismatch. The first half
 * inspects single records through amfAlias, amfFieldIndex, amfGet and amfSet, and asks the global
 * registry how classes relate. The second half builds object graphs, encodes them to AMF3 bytes
 * and decodes them again. Decoding into typed records depends on the registry, so the fixture
 * registers the classes once before the first test. After that the tests share nothing else and
 * can run in any order.
 */
#include "app/features/stream/pub/StreamRecords.h"
#include "common/infra/model/Exception.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"
#include "proxy/common/CommonRecords.h"
#include "app/features/broadcast/WowzaRecords.h"
#include "app/features/broadcast/pub/WowzaRecords.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingRecords.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/boothadvancedfeatures/pub/BoothAdvancedFeaturesRecords.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/fms/pub/FmsRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/lounge/pub/LoungeRecords.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/olv/impl/OlvRecords.h"
#include "proxy/flashproxy/features/personalmap/impl/PersonalMapRecords.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vx::flashproxy {
namespace {

namespace amf = ::vx::platform::amf;

// Holds no state of its own: the one thing these tests share is the process-wide registry, so a
// test that registered a conflicting class would affect those that run after it.
class RecordsTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before its first test. Without it create() would depend on
    // some other code having filled the registry, and tests run one by one with a filter could
    // behave differently from a full run.
    static void SetUpTestSuite() { registerAllRecords(); }

    // A record of the registered class, created by alias as the decoder does.
    static amf::RecordPtr create(const QString& alias)
    {
        // The pointer belongs to the registry. It is used at once and not kept or freed here.
        const amf::RecordClass* c = amf::Registry::global().find(alias);
        // An alias the registry does not know gives null instead of a crash, so callers assert on
        // the result before they dereference it.
        return c ? c->create() : nullptr;
    }
};

// Gives the case tables something to store: make<T> is a plain function for each T, and its
// address fits a std::function that returns the base pointer. The shared_ptr<T> converts to
// RecordPtr on return, while amfAlias() and amfFieldIndex() still answer for T.
template <class T> amf::RecordPtr make() { return std::make_shared<T>(); }

// Encodes a record to AMF3 bytes and decodes it again through the registry.
template <class T> std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& record)
{
    // Nothing but these bytes passes from the encoder to the decoder, so whatever the result
    // holds, its class included, was really written and read back.
    const QByteArray bytes = amf::encodeAmf3(amf::toValue(record));
    // The cast turns a wrong class into null: if the decoder yields a generic object or a record
    // of another class, the caller's null check fails instead of the fields being misread. Callers
    // therefore check the result before they look inside.
    return std::dynamic_pointer_cast<T>(amf::decodeAmf3(bytes).record());
}

// One row of an alias table, used by two tests. The factory makes a record straight from the C++
// class, without the registry, so the class's own alias and the registry's entry can be compared
// with the same literal independently.
struct AliasCase {
    // Label for the failure trace; it takes no part in the comparison.
    const char* what;
    std::function<amf::RecordPtr()> make;
    const char* alias;
};

// Every record travels under its package and class name; the odd packages
// (impl/, proxy/common, the stream package, the exception base) are data too.
TEST_F(RecordsTest, RecordsCarryTheirWireAliasesAndAreRegisteredUnderThem)
{
    // The aliases are spelt out here and not taken from the ALIAS constants, because a constant
    // compared with itself would pass whatever it said. A new row needs the full package path as
    // the server sends it, including segments such as impl or pub.
    const AliasCase cases[] = {
        {"LinkFDTO", make<LinkFDTO>, "com.kestrova.proxy.flashproxy.infra.data.LinkFDTO"},
        {"DateFDTO", make<DateFDTO>, "com.kestrova.proxy.flashproxy.infra.data.DateFDTO"},
        {"ServerMessage", make<ServerMessage>, "com.kestrova.proxy.flashproxy.infra.messages.ServerMessage"},
        {"ConnectResultFDTO", make<ConnectResultFDTO>, "com.kestrova.proxy.flashproxy.infra.data.ConnectResultFDTO"},
        {"InitInfo", make<InitInfo>, "com.kestrova.proxy.flashproxy.infra.data.InitInfo"},
        {"UserWindowFDTO", make<helper::UserWindowFDTO>, "com.kestrova.proxy.flashproxy.features.helper.pub.UserWindowFDTO"},
        {"MobileDetection", make<proxy::common::MobileDetection>, "com.kestrova.proxy.common.MobileDetection"},
        {"TimeZoneRec", make<proxy::common::TimeZoneRec>, "com.kestrova.proxy.common.TimeZoneRec"},
        {"TrovBrandingAndTOUConfigFDTO", make<exhibition::TrovBrandingAndTOUConfigFDTO>,
         "com.kestrova.proxy.flashproxy.features.exhibition.pub.TrovBrandingAndTOUConfigFDTO"},
        {"LoungeDesignFDTO", make<lounge::LoungeDesignFDTO>, "com.kestrova.proxy.flashproxy.features.lounge.pub.LoungeDesignFDTO"},
        {"PersonalMapDetailsFDTO", make<personalmap::PersonalMapDetailsFDTO>,
         "com.kestrova.proxy.flashproxy.features.personalmap.impl.PersonalMapDetailsFDTO"},
        {"LocationMonitoringToolDetailsFDTO", make<monitoringtool::LocationMonitoringToolDetailsFDTO>,
         "com.kestrova.proxy.flashproxy.features.monitoringtool.impl.LocationMonitoringToolDetailsFDTO"},
        {"PingObj", make<app::stream::PingObj>, "com.kestrova.app.features.stream.pub.PingObj"},
        {"Exception", make<infra::Exception>, "com.kestrova.common.infra.model.Exception"},
        {"AccessNotAllowedException", make<AccessNotAllowedException>,
         "com.kestrova.proxy.flashproxy.infra.exceptions.AccessNotAllowedException"},
        {"UserSessionFDTO", make<visit::UserSessionFDTO>, "com.kestrova.proxy.flashproxy.features.visit.pub.UserSessionFDTO"},
        {"UserInfoFDTO", make<user::UserInfoFDTO>, "com.kestrova.proxy.flashproxy.features.user.pub.UserInfoFDTO"},
        {"MeetingDataFDTO", make<olv::MeetingDataFDTO>, "com.kestrova.proxy.flashproxy.features.olv.impl.MeetingDataFDTO"},
        {"BoothAdvancedFeaturesFDTO", make<boothadvancedfeatures::BoothAdvancedFeaturesFDTO>,
         "com.kestrova.proxy.flashproxy.features.boothadvancedfeatures.pub.BoothAdvancedFeaturesFDTO"},
        {"ChatWithRepDetailsFDTO", make<chat::ChatWithRepDetailsFDTO>,
         "com.kestrova.proxy.flashproxy.features.chat.pub.ChatWithRepDetailsFDTO"},
        {"ChatRequestFDTO", make<chatrequest::ChatRequestFDTO>,
         "com.kestrova.proxy.flashproxy.features.chatrequest.pub.ChatRequestFDTO"},
        {"ContactFDTO", make<office::ContactFDTO>, "com.kestrova.proxy.flashproxy.features.office.pub.ContactFDTO"},
        {"TwitterTokenFDTO", make<twitter::TwitterTokenFDTO>, "com.kestrova.proxy.flashproxy.features.twitter.pub.TwitterTokenFDTO"},
        {"YammerTokenFDTO", make<yammer::YammerTokenFDTO>, "com.kestrova.proxy.flashproxy.features.yammer.pub.YammerTokenFDTO"},
    };
    // Each row is checked from both sides: the class must report the alias, and the alias must
    // lead back to a record that reports it too. The first catches a wrong name in the class, the
    // second a class that was left out of the registration.
    for (const AliasCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString alias = QString::fromLatin1(c.alias);
        EXPECT_EQ(c.make()->amfAlias(), alias);
        const amf::RecordPtr created = create(alias);
        // An ASSERT returns from the test, so the rows after an unregistered alias are not checked
        // in that run. It has to be fatal because the next line dereferences the pointer.
        ASSERT_NE(created, nullptr) << "not registered";
        EXPECT_EQ(created->amfAlias(), alias);
    }
}

// One row pairs a name that must exist with a near miss that must not. A class may appear in
// several rows, one for each name worth guarding.
struct FieldCase {
    const char* what;
    std::function<amf::RecordPtr()> make;
    const char* present;
    const char* absent; // the "corrected" spelling, which must not exist
};

// Misspelt and irregular wire names stand as the server writes them.
TEST_F(RecordsTest, IrregularFieldNamesTravelLetterForLetter)
{
    // The irregularities follow no rule across classes, which is why they are listed one by one:
    // UserInfoFDTO has userPk while UserSettingsFDTO has userPK, and ChatFDTO has chatPk while
    // ChangeURLObjectFDTO has chatPK. Making the spelling uniform would break the match with the
    // server's names.
    const FieldCase cases[] = {
        {"LocationDetailsFDTO", make<location::LocationDetailsFDTO>, "localtionPK", "locationPK"},
        {"BoothHallLinkFDTO", make<location::BoothHallLinkFDTO>, "thumbnaill", "thumbnail"},
        {"YammerRollInfoFDTO", make<location::YammerRollInfoFDTO>, "clieantId", "clientId"},
        {"UserInfoFDTO", make<user::UserInfoFDTO>, "annonymous", "anonymous"},
        {"UserInfoFDTO", make<user::UserInfoFDTO>, "userPk", "userPK"},
        {"UserSettingsFDTO", make<user::UserSettingsFDTO>, "userPK", "userPk"},
        {"UserSettingsUpdateFDTO", make<user::UserSettingsUpdateFDTO>, "oldPassoword", "oldPassword"},
        {"SocialMediaTrackObjectFDTO", make<user::SocialMediaTrackObjectFDTO>, "calledUserPk", "calledUserPK"},
        {"SocialMediaTrackObjectFDTO", make<user::SocialMediaTrackObjectFDTO>, "locationPk", "locationPK"},
        {"BoothSearchResultFDTO", make<user::BoothSearchResultFDTO>, "boothPK", "boothPk"},
        {"MobileDetection", make<proxy::common::MobileDetection>, "osVesrion", "osVersion"},
        {"RegFormFDTO", make<exhibition::RegFormFDTO>, "holderPk", "holderPK"},
        {"SurveyAndQuizFDTO", make<exhibition::SurveyAndQuizFDTO>, "regFormDTO", "regFormFDTO"},
        {"FacebookSocialDataFDTO", make<exhibition::FacebookSocialDataFDTO>, "fbAppID", "fbAppId"},
        {"FacebookSocialDataFDTO", make<exhibition::FacebookSocialDataFDTO>, "eventURLForNewAPI", "eventUrlForNewApi"},
        {"TwitterSocialDataFDTO", make<exhibition::TwitterSocialDataFDTO>, "hashTag", "hashtag"},
        {"PersonalMapDetailsFDTO", make<personalmap::PersonalMapDetailsFDTO>, "locationPk", "locationPK"},
        {"EventInfoFDTO", make<visit::EventInfoFDTO>, "eventPk", "eventPK"},
        {"ConnectResultFDTO", make<ConnectResultFDTO>, "trovBrandingAndTOUConfigFDTO", "trovBrandingAndTOUConfig"},
        {"CVNotUploadedException", make<CVNotUploadedException>, "uploadCVUrl", "uploadCvUrl"},
        {"ChatFDTO", make<chat::ChatFDTO>, "chatPk", "chatPK"},
        {"ChangeURLObjectFDTO", make<chat::ChangeURLObjectFDTO>, "chatPK", "chatPk"},
        {"ChangeURLObjectFDTO", make<chat::ChangeURLObjectFDTO>, "chatURL", "chatUrl"},
        {"ChatRequestFDTO", make<chatrequest::ChatRequestFDTO>, "relatedChatRequestPK", "relatedChatRequestPk"},
        {"ForumMessageFDTO", make<forum::ForumMessageFDTO>, "parnetMessageId", "parentMessageId"},
        {"BoothInfoFDTO", make<booth::BoothInfoFDTO>, "boothPk", "boothPK"},
        {"WebLinkFDTO", make<weblinks::WebLinkFDTO>, "holderPkId", "holderPK"},
    };
    // Several rows differ from their near miss in letter case alone, so the loop also proves that
    // the lookup is case-sensitive. For userPk, a lookup that ignored case would find userPK as
    // well and fail the second check.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + "." + c.present);
        const amf::RecordPtr r = c.make();
        // Position 0 is a valid answer, for the first field, and -1 means that there is no such
        // field. Testing the result as a boolean would get both of these wrong.
        EXPECT_GE(r->amfFieldIndex(QString::fromLatin1(c.present)), 0);
        EXPECT_EQ(r->amfFieldIndex(QString::fromLatin1(c.absent)), -1);
    }
}

// Traits carry the declared order; a subclass carries its bases' fields first.
TEST_F(RecordsTest, FieldListsKeepDeclaredOrderWithBaseFieldsFirst)
{
    // The lists are compared whole, so an added, removed or moved field fails here. Order matters
    // because amfGet and amfSet address a field by its position in this list.
    EXPECT_EQ(ServerMessage().amfFieldNames(),
              QStringList({"entityPK", "itemId", "featureType", "messageType", "flashDTO", "messageId", "eventId",
                           "timestamp"}));
    // Inherited names come before restrictionType, the field that sets this class apart. A
    // position therefore holds for one class and not for its relatives: displayMessage is at 2
    // here, but at 3 in OperationNotAuthorizedException below, where errorCode stands before it.
    EXPECT_EQ(AccessNotAllowedException().amfFieldNames(),
              QStringList({"message", "name", "displayMessage", "errorFields", "restrictionType"}));
    EXPECT_EQ(OperationNotAuthorizedException().amfFieldNames(),
              QStringList({"message", "name", "errorCode", "displayMessage", "isGuest"}));
    // The common base of the data objects adds no fields, so deriving from it does not shift the
    // positions in a subclass.
    EXPECT_EQ(FlashDTO().amfFieldNames(), QStringList());
    EXPECT_EQ(visit::UserSessionFDTO().amfFieldNames(),
              QStringList({"sessionRole", "userPk", "sessionSuffix", "roleRelatedPk"}));
}

// A record built by the client: unset texts are null, numbers NaN, integers 0,
// flags false, nested records and dates none.
TEST_F(RecordsTest, UnsetFieldsHoldTheirTypesDefaults)
{
    // NaN marks a number that was not set, since 0 could be a real id. It compares unequal to
    // everything, itself included, so the checks must use std::isnan; an EXPECT_EQ with NaN would
    // fail even when the field is right.
    const LinkFDTO link;
    EXPECT_TRUE(link.linkType.isNull());
    EXPECT_TRUE(std::isnan(link.nodeId));
    EXPECT_TRUE(std::isnan(link.exhibitionId));
    EXPECT_EQ(link.videoDTO, nullptr);

    // Both kinds of number occur in one record: width is an integer, which has no NaN and falls
    // back to 0, while fileSize is a floating-point field and starts as NaN. For width, unset and
    // a true zero cannot be told apart.
    const ImageLogoFDTO logo;
    EXPECT_EQ(logo.width, 0);
    EXPECT_TRUE(std::isnan(logo.fileSize));

    const helper::UserWindowFDTO window;
    EXPECT_FALSE(window.visitorViewMode);
    EXPECT_EQ(window.lastUse, nullptr);

    // Here the date is a value and not a pointer, so it shows that it is unset by being invalid.
    // The lastUse field above is a pointer and shows it by being null.
    const DateFDTO date;
    EXPECT_FALSE(date.date.isValid());

    // Lists have no unset state of their own. An untouched list is an empty one, and code can loop
    // over it without a null check.
    const location::LoungeInitDataFDTO lounge;
    EXPECT_TRUE(lounge.chats.isEmpty());
}

// What amfGet hands the encoder for unset fields: null texts (not empty
// strings), NaN numbers, 0 integers and false flags.
TEST_F(RecordsTest, UnsetFieldsEncodeAsNullNaNZeroAndFalse)
{
    ImageLogoFDTO logo;
    logo.url = QStringLiteral("logo.png"); // the one field the client sets
    // Reads a field the way the encoder does, by name to position to value. The position is passed
    // on unchecked, so the names given here must be fields of the record.
    auto at = [&](const char* name) { return logo.amfGet(logo.amfFieldIndex(QString::fromLatin1(name))); };

    EXPECT_EQ(at("url").toString(), QStringLiteral("logo.png"));
    // The text was not set, so it goes out as AMF null. The url field in the same record shows
    // that a set text goes out as a string.
    EXPECT_EQ(at("originalFileName").kind(), amf::Value::Kind::Null);
    EXPECT_EQ(at("id").kind(), amf::Value::Kind::Double);
    EXPECT_TRUE(std::isnan(at("id").toDouble()));
    EXPECT_EQ(at("width").kind(), amf::Value::Kind::Int);
    EXPECT_EQ(at("width").toInt(), 0);

    helper::UserWindowFDTO window;
    window.ticket = QString(""); // set, though empty: stays a string
    const amf::Value flag = window.amfGet(window.amfFieldIndex(QStringLiteral("visitorViewMode")));
    EXPECT_EQ(flag.kind(), amf::Value::Kind::Bool);
    EXPECT_FALSE(flag.toBool());
    // QString("") and QString() compare equal with ==, and isNull() is what separates them. The
    // accessor has to use that difference: the empty ticket stays a string here, whereas the
    // untouched originalFileName above became null. A test with isEmpty() in its place would merge
    // the two.
    EXPECT_EQ(window.amfGet(window.amfFieldIndex(QStringLiteral("ticket"))).kind(), amf::Value::Kind::String);
    EXPECT_EQ(window.amfGet(window.amfFieldIndex(QStringLiteral("lastUse"))).kind(), amf::Value::Kind::Null);
}

// The three observable lists travel as ArrayCollections; plain lists as arrays.
TEST_F(RecordsTest, ObservableListsEncodeAsArrayCollections)
{
    auto entity = std::make_shared<MultilangEntity>();
    entity->language = QStringLiteral("en");

    InitInfo info;
    // A single entry is enough, because the collection is a wrapper around the whole list and does
    // not depend on what the list holds.
    info.localeEntries = {entity};
    const amf::Value locales = info.amfGet(info.amfFieldIndex(QStringLiteral("localeEntries")));
    // Fatal, because the next line dereferences externalizable(), which has a meaning just for
    // this kind of value.
    ASSERT_EQ(locales.kind(), amf::Value::Kind::Externalizable);
    EXPECT_EQ(locales.externalizable()->alias, QStringLiteral("flex.messaging.io.ArrayCollection"));

    // The error list is left empty on purpose: an empty observable list must still go out as a
    // collection, and not as null or a plain array.
    ApplicationException e;
    EXPECT_EQ(e.amfGet(e.amfFieldIndex(QStringLiteral("errorFields"))).kind(), amf::Value::Kind::Externalizable);

    // The counterpart of the two above. This list is declared as a plain one and must stay an
    // array, so the wrapping is decided field by field and not applied to lists in general.
    exhibition::TrovInitDataFDTO trov;
    EXPECT_EQ(trov.amfGet(trov.amfFieldIndex(QStringLiteral("supportedLocales"))).kind(), amf::Value::Kind::Array);
}

// Setting every field by index from another record's values copies it: the
// index mapping of amfGet and amfSet agree, base fields included.
TEST_F(RecordsTest, GetAndSetByIndexAgreeAcrossTheBaseChain)
{
    // This class suits the test because its fields come from several levels: message and name from
    // the exception base, errorFields from ApplicationException, and the password and user flags
    // further down. An offset that is wrong at one level would put values into a neighbouring
    // field.
    UserSettingsUpdateException source;
    source.message = QStringLiteral("m");
    source.name = QStringLiteral("n");
    source.displayMessage = QStringLiteral("Password refused");
    auto field = std::make_shared<ErrorField>();
    field->fieldName = QStringLiteral("password");
    source.errorFields = {field};
    source.passwordUpdateError = true;
    source.userAlreadyExistsErrorMessage = QStringLiteral("taken");

    UserSettingsUpdateException copy;
    // Positions run from 0 to the size of the name list minus 1, base fields first. The values
    // pass directly from getter to setter with no bytes between them, so a mismatch found here
    // lies in the accessors and not in the encoder or decoder.
    for (int i = 0; i < source.amfFieldNames().size(); ++i)
        copy.amfSet(i, source.amfGet(i));

    EXPECT_EQ(copy.message, source.message);
    EXPECT_EQ(copy.name, source.name);
    EXPECT_EQ(copy.displayMessage, source.displayMessage);
    // Must be fatal, as first() on an empty list is not allowed.
    ASSERT_EQ(copy.errorFields.size(), 1);
    // Compares pointers: the list passes through its collection form and back, yet the copy refers
    // to the same ErrorField object. Copying fields this way is shallow, and changing the nested
    // record through one exception would show in the other.
    EXPECT_EQ(copy.errorFields.first(), field);
    EXPECT_TRUE(copy.passwordUpdateError);
    // Left unset in the source, so it shows that a false flag is carried over as false and does
    // not pick up the value of the true flag.
    EXPECT_FALSE(copy.invalidInput);
    EXPECT_EQ(copy.userAlreadyExistsErrorMessage, QStringLiteral("taken"));
}

// A nested field takes only a record of its declared class.
TEST_F(RecordsTest, NestedFieldIgnoresARecordOfAnotherClass)
{
    location::SponsorFDTO sponsor;
    const int link = sponsor.amfFieldIndex(QStringLiteral("link"));
    // A logo is a valid record but not a LinkFDTO. The setter drops it without an error and the
    // field stays null, so a wrong nested class from the server would show up as an absent record
    // and not as a failed decode.
    sponsor.amfSet(link, amf::toValue(std::make_shared<ImageLogoFDTO>()));
    EXPECT_EQ(sponsor.link, nullptr);
    auto target = std::make_shared<LinkFDTO>();
    // The same position now takes a record of the right class. Without this step the check above
    // would also pass if the setter did nothing or the position were wrong.
    sponsor.amfSet(link, amf::toValue(target));
    EXPECT_EQ(sponsor.link, target);
}

// Both names are short class names; the test puts the package in front of them. The flag is the
// expected answer to whether the first is the second or derives from it.
struct KindCase {
    const char* alias;
    const char* ancestor;
    bool kindOf;
};

// The channel routes faults by family: only the ApplicationException family
// reaches handlers, and SystemException and FailureException lie outside it.
TEST_F(RecordsTest, ExceptionTreeAnswersKindOfByFamily)
{
    const QString ex = QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.");
    // The rows cover each shape of answer: an ancestor, a class in another branch, a sibling
    // (OperationNotAllowedException against AccessNotAllowedException), the reversed direction
    // (ApplicationException is not an AccessNotAllowedException) and a class against itself, which
    // counts as true. Moving an exception to another base changes these answers and with them the
    // routing of its faults.
    const KindCase cases[] = {
        {"AccessNotAllowedException", "ApplicationException", true},
        {"AccessNotAllowedException", "ValidationException", true},
        {"CVNotUploadedException", "ValidationException", true},
        {"UserSettingsUpdateException", "ApplicationException", true},
        {"UserOfflineException", "ApplicationException", true},
        {"OperationNotAllowedException", "ApplicationException", true},
        {"UserBlockedException", "ApplicationException", true},
        {"OperationNotAuthorizedException", "SystemException", true},
        {"OperationNotAuthorizedException", "ApplicationException", false},
        {"SystemException", "ApplicationException", false},
        {"FailureException", "ApplicationException", false},
        {"FailureException", "SystemException", false},
        {"ClientNotFoundException", "ApplicationException", false},
        {"ApplicationException", "AccessNotAllowedException", false},
        {"OperationNotAllowedException", "AccessNotAllowedException", false},
        {"ApplicationException", "ApplicationException", true},
    };
    const amf::Registry& registry = amf::Registry::global();
    // The question is put to the registry by alias, with no instance made, so it works for a fault
    // of which just the class name is at hand.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(c.alias) + " of " + c.ancestor);
        EXPECT_EQ(registry.isKindOf(ex + QLatin1String(c.alias), ex + QLatin1String(c.ancestor)), c.kindOf);
    }
    // These classes, apart from TwitterAccessException, also appear in the table with the answer
    // false. Showing that they still descend from the common exception base proves that the false
    // answers come from a different branch and not from a class that hangs outside the tree.
    for (const char* name : {"ApplicationException", "SystemException", "FailureException", "ClientNotFoundException",
                             "TwitterAccessException"})
        EXPECT_TRUE(registry.isKindOf(ex + QLatin1String(name), infra::Exception::ALIAS)) << name;
    EXPECT_TRUE(registry.isKindOf(location::LocationDetailsFDTO::ALIAS, FlashDTO::ALIAS));
    // The message is an envelope around a data object and is not one itself, so a test for
    // FlashDTO tells payloads from envelopes.
    EXPECT_FALSE(registry.isKindOf(ServerMessage::ALIAS, FlashDTO::ALIAS));
}

// The C++ classes follow the same tree, so a handler can take the exception
// as the class its method names.
TEST_F(RecordsTest, ExceptionClassesDeriveAlongTheTree)
{
    // The registry knows the tree by alias and C++ knows it by base class, and both must say the
    // same. The record is made by alias and then cast, which is the order in which a decoded fault
    // is met.
    const amf::RecordPtr e = create(AccessNotAllowedException::ALIAS);
    EXPECT_NE(std::dynamic_pointer_cast<ApplicationException>(e), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<infra::Exception>(e), nullptr);
    // A null record would satisfy this line too, but the two casts above would already have failed
    // in that case.
    EXPECT_EQ(std::dynamic_pointer_cast<SystemException>(e), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SystemException>(create(OperationNotAuthorizedException::ALIAS)), nullptr);
}

// Keeps the constant as a QString, in the form the code compares it with decoded text, next to the
// literal it has to equal.
struct ConstantCase {
    QString constant;
    const char* value;
};

// Enumerated values are their names, letter for letter, odd spellings and
// mixed case included.
TEST_F(RecordsTest, EnumerationConstantsEqualTheirWireTexts)
{
    // Some texts look like slips, such as RECORDING_ALMOST_FINSIHED, and the timeline types are in
    // mixed case where the others are in capitals. Both sides must change together with the server
    // or not at all, because the text itself is what gets sent and compared.
    const ConstantCase cases[] = {
        {LocationTypeConstants::MAIN_HALL, "MAIN_HALL"},
        {LocationTypeConstants::K31_EXTERNAL_WEBCAST, "K31_EXTERNAL_WEBCAST"},
        {LocationTypeConstants::EXTERNAL_WEBCAST, "EXTERNAL_WEBCAST"},
        {RecordingStateConstants::RECORDING_ALMOST_FINSIHED, "RECORDING_ALMOST_FINSIHED"},
        {WhatsNewSubscribtionStatusConstants::SUBSCRIBE, "SUBSCRIBE"},
        {SubscriptionStatusConstants::SUBSCRIBED, "SUBSCRIBED"},
        {TimelineTypeConstants::ArrayTimelineMark, "ArrayTimelineMark"},
        {TimelineTypeConstants::PushURLTimelineMark, "PushURLTimelineMark"},
        {ClientTypeConstants::ANDROID_BLAZEDS, "ANDROID_BLAZEDS"},
        {DeviceTypeConstants::SMARTPHONE, "SMARTPHONE"},
        {LinkTypeConstants::LOCATION, "LOCATION"},
        {LocationVisitStatusConstants::MARKED_AS_VIEWED, "MARKED_AS_VIEWED"},
        {LinkedInConnectionStatusConstants::LOGOUT, "LOGOUT"},
        {FieldBusinessTypeConstants::TIME_ZONE, "TIME_ZONE"},
    };
    for (const ConstantCase& c : cases)
        EXPECT_EQ(c.constant, QString::fromLatin1(c.value));
    // The two differ by a prefix alone, so a comparison that looked just at the ending would
    // confuse two separate location types.
    EXPECT_NE(LocationTypeConstants::K31_EXTERNAL_WEBCAST, LocationTypeConstants::EXTERNAL_WEBCAST);
}

// Registering twice changes nothing: feature commands may call it again.
TEST_F(RecordsTest, RegistrationIsIdempotent)
{
    // The fixture has already registered everything, so this is at least the second pass, and the
    // call below repeats the location part once more by itself. Both ways in have to tolerate
    // entries that exist.
    registerAllRecords();
    registerLocationRecords();
    // Looks at what a repeated registration could damage in an entry: its presence, its link to
    // the base class and its factory.
    const amf::RecordClass* c = amf::Registry::global().find(location::BoothHallLinkFDTO::ALIAS);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->baseAlias, FlashDTO::ALIAS);
    EXPECT_NE(std::dynamic_pointer_cast<location::BoothHallLinkFDTO>(c->create()), nullptr);
}

// A pushed message decodes with its payload as an instance of the payload's
// own class, so a listener takes it without conversion.
TEST_F(RecordsTest, ServerMessageRoundTripKeepsThePayloadsClass)
{
    // The payload has an entityPK and so does the message that will carry it. Setting just the
    // payload's makes it visible if the two were mixed up in decoding.
    auto payload = std::make_shared<PkWrapperFDTO>();
    payload->entityPK = QStringLiteral("AreaPK(777,1,2144)");
    auto message = std::make_shared<ServerMessage>();
    message->featureType = QStringLiteral("UserServiceInterface");
    message->messageType = QStringLiteral("UpdateVisitorsLocations");
    message->messageId = QStringLiteral("m-1");
    message->eventId = 41;
    // The field holds a generic value and not a typed pointer, since each message type has its own
    // payload class. The declaration therefore gives the decoder no hint, and the class must come
    // from the alias written with the payload.
    message->flashDTO = amf::toValue(payload);

    const auto decoded = roundTrip(message);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->messageType, QStringLiteral("UpdateVisitorsLocations"));
    EXPECT_EQ(decoded->eventId, 41);
    // Unset fields survive the trip as unset: the number returns as NaN and the text below as
    // null, not as 0 or an empty string. Receivers can go on testing them in the same way as on a
    // record built locally.
    EXPECT_TRUE(std::isnan(decoded->itemId));
    EXPECT_TRUE(decoded->entityPK.isNull());
    // The cast succeeds because the decoder made a real PkWrapperFDTO. Had it fallen back to a
    // generic object, this would be null and the next line would stop the test.
    const auto pk = std::dynamic_pointer_cast<PkWrapperFDTO>(decoded->flashDTO.record());
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->entityPK, QStringLiteral("AreaPK(777,1,2144)"));
}

// Records nested in records and in lists decode as instances of their
// classes, several levels deep, across services' packages.
TEST_F(RecordsTest, NestedRecordsDecodeAsTheirClasses)
{
    // The graph is built from the leaves up, in two branches that meet in the hall: one through a
    // list (hallLinks) and one through single fields (locationDetails, locationDesign, sponsors,
    // sponsorLevel, nameMap). Together they cover records inside records, inside lists, and inside
    // records held by lists.
    auto title = std::make_shared<MultilingualTextFDTO>();
    title->displayName = QStringLiteral("Booths");
    auto link = std::make_shared<LinkFDTO>();
    link->linkType = LinkTypeConstants::LOCATION;
    link->locationPK = QStringLiteral("AreaPK(777,1,9)");
    link->nodeId = 12;
    auto hallLink = std::make_shared<location::HallLinkFDTO>();
    hallLink->title = title;
    hallLink->link = link;

    auto levelName = std::make_shared<MultilingualTextFDTO>();
    levelName->displayName = QStringLiteral("Gold");
    auto level = std::make_shared<SponsorLevelItemFDTO>();
    level->nameMap = levelName;
    level->bgColor = QStringLiteral("#ffcc00");
    auto sponsor = std::make_shared<location::SponsorFDTO>();
    sponsor->sponsorLevel = level;
    sponsor->order = 3;
    auto design = std::make_shared<location::LocationDesignFDTO>();
    design->sponsors = {sponsor};
    auto details = std::make_shared<location::LocationDetailsFDTO>();
    details->localtionPK = QStringLiteral("AreaPK(777,1,2144)");
    details->locationDesign = design;
    details->socialFeedEnabled = true;

    auto hall = std::make_shared<location::MainHallInitDataFDTO>();
    hall->hallLinks = {hallLink, hallLink}; // the same record twice travels as a reference
    hall->locationDetails = details;

    const auto decoded = roundTrip(hall);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->hallLinks.size(), 2);
    ASSERT_NE(decoded->hallLinks[0], nullptr);
    // Compares the pointers and not the contents. AMF3 writes an object in full the first time and
    // refers back to it after that, so the decoder must hand out one shared record; two equal
    // copies would fail here.
    EXPECT_EQ(decoded->hallLinks[0], decoded->hallLinks[1]);
    ASSERT_NE(decoded->hallLinks[0]->link, nullptr);
    EXPECT_EQ(decoded->hallLinks[0]->link->locationPK, QStringLiteral("AreaPK(777,1,9)"));
    EXPECT_EQ(decoded->hallLinks[0]->link->nodeId, 12);
    // Was not set when the link was built, so it shows that defaults hold at depth as well, three
    // steps below the record that was encoded.
    EXPECT_TRUE(std::isnan(decoded->hallLinks[0]->link->gameId));
    ASSERT_NE(decoded->hallLinks[0]->title, nullptr);
    EXPECT_EQ(decoded->hallLinks[0]->title->displayName, QStringLiteral("Booths"));

    ASSERT_NE(decoded->locationDetails, nullptr);
    EXPECT_EQ(decoded->locationDetails->localtionPK, QStringLiteral("AreaPK(777,1,2144)"));
    EXPECT_TRUE(decoded->locationDetails->socialFeedEnabled);
    // A nested record that was not set comes back as a null pointer and not as an empty record, so
    // readers have to check such fields before using them.
    EXPECT_EQ(decoded->locationDetails->localChat, nullptr);
    ASSERT_NE(decoded->locationDetails->locationDesign, nullptr);
    // A reference into the decoded graph, valid as long as the decoded hall lives. The size is
    // asserted before the first element is used.
    const auto& sponsors = decoded->locationDetails->locationDesign->sponsors;
    ASSERT_EQ(sponsors.size(), 1);
    EXPECT_EQ(sponsors[0]->order, 3);
    ASSERT_NE(sponsors[0]->sponsorLevel, nullptr);
    ASSERT_NE(sponsors[0]->sponsorLevel->nameMap, nullptr);
    EXPECT_EQ(sponsors[0]->sponsorLevel->nameMap->displayName, QStringLiteral("Gold"));
    EXPECT_EQ(decoded->hallTemplate, nullptr);
}

// The venue tree nests entries of its own class; a leaf carries an empty list.
TEST_F(RecordsTest, VenueTreeDecodesEntryByEntry)
{
    // Makes an entry without children and leaves show unset; the checks at the end rely on both.
    auto entry = [](const char* pk, double nodeId) {
        auto e = std::make_shared<venuestructure::HierarchyEntryFDTO>();
        e->entryPK = QString::fromLatin1(pk);
        e->nodeId = nodeId;
        return e;
    };
    // The tree is 1 with children 2 and 4, and 2 with the single child 3. It is uneven on purpose:
    // one branch goes a level deeper, so an entry attached to the wrong parent would change a list
    // size.
    auto root = entry("AreaPK(1,1,1)", 1);
    auto hall = entry("AreaPK(1,1,2)", 2);
    hall->children = {entry("AreaPK(1,1,3)", 3)};
    root->children = {hall, entry("AreaPK(1,1,4)", 4)};

    const auto decoded = roundTrip(root);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->children.size(), 2);
    // Order among siblings is kept: 2 was added before 4, so it is at position 0, and the leaf
    // with the empty list is at position 1.
    EXPECT_EQ(decoded->children[0]->nodeId, 2);
    ASSERT_EQ(decoded->children[0]->children.size(), 1);
    EXPECT_EQ(decoded->children[0]->children[0]->entryPK, QStringLiteral("AreaPK(1,1,3)"));
    EXPECT_TRUE(decoded->children[1]->children.isEmpty());
    EXPECT_FALSE(decoded->children[1]->show);
}

// The connect answer with its observable locale list and its flags.
TEST_F(RecordsTest, ConnectAnswerRoundTripsWithItsParts)
{
    auto en = std::make_shared<MultilangEntity>();
    en->language = QStringLiteral("en");
    en->country = QStringLiteral("US");
    // The second locale has no country and the two differ in language, so the checks can tell the
    // entries apart and confirm their order.
    auto de = std::make_shared<MultilangEntity>();
    de->language = QStringLiteral("de");
    auto info = std::make_shared<InitInfo>();
    info->destinationName = QStringLiteral("queue-7");
    info->localeEntries = {en, de};
    info->seid = 2001;
    auto attributes = std::make_shared<ClientAttributes>();
    attributes->organizer = true;
    attributes->pollingInterval = 5000;
    // Too large for an AMF3 integer, which has 29 bits and ends at 268435455, so it has to travel
    // as a double. It is a whole number far below 2^53, which a double holds exactly, and for that
    // reason the comparison after decoding can be exact.
    attributes->serverTime = 1700000000123.0;
    auto window = std::make_shared<helper::UserWindowFDTO>();
    window->locale = QStringLiteral("en_US");
    window->clientType = ClientTypeConstants::ANDROID_BLAZEDS;
    auto answer = std::make_shared<ConnectResultFDTO>();
    answer->initInfo = info;
    answer->clientAttributes = attributes;
    answer->userWindow = window;

    const auto decoded = roundTrip(answer);
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(decoded->initInfo, nullptr);
    EXPECT_EQ(decoded->initInfo->destinationName, QStringLiteral("queue-7"));
    // The list went out as a collection and arrives as an ordinary typed list, so readers index it
    // directly and do not see the wrapper.
    ASSERT_EQ(decoded->initInfo->localeEntries.size(), 2);
    EXPECT_EQ(decoded->initInfo->localeEntries[0]->country, QStringLiteral("US"));
    EXPECT_EQ(decoded->initInfo->localeEntries[1]->language, QStringLiteral("de"));
    EXPECT_EQ(decoded->initInfo->seid, 2001);
    EXPECT_FALSE(decoded->initInfo->partialReconnect);
    ASSERT_NE(decoded->clientAttributes, nullptr);
    EXPECT_TRUE(decoded->clientAttributes->organizer);
    // Checked beside organizer, which was set to true: flags of the same record must not spill
    // into one another.
    EXPECT_FALSE(decoded->clientAttributes->guest);
    EXPECT_EQ(decoded->clientAttributes->serverTime, 1700000000123.0);
    ASSERT_NE(decoded->userWindow, nullptr);
    EXPECT_EQ(decoded->userWindow->locale, QStringLiteral("en_US"));
    // The answer was built without this part, and null is how a reader learns that.
    EXPECT_EQ(decoded->trovBrandingAndTOUConfigFDTO, nullptr);
}

// A declared exception decodes into its class, with its rejected fields.
TEST_F(RecordsTest, ExceptionRoundTripKeepsClassAndErrorFields)
{
    auto field = std::make_shared<ErrorField>();
    field->fieldName = QStringLiteral("E-mail");
    field->errorMessage = QStringLiteral("already used");
    auto e = std::make_shared<UserSettingsUpdateException>();
    e->displayMessage = QStringLiteral("Not saved");
    e->errorFields = {field};
    e->userAlreadyExistsError = true;

    // Decodes to the base pointer instead of using roundTrip, because the receiver of a fault does
    // not know its class beforehand. It first asks for the family by alias and then casts to the
    // exact class, and the test takes the same two steps.
    const amf::RecordPtr decoded = amf::decodeAmf3(amf::encodeAmf3(amf::toValue(e))).record();
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(amf::Registry::global().isKindOf(decoded->amfAlias(), ApplicationException::ALIAS));
    const auto typed = std::dynamic_pointer_cast<UserSettingsUpdateException>(decoded);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->displayMessage, QStringLiteral("Not saved"));
    // Guards the index below, and shows that the collection was opened again into ErrorField
    // records.
    ASSERT_EQ(typed->errorFields.size(), 1);
    EXPECT_EQ(typed->errorFields[0]->errorMessage, QStringLiteral("already used"));
    EXPECT_TRUE(typed->userAlreadyExistsError);
    EXPECT_FALSE(typed->passwordUpdateError);
}

// The server writes more fields than the tables list for some records; a
// registered alias still decodes into its class, the extra members dropped.
TEST_F(RecordsTest, UnlistedServerFieldsAreIgnoredOnDecode)
{
    // A generic object can carry the alias of a registered class together with members that the
    // class does not have, which a typed record could not do. It stands in for a server whose
    // class has grown.
    auto object = std::make_shared<amf::Object>();
    object->alias = location::LocationDetailsFDTO::ALIAS;
    // The unknown name sits between two known ones. AMF3 writes the values in the order of these
    // names, so the decoder must still read the unknown value to reach the next one; if it skipped
    // the name alone, nodeId would receive "x" and not 4.
    object->sealed = {QStringLiteral("localtionPK"), QStringLiteral("somethingNew"), QStringLiteral("nodeId")};
    object->members = {{QStringLiteral("localtionPK"), amf::Value(QStringLiteral("AreaPK(1,2,3)"))},
                       {QStringLiteral("somethingNew"), amf::Value(QStringLiteral("x"))},
                       {QStringLiteral("nodeId"), amf::Value(qint32(4))}};

    const auto decoded = std::dynamic_pointer_cast<location::LocationDetailsFDTO>(
        amf::decodeAmf3(amf::encodeAmf3(amf::Value(object))).record());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->localtionPK, QStringLiteral("AreaPK(1,2,3)"));
    // Proves that the values after the unknown one stay aligned, which a check of the first field
    // could not show.
    EXPECT_EQ(decoded->nodeId, 4);
}

// The webcast records whose packages are not their service's: the event summary and media-server
// packages, the plain argument records of the broadcast feature, the class name folded into its package.
TEST_F(RecordsTest, WebcastRecordsOffTheirServicesPackageTravelUnderTheirOwnAliases)
{
    // The two Wowza records differ in package: CuePointFromWowza belongs to broadcast.pub and
    // FinishFileInfoFromWowza to broadcast itself. The attentionTracking package keeps its capital
    // letter, and aliases have to match in case too.
    const AliasCase cases[] = {
        {"DesktopShareInfoFDTO", make<broadcast::DesktopShareInfoFDTO>,
         "com.kestrova.proxy.flashproxy.features.broadcast.pub.DesktopShareInfoFDTO"},
        {"ExternalWebcastInfoFDTO", make<eventsummary::ExternalWebcastInfoFDTO>,
         "com.kestrova.proxy.flashproxy.features.eventsummary.pub.ExternalWebcastInfoFDTO"},
        {"FMSClusterFDTO", make<fms::FMSClusterFDTO>, "com.kestrova.proxy.flashproxy.features.fms.pub.FMSClusterFDTO"},
        {"CuePointFromWowza", make<app::broadcast::CuePointFromWowza>,
         "com.kestrova.app.features.broadcast.pub.CuePointFromWowza"},
        {"FinishFileInfoFromWowza", make<app::broadcast::FinishFileInfoFromWowza>,
         "com.kestrova.app.features.broadcast.FinishFileInfoFromWowza"},
        {"PlayerDesignFDTO", make<lecture::PlayerDesignFDTO>,
         "com.kestrova.proxy.flashproxy.features.lecture.pub.PlayerDesignFDTO"},
        {"LuckyDrawStateFDTO", make<lecture::LuckyDrawStateFDTO>,
         "com.kestrova.proxy.flashproxy.features.lecture.pub.LuckyDrawStateFDTO"},
        {"WebcastImageFDTO", make<webcastimageholder::WebcastImageFDTO>,
         "com.kestrova.proxy.flashproxy.features.webcastimageholder.pub.WebcastImageFDTO"},
        {"AttentionTrackingFDTO", make<attentionTracking::AttentionTrackingFDTO>,
         "com.kestrova.proxy.flashproxy.features.attentionTracking.pub.AttentionTrackingFDTO"},
        {"MeetingDataFDTO", make<olv::MeetingDataFDTO>, "com.kestrova.proxy.flashproxy.features.olv.impl.MeetingDataFDTO"},
    };
    // Goes further than the alias test above: the record made by the registry and the one decoded
    // from bytes must both be of exactly the class that the factory made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const amf::RecordPtr r = c.make();
        EXPECT_EQ(r->amfAlias(), QString::fromLatin1(c.alias));
        const amf::RecordPtr made = create(QString::fromLatin1(c.alias));
        ASSERT_TRUE(made);
        // With a dereferenced pointer to a polymorphic class, typeid gives the class of the object
        // and not that of the pointer. It demands equality, where a dynamic cast would also accept
        // a subclass. The pointer must not be null, hence the fatal check before it.
        EXPECT_EQ(typeid(*made), typeid(*r));
        // Their bytes decode into the same class.
        const amf::RecordPtr back = amf::decodeAmf3(amf::encodeAmf3(amf::Value(r))).record();
        ASSERT_TRUE(back);
        EXPECT_EQ(typeid(*back), typeid(*r));
    }
    // The plain records extend nothing; the rest are data objects.
    EXPECT_EQ(amf::Registry::global().find(app::broadcast::CuePointFromWowza::ALIAS)->baseAlias, QString());
    // The result of find() is used here without a null check. That holds because both classes are
    // rows of the table, and the loop has already ended the test if one of them could not be
    // created by its alias.
    EXPECT_EQ(amf::Registry::global().find(fms::FMSClusterFDTO::ALIAS)->baseAlias, FlashDTO::ALIAS);
}

// A lecture record whose recording timeline mixes kinds of marks decodes each mark into its own
// class, in list order, with the fields of its kind.
TEST_F(RecordsTest, LectureTimelineOfMixedMarksDecodesIntoTypedMarks)
{
    // The two marks share the timestamp field but differ in the rest, so each has something that
    // would be lost if the list were decoded into a common base class. The slide mark also nests a
    // record of its own for the id.
    auto slide = std::make_shared<broadcast::SlideTimelineMarkFDTO>();
    slide->id = std::make_shared<slideshow::SlideshowIdFDTO>();
    slide->id->id = 12;
    slide->slideIndex = 3;
    slide->type = QStringLiteral("SlideTimelineMark");
    slide->timestamp = 1000;
    slide->chapterName = QStringLiteral("Intro");
    auto poll = std::make_shared<broadcast::PollTimelineMarkFDTO>();
    poll->pollType = QStringLiteral("RESULT");
    poll->pollId = 5;
    poll->timestamp = 1100;
    auto lecture = std::make_shared<lecture::LectureInitFDTO>();
    // Each level has to be created before the next is assigned, since these pointers start out
    // null.
    lecture->runtimeState = std::make_shared<event::WebcastRuntimeStateFDTO>();
    lecture->runtimeState->archiveState = std::make_shared<event::ArchiveStateFDTO>();
    lecture->runtimeState->archiveState->timeline = std::make_shared<media::TimelineMarkHolderFDTO>();
    lecture->runtimeState->archiveState->timeline->timelineMarkList = {slide, poll};

    const auto back = roundTrip(lecture);
    // Evaluated from left to right and stopped at the first null, so no level is dereferenced
    // before it has been checked.
    ASSERT_TRUE(back && back->runtimeState && back->runtimeState->archiveState);
    const auto timeline = back->runtimeState->archiveState->timeline;
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->timelineMarkList.size(), 2);
    // The list is declared for marks in general, and the casts recover the kind. They rely on the
    // class of the object and not on its type text, which was set for the slide mark and left
    // unset for the poll mark.
    const auto s = std::dynamic_pointer_cast<broadcast::SlideTimelineMarkFDTO>(timeline->timelineMarkList[0]);
    const auto p = std::dynamic_pointer_cast<broadcast::PollTimelineMarkFDTO>(timeline->timelineMarkList[1]);
    ASSERT_TRUE(s && p);
    ASSERT_TRUE(s->id);
    EXPECT_EQ(s->id->id, 12);
    EXPECT_EQ(s->slideIndex, 3);
    EXPECT_EQ(s->chapterName, QStringLiteral("Intro"));
    EXPECT_EQ(p->pollType, QStringLiteral("RESULT"));
    EXPECT_EQ(p->timestamp, 1100);
    // The list travels as a collection.
    const amf::Value list = timeline->amfGet(timeline->amfFieldIndex(QStringLiteral("timelineMarkList")));
    // Asks the decoded holder, not the one that was built, so a timeline that came from the server
    // can be encoded again in the same form.
    ASSERT_EQ(list.kind(), amf::Value::Kind::Externalizable);
    EXPECT_EQ(list.externalizable()->alias, QStringLiteral("flex.messaging.io.ArrayCollection"));
}

// A field named like the accessors' parameters (index, value) is read and written as the member.
TEST_F(RecordsTest, FieldsNamedLikeTheAccessorsParametersAreTheMembers)
{
    auto mark = std::make_shared<broadcast::SubtitlesTimelineMarkFDTO>();
    mark->index = 42;
    const int index = mark->amfFieldIndex(QStringLiteral("index"));
    // Being the first field gives this check its force. If the getter returned its parameter in
    // place of the member, the next line would yield 0 and not 42.
    ASSERT_EQ(index, 0);
    EXPECT_EQ(mark->amfGet(index).toDouble(), 42);
    // If the setter assigned to its own parameter, the member would keep 42; reading 7 from the
    // member itself rules that out.
    mark->amfSet(index, amf::Value(7.0));
    EXPECT_EQ(mark->index, 7);

    // A second class with a field of the same name, this time also sent through the encoder and
    // decoder.
    auto question = std::make_shared<questions::QuestionFDTO>();
    question->index = 9;
    const int qi = question->amfFieldIndex(QStringLiteral("index"));
    EXPECT_EQ(question->amfGet(qi).toDouble(), 9);
    EXPECT_EQ(roundTrip(question)->index, 9);
}

// A booth's kiosk content and its initialisation answer decode into their
// classes through the lists of other services' records: file categories with
// a video file, job categories with qualifications, the meeting of olv.impl.
TEST_F(RecordsTest, BoothContentDecodesAcrossTheContentServices)
{
    // Every content list gets one entry with one entry inside it, so each branch is tested two
    // levels deep or more with little data. The records come from separate services, and the
    // decoder can build them because the registration covers them together.
    auto videoFile = std::make_shared<video::VideoFDTO>();
    videoFile->file = true;
    videoFile->videoType = QStringLiteral("INTERNAL");
    auto file = std::make_shared<files::FileFDTO>();
    file->type = QStringLiteral("mp4");
    file->videoDTO = videoFile;
    file->id = 7;
    auto fileCategory = std::make_shared<files::FileCategoryFDTO>();
    fileCategory->categoryFiles = {file};
    auto qualification = std::make_shared<job::QualificationFDTO>();
    qualification->id = 3;
    qualification->selected = true;
    auto offer = std::make_shared<job::JobFDTO>();
    offer->number = QStringLiteral("J-12");
    offer->qualifications = {qualification};
    auto jobCategory = std::make_shared<job::JobCategoryFDTO>();
    jobCategory->categoryJobs = {offer};
    auto link = std::make_shared<weblinks::RuntimeWebLinkFDTO>();
    link->holderPK = QStringLiteral("BoothPK(1,2)");
    auto features = std::make_shared<boothadvancedfeatures::BoothAdvancedFeaturesFDTO>();
    features->newsletter = std::make_shared<MultilingualTextFDTO>();
    features->newsletter->displayName = QStringLiteral("Weekly");
    auto resources = std::make_shared<booth::BoothResourcesFDTO>();
    resources->boothAdvancedFeatures = features;
    resources->files = {fileCategory};
    resources->jobs = {jobCategory};
    resources->weblinks = {link};
    resources->email = QStringLiteral("booth@example.org");

    const auto decoded = roundTrip(resources);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->email, QStringLiteral("booth@example.org"));
    ASSERT_NE(decoded->boothAdvancedFeatures, nullptr);
    ASSERT_NE(decoded->boothAdvancedFeatures->newsletter, nullptr);
    EXPECT_EQ(decoded->boothAdvancedFeatures->newsletter->displayName, QStringLiteral("Weekly"));
    // Sizes are asserted level by level, because each following line indexes into the list just
    // checked.
    ASSERT_EQ(decoded->files.size(), 1);
    ASSERT_EQ(decoded->files[0]->categoryFiles.size(), 1);
    const auto& decodedFile = decoded->files[0]->categoryFiles[0];
    EXPECT_EQ(decodedFile->id, 7);
    ASSERT_NE(decodedFile->videoDTO, nullptr);
    EXPECT_TRUE(decodedFile->videoDTO->file);
    // The duration was not set, while the flag beside it was, so a default and a real value are
    // seen together at the deepest point of the file branch.
    EXPECT_TRUE(std::isnan(decodedFile->videoDTO->duration));
    ASSERT_EQ(decoded->jobs.size(), 1);
    ASSERT_EQ(decoded->jobs[0]->categoryJobs.size(), 1);
    ASSERT_EQ(decoded->jobs[0]->categoryJobs[0]->qualifications.size(), 1);
    EXPECT_TRUE(decoded->jobs[0]->categoryJobs[0]->qualifications[0]->selected);
    ASSERT_EQ(decoded->weblinks.size(), 1);
    EXPECT_EQ(decoded->weblinks[0]->holderPK, QStringLiteral("BoothPK(1,2)"));
    // Left unfilled among lists that have entries: it must come back empty and not take over a
    // neighbour's content.
    EXPECT_TRUE(decoded->products.isEmpty());

    // The initialisation answer is a separate record with its own trip. What it adds is a nested
    // record from an impl package, next to a plain count.
    auto meeting = std::make_shared<olv::MeetingDataFDTO>();
    meeting->olvMeetingID = QStringLiteral("m-1");
    auto init = std::make_shared<booth::BoothInitFDTO>();
    init->currentMeetingData = meeting;
    init->forumsCount = 2;
    const auto decodedInit = roundTrip(init);
    ASSERT_NE(decodedInit, nullptr);
    EXPECT_EQ(decodedInit->forumsCount, 2);
    ASSERT_NE(decodedInit->currentMeetingData, nullptr);
    EXPECT_EQ(decodedInit->currentMeetingData->olvMeetingID, QStringLiteral("m-1"));
}

} // namespace
} // namespace vx::flashproxy
