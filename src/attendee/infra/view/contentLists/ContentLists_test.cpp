// The content lists: the records' defaults, the aspects' contract with their
// host, their wrapping, their answers to the rows (registered and guest) and
// to pushes and answers, and what the rows show of their records.
#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"
#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/infra/model/VideoSiteSettings.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/video/impl/VideoServiceProxy.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace vx::attendee {
namespace {

using flashproxy::files::FileFDTO;
using flashproxy::video::VideoFDTO;
using platform::collections::itemObject;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;

// Goes into the session as the static address. Tests expect exactly one slash after it, whether
// the picture's path has a leading one or not: pics/b.png and /logos/n.png both end up as this
// address, a slash and the path.
const QString STATIC = QStringLiteral("https://static.example/content");

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

std::shared_ptr<flashproxy::RatingInfoFDTO> rating(double value, double votes = 3)
{
    auto r = std::make_shared<flashproxy::RatingInfoFDTO>();
    r->rating = value;
    r->votesNumber = votes;
    return r;
}

// Makes a plain document: no video, rating or description. Tests add those where they matter, so a
// missing part in a row is due to the test and not to this helper.
std::shared_ptr<FileFDTO> file(double id, const QString& title = QStringLiteral("Doc"))
{
    auto f = std::make_shared<FileFDTO>();
    f->id = id;
    f->holderPK = QStringLiteral("BOOTH(1,6,601)");
    f->title = text(title);
    f->type = QStringLiteral("PDF");
    return f;
}

std::shared_ptr<VideoFDTO> video(double id, const QString& type = QStringLiteral("INTERNAL"))
{
    auto v = std::make_shared<VideoFDTO>();
    v->id = id;
    v->videoType = type;
    v->title = text(QStringLiteral("Film"));
    return v;
}

// The set videoDTO is what moves a file from the files aspect to the videos aspect. The two ids
// are separate: the first is the file's, the second the video's.
std::shared_ptr<FileFDTO> videoFile(double id, double videoId)
{
    auto f = file(id, QStringLiteral("Video file"));
    f->videoDTO = video(videoId);
    return f;
}

std::shared_ptr<flashproxy::job::JobFDTO> job(double id)
{
    auto j = std::make_shared<flashproxy::job::JobFDTO>();
    j->id = id;
    j->title = text(QStringLiteral("Engineer"));
    j->holderPK = QStringLiteral("BOOTH(1,6,601)");
    return j;
}

// Puts the record where the aspects look for it, in flashDTO. This is the form in which server
// pushes reach execute().
std::shared_ptr<flashproxy::ServerMessage> message(const std::shared_ptr<platform::amf::Record>& dto)
{
    auto m = std::make_shared<flashproxy::ServerMessage>();
    m->flashDTO = platform::amf::Value(dto);
    return m;
}

// std::any keeps the exact pointer type it is given, which lets one array mix files, videos and
// jobs and still be sorted out by kind.
QList<std::any> items(std::initializer_list<std::any> list) { return QList<std::any>(list); }

// An aspect with no kind of its own, for the base's contract.
class NamesAspect : public ListItemBaseAspect {
public:
    explicit NamesAspect(QStringList names) : _names(std::move(names)) {}
    QStringList listNotificationInterests() const override { return _names; }
    // Records the name alone, so a test can see which notifications forward() let through and in
    // what order.
    void execute(const platform::mvc::Notification& n) override { heard << n.getName(); }
    QStringList heard;

protected:
    // Must exist for the class to be created, but these tests load no items.
    void wrap(const QList<std::any>&) override {}

private:
    QStringList _names;
};

TEST(ContentListRecords, DefaultsAndArgumentOrder)
{
    // Built from a file alone, so the checks below pin the default of each further argument.
    // Callers that leave arguments out rely on them.
    const FileWrapperData plain(file(1));
    EXPECT_TRUE(plain.isDeleteEnabled);
    EXPECT_TRUE(plain.isRatingEnabled);
    EXPECT_TRUE(plain.isRatingVisible);
    EXPECT_TRUE(plain.isAbstractEnabled);
    EXPECT_FALSE(plain.isBriefcaseEnabled);
    EXPECT_FALSE(plain.isSearchContentAllResults);
    EXPECT_EQ(plain.searchRelevancySort, 0);
    EXPECT_TRUE(plain.searchAlphabeticallySort.isNull());
    EXPECT_EQ(plain.searchRatingSort, 0);
    // The abstract flag comes before the rating-visible flag among the arguments.
    const FileWrapperData ordered(file(1), true, true, false, true);
    // The false is the fourth argument, after the file, the delete flag and the rating flag. If
    // the abstract and rating-visible flags changed places, this check and the next would both
    // fail.
    EXPECT_FALSE(ordered.isAbstractEnabled);
    EXPECT_TRUE(ordered.isRatingVisible);
    // The webcast's key is the one it had when the record was made.
    auto webcast = std::make_shared<flashproxy::user::WebcastSearchResultFDTO>();
    webcast->webcastPK = QStringLiteral("LIVE_WEBCAST(1,5,345)");
    WebcastSearchResultWrapperData record(webcast);
    // Exchanges the whole webcast after the record was made. The record's own key must stay,
    // because a rating answer is matched to its record by that key and not by the webcast it
    // currently holds.
    record.webcast = std::make_shared<flashproxy::user::WebcastSearchResultFDTO>();
    record.webcast->webcastPK = QStringLiteral("OTHER");
    EXPECT_EQ(record.webcastPK, QStringLiteral("LIVE_WEBCAST(1,5,345)"));
    EXPECT_EQ(VideoWrapperData(video(81)).id, 81);
}

TEST(ListItemBaseAspect, MergesInterestsAndForwardsOnlyToListeners)
{
    // B is wanted by two aspects and D by none. The merged list must name B once, at its first
    // place, while both aspects still hear it; D must reach nobody.
    auto ab = std::make_shared<NamesAspect>(QStringList{"A", "B"});
    auto bc = std::make_shared<NamesAspect>(QStringList{"B", "C"});
    auto none = std::make_shared<NamesAspect>(QStringList{});
    const ListItemBaseAspect::Aspects aspects{ab, bc, none};
    EXPECT_EQ(ListItemBaseAspect::deduplicateAspectsNotificationInterests(aspects), (QStringList{"A", "B", "C"}));
    for (const char* name : {"A", "B", "C", "D"})
        ListItemBaseAspect::forward(aspects, platform::mvc::Notification(QString::fromLatin1(name)));
    EXPECT_EQ(ab->heard, (QStringList{"A", "B"}));
    EXPECT_EQ(bc->heard, (QStringList{"B", "C"}));
    EXPECT_TRUE(none->heard.isEmpty());
}

// Gives the tests a stub server, a signed-in session and one list. A test makes its aspects with
// aspect(), loads them with setAspectData() and calls show(), which builds the rows and then
// attaches the aspects' listeners. Loading must come before show(), since show() copies the
// records that exist at that moment.
class AspectTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A failed ASSERT in the base's SetUp leaves only that function, so without this check the
        // code below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        signIn(false);
        facade->registerProxy(std::make_shared<flashproxy::files::FileServiceProxy>());
        list.resize(600, 400);
        observe({files::FilesNotificationNames::SHOW_FILE_DESCRIPTION, files::FilesNotificationNames::RATE_FILE,
                 files::FilesNotificationNames::VIEW_FILE, infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR,
                 AttendeeNotificationNames::SHOW_VIDEO_ITEM, AttendeeNotificationNames::CHANGE_LOCATION,
                 briefcase::BriefcaseNotificationNames::SHOW_JOB_VIEW, common::forum::ForumNotificationNames::SHOW_FORUM});
    }
    void signIn(bool guest)
    {
        // The session is replaced, not changed: SetUp signs in a registered attendee, and a test
        // may sign in again as a guest. The old proxy has to go before another is registered under
        // the same name.
        if (facade->hasProxy(infra::InfraModelProxiesNames::FLASH_VARS_PROXY))
            facade->removeProxy(infra::InfraModelProxiesNames::FLASH_VARS_PROXY);
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        // The flag travels as text, so a guest is the string true and not a boolean.
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("kestrovaStaticURL"), STATIC);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
    }
    template <typename A>
    std::shared_ptr<A> aspect()
    {
        // Made as a shared pointer because the webcasts aspect hands out weak pointers to itself
        // for its rating calls. The facade and the list are set at once, before data is loaded or
        // listeners are added.
        auto a = std::make_shared<A>();
        a->setFacade(facade);
        a->setList(&list);
        return a;
    }
    // Shows the records of the aspects in the list, in order.
    void show(const QList<std::shared_ptr<ListItemBaseAspect>>& aspects, bool guest = false)
    {
        QVariantList rows;
        // Rows are numbered through all aspects in the order given, so with jobs, forums and
        // booths of one item each the rows are 0, 1 and 2. An aspect that was never loaded has no
        // array and is skipped.
        for (const auto& a : aspects)
            if (a->itemsArray())
                rows << a->itemsArray()->source();
        shown = std::make_unique<platform::collections::ListCollection>(rows);
        model = std::make_unique<platform::collections::ListCollectionModel>(shown.get());
        // Picks the row widget by the record's real type. The last branch takes whatever is left
        // as a booth, so a test that shows another kind needs a branch of its own here.
        list.setRowFactory([](const QModelIndex& index) -> QWidget* {
            const auto record = itemObject<ContentListRecord>(index.data(platform::collections::ListCollectionModel::ItemRole));
            ContentListRow* row = nullptr;
            if (std::dynamic_pointer_cast<FileWrapperData>(record))
                row = new FileViewItemRenderer;
            else if (std::dynamic_pointer_cast<VideoWrapperData>(record))
                row = new VideoItemRenderer;
            else if (std::dynamic_pointer_cast<JobWrapperData>(record))
                row = new JobItemRenderer;
            else if (std::dynamic_pointer_cast<ForumWrapperData>(record))
                row = new SearchContentForumItemRenderer;
            else
                row = new BasicBoothItemRenderer;
            row->initialize();
            row->setListData(record);
            return row;
        });
        list.setModel(model.get());
        // The guest flag only chooses the setup method; it does not change the session. A test
        // that needs a guest session calls signIn(true) as well.
        for (const auto& a : aspects)
            guest ? a->setupUnprivileged() : a->setupPrivileged();
    }
    template <typename Row>
    Row* row(int i) const
    {
        // Gives null when the row is of another type, so a wrong widget shows up as a failed check
        // or a null pointer and not as a bad cast.
        return qobject_cast<Row*>(list.rowWidget(i));
    }
    QStringList names() const { return notificationNames(); }

    vx::test::ScopedVirtualClock clock;
    platform::ui::WidgetList list;
    std::unique_ptr<platform::collections::ListCollection> shown;
    // Declared after the collection it points to, so it is destroyed first.
    std::unique_ptr<platform::collections::ListCollectionModel> model;
};

