#include "attendee/infra/view/components/SpeakerItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::flashproxy::ImageLogoFDTO;
using vx::flashproxy::LinkFDTO;
using vx::flashproxy::MultilingualTextFDTO;
using vx::flashproxy::event::SpeakerFDTO;
using vx::platform::ui::LabelSkin;

namespace {

std::shared_ptr<MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

QColor colourOf(vx::platform::ui::Label* label)
{
    return static_cast<LabelSkin*>(label->skin())->style().color;
}

} // namespace

// Picture address, texts and hand cursor for the speakers owners meet.
TEST(SpeakerItem, FillsFromTheSpeaker)
{
    struct Case {
        const char* what;
        const char* logo;  // null: no logo record
        const char* bio;   // null: no bio
        const char* link;  // null: no link; the link's fullUrl otherwise
        const char* title; // null: no title
        const char* source;
        bool hand;
    };
    const Case cases[] = {
        {"full", "img/a.png", "Talks a lot", "https://x.example/a", "Chief", "https://static.example/img/a.png", true},
        {"no logo", nullptr, "Talks", nullptr, "Chief", "", true},
        {"only a link", "img/b.png", nullptr, "https://x.example/b", nullptr, "https://static.example/img/b.png", true},
        {"empty bio, link without address", nullptr, "", "", "", "", false},
    };
    for (const Case& c : cases) {
        auto speaker = std::make_shared<SpeakerFDTO>();
        speaker->name = text("Ada Byron");
        if (c.logo) {
            speaker->imageLogo = std::make_shared<ImageLogoFDTO>();
            speaker->imageLogo->url = c.logo;
        }
        if (c.bio)
            speaker->bio = text(c.bio);
        if (c.link) {
            speaker->link = std::make_shared<LinkFDTO>();
            speaker->link->fullUrl = c.link;
        }
        if (c.title)
            speaker->title = text(c.title);
        SpeakerItem card;
        int taps = 0;
        card.addEventListener(vx::platform::ui::Button::CLICK, nullptr, [&](vx::platform::ui::Event&) { ++taps; });
        card.setData(speaker, "https://static.example");
        EXPECT_EQ(card.image()->source(), QString(c.source)) << c.what;
        EXPECT_EQ(card.spname()->text(), "Ada Byron") << c.what;
        EXPECT_EQ(card.title()->text(), QString(c.title ? c.title : "")) << c.what;
        EXPECT_EQ(card.testAttribute(Qt::WA_SetCursor) && card.cursor().shape() == Qt::PointingHandCursor, c.hand)
            << c.what;
        EXPECT_EQ(card.getRawData(), speaker);
        card.resize(300, 60);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&card, &release);
        EXPECT_EQ(taps, 1) << c.what; // with or without the hand cursor
    }
}

// Null changes nothing; the two looks swap text colours; a new card is in the webcast look.
TEST(SpeakerItem, NullSpeakerAndModes)
{
    SpeakerItem card;
    card.setData(nullptr, "https://static.example");
    EXPECT_EQ(card.getRawData(), nullptr);
    EXPECT_TRUE(card.spname()->text().isEmpty());
    EXPECT_TRUE(card.image()->source().isEmpty());

    const SpeakerItemStyle& st = SpeakerItemStyle::standard();
    EXPECT_EQ(card.currentState(), SpeakerItem::WEBCAST_MODE);
    EXPECT_EQ(colourOf(card.spname()), st.webcastText);
    card.setAttendeeMode(true);
    EXPECT_EQ(card.currentState(), SpeakerItem::ATTENDEE_MODE);
    EXPECT_EQ(colourOf(card.spname()), st.attendeeText);
    EXPECT_EQ(colourOf(card.title()), st.attendeeText);
    card.setAttendeeMode(false);
    EXPECT_EQ(colourOf(card.title()), st.webcastText);
}
