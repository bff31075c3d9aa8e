// The information kiosk end to end: the client opened on the sample event
// on a tablet, standing in a booth, the kiosk attached to a booth's panel by
// its notification (as the booth does), against the sample server over
// loopback on the virtual clock: the tree from the labels and the
// configuration, the lists, texts and links, the media wall, the item and
// request popups, and one kiosk at a time.
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/booth/scripted/BoothFullyCustomizedScriptedAdapter.h"
#include "attendee/booth/scripted/ScriptedBoothLocation.h"
#include "attendee/booth/view/adapters/BoothAdapter.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/files/control/FilesAttendeeCommand.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/information/view/components/InformationPanelWrapper.h"
#include "attendee/information/view/components/popups/InformationPanelItemDisplay.h"
#include "attendee/information/view/mediators/InformationPanelItemDisplayMediator.h"
#include "attendee/information/view/mediators/InformationPanelMediator.h"
#include "attendee/information/view/renderers/MediaWallBreadcrumbsItemRenderer.h"
#include "attendee/information/view/renderers/MediaWallItemRenderer.h"
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"
#include "attendee/information/view/mediators/RequestForProposalMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/BoothMenuButtonData.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/view/components/VideoItemDisplay.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "platform/media/MediaTestSupport.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QListView>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTest>

namespace vx::attendee::information {
namespace {

using vx::infra::test::windowOf;
using flashproxy::BoothLabelTypeConstants;
using flashproxy::booth::BoothLabelFDTO;
using flashproxy::booth::BoothResourcesConfigurationFDTO;
using Kind = BoothLabelTypeConstants;
using Node = InformationPanelTreeDataObject;

const QString BOOTH = QStringLiteral("BOOTH(1,6,601)");

std::shared_ptr<BoothLabelFDTO> label(const QString& kind, const QString& text, const QString& colour,
                                      const QString& image = {})
{
    auto l = std::make_shared<BoothLabelFDTO>();
    l->labelType = kind;
    l->labelText = text;
    l->color = colour;
    l->image = image;
    return l;
}

// The booth design's labels: a caption, colour and picture per kind.
QList<std::shared_ptr<BoothLabelFDTO>> labels()
{
    return {label(Kind::ABOUT_US, "About Us", "#1F4E79", "halls/tile7.png"),
            label(Kind::PRODUCTS, "Products", "0x2E7D32", "halls/tile1.png"),
            label(Kind::LITERATURE, "Literature", "6A1B9A"),
            label(Kind::ON_DEMAND_WEBCAST, "On-Demand Webcast", "#00838F"),
            label(Kind::VISITOR_SURVEY, "Visitor Survey", "#EF6C00"),
            label(Kind::JOBS, "Jobs", "#5D4037"),
            label(Kind::PARTNERS, "Partners", "#283593"),
            label(Kind::COMPANY_WEBSITE, "Company Website", "#455A64"),
            label(Kind::PRIZE_GIVEAWAY, "Giveaway", "#C62828"),
            label(Kind::NEWSLETTER, "Newsletter", "#AD1457"),
            label(Kind::PRESENTATIONS, "Presentations", "#00695C"),
            label(Kind::CONTACT_INFORMATION, "Contact Us", "#4E342E"),
            label(Kind::VIDEOS, "Videos", "#1565C0")};
}

// Which kinds the booth offers; none of them by default.
struct Offer {
    bool about = false, products = false, files = false, webcast = false, survey = false, jobs = false,
         partners = false, giveaway = false, newsletter = false, presentations = false, contact = false,
         videos = false;
    static Offer all() { return {true, true, true, true, true, true, true, true, true, true, true, true}; }
};

std::shared_ptr<BoothResourcesConfigurationFDTO> configuration(const Offer& o)
{
    auto c = std::make_shared<BoothResourcesConfigurationFDTO>();
    c->hasAboutUsText = o.about;
    c->hasProducts = o.products;
    c->hasFiles = o.files;
    c->hasOnDemandWebcastUrl = o.webcast;
    c->hasSurveyUrl = o.survey;
    c->hasJobs = o.jobs;
    c->hasPartners = o.partners;
    c->hasPrizeGiveaway = o.giveaway;
    c->hasNewsletter = o.newsletter;
    c->hasWeblinks = o.presentations;
    c->hasContactInfo = o.contact;
    c->hasVideos = o.videos;
    return c;
}

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& s)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = s;
    return t;
}

class KioskLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerInformation(context);
        files::registerFiles(context);
    }
    void TearDown() override
    {
        facade()->removeObserver(InformationPanelNotificationNames::INFORMATION_PANEL_READY, this);
        facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_INFO_WINDOW, this);
        VenueLoopback::TearDown();
    }

    // The client in the booth, the kiosk's command started as the booth
    // starts it, and a booth's window holder on the stage.
    void enterBooth()
    {
        open();
        if (HasFatalFailure())
            return;
        go(BOOTH, QStringLiteral("BOOTH"), 6);
        ASSERT_TRUE(pump([&] { return currentLocation() == BOOTH; }));
        const QString startUp = InformationPanelCommand::startUpNotifications().first();
        if (!facade()->hasCommand(startUp))
            facade()->registerCommand(startUp, platform::mvc::CommandClass::of<InformationPanelCommand>());
        facade()->sendNotification(startUp);
        wrapper = new InformationPanelWrapper(application.get());
        wrapper->setGeometry(application->rect());
        wrapper->setCurrentState(InformationPanelWrapper::INFORMATION_STATE);
        wrapper->show();
        facade()->registerObserver(InformationPanelNotificationNames::INFORMATION_PANEL_READY, this, [this] {
            ++ready;
            wrapper->showInformationPanelWindow();
        });
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_INFO_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       info << alert->message;
                                   });
        server.clearLog();
    }

    // Attaches the kiosk as a booth does and waits for its tree or tiles.
    void attach(const Offer& offer, const QString& selected = {}, bool mediaWall = false, bool wide = true,
                QList<std::shared_ptr<const BoothMenuButtonData>> buttons = {})
    {
        ready = 0;
        auto payload = std::make_shared<ShowInformationPanelNotificationPayload>(
            labels(), configuration(offer), selected, mediaWall, true, true, QString(), wrapper->informationPanel(),
            QStringLiteral("avatars/usr_anna.png"), wrapper->informationPanelWindow(), wide, buttons);
        facade()->sendNotification(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload);
        ASSERT_TRUE(kiosk());
        ASSERT_TRUE(pump([&] { return kiosk() && kiosk()->root(); }));
        int frames = 0;
        pump([&] { return ++frames > 6; }); // a group's first child is chosen on the next frame
    }
    std::shared_ptr<InformationPanelMediator> kiosk() const
    {
        return mediatorNamed<InformationPanelMediator>(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR);
    }
    InformationPanel* panel() const { return wrapper->informationPanel(); }
    // The tree's rows as their labels, a category indented by two blanks.
    QStringList treeRows() const
    {
        QStringList rows;
        const auto* list = panel()->flatList();
        for (int i = 0; list && i < list->length(); ++i) {
            const auto n = Node::of(list->nodeAt(i));
            rows << QString(2 * (list->getItemDepth(n->treeNode()) - 1), QLatin1Char(' ')) + n->label;
        }
        return rows;
    }
    QString selected() const
    {
        const auto n = panel()->treeSelection();
        return n ? n->label : QString();
    }
    int rowIndex(const QString& label) const
    {
        const QStringList rows = treeRows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].trimmed() == label)
                return i;
        return -1;
    }
    // A tap on a row of the tree.
    void tapRow(const QString& label)
    {
        const int row = rowIndex(label);
        ASSERT_GE(row, 0) << label.toStdString();
        panel()->tree()->setSelectedIndex(row);
        int frames = 0;
        pump([&] { return ++frames > 4; });
    }
    // A press on a row of the tree where it shows, as the attendee makes it.
    void pressRow(const QString& label)
    {
        const int row = rowIndex(label);
        ASSERT_GE(row, 0) << label.toStdString() << " not among " << treeRows().join(u'|').toStdString();
        QListView* view = panel()->tree()->view();
        // Scrolled to first, as the attendee scrolls to a row below the fold.
        view->scrollTo(view->model()->index(row, 0));
        const QRect r = view->visualRect(view->model()->index(row, 0));
        ASSERT_TRUE(view->viewport()->rect().contains(r.center())) << label.toStdString();
        // Beside the disclosure control, which folds without choosing.
        ASSERT_NE(tap(view->viewport(), QPoint(r.right() - r.width() / 4, r.center().y())), nullptr);
        // What the press asked the server for has come back and shown, as
        // it has for a person who presses again: frames count once the
        // network is idle, since a loaded machine may answer late.
        int frames = 0;
        pump([&] { return platform::remoting::test::networkIdle() && ++frames > 4; });
    }
    int listRows() const { return panel()->itemsList()->rowCount(); }
    template <typename Row>
    Row* listRow(int i) const
    {
        return qobject_cast<Row*>(panel()->itemsList()->rowWidget(i));
    }
    std::shared_ptr<InformationPanelItemDisplayMediator> itemPopup() const
    {
        return std::dynamic_pointer_cast<InformationPanelItemDisplayMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::INFORMATION_PANEL_ITEM_DISPLAY_MEDIATOR + BOOTH));
    }
    std::shared_ptr<RequestForProposalMediator> requestPopup() const
    {
        return std::dynamic_pointer_cast<RequestForProposalMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::REQUEST_FOR_PROPOSAL_MEDIATOR + BOOTH));
    }
    QStringList opened() const
    {
        QStringList out;
        for (const auto& o : browser.opened)
            out << o.url;
        return out;
    }
    // Runs a few frames, so that pictures from the server arrive.
    void settle()
    {
        int frames = 0;
        pump([&] { return ++frames > 30; });
    }
    int kioskMediators() const
    {
        int n = 0;
        for (const QString& name : facade()->mediatorList())
            if (name.startsWith(AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR))
                ++n;
        return n;
    }

    InformationPanelWrapper* wrapper = nullptr;
    int ready = 0;
    QStringList info;
};

// The kiosk form: every kind the configuration offers, in the kiosk's order,
// with the answer's categories; the initial kind's group opens and its first
// category's files show, the video as a video row; ready once it is in place.
TEST_F(KioskLoopback, TheKioskFormShowsTheTreeAndOpensTheInitialKind)
{
    enterBooth();
    attach(Offer::all(), Kind::LITERATURE);
    EXPECT_EQ(callsTo(QStringLiteral("getBoothResources")).size(), 1);
    EXPECT_EQ(treeRows(), (QStringList{"About Us", "Products", "Literature", "  Brochures", "  Manuals",
                                       "On-Demand Webcast", "Visitor Survey", "Jobs", "Partners", "Company Website",
                                       "Giveaway", "Newsletter", "Presentations", "Contact Us", "Videos"}));
    EXPECT_EQ(selected(), QStringLiteral("Brochures"));
    ASSERT_EQ(listRows(), 3);
    EXPECT_TRUE(listRow<FileViewItemRenderer>(0));
    EXPECT_TRUE(listRow<VideoItemRenderer>(1));
    EXPECT_TRUE(listRow<FileViewItemRenderer>(2));
    EXPECT_EQ(listRow<VideoItemRenderer>(1)->titleLabel()->text(), QStringLiteral("Unboxing the FM-2"));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(panel()->chatWithRepGroup()->isVisibleTo(panel()));
    // The first build numbers its root 0 and its first row 1.
    EXPECT_EQ(kiosk()->root()->nodeId, 0);
    EXPECT_EQ(kiosk()->root()->children->first()->nodeId, 1);
    settle();
    shoot(windowOf(panel()), QStringLiteral("kiosk-list.png"));

    // The venue data again: a new answer and a new tree, numbered on.
    const double last = kiosk()->root()->children->last()->children->last()->nodeId;
    facade()->sendNotification(Names::MAIN_APPLICATION_PROXY_INITIALIZED);
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("getBoothResources")).size() == 2 && kiosk()->root()->nodeId == last; }));
}