// The files and the videos aspect share one array: plain files become file
// records, files with a video and videos video records, other kinds neither.
TEST_F(AspectTest, FilesAndVideosSplitOneArray)
{
    auto files = aspect<FilesAspect>();
    auto videos = aspect<VideosAspect>();
    // Before the first load there is no collection at all, only an amount of 0. After loading an
    // empty array, further down, the amount is again 0 but a collection exists.
    EXPECT_EQ(files->itemsAmount(), 0);
    EXPECT_EQ(files->itemsArray(), nullptr);
    auto a = file(1, QStringLiteral("A"));
    a->searchRelevancy = 7;
    a->ratingInfo = rating(4);
    auto b = videoFile(2, 81);
    b->videoDTO->thumbnailUrl = QStringLiteral("pics/b.png");
    auto v = video(82);
    // Five items, of which items 1 and 5 are plain files, 2 is a file with a video, 3 a video and
    // 4 a job. The files aspect must therefore make two records, the videos aspect two, and the
    // job none in either.
    const auto array = items({a, b, v, job(5), file(3, QStringLiteral("C"))});
    files->setAspectData(array, false, true, true, true, true);
    videos->setAspectData(array, false, true, true, false);
    const auto documents = files->records<FileWrapperData>();
    ASSERT_EQ(documents.size(), 2);
    // Compares pointers: the record holds the very file that was passed in, not a copy.
    EXPECT_EQ(documents[0]->file, a);
    EXPECT_FALSE(documents[0]->isDeleteEnabled);
    EXPECT_TRUE(documents[0]->isBriefcaseEnabled);
    EXPECT_EQ(documents[0]->searchRelevancySort, 7);
    EXPECT_EQ(documents[0]->searchAlphabeticallySort, QStringLiteral("A"));
    EXPECT_EQ(documents[0]->searchRatingSort, 4);
    const auto films = videos->records<VideoWrapperData>();
    ASSERT_EQ(films.size(), 2);
    // For a file with a video the record holds the inner video, not the file around it.
    EXPECT_EQ(films[0]->video, b->videoDTO);
    EXPECT_EQ(films[1]->video, v);
    // The rating key follows the rating-visible flag (off here).
    EXPECT_EQ(films[0]->searchRatingSort, 0);
    // The address is completed in the caller's own video, as the record shares it.
    EXPECT_EQ(b->videoDTO->thumbnailUrl, STATIC + QStringLiteral("/pics/b.png"));
    // A new call starts a new collection; the old one keeps its records.
    auto* first = files->itemsArray();
    files->setAspectData({});
    // The old collection is read again after this, so the check also relies on the aspect not
    // deleting it when a new one takes its place.
    EXPECT_NE(files->itemsArray(), first);
    EXPECT_EQ(first->length(), 2);
    EXPECT_EQ(files->itemsAmount(), 0);
}

