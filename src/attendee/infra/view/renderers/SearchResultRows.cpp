#include "attendee/infra/view/renderers/SearchResultRows.h"

#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Layout.h"
#include "platform/ui/style/Derive.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>

namespace vx::attendee {

using namespace platform::ui;

namespace {

using infra::caption;

Label* label(const QString& name, const LabelStyle& style, QWidget* parent, const QString& text = {})
{
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setStyle(style);
    return l;
}

// A link inside a row whose tap stays with it.
class RowLink : public Label {
public:
    RowLink(const QString& text, const LabelStyle& style, std::function<void()> action, QWidget* parent)
        : Label(text, parent), _action(std::move(action))
    {
        setStyle(style);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _action();
    }

private:
    std::function<void()> _action;
};

const QString STARTED = QStringLiteral("STARTED");
const QString ARCHIVED = QStringLiteral("ARCHIVED");

} // namespace

BasicBoothItemRenderer::BasicBoothItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

void BasicBoothItemRenderer::createChildren()
{
    _logo = new infra::UserImageSmartLoader(this);
    _logo->setObjectName(QStringLiteral("boothLogoImage"));
    _logo->setFixedSize(_st.icon, _st.icon);
    _logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* title = createTitle();
    auto* kind = createKind(QStringLiteral("attendee.search.content.booth"), QStringLiteral("Booth"));
    // No action of its own: its tap is a tap on the row.
    _visit = new RowIconButton(QStringLiteral("visitBoothBtn"), _st.actionIcon, this);
    _visit->setIcon(QStringLiteral("apply"), _st.action);
    _visit->setToolTip(caption("attendee.search.content.visit.booth", "Visit Booth"));
    // Keeps its room when the booth has no logo.
    QSizePolicy keep = _logo->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    _logo->setSizePolicy(keep);
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_logo, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}}).add(title).add(kind);
    row.add(_visit, Qt::AlignVCenter);
}

void BasicBoothItemRenderer::apply()
{
    const auto record = recordAs<BasicBoothData>();
    if (!record || !record->booth)
        return;
    const auto& booth = *record->booth;
    showKindFor(*record);
    _logo->setFixedWidth(record->isSearchContentAllResults ? _st.kindIconWidth : _st.icon);
    const bool hasLogo = booth.logo && !booth.logo->url.isEmpty();
    _logo->setSource(hasLogo ? booth.logo->url : QString());
    _logo->setVisible(hasLogo);
    titleLabel()->setText(booth.name ? booth.name->displayName : QString());
}

void BasicBoothItemRenderer::tapped() { dispatchEvent(VISIT_EVENT, true); }

SearchContentForumItemRenderer::SearchContentForumItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

void SearchContentForumItemRenderer::createChildren()
{
    _logoGroup = new QWidget(this);
    _logoGroup->setObjectName(QStringLiteral("logoGroup"));
    auto* logo = new RowIconButton(QStringLiteral("logoImage"), _st.icon, _logoGroup);
    logo->setIcon(QStringLiteral("forum"), _st.action);
    Stack::row(_logoGroup).add(logo, Qt::AlignVCenter).rest();
    _logoGroup->setFixedWidth(_st.icon);
    auto* title = createTitle();
    auto* kind = createKind(QStringLiteral("attendee.search.content.forum"), QStringLiteral("Forum"));
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_logoGroup, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}}).add(title).add(kind);
}

void SearchContentForumItemRenderer::apply()
{
    const auto record = recordAs<ForumWrapperData>();
    if (!record || !record->forum)
        return;
    titleLabel()->setText(record->forum->forumName ? record->forum->forumName->displayName : QString());
    _logoGroup->setFixedWidth(record->isSearchContentAllResults ? _st.kindGroupWidth : _st.icon);
    showKindFor(*record);
}

void SearchContentForumItemRenderer::tapped() { dispatchEvent(VIEW_EVENT, true); }

SearchContentWebcastItemRenderer::SearchContentWebcastItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
    // The row itself shows the plain pointer; its type button and link the hand.
    setCursor(Qt::ArrowCursor);
}