// The tree's build, case by case: the rows, the first selection, the content.
TEST_F(KioskLoopback, TheTreeFollowsTheConfigurationAndTheInitialKind)
{
    enterBooth();
    struct Case {
        const char* what;
        Offer offer;
        QString initial;
        QStringList rows;
        QString selection;
        QString shows; // "list N", "text", or "" for nothing
    };
    Offer aboutAndProducts;
    aboutAndProducts.about = aboutAndProducts.products = true;
    Offer aboutAndSurvey;
    aboutAndSurvey.about = aboutAndSurvey.survey = true;
    Offer jobsAndVideos;
    jobsAndVideos.jobs = jobsAndVideos.videos = true;
    const QList<Case> cases{
        {"all off: the company website alone, nothing chosen", {}, {}, {"Company Website"}, {}, {}},
        {"products chosen", aboutAndProducts, Kind::PRODUCTS, {"About Us", "Products", "Company Website"}, "Products",
         "list 2"},
        {"a link kind is never the first", aboutAndSurvey, Kind::VISITOR_SURVEY,
         {"About Us", "Visitor Survey", "Company Website"}, "About Us", "text"},
        {"an unknown kind picks the first row", aboutAndProducts, "NO_SUCH_KIND",
         {"About Us", "Products", "Company Website"}, "About Us", "text"},
        {"jobs open on their first category", jobsAndVideos, Kind::JOBS,
         {"Jobs", "  Engineering", "  Sales", "Company Website", "Videos"}, "Engineering", "list 2"},
        {"videos open on their first category", jobsAndVideos, Kind::VIDEOS,
         {"Jobs", "Company Website", "Videos", "  Demonstrations"}, "Demonstrations", "list 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        browser.opened.clear();
        attach(c.offer, c.initial);
        EXPECT_EQ(kioskMediators(), 1);
        EXPECT_EQ(treeRows(), c.rows);
        EXPECT_EQ(selected(), c.selection);
        EXPECT_EQ(ready, 1);
        if (c.shows == QLatin1String("text")) {
            EXPECT_EQ(panel()->currentState(), InformationPanel::TEXT_STATE);
        } else if (!c.shows.isEmpty()) {
            EXPECT_EQ(QStringLiteral("list %1").arg(listRows()), c.shows);
        }
        EXPECT_TRUE(opened().isEmpty());
    }
    // The job rows and the video rows are their own kinds.
    EXPECT_TRUE(listRow<VideoItemRenderer>(0));
    tapRow(QStringLiteral("Jobs"));
    EXPECT_EQ(selected(), QStringLiteral("Engineering"));
    EXPECT_TRUE(listRow<JobItemRenderer>(0));
}

// Rows pressed as the attendee presses them: an open folder's row folds it
// and keeps what shows; a folded one opens on its first category; the row
// already chosen does its work again (a link opens once more).
TEST_F(KioskLoopback, EveryPressOfATreeRowDoesWhatItSays)
{
    enterBooth();
    attach(Offer::all(), Kind::LITERATURE);
    ASSERT_EQ(selected(), QStringLiteral("Brochures"));
    platform::ui::Effect::finishAll();
    const int shown = listRows();

    // Each press is waited out as a person sees it land: a loaded machine
    // may show it some frames later.
    pressRow(QStringLiteral("Literature"));
    EXPECT_TRUE(pump([&] {
        return rowIndex(QStringLiteral("Manuals")) == -1 && selected() == QStringLiteral("Literature");
    })) << "folded, chosen: " << selected().toStdString();
    EXPECT_EQ(listRows(), shown);
    pressRow(QStringLiteral("Literature"));
    EXPECT_TRUE(pump([&] {
        return rowIndex(QStringLiteral("Manuals")) >= 0 && selected() == QStringLiteral("Brochures");
    })) << "open again, chosen: " << selected().toStdString();

    pressRow(QStringLiteral("Jobs"));
    EXPECT_TRUE(pump([&] { return selected() == QStringLiteral("Engineering"); })) << selected().toStdString();
    pressRow(QStringLiteral("Jobs"));
    EXPECT_TRUE(pump([&] { return rowIndex(QStringLiteral("Engineering")) == -1; }));

    pressRow(QStringLiteral("On-Demand Webcast"));
    ASSERT_TRUE(pump([&] { return opened().size() == 1 && selected() == QStringLiteral("On-Demand Webcast"); }))
        << opened().size() << " opened, chosen: " << selected().toStdString();
    pressRow(QStringLiteral("On-Demand Webcast"));
    EXPECT_TRUE(pump([&] { return opened().size() == 2; })) << "the chosen row again";
}

// One kiosk at a time: an attach replaces the kiosk before it; the earlier
// one drops the answer it gets too late; a tap counts once.
TEST_F(KioskLoopback, OneKioskAtATime)
{
    enterBooth();
    Offer offer;
    offer.products = true;
    auto payload = [&] {
        return std::make_shared<ShowInformationPanelNotificationPayload>(
            labels(), configuration(offer), Kind::PRODUCTS, false, true, true, QString(), wrapper->informationPanel());
    };
    facade()->sendNotification(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload());
    const std::weak_ptr<InformationPanelMediator> first = kiosk();
    facade()->sendNotification(InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload());
    const auto second = kiosk();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.lock());
    EXPECT_EQ(kioskMediators(), 1);
    ASSERT_TRUE(pump([&] { return second->root() && listRows() == 2; }));
    if (const auto earlier = first.lock()) {
        EXPECT_FALSE(earlier->root()); // its answer came after its removal
    }
    EXPECT_EQ(ready, 1);

    server.clearLog();
    auto* product = listRow<InformationPanelDisplayDataItemRenderer>(0);
    ASSERT_TRUE(product);
    product->tapped();
    ASSERT_TRUE(pump([&] { return itemPopup() && !callsTo(QStringLiteral("viewProduct")).isEmpty(); }));
    int frames = 0;
    pump([&] { return ++frames > 6; });
    EXPECT_EQ(callsTo(QStringLiteral("viewProduct")).size(), 1);
}