// What a registered attendee and a guest get for each row action.
TEST_F(AspectTest, RowActionsOfAttendeesAndGuests)
{
    // One row action with what it must lead to: the notifications in order and, if it calls the
    // server, the operation's name. A null operation means that there is no call to wait for.
    struct Case {
        const char* what;
        bool guest;
        std::function<void(FileViewItemRenderer*)> act;
        QStringList expected;
        const char* operation;
    };
    const QString refused = infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR;
    // Viewing and the briefcase are refused to guests, while the abstract is open to them. The
    // registered briefcase case expects no notification at all, only the server call.
    const QList<Case> cases{
        {"view", false, [](FileViewItemRenderer* r) { r->tapped(); }, {files::FilesNotificationNames::VIEW_FILE},
         "viewFile"},
        {"view as guest", true, [](FileViewItemRenderer* r) { r->tapped(); }, {refused}, nullptr},
        {"abstract", false, [](FileViewItemRenderer* r) { r->abstractBtn()->tap(); },
         {files::FilesNotificationNames::SHOW_FILE_DESCRIPTION}, nullptr},
        {"abstract as guest", true, [](FileViewItemRenderer* r) { r->abstractBtn()->tap(); },
         {files::FilesNotificationNames::SHOW_FILE_DESCRIPTION}, nullptr},
        {"briefcase", false, [](FileViewItemRenderer* r) { r->addtobriefcaseBtn()->tap(); }, {}, "sendFileToBriefcase"},
        {"briefcase as guest", true, [](FileViewItemRenderer* r) { r->addtobriefcaseBtn()->tap(); }, {refused}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the notifications are shared by all cases, so each case starts by emptying
        // them; otherwise the count of 1 and the exact name lists below would see earlier cases.
        notifications.clear();
        server.clearLog();
        auto link = std::make_shared<flashproxy::LinkFDTO>();
        link->linkType = QStringLiteral("RESOURCE");
        link->fullUrl = QStringLiteral("docs/a.pdf");
        server.setAnswer(QStringLiteral("FileServiceInterface"), QStringLiteral("viewFile"), platform::amf::Value(link));
        server.setAnswer(QStringLiteral("FileServiceInterface"), QStringLiteral("sendFileToBriefcase"),
                         platform::amf::Value(file(1)));
        // Signed in before the aspect is made and loaded, so that the whole case runs under one
        // session.
        signIn(c.guest);
        auto files = std::make_shared<FilesAspect>();
        files->setFacade(facade);
        files->setList(&list);
        auto f = file(1);
        f->description = text(QStringLiteral("<p>An abstract</p>"));
        files->setAspectData(items({f}), true, true, true, true, true);
        // Takes the previous case's model off the list before show() replaces that model and the
        // collection under it.
        list.setModel(nullptr);
        show({files}, c.guest);
        auto* r = row<FileViewItemRenderer>(0);
        ASSERT_TRUE(r);
        c.act(r);
        if (c.operation) {
            // The call travels through the event loop, so the test has to run it until the stub
            // server has logged the call.
            ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return callsOf(QString::fromLatin1(c.operation)) == 1; }));
        }
        // The view notification is sent only after the server's link has come back, hence a second
        // wait. Checking right after the call was logged could be too early.
        if (c.operation == QLatin1String("viewFile")) {
            ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return !notifications.isEmpty(); }));
        }
        EXPECT_EQ(names(), c.expected);
        // Removing the aspect removes its handlers with it.
        files.reset();
    }
}

