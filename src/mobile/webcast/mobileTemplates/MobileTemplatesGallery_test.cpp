/*
 * Renders three tablet webcast templates inside the real main view and saves one picture of each
 * to the gallery directory. The fixture fills a proxy with a made-up lecture and registers it on
 * the shared facade, and the test hands that same proxy to a new view for each template. Each view
 * is sized, filled, shown and run until nothing is still moving before it is grabbed. The title,
 * the first speaker and the skin's object name are checked too, so a wrong or empty page fails
 * instead of only looking odd in the gallery.
 */
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"
#include "common/infra/ApplicationFacade.h"
#include "mobile/webcast/mobileTemplates/SideBySideMobile.h"
#include "mobile/webcast/mobileTemplates/TalkingHeadMobile.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using attendee::webcast::KestrovaWebcastMain;
using T = attendee::webcast::WebcastTemplateConstants;

// The three tablet templates as the main webcast view shows them, with
// speakers, a promotion picture and the enhanced questions panel.
struct MobileTemplatesGallery : ::testing::Test {
    vx::test::ScopedDevice device; // put back when the test ends
    vx::test::ScopedVirtualClock clock;
    // Reached through getInstance(), so it is not the test's own: what SetUp registers has to be
    // cleared again in TearDown.
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<attendee::webcast::KestrovaWebcastProxy> model =
        std::make_shared<attendee::webcast::KestrovaWebcastProxy>();
    // Holds the promotion picture. The directory and its files go when the fixture is destroyed,
    // so the file is there for as long as the test body runs.
    QTemporaryDir dir;

    void SetUp() override
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        facade->registerProxy(model);
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->enhancedQna = true;
        lecture->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        lecture->locationDetails->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
        lecture->locationDetails->name->displayName = QStringLiteral("Quarterly Results, Live");
        lecture->locationDetails->locationDesign = std::make_shared<flashproxy::location::LocationDesignFDTO>();
        lecture->locationDetails->locationDesign->promoImage = std::make_shared<flashproxy::location::PromoImageFDTO>();
        lecture->locationDetails->locationDesign->promoImage->imageUrl = picture(QStringLiteral("Promotion"));
        model->setLectureInit(lecture);
    }
    void TearDown() override
    {
        // Runs even after a failed ASSERT in the test body, so the proxy does not stay registered.
        facade->resetFacade();
    }
    // Draws a blue 480 by 280 card with the name in its middle, saves it as a PNG named after it
    // and returns the path. A second call with the same name overwrites the first file. A failed
    // save is reported, but the path is still returned.
    QString picture(const QString& name)
    {
        QImage image(QSize(480, 280), QImage::Format_RGB32);
        image.fill(QColor(0x2F5D8A));
        QPainter p(&image);
        p.setPen(Qt::white);
        p.setFont(platform::ui::unscaledFont(60, QFont::Bold));
        p.drawText(image.rect(), Qt::AlignCenter, name);
        // The painter has to let go of the image before it is saved.
        p.end();
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(image.save(path));
        platform::ui::ImageLoader::ownFile(path);
        return path;
    }
    // Makes new records on each call, so no two views share a speaker.
    QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> speakers()
    {
        QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> list;
        for (const char* name : {"Ada Lind", "Bo Ekner", "Cy Morrow"}) {
            auto speaker = std::make_shared<flashproxy::event::SpeakerFDTO>();
            speaker->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
            speaker->name->displayName = QString::fromLatin1(name);
            speaker->title = std::make_shared<flashproxy::MultilingualTextFDTO>();
            speaker->title->displayName = QStringLiteral("Speaker");
            list << speaker;
        }
        return list;
    }
    // Lets the view settle. Handling events can queue clock callbacks and those can post new
    // events, so the two take turns for four rounds. Effects are then brought to their end, and a
    // last pass delivers what that posted.
    void frames()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            clock.runPending();
        }
        platform::ui::Effect::finishAll();
        QCoreApplication::processEvents();
    }
};

TEST_F(MobileTemplatesGallery, TabletTemplates)
{
    const struct {
        QString name;
        // The object name the skin must carry, which shows that the wanted class was built.
        const char* kind;
        bool questionsOpen;
    } shots[] = {
        {T::TALKING_HEAD, "TalkingHeadMobile", false},
        {T::SIDE_BY_SIDE_WIDE_SLIDE, "SideBySideWideSlideMobile", false},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO, "SideBySideNormalSlideMobile", true},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name.toStdString());
        KestrovaWebcastMain view;
        view.resize(1280 * 2, 800 * 2);
        view.setWebcastProxy(model);
        view.setSpeakers(speakers(), {});
        view.setTemplate(shot.name);
        // Fatal, because the next line dereferences the skin.
        ASSERT_NE(view.templateSkin(), nullptr);
        EXPECT_EQ(view.templateSkin()->objectName(), QString::fromLatin1(shot.kind));
        view.setCurrentState(T::SLIDES_IN_CENTER);
        view.show();
        // Settles the closed page first, so the questions open on a view that is already laid out.
        frames();
        if (shot.questionsOpen)
            view.showQnA();
        // Needed again because showQnA() may have started new layout work or effects; the grab
        // should catch their end.
        frames();
        EXPECT_TRUE(test::showsText(&view, QStringLiteral("Quarterly Results, Live")));
        EXPECT_TRUE(test::showsText(&view, QStringLiteral("Ada Lind")));
        const QImage image = view.grab().toImage();
        ASSERT_FALSE(image.isNull());
        // The lower-case template name keeps the pictures of one run apart.
        EXPECT_TRUE(image.save(QDir(test::galleryDirectory())
                                   .filePath(QStringLiteral("webcast_tablet_%1.png").arg(shot.name.toLower()))));
    }
}

} // namespace
} // namespace vx::mobile