// A kiosk replaced while its answer is out (the server holds it back, so
// the order is real): the earlier kiosk's answer, arriving after it was
// replaced, neither builds the panel nor reports it ready; the later kiosk's
// does. Then a kiosk removed while its answer is out: its answer leaves the
// panel as it was left.
TEST_F(KioskLoopback, AnAnswerAfterItsKioskIsGoneLeavesThePanelAlone)
{
    enterBooth();
    Offer offer;
    offer.products = true;
    offer.partners = true;
    const QString service = QStringLiteral("BoothServiceInterface");
    const QString operation = QStringLiteral("getBoothResources");
    const auto send = [&](const QString& kind) {
        facade()->sendNotification(
            InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL,
            std::make_shared<ShowInformationPanelNotificationPayload>(labels(), configuration(offer), kind, false,
                                                                      true, true, QString(), wrapper->informationPanel()));
    };
    const auto settled = [&] {
        int frames = 0;
        pump([&] { return ++frames > 6 && platform::remoting::test::networkIdle(); });
    };
    server.setDelay(service, operation, 5000);
    send(Kind::PRODUCTS);
    ASSERT_TRUE(pump([&] { return callsTo(operation).size() == 1; }));
    server.setDelay(service, operation, 0);
    send(Kind::PARTNERS);
    EXPECT_FALSE(platform::remoting::test::networkIdle()) << "the earlier answer is still on its way";
    clock.advance(5000);
    // The later kiosk's call shares the request still out; its answer is the booth's either way.
    ASSERT_TRUE(pump([&] { return kiosk() && kiosk()->root() && listRows() > 0; }));
    settled();
    EXPECT_EQ(selected(), QStringLiteral("Partners"));
    EXPECT_EQ(ready, 1) << "only the current kiosk reports itself ready";
    EXPECT_EQ(kioskMediators(), 1);

    server.setDelay(service, operation, 5000);
    send(Kind::PRODUCTS);
    ASSERT_TRUE(pump([&] { return callsTo(operation).size() == 2; }));
    facade()->removeMediator(kiosk()->getMediatorName());
    const QStringList tree = treeRows();
    const int rows = listRows();
    clock.advance(5000);
    settled();
    EXPECT_EQ(treeRows(), tree);
    EXPECT_EQ(listRows(), rows);
    EXPECT_EQ(ready, 1);
    server.setDelay(service, operation, 0);
}

// Two categories of the same name each show their own files.
TEST_F(KioskLoopback, CategoriesAreKeptByTheirPlace)
{
    auto file = [](double id, const QString& title) {
        auto f = std::make_shared<flashproxy::files::FileFDTO>();
        f->id = id;
        f->holderPK = BOOTH;
        f->type = QStringLiteral("pdf");
        f->title = text(title);
        return f;
    };
    auto category = [](const QString& name, QList<std::shared_ptr<flashproxy::files::FileFDTO>> files) {
        auto c = std::make_shared<flashproxy::files::FileCategoryFDTO>();
        c->categoryName = text(name);
        c->categoryFiles = std::move(files);
        return c;
    };
    auto resources = std::make_shared<flashproxy::booth::BoothResourcesFDTO>();
    resources->files = {category("Brochures", {file(1, "One")}),
                        category("Brochures", {file(2, "Two"), file(3, "Three")})};
    server.setAnswer(QStringLiteral("BoothServiceInterface"), QStringLiteral("getBoothResources"),
                     platform::amf::Value(resources));
    enterBooth();
    Offer offer;
    offer.files = true;
    attach(offer, Kind::LITERATURE);
    EXPECT_EQ(treeRows(), (QStringList{"Literature", "  Brochures", "  Brochures"}));
    EXPECT_EQ(listRows(), 1);
    panel()->tree()->setSelectedIndex(2);
    ASSERT_TRUE(pump([&] { return listRows() == 2; }));
    EXPECT_EQ(listRow<FileViewItemRenderer>(1)->titleLabel()->text(), QStringLiteral("Three"));
}

// Links open only when chosen, through the gate, with their tracking call;
// the keyboard only moves onto them until Enter.
TEST_F(KioskLoopback, LinksOpenThroughTheGate)
{
    enterBooth();
    Offer offer;
    offer.about = offer.webcast = offer.survey = true;
    attach(offer);
    EXPECT_EQ(selected(), QStringLiteral("About Us"));
    tapRow(QStringLiteral("Visitor Survey"));
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("trackSurvey")).isEmpty(); }));
    EXPECT_EQ(opened(), QStringList{"https://www.example.com/survey/northwind"});
    EXPECT_EQ(browser.opened.last().window, QStringLiteral("_new"));
    EXPECT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("A link was opened in another browser window"));
    tapRow(QStringLiteral("On-Demand Webcast"));
    EXPECT_EQ(opened().last(), QStringLiteral("https://www.example.com/webcasts/fieldseries"));
    EXPECT_EQ(callsTo(QStringLiteral("trackSurvey")).size(), 1); // the webcast is not tracked

    // Down onto the survey: tracked, not opened; Down onto a leaf, then Enter opens the survey.
    // The first track is answered first: an identical call still in flight
    // would be joined, not sent again.
    ASSERT_TRUE(pump([] { return platform::remoting::test::networkIdle(); }));
    browser.opened.clear();
    server.clearLog();
    tapRow(QStringLiteral("About Us"));
    QTest::keyClick(panel()->tree()->view(), Qt::Key_Down);
    EXPECT_EQ(selected(), QStringLiteral("On-Demand Webcast"));
    QTest::keyClick(panel()->tree()->view(), Qt::Key_Down);
    EXPECT_EQ(selected(), QStringLiteral("Visitor Survey"));
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("trackSurvey")).isEmpty(); }));
    EXPECT_TRUE(opened().isEmpty());
    QTest::keyClick(panel()->tree()->view(), Qt::Key_Down); // the company website: tracked, pending
    QTest::keyClick(panel()->tree()->view(), Qt::Key_Return);
    EXPECT_EQ(opened(), QStringList{"https://www.example.com/northwind"});

    // An exhibitor's script address opens nothing.
    auto resources = std::make_shared<flashproxy::booth::BoothResourcesFDTO>();
    resources->companyWebSite = text(QStringLiteral("javascript:alert(1)"));
    server.setAnswer(QStringLiteral("BoothServiceInterface"), QStringLiteral("getBoothResources"),
                     platform::amf::Value(resources));
    browser.opened.clear();
    attach(Offer{});
    tapRow(QStringLiteral("Company Website"));
    EXPECT_TRUE(opened().isEmpty());
}