// A vote in a file row goes out as RATE_FILE and stops at the list; a vote
// of another kind is left for its own aspect.
TEST_F(AspectTest, RatingsGoToTheAspectOfTheirKind)
{
    auto files = aspect<FilesAspect>();
    auto videos = aspect<VideosAspect>();
    files->setAspectData(items({file(1)}));
    videos->setAspectData(items({video(81)}));
    show({files, videos});
    bool reachedAbove = false;
    QWidget above;
    // The list gets a parent so that an event which is not stopped has somewhere to go on to.
    list.setParent(&above);
    list.addEventListener(RatingEvent::RATING_EVENT, &above, [&](platform::ui::Event& e) {
        reachedAbove = !e.isPropagationStopped();
    });
    // Its address also serves as the observer's key, so the observer has to be removed before this
    // local goes out of scope.
    QList<std::shared_ptr<RatingEvent>> rated;
    facade->registerObserver(files::FilesNotificationNames::RATE_FILE, &rated,
                             [&rated](const std::shared_ptr<RatingEvent>& rating) { rated << rating; });
    // The numbers are the rating, 4, and the target's id, 1. The type LITERATURE is what makes it
    // a vote for a file; the video aspect on the same list must leave it alone.
    RatingEvent literature(RatingEvent::RATING_EVENT, 4, 1, {}, QStringLiteral("LITERATURE"), QStringLiteral("H"));
    list.dispatchEvent(literature);
    facade->removeObserver(files::FilesNotificationNames::RATE_FILE, &rated);
    ASSERT_EQ(names(), QStringList{files::FilesNotificationNames::RATE_FILE});
    ASSERT_EQ(rated.size(), 1);
    EXPECT_EQ(rated[0]->targetId, 1);
    EXPECT_EQ(rated[0]->rating, 4);
    EXPECT_TRUE(literature.isPropagationStopped());
    server.setAnswer(QStringLiteral("VideoServiceInterface"), QStringLiteral("rateVideo"), platform::amf::Value());
    // Registered only now, after the file vote. The video vote becomes a server call and no
    // notification, so the number of names seen stays at 1.
    facade->registerProxy(std::make_shared<flashproxy::video::VideoServiceProxy>());
    RatingEvent film(RatingEvent::RATING_EVENT, 5, 81, {}, QStringLiteral("VIDEOS"), QStringLiteral("H"));
    list.dispatchEvent(film);
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return callsOf(QStringLiteral("rateVideo")) == 1; }));
    // The files aspect heard this vote as well, and must not have turned it into a call of its
    // own.
    EXPECT_EQ(callsOf(QStringLiteral("rateFile")), 0);
    EXPECT_EQ(names().size(), 1);
    // Without this the local parent would delete the list as its child when the test ends,
    // although the list is a member of the fixture.
    list.setParent(nullptr);
}

// A rating's answer goes to the webcast its own call rated, also when another
// webcast was rated since the call went out.
TEST_F(AspectTest, WebcastRatingAnswerRatesItsOwnCallsWebcast)
{
    facade->registerProxy(std::make_shared<flashproxy::webcastsummary::WebcastSummaryServiceProxy>());
    const QString service = QStringLiteral("WebcastSummaryServiceInterface");
    const QString operation = QStringLiteral("rateWebcast");
    // Each webcast's answer is its own average.
    server.setHandler(service, operation, [](const QList<platform::amf::Value>& arguments) -> sampleserver::Answer {
        // The webcast's key is the first argument of the call. WEBCAST(1) gets 4.5 from nine votes
        // and the other one 2 from a single vote, so a swapped answer is visible.
        const bool first = arguments.value(0).toString() == QStringLiteral("WEBCAST(1)");
        return platform::amf::Value(rating(first ? 4.5 : 2, first ? 9 : 1));
    });
    auto webcasts = aspect<WebcastsAspect>();
    QList<std::any> found;
    for (const char* pk : {"WEBCAST(1)", "WEBCAST(2)"}) {
        auto webcast = std::make_shared<flashproxy::user::WebcastSearchResultFDTO>();
        webcast->webcastPK = QString::fromLatin1(pk);
        found << webcast;
    }
    webcasts->setAspectData(found, true, true, true, true, true);
    // Called directly and not through show(): the votes are dispatched on the list itself, so no
    // rows are needed.
    webcasts->setupPrivileged();
    // Reads the rating through the record and gives -1 while there is none, a value neither answer
    // uses, so the wait below cannot end early.
    const auto ratingOf = [&](int i) {
        const auto info = webcasts->records<WebcastSearchResultWrapperData>().value(i)->webcast->ratingInfo;
        return info ? info->rating : -1.0;
    };
    const auto vote = [&](const char* pk, int stars) {
        RatingEvent event(RatingEvent::RATING_EVENT, stars, 0, QString::fromLatin1(pk),
                          QStringLiteral("ON_DEMAND_WEBCAST"), QStringLiteral("H"));
        list.dispatchEvent(event);
        EXPECT_TRUE(event.isPropagationStopped());
    };
    // Two votes before either answer: the webcast rated last is the other one
    // when the first answer comes in.
    vote("WEBCAST(1)", 5);
    vote("WEBCAST(2)", 2);
    // This field now names the second webcast while the first answer is still on its way. An
    // aspect that used it to place answers would put 4.5 on WEBCAST(2).
    EXPECT_EQ(webcasts->currentlyRatedWebcastPK(), QStringLiteral("WEBCAST(2)"));
    // Comparing doubles with == works here because 4.5 and 2 are exact in binary. On a timeout the
    // message tells whether a call or an answer is missing.
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return ratingOf(0) == 4.5 && ratingOf(1) == 2; }))
        << callsOf(operation) << " calls; ratings " << ratingOf(0) << ' ' << ratingOf(1);
    EXPECT_EQ(callsOf(operation), 2);
    // The sort key must follow the answer too, or sorting by rating would use the old value.
    EXPECT_EQ(webcasts->records<WebcastSearchResultWrapperData>()[0]->searchRatingSort, 4.5);
}

