/*
 * Checks which stored addresses the external webcast opens, and that its page shows the post text
 * and reports taps. A recording browser stands in for the outside one, so the tests read the
 * requested addresses from a list and nothing is launched. The fixture fills one lecture record
 * and gives it to the model; the address test rewrites the stored address in that record before
 * each call. The page test puts the template inside a parent component and listens there.
 */
#include "attendee/webcast/infra/view/templates/ExternalWebcast.h"

#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::platform::runtime::RecordingOutsideBrowser;
using vx::platform::runtime::ScopedOutsideBrowser;

namespace {

struct ExternalWebcastTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    // Must be declared before scopedBrowser, which is built from it; members are destroyed in
    // reverse order, so the recorder also outlives the scope that uses it.
    RecordingOutsideBrowser browser;
    ScopedOutsideBrowser scopedBrowser{browser};
    std::shared_ptr<vx::infra::ApplicationFacade> facade = vx::infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    std::shared_ptr<vx::flashproxy::lecture::LectureInitFDTO> init =
        std::make_shared<vx::flashproxy::lecture::LectureInitFDTO>();

    void SetUp() override
    {
        facade->registerProxy(model);
        init->locationDetails = std::make_shared<vx::flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->name = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        init->locationDetails->name->displayName = QStringLiteral("Partner Keynote");
        init->externalWebcastInfo = std::make_shared<vx::flashproxy::eventsummary::ExternalWebcastInfoFDTO>();
        init->externalWebcastInfo->externalEventTextUrl = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        init->externalWebcastInfo->externalEventTextUrl->displayName =
            QStringLiteral("The keynote streams on the partner's site. Tap here to open it.");
        model->setLectureInit(init);
    }
    void TearDown() override { facade->resetFacade(); }
    // Changes the record already given to the model and does not set it again, so it relies on the
    // model returning that same shared object. The result is what openExternalPage reports.
    bool open(const QString& stored)
    {
        init->externalWebcastInfo->externalEventUrl = stored;
        return ExternalWebcast::openExternalPage(model);
    }
};

// The stored address is one encoded address component: decoded once, and only web pages open.
TEST_F(ExternalWebcastTest, OpensOnlyWebPagesDecodedOnce)
{
    struct Case {
        QString stored;
        QString opened; // empty: nothing opens
    };
    // The encoded entries show that the scheme is judged after decoding: before it, their colon is
    // still %3A. The unencoded http entry passes through unchanged, and the empty one stops before
    // the gate.
    const Case cases[] = {
        {QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("https://partner.example/live?id=7"))),
         QStringLiteral("https://partner.example/live?id=7")},
        {QStringLiteral("http://partner.example/live"), QStringLiteral("http://partner.example/live")},
        // An escaped character inside the page address stays escaped.
        {QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("https://partner.example/a%2Fb"))),
         QStringLiteral("https://partner.example/a%2Fb")},
        {QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("javascript:alert(1)"))), {}},
        {QStringLiteral("mailto:host@partner.example"), {}},
        {QStringLiteral("file:///etc/passwd"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // The recorder is shared by all cases, so it is emptied to make the size check count this
        // case alone.
        browser.opened.clear();
        EXPECT_EQ(open(c.stored), !c.opened.isEmpty());
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(browser.opened.isEmpty());
        } else {
            // An assertion that stops the test, because first() on an empty list is not allowed.
            ASSERT_EQ(browser.opened.size(), 1);
            EXPECT_EQ(browser.opened.first().url, c.opened);
        }
    }
}

// The page shows the post text; a tap on it asks for the page again, up through the main view.
TEST_F(ExternalWebcastTest, PostTextShowsAndATapRaisesOpenExternalLink)
{
    vx::platform::ui::Component mainView;
    // Owned by mainView through the parent link, so it is not deleted here.
    auto* page = new ExternalWebcast(&mainView);
    mainView.resize(2048, 1200);
    // The parent has no layout, so the page is sized by hand to fill it.
    page->setGeometry(mainView.rect());
    mainView.show();
    QCoreApplication::processEvents();
    page->setWebcastProxy(model);
    int asked = 0;
    // The listener sits on the parent, not on the page, so the count rises only if the event
    // bubbles up.
    mainView.addEventListener(ExternalWebcast::OPEN_EXTARNAL_LINK, &mainView,
                              [&asked](vx::platform::ui::Event&) { ++asked; });
    EXPECT_EQ(page->postTextTextFlow(), init->externalWebcastInfo->externalEventTextUrl->displayName);
    EXPECT_EQ(page->payload().webcastName->text(), QStringLiteral("Partner Keynote"));
    QCoreApplication::processEvents();
    QWidget* text = page->postText()->textView();
    // Sends a press and a release to the text view, where the page's event filter is installed.
    // Only the release counts, hence one request and not two.
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(page->payload().mainVideoPH) << "an external page places no video";

    // Runs the work waiting on the virtual clock before the picture is taken.
    clock.runPending();
    const QImage image = mainView.grab().toImage();
    EXPECT_TRUE(image.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_external.png"))));
    EXPECT_TRUE(vx::test::showsText(&mainView, QStringLiteral("Tap here to open it.")));
}

} // namespace
