// Pictures of the phone webcast screen for a look: before, during and after
// the webcast in both window shapes, and the information area's tabs.
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "mobile/phone/infra/view/components/InformationComponent.h"
#include "mobile/phone/infra/view/components/KestrovaWebcastPhone.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "mobile/phone/infra/view/components/PhoneScreenTestSupport.h"
#include "testsupport/Gallery.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using attendee::webcast::RotationManager;
using platform::runtime::OrientationWatch;
namespace records = flashproxy;

using test::text;
using test::UPRIGHT;

// Builds one in-memory webcast model, shows it on a phone screen widget and saves what the widget
// paints as PNG files in the gallery directory. sampleWebcast fills the records, screen brings a
// view to a given status and window shape, and render lets outstanding work finish before it grabs
// the pixels. The first test builds a new view and model for each picture, while the second keeps
// one view and moves it through the tabs. No picture is compared with a stored one: the explicit
// checks cover a null grab and a failed save.
std::shared_ptr<attendee::webcast::KestrovaWebcastProxy> sampleWebcast()
{
    auto lecture = std::make_shared<records::lecture::LectureInitFDTO>();
    // Nested records are held by pointer, so each one is created before its fields are written.
    lecture->locationDetails = std::make_shared<records::location::LocationDetailsFDTO>();
    lecture->locationDetails->name = text(QStringLiteral("Building the phone client"));
    lecture->locationDetails->socialFeedEnabled = true;
    lecture->locationDetails->twitterRollInfo = std::make_shared<records::location::TwitterRollInfoFDTO>();
    lecture->locationDetails->twitterRollInfo->enabled = true;
    lecture->qnaState = QStringLiteral("ENABLED");
    auto summary = std::make_shared<records::webcastsummary::WebcastSummaryFDTO>();
    summary->webcastSummary = text(QStringLiteral(
        "<p>How the client shows a webcast on a phone: the video, the slides over it, and below them what the "
        "webcast is and who speaks.</p><p>Turn the phone to watch it across the whole screen.</p>"));
    summary->preText = text(QStringLiteral("The webcast begins soon. Stay on this screen."));
    summary->audienceDesc = text(QStringLiteral("For everyone who builds the client."));
    summary->postText = std::make_shared<records::webcastsummary::PostWebcastTextFDTO>();
    summary->postText->title = text(QStringLiteral("Thank you for watching."));
    const QStringList names{"Ada Marsh", "Ben Okafor", "Chen Liu", "Dora Vass", "Emil Roth"};
    for (const QString& name : names) {
        // A new record for each name: the list holds pointers, so reusing one record would show
        // the last name five times.
        auto s = std::make_shared<records::event::SpeakerFDTO>();
        s->name = text(name);
        s->title = text(QStringLiteral("Speaker"));
        s->bio = text(QStringLiteral("Bio"));
        summary->speakers << s;
    }
    lecture->webcastSummary = summary;
    lecture->schedule = std::make_shared<records::event::WebcastScheduleFDTO>();
    lecture->schedule->startTime = std::make_shared<records::DateFDTO>();
    // The start is given as ready text, not worked out from today's date, so this label stays the
    // same between runs.
    lecture->schedule->startTime->dateDisplayName = QStringLiteral("Today, 18:00");
    lecture->schedule->timeToStart = 600000;
    auto model = std::make_shared<attendee::webcast::KestrovaWebcastProxy>();
    model->setLectureInit(lecture);
    return model;
}

class PhoneWebcastGallery : public test::PhoneScreenTest {
protected:
    // A screen in the given status and window shape.
    std::unique_ptr<KestrovaWebcastPhone> screen(const QString& status, bool turned)
    {
        auto view = std::make_unique<KestrovaWebcastPhone>();
        // The upright size is set before the watch is attached, so the later turn is a real change
        // of shape.
        view->resize(UPRIGHT);
        OrientationWatch::instance().watch(view.get());
        view->show();
        QCoreApplication::processEvents();
        const auto model = sampleWebcast();
        view->setWebcastProxy(model);
        // The information area is handed the same model object as the screen, with no flash vars.
        view->informationComponent()->setData(model, nullptr);
        view->setTemplate(QStringLiteral("TALKING_HEAD"));
        view->setWebcastState(status);
        // The turn comes last, so it reaches a screen that already has its model, template and
        // status: 405x720 becomes 720x405.
        if (turned) view->resize(UPRIGHT.transposed());
        return view;
    }
    void render(QWidget& view, const QString& name)
    {
        QCoreApplication::processEvents();
        clock.runPending();
        platform::ui::Effect::finishAll();
        // A second pass, because the clock's work and the finished effects may have posted events
        // of their own.
        QCoreApplication::processEvents();
        const QImage image = view.grab().toImage();
        // A fatal failure leaves only render, so the calling test's loop still goes on to its next
        // picture.
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        const QString path = QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
};

TEST_F(PhoneWebcastGallery, PreLiveAndPostInBothShapes)
{
    const struct {
        const char* status;
        const char* name;
    } statuses[] = {{"NOT_STARTED", "pre"}, {"STARTED", "live"}, {"FINISHED", "post"}};
    for (const auto& s : statuses) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(s.name);
            // The fixture resets the manager only around the whole test, but six screens are built
            // within this one, so each pass clears what the previous screen left.
            RotationManager::instance().reset();
            auto view = screen(QString::fromLatin1(s.status), turned);
            // For example, STARTED with a turned window gives phone_webcast_live_landscape.
            render(*view, QStringLiteral("phone_webcast_%1_%2").arg(s.name, turned ? "landscape" : "portrait"));
        }
    }
}

TEST_F(PhoneWebcastGallery, InformationTabs)
{
    auto view = screen(QStringLiteral("STARTED"), false);
    view->hidePhoneControls();
    // The order must follow the tab indexes: tab 2 is saved as phone_webcast_tab_social.
    const char* names[] = {"about", "speakers", "social"};
    for (int tab = 0; tab < 3; ++tab) {
        view->informationComponent()->selectTab(tab);
        render(*view, QStringLiteral("phone_webcast_tab_%1").arg(names[tab]));
    }
}

} // namespace
} // namespace vx::mobile