// Pushes and answers patch the first record holding the item; others stay.
TEST_F(AspectTest, PushesAndAnswersPatchTheirRecord)
{
    auto files = aspect<FilesAspect>();
    auto kept = file(1);
    files->setAspectData(items({kept, file(2)}), true, true, true, true, true);
    show({files});
    // A second object with the same id as the listed file, as a push would deliver it. The id is
    // what ties it to the record.
    auto pushedFile = file(1);
    pushedFile->inBriefcase = true;
    // Handed straight to the aspect, so the test does not depend on how a host forwards its
    // notifications.
    files->execute(platform::mvc::Notification(Office::BriefcaseFileAddedNotification, message(pushedFile)));
    auto records = files->records<FileWrapperData>();
    // For files the record takes over the pushed object itself. Jobs behave differently, as the
    // end of this test shows.
    EXPECT_EQ(records[0]->file, pushedFile);
    EXPECT_FALSE(records[1]->file->inBriefcase);
    // The row shows the change: the in-briefcase picture, whose tap does nothing.
    auto* shownRow = row<FileViewItemRenderer>(0);
    ASSERT_TRUE(shownRow);
    EXPECT_EQ(shownRow->addtobriefcaseBtn()->icon(), FileViewItemRenderer::IN_BRIEFCASE_ICON);
    EXPECT_EQ(shownRow->addtobriefcaseBtn()->toolTip(), QStringLiteral("Added to Briefcase"));
    notifications.clear();
    shownRow->addtobriefcaseBtn()->tap();
    EXPECT_EQ(callsOf(QStringLiteral("sendFileToBriefcase")), 0);
    EXPECT_TRUE(notifications.isEmpty());
    // A removal names only the file's number, so the aspect has to clear the mark on the file it
    // already holds.
    auto removed = std::make_shared<flashproxy::LongFDTO>();
    removed->longValue = 1;
    files->execute(platform::mvc::Notification(Office::BriefcaseFileRemovedNotification, message(removed)));
    EXPECT_FALSE(files->records<FileWrapperData>()[0]->file->inBriefcase);
    auto rated = file(2);
    rated->ratingInfo = rating(4.5, 9);
    // This notification carries the file itself and not a server message, unlike the briefcase
    // pushes above.
    files->execute(platform::mvc::Notification(files::FilesNotificationNames::FILE_RATING_UPDATED, rated));
    records = files->records<FileWrapperData>();
    EXPECT_EQ(records[1]->file->ratingInfo, rated->ratingInfo);
    // The sort key moves along with the rating, from 0 to 4.5.
    EXPECT_EQ(records[1]->searchRatingSort, 4.5);
    // A push for a file not listed changes nothing.
    auto other = file(99);
    other->inBriefcase = true;
    files->execute(platform::mvc::Notification(Office::BriefcaseFileAddedNotification, message(other)));
    EXPECT_EQ(files->records<FileWrapperData>()[1]->file->id, 2);

    // Jobs: an added job marks the first record's own job only.
    auto jobs = aspect<JobsAspect>();
    // Two jobs share the id 5 on purpose, to show that the search ends at the first match.
    auto j1 = job(5);
    auto j2 = job(5);
    jobs->setAspectData(items({j1, j2}));
    jobs->execute(platform::mvc::Notification(Office::BriefcaseJobAddedNotification, message(job(5))));
    EXPECT_TRUE(j1->inBriefcase);
    EXPECT_FALSE(j2->inBriefcase);
    // Still the original object: an added job sets the mark and is then let go.
    EXPECT_EQ(jobs->records<JobWrapperData>()[0]->job, j1);
}

// Jobs, forums and booths: the row's tap and the guest's refusal.
TEST_F(AspectTest, JobForumAndBoothRows)
{
    auto jobs = aspect<JobsAspect>();
    auto forums = aspect<ForumsAspect>();
    auto booths = aspect<BoothsAspect>();
    auto forum = std::make_shared<flashproxy::forum::ForumFDTO>();
    forum->forumPk = QStringLiteral("FORUM_1");
    forum->forumName = text(QStringLiteral("Ask us"));
    auto booth = std::make_shared<flashproxy::user::BoothSearchResultFDTO>();
    booth->boothPK = QStringLiteral("BOOTH(1,6,601)");
    booth->locationType = QStringLiteral("BOOTH");
    booth->nodeId = 6;
    booth->name = text(QStringLiteral("Northwind"));
    // Has a leading slash, so joining it to the static address must not produce two.
    booth->logo = std::make_shared<flashproxy::ImageLogoFDTO>();
    booth->logo->url = QStringLiteral("/logos/n.png");
    jobs->setAspectData(items({job(5)}), true, true, true, true, true);
    forums->setAspectData(items({forum}));
    booths->setAspectData(items({booth}));
    EXPECT_EQ(booth->logo->url, STATIC + QStringLiteral("/logos/n.png"));
    EXPECT_EQ(forums->records<ForumWrapperData>()[0]->label, QStringLiteral("Ask us"));
    show({jobs, forums, booths});
    // The notification names alone do not show where a visit leads, so this observer and the two
    // after it keep part of what is sent along.
    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, &moves,
                             [&moves](const std::shared_ptr<infra::ChangeLocationPayload>& move) { moves << move; });
    QList<bool> jobBriefcases;
    facade->registerObserver(briefcase::BriefcaseNotificationNames::SHOW_JOB_VIEW, &jobBriefcases,
                             [&jobBriefcases](const std::shared_ptr<ShowJobViewNotificationPayload>& payload) {
                                 jobBriefcases << payload->isBriefcaseEnabled;
                             });
    QStringList forumKeys;
    facade->registerObserver(common::forum::ForumNotificationNames::SHOW_FORUM, &forumKeys,
                             [&forumKeys](const std::shared_ptr<common::forum::ForumPreloadingPayload>& payload) {
                                 forumKeys << payload->forumPkString;
                             });
    // The row numbers follow the order of the aspects in show(): the job is 0, the forum 1 and the
    // booth 2.
    row<JobItemRenderer>(0)->tapped();
    row<SearchContentForumItemRenderer>(1)->tapped();
    row<BasicBoothItemRenderer>(2)->tapped();
    ASSERT_EQ(names(), (QStringList{briefcase::BriefcaseNotificationNames::SHOW_JOB_VIEW,
                                    common::forum::ForumNotificationNames::SHOW_FORUM,
                                    AttendeeNotificationNames::CHANGE_LOCATION}));
    // The flag given to setAspectData has to travel through the aspect into the popup's payload,
    // since the popup cannot ask the row for it.
    EXPECT_EQ(jobBriefcases, QList<bool>{true});
    EXPECT_EQ(forumKeys, QStringList{QStringLiteral("FORUM_1")});
    // These observers point at local lists and are done; the guest half below looks only at the
    // names.
    facade->removeObserver(briefcase::BriefcaseNotificationNames::SHOW_JOB_VIEW, &jobBriefcases);
    facade->removeObserver(common::forum::ForumNotificationNames::SHOW_FORUM, &forumKeys);
    facade->removeObserver(AttendeeNotificationNames::CHANGE_LOCATION, &moves);
    ASSERT_EQ(moves.size(), 1);
    const auto move = moves[0];
    EXPECT_EQ(move->locationPK, QStringLiteral("BOOTH(1,6,601)"));
    EXPECT_EQ(move->nodeId, 6);

    notifications.clear();
    auto guestJobs = aspect<JobsAspect>();
    auto guestForums = aspect<ForumsAspect>();
    auto guestBooths = aspect<BoothsAspect>();
    // The registered aspects must be gone before the guest taps. They listen on the same list and
    // would otherwise answer the same taps a second time.
    jobs.reset();
    forums.reset();
    booths.reset();
    guestJobs->setAspectData(items({job(6)}));
    guestForums->setAspectData(items({forum}));
    guestBooths->setAspectData(items({booth}));
    // Only the setup is the guests' here; the session is still the registered one from SetUp. The
    // refusals therefore come from the listeners that setupUnprivileged() adds.
    show({guestJobs, guestForums, guestBooths}, true);
    row<JobItemRenderer>(0)->tapped();
    row<SearchContentForumItemRenderer>(1)->tapped();
    row<BasicBoothItemRenderer>(2)->tapped();
    const QString refused = infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR;
    // Two refusals and one move: guests may still visit a booth.
    EXPECT_EQ(names(), (QStringList{refused, refused, AttendeeNotificationNames::CHANGE_LOCATION}));
}