void SearchContentWebcastItemRenderer::createChildren()
{
    _type = new conferenceHall::WebcastTypeButton(this);
    _type->setObjectName(QStringLiteral("typeButton"));
    _type->setFixedSize(_st.icon, _st.icon);
    _type->setCursor(Qt::PointingHandCursor);
    _type->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* title = createTitle();
    _date = label(QStringLiteral("date"), _st.detail, this);
    _live = label(QStringLiteral("liveIndicator"), _st.live, this, caption("attendee.search.content.live", "Live"));
    _onDemand = label(QStringLiteral("onDemandIndicator"), _st.live, this,
                      caption("attendee.search.content.on.demand", "On Demand"));
    auto* rating = createRatingPlace([this](int stars) {
        const auto record = recordAs<WebcastSearchResultWrapperData>();
        if (!record || !record->webcast)
            return;
        RatingEvent e(RatingEvent::RATING_EVENT, stars, 0, record->webcast->webcastPK,
                      QStringLiteral("ON_DEMAND_WEBCAST"));
        dispatchEvent(e);
    });
    auto* kind = createKind(QStringLiteral("attendee.search.content.webcast"), QStringLiteral("Webcast"));
    const LabelStyle link = derive(_st.detail, [&](LabelStyle& st) { st.color = _st.title.color; });
    _moreDetails = new RowLink(caption("attendee.search.content.more.details", "More Details"), link,
                               [this] { moreDetailsTapped(); }, this);
    _moreDetails->setObjectName(QStringLiteral("moreDetailsLink"));
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_type, Qt::AlignVCenter);
    auto text = row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}});
    text.add(title);
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_date, Qt::AlignVCenter)
        .add(_live, Qt::AlignVCenter)
        .add(_onDemand, Qt::AlignVCenter)
        .add(rating, Qt::AlignVCenter)
        .rest();
    text.add(kind);
    row.add(_moreDetails, Qt::AlignVCenter);
}

void SearchContentWebcastItemRenderer::apply()
{
    const auto record = recordAs<WebcastSearchResultWrapperData>();
    if (!record || !record->webcast)
        return;
    const auto& webcast = *record->webcast;
    setRatingRules(record->isRatingVisible, record->isRatingEnabled);
    updateRatingValue(webcast.ratingInfo);
    titleLabel()->setText(webcast.name ? webcast.name->displayName : QString());
    const auto start = webcast.schedule ? webcast.schedule->startTime : nullptr;
    const bool showDate = start && (webcast.webcastStatus != ARCHIVED || webcast.displayWebcastBroadcastDate);
    _date->setText(showDate ? start->dateDisplayName : QString());
    _date->setVisible(showDate);
    _type->setType(webcast.locationType, webcast.webcastStatus);
    _live->setVisible(webcast.webcastStatus == STARTED);
    _onDemand->setVisible(webcast.webcastStatus == ARCHIVED && webcast.displayWebcastOnDemandStatus);
    _type->setFixedWidth(record->isSearchContentAllResults ? _st.kindGroupWidth : _st.icon);
    showKindFor(*record);
}

void SearchContentWebcastItemRenderer::tapped() { dispatchEvent(VIEW_EVENT, true); }

void SearchContentWebcastItemRenderer::moreDetailsTapped() { dispatchEvent(MORE_DETAILS_EVENT, true); }

NavigationPageItemRenderer::NavigationPageItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : Component(parent), _st(style), _label(label(QStringLiteral("labelItem"), style.page, this))
{
    Stack::row(this).fill(_label);
}

void NavigationPageItemRenderer::setData(int page) { _label->setText(QString::number(page)); }

void NavigationPageItemRenderer::setSelected(bool selected) { _label->setStyle(selected ? _st.pageSelected : _st.page); }

ListSectionTitleItemRenderer::ListSectionTitleItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : Component(parent), _label(label(QStringLiteral("titleLabel"), style.section, this))
{
    // Its children take no pointer input, and it has no tap of its own.
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(this, {.padding = style.padding, .spacing = 0, .align = {}}).fill(_label);
}

void ListSectionTitleItemRenderer::setData(const QString& title) { _label->setText(title); }

DefaultListItemRendererAttendee::DefaultListItemRendererAttendee(QWidget* parent, const ContentListRowStyle& style)
    : Component(parent), _label(label(QStringLiteral("labelField"), style.plain, this))
{
    setCursor(Qt::PointingHandCursor);
    Stack::row(this, {.padding = style.padding, .spacing = 0, .align = {}}).fill(_label);
}

void DefaultListItemRendererAttendee::setData(const std::shared_ptr<ForumWrapperData>& item)
{
    if (item)
        _label->setText(item->label);
}

} // namespace vx::attendee