// The contact text escapes what the exhibitor entered; the giveaway's
// button enters it and the confirmation replaces the offer.
TEST_F(KioskLoopback, TextsContactAndGiveaway)
{
    enterBooth();
    Offer offer;
    offer.about = offer.contact = offer.giveaway = offer.newsletter = true;
    attach(offer, Kind::CONTACT_INFORMATION);
    const QString contact = panel()->textMessage()->textView()->document()->toHtml();
    EXPECT_TRUE(contact.contains(QStringLiteral("href=\"mailto:booth@example.invalid\""))) << contact.toStdString();
    EXPECT_TRUE(contact.contains(QStringLiteral("href=\"https://www.example.com/northwind\"")));
    EXPECT_TRUE(panel()->textMessage()->text().contains(QStringLiteral("12 Harbour Road")));
    EXPECT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("Contact Us"));

    tapRow(QStringLiteral("About Us"));
    EXPECT_TRUE(panel()->textMessage()->text().contains(QStringLiteral("Northwind Instruments")));
    settle();
    shoot(windowOf(panel()), QStringLiteral("kiosk-text.png"));

    tapRow(QStringLiteral("Giveaway"));
    ASSERT_TRUE(panel()->textMessageButtonArea()->isVisibleTo(panel()));
    EXPECT_EQ(panel()->textMessageButton()->label(), QStringLiteral("Register For Giveaway"));
    panel()->textMessageButton()->click();
    ASSERT_TRUE(pump([&] {
        return panel()->textMessage()->text().contains(QStringLiteral("You have registered successfully for giveaway."));
    }));
    EXPECT_EQ(callsTo(QStringLiteral("enterGiveaway")).size(), 1);
    EXPECT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("Giveaway"));
    EXPECT_TRUE(panel()->textMessageButtonArea()->isVisibleTo(panel()));

    // Names from the server are escaped in the contact text.
    auto resources = std::make_shared<flashproxy::booth::BoothResourcesFDTO>();
    resources->contactInfo = text(QStringLiteral("<img src=x onerror=alert(1)>Ada & Co"));
    resources->email = QStringLiteral("a\"b@example.invalid");
    server.setAnswer(QStringLiteral("BoothServiceInterface"), QStringLiteral("getBoothResources"),
                     platform::amf::Value(resources));
    Offer contactOnly;
    contactOnly.contact = true;
    attach(contactOnly);
    // Shown as the text it is, not as markup.
    EXPECT_TRUE(panel()->textMessage()->text().contains(QStringLiteral("<img src=x onerror=alert(1)>Ada & Co")));
    EXPECT_TRUE(panel()->textMessage()->text().contains(QStringLiteral("a\"b@example.invalid")));
    EXPECT_FALSE(panel()->textMessage()->textView()->document()->toHtml().contains(QStringLiteral("<img")));
}

// A giveaway's answer that comes once the attendee has gone on to the
// newsletter leaves the newsletter's page as it shows.
TEST_F(KioskLoopback, ALateGiveawayAnswerLeavesTheNewsletterShown)
{
    enterBooth();
    Offer offer;
    offer.giveaway = offer.newsletter = true;
    attach(offer, Kind::PRIZE_GIVEAWAY);
    EXPECT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("Giveaway"));
    server.setHold(QStringLiteral("BoothAdvancedFeaturesServiceInterface"), QStringLiteral("enterGiveaway"), true);
    panel()->textMessageButton()->click();
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    tapRow(QStringLiteral("Newsletter"));
    ASSERT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("Newsletter"));

    server.releaseHeld();
    int frames = 0;
    pump([&] { return platform::remoting::test::networkIdle() && ++frames > 4; });
    EXPECT_EQ(callsTo(QStringLiteral("enterGiveaway")).size(), 1);
    EXPECT_EQ(panel()->textMessageHeader()->text(), QStringLiteral("Newsletter"));
    EXPECT_FALSE(panel()->textMessage()->text().contains(QStringLiteral("giveaway")));
    EXPECT_EQ(panel()->textMessageButton()->label(), QStringLiteral("Request For Newsletter"));
}

// The media wall: tiles under crumbs; a group of two opens a wall of its
// categories, a category its list; crumbs and Back go up; a link tile opens
// the link and adds no crumb.
TEST_F(KioskLoopback, TheMediaWallGoesDownAndBackUp)
{
    enterBooth();
    Offer offer;
    offer.about = offer.files = offer.survey = offer.videos = true;
    attach(offer, {}, true, false);
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_STATE);
    EXPECT_EQ(ready, 1);
    auto tiles = [&] {
        QStringList out;
        for (const auto& n : panel()->mediaWallList()->items())
            out << n->label;
        return out;
    };
    auto crumbs = [&] {
        QStringList out;
        for (const auto& n : kiosk()->mediaWallBreadcrumbsData)
            out << n->label;
        return out;
    };
    auto tap = [&](const QString& label) {
        for (auto* tile : panel()->mediaWallList()->tiles())
            if (tile->data()->label == label) {
                tile->tap();
                int frames = 0;
                pump([&] { return ++frames > 4; });
                return;
            }
        ADD_FAILURE() << label.toStdString();
    };
    EXPECT_EQ(tiles(), (QStringList{"About Us", "Literature", "Visitor Survey", "Company Website", "Videos"}));
    EXPECT_EQ(crumbs(), QStringList{"Home"});
    EXPECT_FALSE(panel()->mediaWallBackLink()->isVisibleTo(panel()));

    tap(QStringLiteral("Visitor Survey"));
    EXPECT_EQ(opened(), QStringList{"https://www.example.com/survey/northwind"});
    EXPECT_EQ(crumbs(), QStringList{"Home"});
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_STATE);

    tap(QStringLiteral("Literature"));
    EXPECT_EQ(tiles(), (QStringList{"Brochures", "Manuals"}));
    EXPECT_EQ(crumbs(), (QStringList{"Home", "Literature"}));
    EXPECT_TRUE(panel()->mediaWallBackLink()->isVisibleTo(panel()));
    settle();
    shoot(windowOf(panel()), QStringLiteral("kiosk-mediawall.png"));
    tap(QStringLiteral("Brochures"));
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_LIST_STATE);
    EXPECT_EQ(listRows(), 3);
    EXPECT_EQ(crumbs(), (QStringList{"Home", "Literature", "Brochures"}));
    settle();
    shoot(windowOf(panel()), QStringLiteral("kiosk-mediawall-list.png"));

    // The Home crumb: every level below it goes.
    panel()->mediaWallBreadcrumbsList()->renderers().first()->tap();
    EXPECT_EQ(crumbs(), QStringList{"Home"});
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_STATE);
    EXPECT_EQ(tiles().size(), 5);

    // A group of one category opens it at once; Back returns to the top.
    tap(QStringLiteral("Videos"));
    EXPECT_EQ(crumbs(), (QStringList{"Home", "Videos"}));
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_LIST_STATE);
    EXPECT_TRUE(listRow<VideoItemRenderer>(0));
    panel()->dispatchEvent(InformationPanel::MEDIA_WALL_BACK_CLICK_EVENT);
    EXPECT_EQ(crumbs(), QStringList{"Home"});
    EXPECT_FALSE(panel()->mediaWallBackLink()->isVisibleTo(panel()));
}

