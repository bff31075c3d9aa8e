#include "attendee/conferenceHall/view/renderers/ConferenceHallWebcastItemRenderer.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/model/WebcastStatusLine.h"
#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/StringUtils.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/subscription/pub/SubscriptionRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::conferenceHall {

using flashproxy::EventStatusConstants;
using flashproxy::LocationTypeConstants;
using flashproxy::LocationVisitStatusConstants;
namespace ui = platform::ui;

namespace {

using vx::infra::caption;

QString text(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& multilingual)
{
    return multilingual ? multilingual->displayName : QString();
}

bool isUpcoming(const QString& status)
{
    return status == EventStatusConstants::NOT_STARTED || status == EventStatusConstants::READY
           || status == EventStatusConstants::STARTING_ALLOWED;
}

ui::Label* label(QWidget* parent, const ui::LabelStyle& style, const char* name)
{
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(style));
    return l;
}

ui::Button* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new ButtonAttendee(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setLabel(caption);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Buttons that stand together take the style's size, widened to the longest
// caption among them, so that none is cut and the rows' buttons line up.
void sizeTogether(std::initializer_list<ui::Button*> buttons, QSize size)
{
    int width = size.width();
    for (ui::Button* b : buttons)
        width = std::max(width, b->sizeHint().width());
    for (ui::Button* b : buttons)
        b->setFixedSize(width, size.height());
}

// Hidden parts of a row leave the layout too.
void showIn(QWidget* widget, bool visible)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    widget->setSizePolicy(policy);
    widget->setVisible(visible);
}

} // namespace

const ConferenceHallRowStyle& ConferenceHallRowStyle::standard()
{
    static const ConferenceHallRowStyle style = [] {
        ConferenceHallRowStyle st;
        st.row = {.padding = ui::scaled(QMargins(8, 6, 8, 6)), .spacing = ui::scaled(10)};
        st.text = {.spacing = ui::scaled(2)};
        st.line = {.spacing = ui::scaled(4)};
        st.badge = ui::scaled(QSize(36, 36));
        st.action = ui::scaled(QSize(90, 26));
        st.smallButton = ui::scaled(QSize(110, 26));
        st.title.font = ui::textRamp().title(QFont::Bold);
        st.title.color = infra::attendeePalette().text;
        st.status.font = ui::textRamp().caption(QFont::Bold);
        st.status.color = QColor(ConferenceHallWebcastItemRenderer::COLOR_ON_DEMAND);
        st.plain.font = ui::textRamp().caption();
        st.plain.color = infra::attendeePalette().text;
        st.link.font = ui::textRamp().caption();
        st.link.color = infra::attendeePalette().webcastNotLive;
        st.background = infra::attendeePalette().webcastRowBackground;
        return st;
    }();
    return style;
}