// Presentations without a logo take the default picture; relative ones the static address.
TEST_F(AspectTest, PresentationPictures)
{
    auto presentations = aspect<PresentationsAspect>();
    // The three links cover a missing logo, a path and a full address. Only the path may be
    // completed; the full address must come through unchanged.
    auto none = std::make_shared<flashproxy::weblinks::RuntimeWebLinkFDTO>();
    auto relative = std::make_shared<flashproxy::weblinks::RuntimeWebLinkFDTO>();
    relative->logo = QStringLiteral("logos/p.png");
    auto absolute = std::make_shared<flashproxy::weblinks::RuntimeWebLinkFDTO>();
    absolute->logo = QStringLiteral("https://cdn.example/p.png");
    presentations->setAspectData(items({none, relative, absolute}));
    const auto records = presentations->records<InformationPanelDisplayDataObject>();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0]->imageUrl, PresentationsAspect::DEFAULT_ICON);
    EXPECT_EQ(records[1]->imageUrl, STATIC + QStringLiteral("/logos/p.png"));
    EXPECT_EQ(records[2]->imageUrl, QStringLiteral("https://cdn.example/p.png"));
    EXPECT_EQ(records[0]->labelType, InformationPanelDisplayDataObject::PRESENTATIONS);
}

// A video-site video without a duration asks the site's feed once per id;
// the answer fills the duration in and the row shows it; a later record of
// the same video takes the answer without asking again. Bad ids ask nothing.
TEST_F(AspectTest, VideoSiteDurationsAreAskedOncePerVideo)
{
    // Plays the site's feed with a plain file: the stub server serves this folder under /static,
    // and the feed host set below points there. The path under the folder has to match the one the
    // aspect asks for, ending in the video's id.
    QTemporaryDir feed;
    ASSERT_TRUE(QDir(feed.path()).mkpath(QStringLiteral("feeds/api/videos")));
    QFile answer(feed.filePath(QStringLiteral("feeds/api/videos/abcDEF_12-x")));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write(R"({"entry":{"media$group":{"yt$duration":{"seconds":"75"}}}})");
    // Closed before the server reads it, so that the buffered text is really in the file.
    answer.close();
    ASSERT_TRUE(server.addStaticDirectory(feed.path()));
    vx::testsupport::TestContext context;
    context->get<VideoSiteSettings>().feedHost = server.baseUrl() + QStringLiteral("/static");
    // Remembered durations outlive the aspects, so they are forgotten at the start and at the end.
    // Otherwise another test's answer could stand in for a request here, or this one's there.
    VideosAspect::forgetVideoSiteDurations();
    auto videos = aspect<VideosAspect>();
    auto site = video(90, QStringLiteral("YOUTUBE"));
    // The id is the first eleven characters, abcDEF_12-x, so the word tail must be dropped for the
    // request to find the file.
    site->videoUrl = QStringLiteral("abcDEF_12-xtail");
    auto hostile = video(91, QStringLiteral("YOUTUBE"));
    // Also exactly eleven characters long, so its length does not rule it out; its dots and
    // slashes have to. It would otherwise become part of the request's path.
    hostile->videoUrl = QStringLiteral("../../etc/x");
    auto known = video(92, QStringLiteral("YOUTUBE"));
    known->videoUrl = QStringLiteral("abcDEF_12-x");
    // Has the same id as the first video but a duration already. The feed's 75 must not overwrite
    // the 30.
    known->duration = 30;
    videos->setAspectData(items({site, hostile, known}));
    // Loads the same videos again before the event loop has run, so the second load meets a
    // request that is still open.
    videos->setAspectData(items({site, hostile, known}));
    show({videos});
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return site->duration == 75; }));
    const auto* shownRow = row<VideoItemRenderer>(0);
    ASSERT_TRUE(shownRow);
    EXPECT_EQ(shownRow->durationLabel()->text(), QStringLiteral("01:15"));
    // NaN is how a video without a duration is told apart from one of length 0.
    EXPECT_TRUE(std::isnan(hostile->duration));
    EXPECT_EQ(known->duration, 30);
    // The feed no longer answers: the same video, loaded again, is not asked for.
    ASSERT_TRUE(QFile::remove(answer.fileName()));
    auto again = video(90, QStringLiteral("YOUTUBE"));
    again->videoUrl = QStringLiteral("abcDEF_12-x");
    videos->setAspectData(items({again}));
    // Checked without running the event loop, so the 75 has to be filled in from memory while the
    // data is being loaded.
    EXPECT_EQ(again->duration, 75);
    VideosAspect::forgetVideoSiteDurations();
}