// The wide wall shows the communication menu only with entries; an entry
// reaches the booth as its stand event.
TEST_F(KioskLoopback, TheWideWallsCommunicationMenu)
{
    enterBooth();
    Offer offer;
    offer.about = offer.products = true;
    attach(offer, {}, true, true);
    EXPECT_EQ(panel()->currentState(), InformationPanel::MEDIA_WALL_WIDE_STATE);
    EXPECT_FALSE(panel()->communicationPanelButton()->isVisibleTo(panel()));

    auto chat = std::make_shared<BoothMenuButtonData>();
    chat->label = QStringLiteral("Invite a rep");
    chat->eventName = QStringLiteral("INVITE_REP_TO_CHAT");
    attach(offer, {}, true, true, {chat});
    EXPECT_TRUE(panel()->communicationPanelButton()->isVisibleTo(panel()));
    std::shared_ptr<const BoothMenuButtonData> heard;
    wrapper->addEventListener(InformationPanel::BOOTH_EVENT_CLICK, wrapper, [&](platform::ui::Event& e) {
        heard = e.dataAs<std::shared_ptr<const BoothMenuButtonData>>();
    });
    panel()->communicationPanelButton()->click();
    EXPECT_TRUE(panel()->isCommunicationMenuOpen());
    settle();
    shoot(windowOf(panel()), QStringLiteral("kiosk-mediawall-wide.png"));
    panel()->communicationPanel()->rowTapped(0);
    EXPECT_EQ(heard, chat);
    EXPECT_FALSE(panel()->isCommunicationMenuOpen());
    EXPECT_FALSE(panel()->communicationPanelButton()->isSelected());
}

// A product opens its popup, viewed once; Request Information opens the
// request inside it; Submit sends the request with a blank message, shows
// the confirmation and closes the request; the item popup stays.
TEST_F(KioskLoopback, TheItemAndRequestPopups)
{
    enterBooth();
    Offer offer;
    offer.products = offer.partners = true;
    attach(offer, Kind::PRODUCTS);
    ASSERT_EQ(listRows(), 2);
    listRow<InformationPanelDisplayDataItemRenderer>(0)->tapped();
    ASSERT_TRUE(pump([&] { return itemPopup() != nullptr; }));
    auto* view = itemPopup()->itemView();
    QStringList buttons;
    for (const auto& b : view->popupButtons())
        buttons << b.label;
    EXPECT_EQ(buttons, (QStringList{"Open Link", "Request Information"}));
    EXPECT_EQ(view->height(),
              InformationPanelStyle::standard().kiosk.height() + platform::ui::scaled(3) - platform::ui::scaled(40));
    EXPECT_TRUE(view->description()->text().contains(QStringLiteral("two-day")));
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("viewProduct")).size() == 1; }));
    EXPECT_EQ(callsTo(QStringLiteral("viewProduct"))[0].arguments.value(0).toDouble(), 301);
    settle();
    shoot(windowOf(view), QStringLiteral("kiosk-item-popup.png"));

    // A second product while the first is open: the open popup stays with its item.
    listRow<InformationPanelDisplayDataItemRenderer>(1)->tapped();
    int frames = 0;
    pump([&] { return ++frames > 4; });
    EXPECT_EQ(itemPopup()->item()->id, 301);

    view->dispatchEvent(InformationPanelItemDisplay::LINK_EVENT);
    EXPECT_EQ(opened(), QStringList{"https://www.example.com/products/fm2"});

    view->dispatchEvent(InformationPanelItemDisplay::REQUEST_EVENT);
    ASSERT_TRUE(pump([&] { return requestPopup() != nullptr; }));
    auto* request = requestPopup()->requestView();
    EXPECT_EQ(request->requestMainMessage()->text(),
              QStringLiteral("Please provide me with further information on Field Meter FM-2"));
    settle();
    shoot(windowOf(request), QStringLiteral("kiosk-request-popup.png"));
    request->dispatchEvent(RequestForProposal::SUBMIT_EVENT);
    ASSERT_TRUE(pump([&] { return !requestPopup() && !info.isEmpty(); }));
    const auto sent = callsTo(QStringLiteral("sendRFP"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].arguments.value(0).toDouble(), 301);
    EXPECT_EQ(sent[0].arguments.value(1).toString(), QStringLiteral(" "));
    EXPECT_EQ(sent[0].arguments.value(2).toString(), BOOTH);
    EXPECT_EQ(info, QStringList{"Your request was submitted successfully"});
    EXPECT_TRUE(itemPopup());

    // A partner offers its link only.
    itemPopup()->closePopupHandler();
    ASSERT_TRUE(pump([&] { return !itemPopup(); }));
    tapRow(QStringLiteral("Partners"));
    ASSERT_EQ(listRows(), 1);
    listRow<InformationPanelDisplayDataItemRenderer>(0)->tapped();
    ASSERT_TRUE(pump([&] { return itemPopup() != nullptr; }));
    buttons.clear();
    for (const auto& b : itemPopup()->itemView()->popupButtons())
        buttons << b.label;
    EXPECT_EQ(buttons, QStringList{"Open Link"});
}