ConferenceHallWebcastItemRenderer::ConferenceHallWebcastItemRenderer(QWidget* parent,
                                                                     const ConferenceHallRowStyle& style)
    : Component(parent), _st(style)
{
    _typeButton = new WebcastTypeButton(this);
    _typeButton->setObjectName(QStringLiteral("typeButton"));
    _typeButton->setFixedSize(_st.badge);
    _title = label(this, _st.title, "title");
    _titleGroup = new QWidget(this);
    _titleGroup->setObjectName(QStringLiteral("titleGroup"));
    _webcastStatus = label(_titleGroup, _st.status, "webcastStatus");
    _dateSeparator = label(_titleGroup, _st.plain, "dateSeparator");
    _dateSeparator->setText(QStringLiteral("|"));
    _date = label(_titleGroup, _st.plain, "date");
    auto* lengthLine = new QWidget(this);
    _durationLabel = label(lengthLine, _st.plain, "durationLabel");
    _durationSeparator = label(lengthLine, _st.plain, "durationSeparator");
    _durationSeparator->setText(QStringLiteral("|"));
    _ratingComponent = new RatingComponent(lengthLine);
    _ratingComponent->setObjectName(QStringLiteral("ratingComponent"));
    _speakers = label(this, _st.plain, "speakers");
    auto* links = new QWidget(this);
    _moreDetailsLink = label(links, _st.link, "moreDetailsLink");
    _moreDetailsLink->setText(caption("attendee.conferenceHall.more.details", "More details"));
    _moreDetailsLink->setCursor(Qt::PointingHandCursor);
    _podcastBtn = button(links, caption("attendee.conferenceHall.podcast", "Podcast"), "podcastBtn");
    _transcriptBtn = button(links, caption("attendee.conferenceHall.transcript", "Transcript"), "transcriptBtn");
    sizeTogether({_podcastBtn, _transcriptBtn}, _st.smallButton);
    auto* buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("buttonBar"));
    _playBtn = button(buttonBar, caption("attendee.conferenceHall.play", "Play"), "playBtn");
    _signupBtn = button(buttonBar, caption("attendee.conferenceHall.signup", "Sign up"), "signupBtn");
    _registeredBtn = button(buttonBar, caption("attendee.conferenceHall.registered", "Registered"), "registeredBtn");
    sizeTogether({_playBtn, _signupBtn, _registeredBtn}, _st.action);
    _visitedInd = new CheckBoxAttendee(this);
    _visitedInd->setObjectName(QStringLiteral("visitedInd"));

    ui::Stack::row(_titleGroup, _st.line).add(_webcastStatus).add(_dateSeparator).add(_date).rest();
    ui::Stack::row(lengthLine, _st.line).add(_durationLabel).add(_durationSeparator).add(_ratingComponent).rest();
    ui::Stack::row(links, _st.line).add(_moreDetailsLink).add(_podcastBtn).add(_transcriptBtn).rest();
    ui::Stack::column(buttonBar).add(_playBtn).add(_signupBtn).add(_registeredBtn);
    ui::Stack row = ui::Stack::row(this, _st.row);
    row.add(_typeButton, Qt::AlignTop);
    row.column(_st.text).add(_title).add(_titleGroup).add(lengthLine).add(_speakers).add(links);
    row.add(buttonBar, Qt::AlignVCenter).add(_visitedInd, Qt::AlignVCenter);
    row.layout()->setStretch(1, 1);

    for (QWidget* opens : {static_cast<QWidget*>(_typeButton), static_cast<QWidget*>(_title), _titleGroup,
                           static_cast<QWidget*>(_webcastStatus), static_cast<QWidget*>(_date),
                           static_cast<QWidget*>(_moreDetailsLink)})
        opens->installEventFilter(this);
    const auto on = [this](ui::Button* b, std::function<void()> act) {
        b->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [act](ui::Event& e) {
            e.stopPropagation();
            act();
        });
    };
    on(_playBtn, [this] { selectWebcast(); });
    on(_signupBtn, [this] { raise(SHOW_SIGNUP); });
    on(_registeredBtn, [this] { raise(SHOW_REMIND_ME); });
    on(_podcastBtn, [this] { raise(SHOW_PODCAST); });
    on(_transcriptBtn, [this] {
        if (_item && _item->webcast)
            infra::NavigateToURL::call(_item->webcast->transcriptUrl, QStringLiteral("_new"));
    });
    _visitedInd->addEventListener(QString::fromLatin1(ui::Button::CLICK), this, [this](ui::Event& e) {
        e.stopPropagation();
        // The tick follows the server's visit state only: undo the box's own toggle.
        _visitedInd->setSelected(!_visitedInd->isSelected());
        raise(VISITED_CHECKBOX_CLICKED);
    });
    _ratingComponent->addEventListener(RatingEvent::RATING_EVENT, this, [this](ui::Event& e) {
        auto& vote = static_cast<RatingEvent&>(e);
        if (!_item || !_item->webcast)
            return;
        // Naming its webcast, the vote bubbles.
        RatingEvent again(RatingEvent::RATING_EVENT, vote.rating, 0, _item->webcast->webcastPK);
        dispatchEvent(again);
    });
}

ConferenceHallWebcastItemRenderer::~ConferenceHallWebcastItemRenderer() = default;

void ConferenceHallWebcastItemRenderer::raise(const QString& type)
{
    ui::Event event(type, true);
    dispatchEvent(event);
}

void ConferenceHallWebcastItemRenderer::selectWebcast()
{
    if (!_item || !_item->webcast)
        return;
    WebcastHallLinkSelectedEvent event(WebcastHallLinkSelectedEvent::EVENT_SELECTED, _item->webcast);
    dispatchEvent(event);
}

bool ConferenceHallWebcastItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == _moreDetailsLink)
            raise(SHOW_MORE_DETAILS);
        else
            selectWebcast();
        return true;
    }
    if (watched == _moreDetailsLink && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        ui::LabelStyle style = _st.link;
        style.font.setUnderline(event->type() == QEvent::Enter);
        // In place: a new skin would hide and show under the pointer and
        // send the link another enter or leave.
        _moreDetailsLink->setStyle(style);
    }
    return Component::eventFilter(watched, event);
}

void ConferenceHallWebcastItemRenderer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        Component::mousePressEvent(event);
}

void ConferenceHallWebcastItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        selectWebcast();
    else
        Component::mouseReleaseEvent(event);
}

void ConferenceHallWebcastItemRenderer::setData(const std::shared_ptr<WebcastHallLinkWrapper>& item)
{
    if (!item || !item->webcast)
        return;
    const auto& webcast = *item->webcast;
    _webcastStatus->setText({});
    _date->setText({});
    _durationLabel->setText({});
    _item = item;
    _typeButton->setToolTip({});
    showIn(_webcastStatus, true);
    showIn(_dateSeparator, true);
    showIn(_date, true);

    updateRatingValue(webcast.ratingInfo);
    showIn(_moreDetailsLink, text(webcast.description).size() > 2 || !webcast.speakers.isEmpty());
    _title->setText(text(webcast.name));
    setStatusColor(COLOR_ON_DEMAND);
    fillStatus();
    showIn(_titleGroup, !_webcastStatus->isHidden() || !_date->isHidden());
    fillLength();
    showIn(_podcastBtn, !webcast.podcastUrl.isNull());
    showIn(_transcriptBtn, !webcast.transcriptUrl.isNull());
    fillAction();
    _typeButton->setType(webcast.locationType, webcast.webcastStatus);
    fillSpeakers();
    fillVisit();
    _typeButton->setToolTip(typeToolTip());
}

