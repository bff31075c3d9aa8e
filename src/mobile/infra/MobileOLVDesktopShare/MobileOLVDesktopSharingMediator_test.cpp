#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingNotificationNames.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "platform/web/RecordingStageWebView.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/TestContext.h"

#include <QTest>

#include <string_view>

namespace vx::mobile {
namespace {

using attendee::webcast::RotationManager;
using platform::runtime::RunningDevice;
using platform::ui::scaled;

const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,77)");
const QString VIEWER = QStringLiteral("https://share.example/olv/viewer.html?session=7");

// The popup as the webcast command opens it, in a 1200 x 900 frame, over a
// recording web view that the live state has preloaded.
class DesktopSharingPopupTest : public infra::test::PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    // The viewer of this test's context goes with it.
    vx::testsupport::TestContext context;
    DesktopSharingPopupTest()
    {
        RotationManager::instance().reset();
        platform::ui::Effect::setZeroDuration(true);
        registerSession(QStringLiteral("Attendee"), false);
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        lecture->locationDetails->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
        lecture->locationDetails->name->displayName = QStringLiteral("Quarterly Results, Live");
        model->setLectureInit(lecture);
        facade->registerProxy(model);
    }
    ~DesktopSharingPopupTest() override
    {
        RotationManager::instance().reset();
    }

    platform::web::RecordingStageWebView& web()
    {
        return static_cast<platform::web::RecordingStageWebView&>(
            MobileOLVDesktopShareStageWebView::of(*context).stageWebView());
    }
    // What the webcast command sends on SHOW_OLV_POPUP.
    void open()
    {
        auto payload = std::make_shared<infra::PopupNotificationPayload>();
        payload->pk = infra::EntityPK(LOCATION);
        payload->mediatorClass = infra::MediatorClass::of<MobileOLVDesktopSharingMediator>();
        payload->mediatorClassName = MobileOLVDesktopSharingMediator::NAME;
        payload->title = QStringLiteral("Desktop share");
        send(infra::InfraControlNotificationNames::OPEN_POPUP, payload);
        frames();
    }
    std::shared_ptr<MobileOLVDesktopSharingMediator> popup()
    {
        return mediator<MobileOLVDesktopSharingMediator>(MobileOLVDesktopSharingMediator::NAME + LOCATION);
    }

    platform::web::ScopedRecordingWebViews views{context->get<platform::web::StageWebViews>()};
    std::shared_ptr<attendee::webcast::KestrovaWebcastProxy> model =
        std::make_shared<attendee::webcast::KestrovaWebcastProxy>();
};

// Opening covers the application, shows the preloaded page under the strip
// over the landscape width, and holds the screen in landscape.
TEST_F(DesktopSharingPopupTest, OpensOverTheApplicationWithThePreloadedPage)
{
    MobileOLVDesktopShareStageWebView::of(*context).initializeOLVDesktopShare(VIEWER);
    open();
    const auto m = popup();
    ASSERT_TRUE(m);
    MobileOLVDesktopSharing* view = m->desktopSharingView();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->webcastName()->text(), QStringLiteral("Quarterly Results, Live"));
    EXPECT_EQ(view->subTitle()->text(), QStringLiteral("Presenter is sharing their screen."));
    EXPECT_EQ(view->closeButton()->label(), QStringLiteral("Back"));
    EXPECT_EQ(m->titleWindow()->title(), QStringLiteral("Desktop share"));
    EXPECT_TRUE(m->titleWindow()->buttons().isEmpty());
    // The popup framework keeps every window inside the application by its padding.
    const QRect window = m->titleWindow()->widget()->geometry();
    EXPECT_EQ(window.size(), QSize(1200, 900));
    EXPECT_LE(std::abs(window.x()), int(infra::BaseMediator::PADDING));
    EXPECT_LE(std::abs(window.y()), int(infra::BaseMediator::PADDING));

    // Only the page preloaded from the live state: opening loads nothing.
    EXPECT_EQ(web().loads.size(), 1);
    EXPECT_EQ(web().stage(), view->window());
    const int padding = scaled(10);
    const QPoint origin = view->mapTo(view->window(), QPoint(-padding, scaled(50) - padding));
    EXPECT_EQ(web().viewPort(), QRect(origin, QSize(1200, 900 - (scaled(50) + padding))));
    EXPECT_TRUE(RotationManager::instance().isLandscape());
    EXPECT_TRUE(RotationManager::instance().locked());
}