// A vote on the second product: its answer rates that product, not the first.
TEST_F(KioskLoopback, ARatingAnswerRatesItsOwnItem)
{
    enterBooth();
    Offer offer;
    offer.products = true;
    attach(offer, Kind::PRODUCTS);
    auto* second = listRow<InformationPanelDisplayDataItemRenderer>(1);
    ASSERT_TRUE(second && second->ratingComponent());
    RatingEvent vote(RatingEvent::RATING_EVENT, 4);
    second->ratingComponent()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] {
        auto* row = listRow<InformationPanelDisplayDataItemRenderer>(1);
        return row && row->ratingComponent() && row->ratingComponent()->votes() == 3;
    }));
    const auto calls = callsTo(QStringLiteral("rateProduct"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arguments.value(0).toDouble(), 302);
    EXPECT_EQ(listRow<InformationPanelDisplayDataItemRenderer>(0)->ratingComponent()->votes(), 11);
}

// The item text: the title over a note for links into an event; a record
// without a link shows its description alone.
TEST(KioskItemText, TitleNoteAndDescription)
{
    InformationPanelDisplayDataObject item(Kind::PRODUCTS, 1, "A <b> & B", "<p>Desc</p>", nullptr);
    EXPECT_EQ(InformationPanelItemDisplayMediator::textOf(item), "<p>Desc</p>");
    item.url = std::make_shared<flashproxy::LinkFDTO>();
    item.url->fullUrl = QStringLiteral("https://x.example/?eid=4");
    const QString withNote = InformationPanelItemDisplayMediator::textOf(item);
    EXPECT_TRUE(withNote.startsWith("<p>A &lt;b&gt; &amp; B</p><p>This content is currently not supported.</p>"))
        << withNote.toStdString();
    item.url->fullUrl = QStringLiteral("https://x.example/");
    EXPECT_TRUE(InformationPanelItemDisplayMediator::textOf(item).startsWith("<p>A &lt;b&gt; &amp; B</p><p></p>"));
}

// A file of the literature list opens through the files command; the place
// saved for the next launch is the booth the attendee stands in.
TEST_F(KioskLoopback, AFileOfTheListOpensOutside)
{
    enterBooth();
    Offer offer;
    offer.files = true;
    attach(offer, Kind::LITERATURE);
    ASSERT_TRUE(listRow<FileViewItemRenderer>(0));
    listRow<FileViewItemRenderer>(0)->tapped();
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(callsTo(QStringLiteral("viewFile")).size(), 1);
    const auto saved = access().invokationParams();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value(QStringLiteral("locationPK")), BOOTH);
}