void ConferenceHallWebcastItemRenderer::fillStatus()
{
    const WebcastStatusLine line = WebcastStatusLine::of(*_item->webcast);
    _webcastStatus->setText(line.status);
    _date->setText(line.date);
    showIn(_webcastStatus, line.statusShown);
    showIn(_date, line.dateShown);
    showIn(_dateSeparator, line.separatorShown);
    if (line.live)
        setStatusColor(COLOR_LIVE);
}

void ConferenceHallWebcastItemRenderer::fillLength()
{
    const auto& webcast = *_item->webcast;
    showIn(_durationLabel, true);
    showIn(_durationSeparator, !_ratingComponent->isHidden());
    const QString prefix = caption("attendee.conferenceHall.webcast.length", "Duration:") + QLatin1Char(' ');
    const auto& schedule = webcast.schedule;
    if (std::isfinite(webcast.webcastDuration) && webcast.webcastDuration != 0) {
        _durationLabel->setText(prefix + infra::StringUtils::calculateDurationString(webcast.webcastDuration));
    } else if (schedule && schedule->startTime && schedule->endTime && schedule->startTime->date.isValid()
               && schedule->endTime->date.isValid() && schedule->endTime->date > schedule->startTime->date) {
        const qint64 ms = schedule->startTime->date.msecsTo(schedule->endTime->date);
        _durationLabel->setText(prefix + infra::StringUtils::calculateDurationString(double(ms / 1000)));
    } else {
        showIn(_durationLabel, false);
        showIn(_durationSeparator, false);
    }
}

void ConferenceHallWebcastItemRenderer::updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& info)
{
    if (!_item)
        return;
    const bool visible = _item->isRatingVisible && info;
    if (visible) {
        _ratingComponent->setRatingValue(info);
        if (!_item->isRatingEnabled)
            _ratingComponent->disableVoting();
        showIn(_ratingComponent, true);
        showIn(_durationSeparator, !_durationLabel->isHidden());
    } else {
        showIn(_ratingComponent, false);
        showIn(_durationSeparator, false);
    }
}

void ConferenceHallWebcastItemRenderer::fillAction()
{
    const auto& webcast = *_item->webcast;
    if (isUpcoming(webcast.webcastStatus)) {
        const bool unsubscribed = webcast.subscriptionStatus
                                  && webcast.subscriptionStatus->subStatus
                                         == flashproxy::SubscriptionStatusConstants::UNSUBSCRIBED;
        showIn(_playBtn, false);
        showIn(_signupBtn, unsubscribed);
        showIn(_registeredBtn, !unsubscribed);
    } else {
        showIn(_playBtn, true);
        showIn(_signupBtn, false);
        showIn(_registeredBtn, false);
    }
}

void ConferenceHallWebcastItemRenderer::fillSpeakers()
{
    QString line;
    for (const auto& speaker : _item->webcast->speakers) {
        if (!speaker)
            continue;
        const QString name = text(speaker->name);
        const QString title = text(speaker->title);
        line += name;
        if (!title.isEmpty())
            line += QStringLiteral(", ") + title + QStringLiteral(". ");
        else if (!name.isEmpty())
            line += QStringLiteral(". ");
    }
    _speakers->setText(line);
    _speakers->setToolTip(QString(line).replace(QStringLiteral(". "), QStringLiteral("\n")).trimmed());
    showIn(_speakers, line.size() > 2);
}

void ConferenceHallWebcastItemRenderer::fillVisit()
{
    const QString& visit = _item->webcast->visitStatus;
    const bool viewed = visit == LocationVisitStatusConstants::MARKED_AS_VIEWED;
    const bool visited = visit == LocationVisitStatusConstants::VISITED;
    _visitedInd->setSelected(viewed);
    _visitedInd->setCursor(viewed || visited ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Only a visited webcast can be marked viewed or unmarked: before a
    // visit the box is a mark to read, not one to press.
    _visitedInd->setEnabled(viewed || visited);
    if (viewed)
        _visitedInd->setToolTip(caption("conference.visited.checkbox.tooltip.attended", "Viewed"));
    else if (visited)
        _visitedInd->setToolTip(caption("conference.visited.checkbox.tooltip.attended.unviewed", "Partially Viewed"));
    else
        _visitedInd->setToolTip(caption("conference.visited.checkbox.tooltip.notAttended", "Not Viewed"));
}

QString ConferenceHallWebcastItemRenderer::typeToolTip() const
{
    if (!_item || !_item->webcast)
        return {};
    return WebcastStatusLine::of(*_item->webcast).toolTip(*_item->webcast);
}

void ConferenceHallWebcastItemRenderer::setStatusColor(quint32 color)
{
    _statusColor = color;
    ui::LabelStyle style = _st.status;
    style.color = QColor(color);
    _webcastStatus->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(style));
}

void ConferenceHallWebcastItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.background);
}

} // namespace vx::attendee::conferenceHall
