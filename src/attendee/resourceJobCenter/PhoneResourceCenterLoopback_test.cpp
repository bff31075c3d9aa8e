// The resource centre end to end on a phone: the frame's screen asks for the
// centre and its resources, lists the files and videos by category, opens
// and closes categories, opens a file through the address gate and a video
// through the attendee command, and hides when the attendee leaves.
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/control/FilesAttendeeCommand.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/resourceJobCenter/control/ResourceJobCenterAttendeeCommand.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/resourceCenter/ResourceCenterItemRenderers.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterMediator.h"
#include "platform/runtime/BusyIndicator.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "testsupport/VenueLoopback.h"

#include <QMouseEvent>

namespace vx::attendee::resourceJobCenter {
namespace {

using mobile::PhoneResourceCenterMediator;
using mobile::PhoneResourceCenterView;
using namespace mobile::resourceCenter;

const QString RESOURCE_CENTRE = QStringLiteral("RESOURCE_CENTER(1,18,0)");

class PhoneCentreLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerResourceJobCenter(context);
        files::registerFiles(context);
    }

    std::shared_ptr<PhoneResourceCenterMediator> mediator() const
    {
        return mediatorNamed<PhoneResourceCenterMediator>(PhoneResourceCenterMediator::NAME);
    }

    // The phone in the resource centre, its lists filled.
    PhoneResourceCenterView* enter()
    {
        go(RESOURCE_CENTRE, QStringLiteral("RESOURCE_CENTER"), 18);
        PhoneResourceCenterView* screen = nullptr;
        const bool entered = pump([&] {
            const auto m = mediator();
            screen = m ? m->resourceCenter() : nullptr;
            return screen && screen->isVisible() && currentLocation() == RESOURCE_CENTRE
                   && screen->filesDatagroup()->rowCount() > 0;
        });
        EXPECT_TRUE(entered) << qPrintable(operations().join(u' '));
        return entered ? screen : nullptr;
    }

    static QStringList names(const mobile::ResourceCenterDatagroup* list)
    {
        QStringList out;
        for (int i = 0; i < list->rowCount(); ++i) {
            const auto* row = list->rowAt(i);
            if (const auto* category = qobject_cast<const CategoryItemRenderer*>(row))
                out << (category->isOpenSign() ? u'+' : u'-') + category->label()->text();
            else if (const auto* file = qobject_cast<const FileItemRenderer*>(row))
                out << file->label()->text();
            else if (const auto* video = qobject_cast<const VideoItemRenderer*>(row))
                out << video->label()->text();
        }
        return out;
    }

    static void tap(QWidget* row)
    {
        const QPointF at = QRectF(row->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, row->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, row->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(row, &press);
        QCoreApplication::sendEvent(row, &release);
    }

    QList<platform::mvc::Notification> heard(const QString& name)
    {
        QList<platform::mvc::Notification> out;
        facade()->registerObserver(name, &out, [&out](const platform::mvc::Notification& n) { out << n; });
        return out;
    }
    // A typed message is heard by its body type.
    template <typename Body>
    QList<Body> heard(const platform::mvc::Message<Body>& message)
    {
        QList<Body> out;
        facade()->registerObserver(message, &out, [&out](const Body& body) { out << body; });
        return out;
    }
};

// Entered from the phone: the go-to, then the resources, the title, both
// sections filled with closed categories, the indicator down; categories
// open and close in place; a file opens through the gate, a video and a file with a
// video go to the attendee command; another location hides the screen.
TEST_F(PhoneCentreLoopback, ThePhoneScreenListsOpensAndLeaves)
{
    open(true);
    ASSERT_FALSE(HasFatalFailure());
    server.clearLog();
    PhoneResourceCenterView* screen = enter();
    ASSERT_TRUE(screen);
    const auto calls = callsTo(QStringLiteral("goToResourceCenter"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), RESOURCE_CENTRE);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 18);
    EXPECT_EQ(callsTo(QStringLiteral("getBoothResources")).size(), 1);
    EXPECT_EQ(screen->title()->text(), QStringLiteral("Resource Centre"));
    EXPECT_TRUE(screen->filesTitle()->isVisible());
    EXPECT_TRUE(screen->videoTitle()->isVisible());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_EQ(names(screen->filesDatagroup()), (QStringList{"-Brochures", "-Manuals"}));
    EXPECT_EQ(names(screen->videoDatagroup()), (QStringList{"-Demonstrations"}));

    // Two opened, the first closed again: the second keeps its items below it.
    tap(screen->filesDatagroup()->rowAt(0));
    tap(screen->filesDatagroup()->rowAt(4));
    EXPECT_EQ(names(screen->filesDatagroup()),
              (QStringList{"+Brochures", "Field series brochure", "Unboxing the FM-2", "Price list", "+Manuals",
                           "FM-2 manual"}));
    tap(screen->filesDatagroup()->rowAt(0));
    EXPECT_EQ(names(screen->filesDatagroup()), (QStringList{"-Brochures", "+Manuals", "FM-2 manual"}));
    tap(screen->videoDatagroup()->rowAt(0));
    EXPECT_EQ(names(screen->videoDatagroup()),
              (QStringList{"+Demonstrations", "The FM-2 in the field", "Scope basics"}));
    shoot(application.get(), QStringLiteral("phone-resource-centre.png"));

