#include "attendee/infra/view/components/WebcastMoreDetails.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/StringUtils.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <cmath>

namespace vx::attendee {

using flashproxy::EventStatusConstants;
using flashproxy::LocationTypeConstants;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;

namespace {

using vx::infra::caption;

QString displayOf(const std::shared_ptr<flashproxy::DateFDTO>& date)
{
    return date ? date->dateDisplayName : QString();
}

} // namespace

WebcastMoreDetails::WebcastMoreDetails(QWidget* parent, const WebcastMoreDetailsStyle& style)
    : Component(parent), _st(style)
{
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    scroller->setWidget(content);
    platform::ui::Stack::column(this).fill(scroller);

    _titleGroup = new QWidget(content);
    _webcastStatus = new Label(_titleGroup);
    _dateSeparator = new Label(QStringLiteral("|"), _titleGroup);
    _webcastDate = new Label(_titleGroup);
    for (Label* label : {_webcastStatus, _dateSeparator, _webcastDate})
        label->setSkinClass(SkinClass::of<LabelSkin>(_st.status));
    platform::ui::Stack::row(_titleGroup, _st.line).add(_webcastStatus).add(_dateSeparator).add(_webcastDate).rest();

    _webcastDesciption = new infra::BaseHTMLText(content);

    _lengthGroup = new QWidget(content);
    _lengthLabel = new Label(caption("attendee.webcastDetails.length", "Length:"), _lengthGroup);
    _lengthTimeLabel = new Label(_lengthGroup);
    for (Label* label : {_lengthLabel, _lengthTimeLabel})
        label->setSkinClass(SkinClass::of<LabelSkin>(_st.text));
    platform::ui::Stack::row(_lengthGroup, _st.line).add(_lengthLabel).add(_lengthTimeLabel).rest();

    _webcastRating = new RatingComponent(content);
    _speakersContainer = new QWidget(content);
    platform::ui::Stack::column(_speakersContainer, _st.speakers);

    platform::ui::Stack::column(content, _st.body)
        .add(_titleGroup)
        .add(_webcastDesciption)
        .add(_lengthGroup)
        .add(_webcastRating, Qt::AlignLeft)
        .add(_speakersContainer)
        .rest();

    _titleGroup->setObjectName("titleGroup");
    _webcastStatus->setObjectName("webcastStatus");
    _dateSeparator->setObjectName("dateSeparator");
    _webcastDate->setObjectName("webcastDate");
    _webcastDesciption->setObjectName("webcastDesciption");
    _lengthGroup->setObjectName("lengthGroup");
    _lengthLabel->setObjectName("lengthLabel");
    _lengthTimeLabel->setObjectName("lengthTimeLabel");
    _webcastRating->setObjectName("webcastRating");
    _speakersContainer->setObjectName("speakersContainer");
}

WebcastMoreDetails::~WebcastMoreDetails() = default;

QSize WebcastMoreDetails::sizeHint() const
{
    return _st.size;
}

QList<SpeakerItem*> WebcastMoreDetails::speakerItems() const
{
    return _speakersContainer->findChildren<SpeakerItem*>(Qt::FindDirectChildrenOnly);
}

QList<infra::TitleWindowButtonObject> WebcastMoreDetails::popupButtons() const
{
    using infra::TitleWindowButtonObject;
    QList<TitleWindowButtonObject> buttons;
    QPointer<WebcastMoreDetails> self(const_cast<WebcastMoreDetails*>(this));
    auto dispatching = [self](const QString& type) {
        return [self, type](platform::ui::Event&) {
            if (self)
                self->dispatchEvent(type);
        };
    };
    if (showPodCastButton)
        buttons << TitleWindowButtonObject(caption("conferenceHall.status.podcast", "Podcast"), QIcon(),
                                           dispatching(SHOW_PODCAST), "podcastBtn", "small",
                                           TitleWindowButtonObject::WHITE);
    if (showPlayButton)
        buttons << TitleWindowButtonObject(caption("attendee.conferenceHall.Play", "Play"), QIcon(),
                                           dispatching(PLAY_WEBCAST), "playBtn", "small",
                                           TitleWindowButtonObject::WHITE);
    return buttons;
}

void WebcastMoreDetails::setStatusText(const QString& text, bool live)
{
    platform::ui::LabelStyle style = _st.status;
    if (live)
        style.color = _st.live;
    _webcastStatus->setSkinClass(SkinClass::of<LabelSkin>(style));
    _webcastStatus->setText(text);
}

void WebcastMoreDetails::showStatus(const flashproxy::webcastsummary::WebcastHallLinkFDTO& w)
{
    _webcastStatus->setVisible(true);
    _dateSeparator->setVisible(true);
    _webcastDate->setVisible(true);
    setStatusText({});

    const QString& status = w.webcastStatus;
    const QString& kind = w.locationType;
    const bool broadcast = kind == LocationTypeConstants::LIVE_WEBCAST || kind == LocationTypeConstants::EXTERNAL_WEBCAST;
    const bool chat = kind == LocationTypeConstants::MODERATED_CHAT;
    const auto& schedule = w.schedule;
    const QString start = schedule ? displayOf(schedule->startTime) : QString();
    const QString onDemand = chat ? caption("attendee.conferenceHall.status.on.demand.chat.session", "On Demand Chat Session")
                                  : caption("attendee.conferenceHall.status.on.demand", "On Demand Session");
    auto showOnDemand = [&] {
        if (w.displayWebcastOnDemandStatus)
            setStatusText(onDemand);
        _webcastStatus->setVisible(w.displayWebcastOnDemandStatus);
    };
    auto showDate = [&](bool shown, const QString& text) {
        _webcastDate->setVisible(shown);
        if (shown)
            _webcastDate->setText(text);
    };

    if (status == EventStatusConstants::NOT_STARTED || status == EventStatusConstants::READY
        || status == EventStatusConstants::STARTING_ALLOWED) {
        if (broadcast)
            setStatusText(caption("attendee.conferenceHall.status.scheduled.broadcast", "Upcoming Broadcast"));
        else if (chat)
            setStatusText(caption("attendee.conferenceHall.status.scheduled.moderated.chat", "Upcoming Moderated Chat"));
        _webcastStatus->setVisible(broadcast || chat);
        showDate(!start.isNull(), start);
        _dateSeparator->setVisible(_webcastDate->isVisibleTo(_titleGroup));
    } else if (status == EventStatusConstants::STARTED) {
        if (broadcast)
            setStatusText(caption("attendee.conferenceHall.status.live.broadcast", "Live Broadcast"), true);
        else if (chat)
            setStatusText(caption("attendee.conferenceHall.status.live.moderated.chat", "Live Moderated Chat"), true);
        _webcastStatus->setVisible(broadcast || chat);
        _webcastDate->setVisible(false);
        _dateSeparator->setVisible(false);
    } else if (status == EventStatusConstants::FINISHED) {
        const auto publish = schedule ? schedule->scheduledPublishDate : nullptr;
        if (publish) {
            showOnDemand();
            showDate(w.displayWebcastBroadcastDate,
                     caption("attendee.conferenceHall.available.on", "Available on:") + ' ' + displayOf(publish));
        } else {
            _webcastStatus->setVisible(false);
            _webcastDate->setVisible(false);
        }
        _dateSeparator->setVisible(_webcastStatus->isVisibleTo(_titleGroup) && _webcastDate->isVisibleTo(_titleGroup));
    } else if (status == EventStatusConstants::ARCHIVED) {
        showOnDemand();
        const bool dated = kind != LocationTypeConstants::ON_DEMAND_WEBCAST && w.displayWebcastBroadcastDate
                           && !start.isNull();
        showDate(dated, caption("attendee.conferenceHall.broadcast.on", "Broadcast on:") + ' ' + start);
        _dateSeparator->setVisible(_webcastStatus->isVisibleTo(_titleGroup) && _webcastDate->isVisibleTo(_titleGroup));
    }
    _titleGroup->setVisible(_webcastStatus->isVisibleTo(_titleGroup) || _webcastDate->isVisibleTo(_titleGroup));
}

void WebcastMoreDetails::setWebcast(const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& webcast,
                                    const QString& staticBaseUrl)
{
    _webcastData = webcast;
    if (!webcast)
        return;
    showStatus(*webcast);

    if (webcast->description)
        _webcastDesciption->setText(webcast->description->displayName);

    const double duration = std::isnan(webcast->webcastDuration) ? 0 : webcast->webcastDuration;
    const auto& schedule = webcast->schedule;
    if (duration != 0) {
        _lengthTimeLabel->setText(infra::StringUtils::calculateDurationString(duration));
        _lengthGroup->setVisible(true);
    } else if (schedule && schedule->startTime && schedule->endTime && schedule->startTime->date.isValid()
               && schedule->endTime->date.isValid() && schedule->endTime->date > schedule->startTime->date) {
        const qint64 ms = schedule->startTime->date.msecsTo(schedule->endTime->date);
        _lengthTimeLabel->setText(infra::StringUtils::calculateDurationString(static_cast<double>(ms / 1000)));
        _lengthGroup->setVisible(true);
    } else {
        _lengthGroup->setVisible(false);
    }

    _webcastRating->setRatingValue(webcast->ratingInfo);

    for (SpeakerItem* old : speakerItems())
        delete old;
    for (const auto& speaker : webcast->speakers) {
        auto* card = new SpeakerItem(_speakersContainer);
        card->setData(speaker, staticBaseUrl);
        card->setAttendeeMode(true);
        _speakersContainer->layout()->addWidget(card);
        card->addEventListener(platform::ui::Button::CLICK, this, [this, card](platform::ui::Event& e) {
            e.stopPropagation();
            dispatchEvent(SPEAKER_CLICKED, true, card->getRawData());
        });
    }
    _speakersContainer->setVisible(!webcast->speakers.isEmpty());
}

} // namespace vx::attendee
