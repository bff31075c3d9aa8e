// The speaker popup through the popup framework: one popup under the global
// key, its title on tablets and its own speaker row on phones, the
// biography and the link.
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/speakerView/control/SpeakerCommand.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/speakerView/view/events/SpeakerClickEvent.h"
#include "attendee/speakerView/view/mediators/SpeakerViewMediator.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"

#include <QTextDocument>

namespace vx::attendee::speakerView {
namespace {

using flashproxy::event::SpeakerFDTO;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& t)
{
    auto m = std::make_shared<flashproxy::MultilingualTextFDTO>();
    m->displayName = t;
    return m;
}

std::shared_ptr<SpeakerFDTO> speaker(const QString& name, bool bio = true, const QString& link = {})
{
    auto s = std::make_shared<SpeakerFDTO>();
    s->name = text(name);
    s->title = text(name + QStringLiteral("'s title"));
    if (bio)
        s->bio = text(QStringLiteral("<b>%1</b> speaks.").arg(name));
    s->imageLogo = std::make_shared<flashproxy::ImageLogoFDTO>();
    s->imageLogo->url = QStringLiteral("speakers/%1.png").arg(name.toLower());
    if (!link.isEmpty()) {
        s->link = std::make_shared<flashproxy::LinkFDTO>();
        s->link->fullUrl = link;
    }
    return s;
}

class SpeakerPopupTest : public infra::test::PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    SpeakerPopupTest()
    {
        registerSession(QStringLiteral("Attendee"), false);
        std::make_shared<SpeakerCommand>()->registerCommands();
    }
    std::shared_ptr<SpeakerViewMediator> open()
    {
        return mediator<SpeakerViewMediator>(SpeakerViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    }
    // What an opener does for a tap on a card.
    void tapped(const std::shared_ptr<SpeakerFDTO>& s)
    {
        facade->sendNotification(SpeakerNotificationNames::CLOSE_SPEAKER);
        facade->sendNotification(SpeakerNotificationNames::SHOW_SPEAKER, s);
        frames();
    }
};

// A tap on another speaker replaces the card; SHOW_SPEAKER alone leaves the open one showing its speaker.
TEST_F(SpeakerPopupTest, OneSpeakerPopupAtATime)
{
    tapped(speaker("Ada"));
    auto first = open();
    ASSERT_TRUE(first);
    EXPECT_EQ(AttendeeMediatorNames::SPEAKER_MEDIATOR, SpeakerViewMediator::NAME);
    tapped(speaker("Grace"));
    auto second = open();
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->isClosed());
    EXPECT_EQ(second->speaker()->name->displayName, QStringLiteral("Grace"));
    EXPECT_EQ(windows().size(), 1);
    facade->sendNotification(SpeakerNotificationNames::SHOW_SPEAKER, speaker("Alan"));
    frames();
    EXPECT_EQ(open(), second);
    EXPECT_EQ(windows().size(), 1);
    facade->sendNotification(SpeakerNotificationNames::CLOSE_SPEAKER);
    EXPECT_EQ(open(), nullptr);
    facade->sendNotification(SpeakerNotificationNames::CLOSE_SPEAKER); // none open: nothing happens
    EXPECT_TRUE(windows().isEmpty());
}

// Tablet: name and job title in the title at 40 and 28, the completed picture address as the icon.
TEST_F(SpeakerPopupTest, TabletTitleCarriesNameAndJobTitle)
{
    EXPECT_EQ(SpeakerCommand::tabletTitle("Ada", ""),
              "<p><span style=\"font-size:40px\">Ada</span></p><p><span style=\"font-size:28px\"></span></p>");
    EXPECT_TRUE(Qt::mightBeRichText(SpeakerCommand::tabletTitle("Ada", "")));
    tapped(speaker("Ada"));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->iconSource(), QStringLiteral("https://static.example/speakers/ada.png"));
    EXPECT_NE(open()->speakerView()->speakerLinkGroup(), nullptr);
}

// The biography shows as HTML; the link shows without its token and opens whole through the gate.
TEST_F(SpeakerPopupTest, BiographyAndLink)
{
    tapped(speaker("Ada", true, "https://ada.example/page?__emyhszvtww__=secret&x=1"));
    BaseSpeakerView* view = open()->speakerView();
    EXPECT_FALSE(view->speakerBioContainer()->isHidden());
    EXPECT_EQ(view->speakerBio()->text(), QStringLiteral("Ada speaks."));
    EXPECT_FALSE(view->speakerLinkGroup()->isHidden());
    EXPECT_EQ(view->speakerLink()->text(), QStringLiteral("https://ada.example/page?x=1"));
    view->dispatchEvent(BaseSpeakerView::LINK_CLICKED);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://ada.example/page?x=1"));
    EXPECT_EQ(browser.opened[0].window, QStringLiteral("_new"));
}

// Neither biography nor link: both blocks stay hidden; a link that is no web address opens nothing.
TEST_F(SpeakerPopupTest, WithoutBiographyOrLink)
{
    tapped(speaker("Alan", false));
    BaseSpeakerView* view = open()->speakerView();
    EXPECT_TRUE(view->speakerBioContainer()->isHidden());
    EXPECT_TRUE(view->speakerLinkGroup()->isHidden());
    tapped(speaker("Alan", false, "javascript:alert(1)"));
    open()->speakerView()->dispatchEvent(BaseSpeakerView::LINK_CLICKED);
    EXPECT_TRUE(browser.opened.isEmpty());
}

// Phone: "Speaker Info" without an icon; the name, job title and picture inside.
TEST_F(SpeakerPopupTest, PhoneShowsTheSpeakerInside)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    tapped(speaker("Ada"));
    auto m = open();
    ASSERT_TRUE(m);
    auto* view = qobject_cast<SpeakerViewPhone*>(m->speakerView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->speakerLinkGroup(), nullptr);
    EXPECT_EQ(view->spname()->text(), QStringLiteral("Ada"));
    EXPECT_EQ(view->jobTitle()->text(), QStringLiteral("Ada's title"));
    EXPECT_EQ(view->image()->source(), QStringLiteral("https://static.example/speakers/ada.png"));
}

// Gallery: the speaker popup on a tablet (its window) and on a phone (its view).
TEST_F(SpeakerPopupTest, Gallery)
{
    tapped(speaker("Ada", true, "https://ada.example/about"));
    ASSERT_EQ(windows().size(), 1);
    renderToGallery(windows()[0], QStringLiteral("speaker_popup_tablet"));
    platform::runtime::RunningDevice::setIsPhone(true);
    tapped(speaker("Grace", true, "https://grace.example/"));
    auto m = open();
    ASSERT_TRUE(m);
    QWidget phone;
    phone.resize(640, 1000);
    m->speakerView()->setParent(&phone);
    m->speakerView()->resize(phone.size());
    phone.show();
    renderToGallery(&phone, QStringLiteral("speaker_popup_phone"));
}

// The click event bubbles and its copy keeps its speaker.
TEST(SpeakerClickEvent, BubblesWithItsSpeaker)
{
    const auto s = speaker("Ada");
    const SpeakerClickEvent event(SpeakerClickEvent::SPEAKER_CLICKED, s);
    EXPECT_TRUE(event.bubbles());
    const SpeakerClickEvent copy = event.clone();
    EXPECT_EQ(copy.speaker, s);
    EXPECT_EQ(copy.type(), QStringLiteral("SPEAKER_CLICKED"));
}

} // namespace
} // namespace vx::attendee::speakerView