// On a phone the page starts at the view's left edge, right under the strip.
TEST_F(DesktopSharingPopupTest, PhonePageStartsUnderTheStrip)
{
    RunningDevice::setIsPhone(true);
    open();
    const auto m = popup();
    ASSERT_TRUE(m);
    MobileOLVDesktopSharing* view = m->desktopSharingView();
    EXPECT_EQ(view->padding(), 0);
    const QPoint origin = view->mapTo(view->window(), QPoint(0, scaled(50)));
    EXPECT_EQ(web().viewPort(), QRect(origin, QSize(1200, 900 - scaled(50))));
}

// Back, HIDE_OLV_POPUP and the removal of the location's popups all close
// it; closing hides the page, which stays loaded, and frees the screen.
TEST_F(DesktopSharingPopupTest, EveryCloseHidesThePageAndFreesTheScreen)
{
    MobileOLVDesktopShareStageWebView::of(*context).initializeOLVDesktopShare(VIEWER);
    for (const char* close : {"Back", "HIDE_OLV_POPUP", "location popups removed"}) {
        SCOPED_TRACE(close);
        open();
        ASSERT_TRUE(popup());
        if (close == std::string_view("Back"))
            QTest::mouseClick(popup()->desktopSharingView()->closeButton(), Qt::LeftButton);
        else if (close == std::string_view("HIDE_OLV_POPUP"))
            send(MobileOLVDesktopSharingNotificationNames::HIDE_OLV_POPUP);
        else
            send(infra::InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + LOCATION);
        frames();
        EXPECT_FALSE(facade->hasMediator(MobileOLVDesktopSharingMediator::NAME + LOCATION));
        EXPECT_TRUE(windows().isEmpty());
        EXPECT_TRUE(web().viewPort().isEmpty());
        EXPECT_FALSE(RotationManager::instance().locked());
        EXPECT_EQ(web().loads.size(), 1);
    }
}

// Without an open popup HIDE_OLV_POPUP changes nothing, and a second
// SHOW opens no second popup.
TEST_F(DesktopSharingPopupTest, HideWithoutPopupAndSecondOpen)
{
    send(MobileOLVDesktopSharingNotificationNames::HIDE_OLV_POPUP);
    frames();
    EXPECT_TRUE(windows().isEmpty());
    open();
    open();
    EXPECT_EQ(windows().size(), 1);
}

// When the dictionary has the keys, the texts are its own; the title stays.
TEST_F(DesktopSharingPopupTest, TextsFromTheDictionary)
{
    auto& captions = infra::CaptionDictionary::instance();
    captions.loadDictionary({{QStringLiteral("common.desktopSharingOLV.viewer.message"),
                              QStringLiteral("Der Vortragende teilt den Bildschirm.")},
                             {QStringLiteral("navigation.backBtn.text"), QStringLiteral("Zurück")}});
    open();
    const auto m = popup();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->desktopSharingView()->subTitle()->text(), QStringLiteral("Der Vortragende teilt den Bildschirm."));
    EXPECT_EQ(m->desktopSharingView()->closeButton()->label(), QStringLiteral("Zurück"));
    EXPECT_EQ(m->titleWindow()->title(), QStringLiteral("Desktop share"));
    // Blank texts give the defaults back to the other tests.
    captions.loadDictionary({{QStringLiteral("common.desktopSharingOLV.viewer.message"), QString()},
                             {QStringLiteral("navigation.backBtn.text"), QString()}});
}

// The popup on a tablet: the strip above, the page area under it.
TEST_F(DesktopSharingPopupTest, Gallery)
{
    open();
    ASSERT_TRUE(popup());
    renderToGallery(windows().value(0), QStringLiteral("desktop_share_popup"));
    for (const char* text : {"Desktop share", "Quarterly Results, Live", "Presenter is sharing their screen.", "Back"})
        EXPECT_TRUE(test::showsText(windows().value(0), QString::fromLatin1(text))) << text;
}

} // namespace
} // namespace vx::mobile
