#pragma once

#include "attendee/speakerView/view/events/SpeakerClickEvent.h"
#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <memory>

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}
namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee {

class RatingComponent;
class SpeakerItem;

// What the attendee may want to know of one webcast before entering it:
// status and date, description, length, rating and speakers, with Podcast
// and Play in the window's control bar.
class WebcastMoreDetails : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString SHOW_PODCAST = QStringLiteral("SHOW_PODCAST");
    static inline const QString PLAY_WEBCAST = QStringLiteral("PLAY_WEBCAST");
    static inline const QString COLOR_LIVE = QStringLiteral("0x") + infra::attendeePalette().liveStatus.name().mid(1);
    // A tap on a speaker card; bubbles, the body is the card's speaker.
    static inline const QString& SPEAKER_CLICKED = speakerView::SpeakerClickEvent::SPEAKER_CLICKED;

    explicit WebcastMoreDetails(QWidget* parent = nullptr,
                                const WebcastMoreDetailsStyle& style = WebcastMoreDetailsStyle::standard());
    ~WebcastMoreDetails() override;

    bool showPodCastButton = false;
    bool showPlayButton = false;

    // The static base address completes the speakers' pictures.
    void setWebcast(const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& webcast,
                    const QString& staticBaseUrl);
    QList<infra::TitleWindowButtonObject> popupButtons() const override;

    QSize sizeHint() const override;

    QWidget* titleGroup() const { return _titleGroup; }
    platform::ui::Label* webcastStatus() const { return _webcastStatus; }
    platform::ui::Label* dateSeparator() const { return _dateSeparator; }
    platform::ui::Label* webcastDate() const { return _webcastDate; }
    infra::BaseHTMLText* webcastDesciption() const { return _webcastDesciption; }
    QWidget* lengthGroup() const { return _lengthGroup; }
    platform::ui::Label* lengthTimeLabel() const { return _lengthTimeLabel; }
    RatingComponent* webcastRating() const { return _webcastRating; }
    QWidget* speakersContainer() const { return _speakersContainer; }
    QList<SpeakerItem*> speakerItems() const;

private:
    void showStatus(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast);
    void setStatusText(const QString& text, bool live = false);

    const WebcastMoreDetailsStyle& _st;
    std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO> _webcastData;
    QWidget* _titleGroup;
    platform::ui::Label* _webcastStatus;
    platform::ui::Label* _dateSeparator;
    platform::ui::Label* _webcastDate;
    infra::BaseHTMLText* _webcastDesciption;
    QWidget* _lengthGroup;
    platform::ui::Label* _lengthLabel;
    platform::ui::Label* _lengthTimeLabel;
    RatingComponent* _webcastRating;
    QWidget* _speakersContainer;
};

} // namespace vx::attendee