    // A plain file: viewFile through the cached call, its link as VIEW_FILE, opened through the gate.
    auto files = heard(files::FilesNotificationNames::VIEW_FILE);
    auto videos = heard(AttendeeNotificationNames::SHOW_VIDEO_ITEM);
    server.clearLog();
    const int opened = int(browser.opened.size());
    tap(screen->filesDatagroup()->rowAt(2));
    ASSERT_TRUE(pump([&] { return !files.isEmpty(); })) << qPrintable(operations().join(u' '));
    const auto viewed = callsTo(QStringLiteral("viewFile"));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed.first().arguments.value(0).toDouble(), 621);
    ASSERT_TRUE(pump([&] { return browser.opened.size() > opened; }));
    EXPECT_TRUE(browser.opened.last().url.endsWith(QStringLiteral("/static/halls/floorplan.pdf")))
        << qPrintable(browser.opened.last().url);

    // Videos: a video row and a file that carries a video, never that file's link.
    tap(screen->filesDatagroup()->rowAt(0));
    ASSERT_EQ(names(screen->filesDatagroup()).value(2), QStringLiteral("Unboxing the FM-2"));
    server.clearLog();
    tap(screen->filesDatagroup()->rowAt(2));
    tap(screen->videoDatagroup()->rowAt(1));
    ASSERT_EQ(videos.size(), 2);
    EXPECT_TRUE(callsTo(QStringLiteral("viewFile")).isEmpty());
    QStringList played;
    for (const auto& payload : videos) {
        played << payload->video->title->displayName;
        EXPECT_EQ(payload->parentContainer.data(), screen);
    }
    EXPECT_EQ(played, (QStringList{"Unboxing the FM-2", "The FM-2 in the field"}));
    // The platform video plays in the popup over the screen.
    const QString popup = AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR + RESOURCE_CENTRE;
    ASSERT_TRUE(pump([&] { return facade()->hasMediator(popup); })) << qPrintable(operations().join(u' '));
    // Its title is the video's name as text, not the markup it was given in.
    const auto windows = application->findChildren<mobile::GroupTitleWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->shownTitle(), QStringLiteral("Unboxing the FM-2"));

    // Coming back shows every category closed; leaving hides the screen.
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && !screen->isVisible(); }));
    EXPECT_TRUE(mediator());
    EXPECT_FALSE(facade()->hasMediator(popup)); // closed with the centre
    ASSERT_EQ(enter(), screen);
    EXPECT_EQ(names(screen->filesDatagroup()), (QStringList{"-Brochures", "-Manuals"}));
    facade()->removeObserver(files::FilesNotificationNames::VIEW_FILE, &files);
    facade()->removeObserver(AttendeeNotificationNames::SHOW_VIDEO_ITEM, &videos);
}

// The resources are asked for once the server has let the attendee in. A
// refusal shows its message, asks for nothing more and ends the switch.
TEST_F(PhoneCentreLoopback, ARefusedEntryShowsItsMessageAndAsksForNoResources)
{
    open(true);
    ASSERT_FALSE(HasFatalFailure());
    auto alerts = heard(AttendeeNotificationNames::SHOW_LOCATION_NO_ALLOWED_ALERT);
    auto refusal = std::make_shared<flashproxy::AccessNotAllowedException>();
    refusal->displayMessage = QStringLiteral("The resource centre opens at nine.");
    server.setFault(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToResourceCenter"),
                    sampleserver::ServerFault::exception(QStringLiteral("AccessNotAllowedException"),
                                                         refusal->displayMessage, platform::amf::Value(refusal)));
    server.clearLog();
    go(RESOURCE_CENTRE, QStringLiteral("RESOURCE_CENTER"), 18);
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    EXPECT_TRUE(callsTo(QStringLiteral("getBoothResources")).isEmpty());
    EXPECT_FALSE(mediator()->resourceCenter()->isVisible());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    facade()->removeObserver(AttendeeNotificationNames::SHOW_LOCATION_NO_ALLOWED_ALERT, &alerts);
}

// A failing resources call must not leave the busy indicator up: the entry
// ends through the navigation's error path and the screen stays hidden.
TEST_F(PhoneCentreLoopback, AFailedResourcesCallEndsTheEntry)
{
    open(true);
    ASSERT_FALSE(HasFatalFailure());
    sampleserver::ServerFault fault;
    fault.faultString = QStringLiteral("the booth service is down");
    server.setFault(QStringLiteral("BoothServiceInterface"), QStringLiteral("getBoothResources"), fault);
    const qint64 start = platform::runtime::scheduler().currentTimeMs();
    go(RESOURCE_CENTRE, QStringLiteral("RESOURCE_CENTER"), 18);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getBoothResources")).isEmpty(); }));
    // Long before the navigation would give up on the switch by itself.
    ASSERT_TRUE(pump([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
    EXPECT_LT(platform::runtime::scheduler().currentTimeMs() - start, 5000);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    EXPECT_FALSE(mediator()->resourceCenter()->isVisible());
}

} // namespace
} // namespace vx::attendee::resourceJobCenter