// The kiosk in the booths the client builds: the booth's init-all finds the
// kiosk's command among the declared ones, the booth module holds the
// kiosk's own holder, and the booth opens the kiosk itself.
class KioskInBoothLoopback : public KioskLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        booth::registerBooth(context);
        booth::registerScriptedBooth(context);
        KioskLoopback::registerFeatures(context);
    }
    void SetUp() override
    {
        KioskLoopback::SetUp();
        facade()->registerObserver(InformationPanelNotificationNames::INFORMATION_PANEL_READY, this, [this] { ++ready; });
    }
    std::shared_ptr<booth::BoothModuleMediator> boothMediator() const
    {
        return mediatorNamed<booth::BoothModuleMediator>(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR);
    }
    // Opens the client first, or walks on from the booth it stands in.
    void enterBooth(const QString& pk, double node)
    {
        if (!application) {
            open();
            if (HasFatalFailure())
                return;
            onTheStage();
        }
        if (HasFatalFailure())
            return;
        ready = 0;
        go(pk, QStringLiteral("BOOTH"), node);
        ASSERT_TRUE(pump([&] {
            const auto m = boothMediator();
            return m && m->isComplete() && m->boothPK() == pk && currentLocation() == pk;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        auto* holder = boothMediator()->boothModule()->informationPanel();
        wrapper = dynamic_cast<BoothInformationPanelWrapper*>(holder);
        ASSERT_TRUE(wrapper) << "the booth holds no kiosk of its own";
        settle();
    }
    // Closes the booth's welcome window, if one opened, by its close button.
    void closeWelcome()
    {
        const auto welcome = [this] {
            return mediatorNamed<infra::BaseMediator>(AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR);
        };
        if (!welcome())
            return;
        infra::TitleWindowAttendee* frame = nullptr;
        for (auto* w : application->findChildren<infra::TitleWindowAttendee*>())
            if (w->isVisible() && w != wrapper->InformationPanelWrapper::informationPanelWindow())
                frame = w;
        ASSERT_TRUE(frame);
        tap(frame->findPart<platform::ui::Button>(QStringLiteral("closeButton")));
        ASSERT_TRUE(pump([&] { return !welcome(); }));
    }
    // Waits for the kiosk to be in place and its window to show.
    void kioskShows()
    {
        ASSERT_TRUE(pump([&] { return kiosk() && ready > 0; })) << qPrintable(operations().join(QLatin1Char(' ')));
        settle();
        ASSERT_TRUE(panel());
        EXPECT_TRUE(wrapper->informationPanelWindow()->isVisible());
    }
    // The captions the kiosk shows: the tree's rows, or the media wall's tiles.
    QStringList captions() const
    {
        if (panel()->currentState() == InformationPanel::LIST_STATE
            || panel()->currentState() == InformationPanel::TEXT_STATE)
            return treeRows();
        QStringList out;
        for (auto* tile : panel()->mediaWallList()->tiles())
            out << tile->data()->label;
        return out;
    }
};

// The booth opens the kiosk where its design asks: on entry (the booth over
// its scripted background), by its Information button (the template
// booth), as its media wall (the wide media-wall booth), in the booth's own
// holder; every row and tile the kiosk shows has its label's caption.
TEST_F(KioskInBoothLoopback, TheBoothOpensTheKioskWhereItsDesignAsks)
{
    const struct {
        const char* name;
        QString booth;
        double node;
        bool byButton;
        bool mediaWall;
        QStringList captions;
    } cases[] = {
        {"on entry", QStringLiteral("BOOTH(1,16,606)"), 16, false, false, {"About", "Our website"}},
        {"by its button", QStringLiteral("BOOTH(1,6,601)"), 6, true, false,
         {"About us", "Products", "Literature", "Jobs", "Partners", "Our website", "Giveaway", "Newsletter",
          "Presentations", "Contact", "Videos"}},
        {"as its media wall", QStringLiteral("BOOTH(1,14,604)"), 14, false, true,
         {"About us", "Products", "Literature", "Jobs", "Partners", "Our website", "Giveaway", "Newsletter",
          "Presentations", "Contact", "Videos"}},
    };
    // One walk from booth to booth: each booth's kiosk is its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterBooth(c.booth, c.node);
        if (HasFatalFailure())
            return;
        if (c.byButton) {
            EXPECT_FALSE(kiosk()); // closed on entry
            auto* adapter = dynamic_cast<booth::BoothAdapter*>(boothMediator()->adapter());
            ASSERT_TRUE(adapter && adapter->informationButton());
            closeWelcome();
            tap(adapter->informationButton());
        }
        kioskShows();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(panel()->currentState() == InformationPanel::MEDIA_WALL_WIDE_STATE, c.mediaWall)
            << panel()->currentState().toStdString();
        EXPECT_EQ(captions().join(QLatin1Char('|')), c.captions.join(QLatin1Char('|')));
        if (c.byButton)
            shoot(boothMediator()->boothModule(), QStringLiteral("booth-with-kiosk.png"));
        EXPECT_EQ(kioskMediators(), 1);
    }
}

// The wide media wall's communication menu is the booth's stand: its entry
// reaches the booth as a stand tap (the representative chat prompt).
TEST_F(KioskInBoothLoopback, TheMediaWallsCommunicationMenuIsTheBoothsStand)
{
    enterBooth(QStringLiteral("BOOTH(1,14,604)"), 14);
    kioskShows();
    if (HasFatalFailure())
        return;
    int prompts = 0;
    facade()->registerObserver(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_REP_WINDOW, this,
                               [&](const std::shared_ptr<common::chat::ShowChatInviteRepWindowPayload>&) { ++prompts; });
    ASSERT_TRUE(panel()->communicationPanelButton()->isVisibleTo(panel()));
    tap(panel()->communicationPanelButton());
    ASSERT_TRUE(panel()->isCommunicationMenuOpen());
    settle();
    shoot(boothMediator()->boothModule(), QStringLiteral("booth-wide-media-wall-communication.png"));
    QListView* entries = panel()->communicationPanel()->list1()->view();
    tap(entries->viewport(), entries->visualRect(entries->model()->index(0, 0)).center());
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(panel()->isCommunicationMenuOpen());
}

// A video of the booth's kiosk plays in the video popup; leaving the booth
// takes the kiosk's mediator, the booth's mediator and the popups with it.
TEST_F(KioskInBoothLoopback, TheKiosksVideoPlaysAndLeavingTheBoothLeavesNoKiosk)
{
    namespace mt = platform::media::test;
    const QString clip = mt::makeClip("booth-film.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    QTemporaryDir clips;
    ASSERT_TRUE(QDir(clips.path()).mkpath(QStringLiteral("webcasts")));
    ASSERT_TRUE(QFile::copy(clip, QDir(clips.path()).filePath(QStringLiteral("webcasts/ondemand.mp4"))));
    ASSERT_TRUE(server.addStaticDirectory(clips.path()));
    enterBooth(BOOTH, 6);
    if (HasFatalFailure())
        return;
    boothMediator()->openInformationKiosk(Kind::VIDEOS);
    kioskShows();
    if (HasFatalFailure())
        return;
    auto* film = listRow<VideoItemRenderer>(0);
    ASSERT_TRUE(film);
    const auto video = [&] {
        return std::dynamic_pointer_cast<VideoItemDisplayMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR + BOOTH));
    };
    film->tapped();
    ASSERT_TRUE(pump([&] { return video() != nullptr; })) << qPrintable(operations().join(' '));
    VideoItemDisplay* display = video()->videoItemDisplay();
    EXPECT_EQ(display->player()->videoSource(), server.baseUrl() + QStringLiteral("/static/webcasts/ondemand.mp4"));
    ASSERT_TRUE(pump([&] { return display->player()->seekPosition() >= 0.5; }));
    EXPECT_EQ(display->player()->status(), QStringLiteral("playing"));
    display->bottomCloseButton()->click();
    ASSERT_TRUE(pump([&] { return video() == nullptr; }));

    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !boothMediator(); }));
    EXPECT_EQ(kioskMediators(), 0);
    // Nothing of the booth stays, its welcome window included.
    for (const QString& name : facade()->mediatorList()) {
        EXPECT_FALSE(name.contains(QLatin1String("booth"), Qt::CaseInsensitive)
                     || name.contains(QLatin1String("information"), Qt::CaseInsensitive))
            << name.toStdString();
    }
}

// The booth over a scripted background shows the movie's picture and puts
// its parts where the movie's record places them.
TEST_F(KioskInBoothLoopback, TheScriptedBackgroundShowsItsPictureAndItsParts)
{
    enterBooth(QStringLiteral("BOOTH(1,16,606)"), 16);
    if (HasFatalFailure())
        return;
    auto* adapter = dynamic_cast<booth::BoothFullyCustomizedScriptedAdapter*>(boothMediator()->adapter());
    ASSERT_TRUE(adapter);
    ASSERT_TRUE(adapter->movieRecord());
    EXPECT_TRUE(adapter->isInformationOnLeft());
    auto* background = boothMediator()->boothModule()->backgroundImage();
    EXPECT_TRUE(background->source().endsWith(QStringLiteral("booths/scripted/pavilion.jpg")))
        << background->source().toStdString();
    EXPECT_FALSE(background->content().isNull());
    booth::BoothModule* module = boothMediator()->boothModule();
    ASSERT_TRUE(module->ticker());
    EXPECT_EQ(module->ticker()->geometry(), QRect(900, 118, 1040, 48));
    EXPECT_EQ(module->comStand()->pos(), QPoint(370, 410));
    EXPECT_TRUE(module->comStand()->isVisibleTo(module));
    kioskShows();
    shoot(boothMediator()->boothModule(), QStringLiteral("booth-scripted-background.png"));
}

} // namespace
} // namespace vx::attendee::information