// A feed that never answers is given up after the setting's time (the
// client drops the connection) and is not asked again for that video; the
// video keeps no duration.
TEST_F(AspectTest, ASilentVideoSiteFeedTimesOut)
{
    // Accepts connections and never writes to them, so from the client's side the feed stays
    // silent.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Guarded pointers, because a socket may be deleted once its connection ends; a plain pointer
    // would then dangle in the check below.
    QList<QPointer<QTcpSocket>> connections;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = silent.nextPendingConnection())
            connections << socket;
    });
    vx::testsupport::TestContext context;
    context->get<VideoSiteSettings>().feedHost = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    // Short, so that the test sees the request being given up within its wait.
    context->get<VideoSiteSettings>().feedTimeoutMs = 200;
    VideosAspect::forgetVideoSiteDurations();
    auto videos = aspect<VideosAspect>();
    auto site = video(93, QStringLiteral("YOUTUBE"));
    site->videoUrl = QStringLiteral("zyxWVU_98-7");
    videos->setAspectData(items({site}));
    ASSERT_TRUE(vx::test::spinUntil([&] { return connections.size() == 1; }));
    // A deleted socket and a disconnected one both count as dropped. Index 0 exists, because the
    // wait before has seen one connection.
    const auto dropped = [&] {
        return !connections[0] || connections[0]->state() == QAbstractSocket::UnconnectedState;
    };
    ASSERT_TRUE(vx::test::spinUntil(dropped));
    auto again = video(93, QStringLiteral("YOUTUBE"));
    again->videoUrl = QStringLiteral("zyxWVU_98-7");
    videos->setAspectData(items({again}));
    // Lets the event loop turn some twenty times so that an unwanted second request has a chance
    // to show up. A count taken at once would prove nothing.
    int spins = 0;
    vx::test::spinUntil([&] { return ++spins > 20; });
    EXPECT_EQ(connections.size(), 1);
    EXPECT_TRUE(std::isnan(site->duration));
    EXPECT_TRUE(std::isnan(again->duration));
    VideosAspect::forgetVideoSiteDurations();
}

// What the file row shows of its record.
TEST(FileViewItemRenderer, ShowsWhatTheRecordAllows)
{
    // The fields up to inBriefcase describe the file and the record's flags; the last five are
    // what must be visible. The trailing underscore keeps an expected value apart from the input
    // of the same name.
    struct Case {
        const char* what;
        QString size;
        bool rated;
        bool ratingVisible;
        bool ratingEnabled;
        QString description;
        bool abstractEnabled;
        bool briefcaseEnabled;
        bool inBriefcase;
        // shown: size, separator, rating, abstract, briefcase
        bool size_, separator, rating_, abstract_, briefcase;
    };
    // A size of just KB counts as no size. The separator needs both a size and a rating, as the
    // second and third cases show. A description of blanks or tabs counts as empty, so the
    // abstract button stays hidden.
    const QList<Case> cases{
        {"short size", "KB", true, true, true, "x", true, false, false, false, false, true, true, false},
        {"size and rating", "240 KB", true, true, true, "", true, false, false, true, true, true, false, false},
        {"size, no rating", "240 KB", false, true, true, "", true, false, false, true, false, false, false, false},
        {"rating hidden", "240 KB", true, false, true, "  ", true, false, false, true, false, false, false, false},
        {"blank abstract", "", true, true, false, " \t", true, true, false, false, false, true, false, true},
        {"abstract off", "", false, true, true, "text", false, true, true, false, false, false, false, true},
        {"abstract", "", false, true, true, "text", true, false, true, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = file(1);
        f->size = c.size;
        if (c.rated)
            f->ratingInfo = rating(3);
        f->description = text(c.description);
        f->inBriefcase = c.inBriefcase;
        FileViewItemRenderer row;
        row.initialize();
        row.setListData(std::make_shared<FileWrapperData>(f, false, c.ratingEnabled, c.abstractEnabled,
                                                          c.ratingVisible, c.briefcaseEnabled));
        // The row is never put on screen, so isVisible() would be false for all its parts.
        // isHidden() tells whether a part was hidden on purpose.
        EXPECT_EQ(!row.sizeLabel()->isHidden(), c.size_);
        EXPECT_EQ(!row.sizeSeparator()->isHidden(), c.separator);
        // The rating part is absent, not merely hidden, when there is nothing to rate or ratings
        // are not shown, so the pointer is tested first.
        EXPECT_EQ(row.ratingComponent() != nullptr, c.rating_);
        if (row.ratingComponent()) {
            EXPECT_EQ(row.ratingComponent()->isVotingDisabled(), !c.ratingEnabled);
        }
        EXPECT_EQ(!row.abstractBtn()->isHidden(), c.abstract_);
        EXPECT_EQ(!row.addtobriefcaseBtn()->isHidden(), c.briefcase);
        EXPECT_TRUE(row.deleteBtn()->isHidden());
        EXPECT_TRUE(row.searchAllItemTypeLabel()->isHidden());
        if (c.briefcase) {
            EXPECT_EQ(row.addtobriefcaseBtn()->icon(), c.inBriefcase ? FileViewItemRenderer::IN_BRIEFCASE_ICON
                                                                     : FileViewItemRenderer::ADD_TO_BRIEFCASE_ICON);
        }
    }
}

// The buttons and the rating never also open the file.
TEST(FileViewItemRenderer, ButtonsDoNotOpenTheFile)
{
    auto f = file(1);
    f->description = text(QStringLiteral("text"));
    f->ratingInfo = rating(3);
    FileViewItemRenderer row;
    row.initialize();
    row.setListData(std::make_shared<FileWrapperData>(f, true, true, true, true, true));
    QStringList seen;
    // Listens for the open event along with the others, so an unwanted one would appear in the
    // list and break the exact comparison below.
    for (const QString& type : {files::FilesEvent::VIEW_FILE_EVENT, files::FilesEvent::VIEW_DESCRIPTION_EVENT,
                                files::FilesEvent::SEND_TO_BRIEFCASE_EVENT, FileViewItemRenderer::DELETE_EVENT,
                                RatingEvent::RATING_EVENT})
        row.addEventListener(type, &row, [&seen](platform::ui::Event& e) { seen << e.type(); });
    row.abstractBtn()->tap();
    row.addtobriefcaseBtn()->tap();
    row.deleteBtn()->tap();
    // Dispatched on the inner rating part but heard on the row, so the event has to travel up to
    // it. The temporary lives until the call is over.
    row.ratingComponent()->dispatchEvent(*std::make_unique<RatingEvent>(RatingEvent::RATING_EVENT, 2));
    EXPECT_EQ(seen, (QStringList{files::FilesEvent::VIEW_DESCRIPTION_EVENT, files::FilesEvent::SEND_TO_BRIEFCASE_EVENT,
                                 FileViewItemRenderer::DELETE_EVENT, RatingEvent::RATING_EVENT}));
    seen.clear();
    // The counterpart: a tap on the row itself does open the file, so the list above is not short
    // merely because the event never fires.
    row.tapped();
    EXPECT_EQ(seen, QStringList{files::FilesEvent::VIEW_FILE_EVENT});
}

// The job row's applied line, and the webcast row's date and indicators.
TEST(ContentListRows, JobAndWebcastTexts)
{
    auto applied = job(1);
    applied->applicationDate = std::make_shared<flashproxy::DateFDTO>();
    applied->applicationDate->dateDisplayName = QStringLiteral("29 Dec 2026");
    JobItemRenderer jobRow;
    jobRow.initialize();
    jobRow.setListData(std::make_shared<JobWrapperData>(applied, false));
    EXPECT_FALSE(jobRow.appliedIndicationGroup()->isHidden());
    EXPECT_EQ(jobRow.appliedLabel()->text(), QStringLiteral("Applied 29 Dec 2026"));
    EXPECT_TRUE(jobRow.addtobriefcaseBtn()->isHidden());
    // Handed another record, the row keeps nothing of the first.
    jobRow.setListData(std::make_shared<JobWrapperData>(job(2), false));
    // A list may reuse a row for another record, so the row must hide what the new record lacks.
    EXPECT_TRUE(jobRow.appliedIndicationGroup()->isHidden());

    struct Case {
        const char* status;
        bool displayDate;
        bool onDemand;
        bool dateShown, live, onDemandShown;
    };
    // STARTED shows the live mark, even with the on-demand flag set. ARCHIVED shows the date only
    // when displayDate is set, and the on-demand mark only in the case that has that flag. The
    // other two statuses show the date alone.
    const QList<Case> cases{
        {"STARTED", false, true, true, true, false},
        {"ARCHIVED", false, true, false, false, true},
        {"ARCHIVED", true, false, true, false, false},
        {"NOT_STARTED", false, true, true, false, false},
        {"FINISHED", false, false, true, false, false},
    };
    // One row serves all cases in turn, so a mark left over from the case before would be caught
    // too. The live mark of the first case must be gone in the second.
    SearchContentWebcastItemRenderer row;
    row.initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto webcast = std::make_shared<flashproxy::user::WebcastSearchResultFDTO>();
        webcast->webcastPK = QStringLiteral("W");
        webcast->webcastStatus = QString::fromLatin1(c.status);
        webcast->displayWebcastBroadcastDate = c.displayDate;
        webcast->displayWebcastOnDemandStatus = c.onDemand;
        webcast->schedule = std::make_shared<flashproxy::event::WebcastScheduleFDTO>();
        webcast->schedule->startTime = std::make_shared<flashproxy::DateFDTO>();
        webcast->schedule->startTime->dateDisplayName = QStringLiteral("29 Dec 2026, 10:00");
        row.setListData(std::make_shared<WebcastSearchResultWrapperData>(webcast));
        EXPECT_EQ(!row.dateLabel()->isHidden(), c.dateShown);
        EXPECT_EQ(!row.liveIndicator()->isHidden(), c.live);
        EXPECT_EQ(!row.onDemandIndicator()->isHidden(), c.onDemandShown);
    }
}

TEST(VideoItemRenderer, DurationTexts)
{
    // 75 seconds give 01:15, and from an hour on the hours are added. 25 hours give 01:00:00, as
    // whole days drop out. 59.9 is cut to 59, not rounded up to a minute. Zero and negative values
    // give an empty text.
    const QList<std::pair<double, QString>> cases{
        {75, "01:15"}, {3600, "01:00:00"}, {0, ""}, {-3, ""}, {25 * 3600, "01:00:00"}, {59.9, "00:59"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(VideoItemRenderer::durationText(seconds), shown) << seconds;
}

} // namespace
} // namespace vx::attendee
