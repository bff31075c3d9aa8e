/*
 * Builds and places by hand the parts of a two-row card for one person. The parts are made in
 * createChildren, and layoutParts then works out their places from the card's size, the style and
 * which parts are hidden. That pass runs at the end of createChildren, on a resize and from
 * setStatus, so a part shown or hidden through its getter gets its new place at the next of these.
 * The height the card asks for depends on the same hidden flags.
 */
#include "attendee/networking/view/components/card/UserSmallCardView.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::networking {

using namespace platform::ui;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// Offline and online pictures sit this much lower than laid out.
constexpr int STATUS_TOP_OFFSET = 3;

} // namespace

const UserSmallCardViewStyle& UserSmallCardViewStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    // The lambda runs on the first call only, so the palette colours and the scale read then hold
    // for every later card.
    static const UserSmallCardViewStyle style = [&] {
        LabelStyle name = LabelStyle::text(textRamp().title(QFont::DemiBold), p.peopleName);
        LabelStyle detail = LabelStyle::text(textRamp().body(), p.peopleDetail);
        const LabelStyle more = derive(detail, [&](LabelStyle& st) { st.color = p.link; });
        const auto asset = [](const char* file) { return QStringLiteral(":/assets/attendee/networking/people/") + QLatin1String(file); };
        return UserSmallCardViewStyle{
            .width = scaled(260),
            .padding = scaled(QMargins(8, 8, 8, 8)),
            .spacing = scaled(8),
            .lineGap = scaled(2),
            .picture = scaled(QSize(56, 56)),
            .statusIcon = scaled(QSize(10, 10)),
            .mark = scaled(QSize(14, 14)),
            .firstBadge = scaled(QSize(22, 14)),
            .name = name,
            .detail = detail,
            .more = more,
            .linkedIn = Icon(asset("linkedin_mark.svg"), p.shareLinkedIn),
            .first = Icon(asset("first_degree.svg"), p.linkedInFirst),
            .onLocation = Icon(asset("status_on_location.svg"), p.statusOnLocation),
            .online = Icon(asset("status_dot.svg"), p.statusOnline),
            .offline = Icon(asset("status_offline.svg"), p.statusOffline),
        };
    }();
    return style;
}

// The style is kept by reference, not copied, so one passed in must outlive the card. The default
// is a static and does.
UserSmallCardView::UserSmallCardView(QWidget* parent, const UserSmallCardViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("userSmallCardView"));
    setProperty("styleName", QStringLiteral("wideListPopup alternativeTitlePopup"));
    setCursor(Qt::PointingHandCursor);
}

UserSmallCardView::~UserSmallCardView() = default;

void UserSmallCardView::createChildren()
{
    _profileImage = new infra::UserImageSmartLoader(this);
    _profileImage->setObjectName(QStringLiteral("profileImage"));
    _nameLabel = new Label(this);
    _nameLabel->setObjectName(QStringLiteral("nameLabel"));
    _nameLabel->setStyle(_st.name);
    _onlineStatusIcon = new ImageView(this);
    _onlineStatusIcon->setObjectName(QStringLiteral("onlineStatusIcon"));
    _onlineStatusIcon->hide();
    _titleLabel = new Label(this);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setStyle(_st.detail);
    _companyLabel = new Label(this);
    _companyLabel->setObjectName(QStringLiteral("companyLabel"));
    _companyLabel->setStyle(_st.detail);
    _moreLabel = new Label(caption(QStringLiteral("attendee.networking.card.more"), QStringLiteral("View profile")),
                           this);
    _moreLabel->setObjectName(QStringLiteral("moreLabel"));
    _moreLabel->setStyle(_st.more);
    _linkedInLoader = new ImageView(this);
    _linkedInLoader->setObjectName(QStringLiteral("linkedInLoader"));
    // The image is asked for at twice the size of its place: before scaling, a 14 by 14 mark gets
    // a 28 by 28 image, while layoutParts gives the view 14 by 14. The badge and the status icon
    // do the same.
    _linkedInLoader->setImage(_st.linkedIn.image(_st.mark * 2));
    _linkedInLoader->hide();
    _firstLinkedIn = new ImageView(this);
    _firstLinkedIn->setObjectName(QStringLiteral("firstLinkedIn"));
    _firstLinkedIn->setImage(_st.first.image(_st.firstBadge * 2));
    _firstLinkedIn->hide();
    _chatBtn = new ButtonAttendee(this);
    _chatBtn->setObjectName(QStringLiteral("chatBtn"));
    _chatBtn->setLabel(caption(QStringLiteral("attendee.networking.card.chat"), QStringLiteral("Chat")));
    _chatBtn->hide();
    // This has to stay last, as the layout reads every part made above.
    layoutParts();
}

void UserSmallCardView::setStatus(Status status, const QString& tooltip)
{
    // A status given before createChildren is dropped, not kept for later: status() still returns
    // the earlier value.
    if (status == Status::None || !_onlineStatusIcon)
        return;
    _status = status;
    const Icon& icon = status == Status::OnLocation ? _st.onLocation : status == Status::Online ? _st.online : _st.offline;
    _onlineStatusIcon->setImage(icon.image(_st.statusIcon * 2));
    _onlineStatusIcon->setToolTip(tooltip);
    _onlineStatusIcon->show();
    // layoutParts takes STATUS_TOP_OFFSET off again, so online and offline end up centred on the
    // name, and on-location 3 pixels above the centre. With a name 20 high and an icon 10 high,
    // they start 5 and 2 pixels below the top of the name.
    _statusOffset = status == Status::OnLocation ? 0 : STATUS_TOP_OFFSET;
    // The icon may just have been shown, and the name must then give up room for it.
    layoutParts();
}

// The width plays no part, because each text has the height of one line of its font. With a
// padding and spacing of 8, a picture of 56, lower texts and a bottom row of 20, the height is 8 +
// 56 + 8 + 20 + 8 = 100. The hidden state is asked for, not visibility: while the card is off
// screen its parts count as not visible, and their lines would be left out.
int UserSmallCardView::heightForWidth(int) const
{
    const int texts = QFontMetrics(_st.name.font).height() +
                      (_titleLabel && !_titleLabel->isHidden() ? QFontMetrics(_st.detail.font).height() + _st.lineGap : 0) +
                      (_companyLabel && !_companyLabel->isHidden() ? QFontMetrics(_st.detail.font).height() + _st.lineGap : 0);
    const int top = std::max(_st.picture.height(), texts);
    const int bottom = std::max(QFontMetrics(_st.more.font).height(),
                                _chatBtn && !_chatBtn->isHidden() ? _chatBtn->sizeHint().height() : 0);
    return _st.padding.top() + top + _st.spacing + bottom + _st.padding.bottom();
}

QSize UserSmallCardView::sizeHint() const
{
    return {_st.width, heightForWidth(_st.width)};
}

void UserSmallCardView::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void UserSmallCardView::layoutParts()
{
    // The picture is the first part made and stands for all the others here: a resize before
    // createChildren finds nothing to place.
    if (!_profileImage)
        return;
    const QRect inner = rect().marginsRemoved(_st.padding);
    _profileImage->setGeometry(QRect(inner.topLeft(), _st.picture));
    const int marks = std::max(_st.mark.width(), _st.firstBadge.width());
    const int left = inner.left() + _st.picture.width() + _st.spacing;
    // The column for the marks is kept free even when both are hidden, so the texts don't change
    // width with them. QRect's right edge is the last pixel inside, hence the + 1. Unscaled, for a
    // card 260 wide: the texts start at 8 + 56 + 8 = 72 and get 252 - 22 - 8 - 72 = 150.
    const int textWidth = std::max(0, inner.right() + 1 - marks - _st.spacing - left);
    int y = inner.top();
    const int nameHeight = QFontMetrics(_st.name.font).height();
    const int statusRoom = _onlineStatusIcon->isHidden() ? 0 : _st.statusIcon.width() + _st.lineGap * 2;
    // The name takes no more than its own width, so that the icon follows right after it. A long
    // name is cut to leave the icon its room: unscaled, 150 - 14 = 136. On a very narrow card the
    // result can be negative, which the uses below raise to 0.
    const int nameWidth = std::min(textWidth - statusRoom, _nameLabel->sizeHint().width());
    _nameLabel->setGeometry(left, y, std::max(0, nameWidth), nameHeight);
    _onlineStatusIcon->setGeometry(left + std::max(0, nameWidth) + _st.lineGap * 2,
                                   y + (nameHeight - _st.statusIcon.height()) / 2 + _statusOffset - STATUS_TOP_OFFSET,
                                   _st.statusIcon.width(), _st.statusIcon.height());
    y += nameHeight + _st.lineGap;
    // A hidden line takes no height, so the company moves up when there is no title.
    for (Label* line : {_titleLabel, _companyLabel}) {
        if (line->isHidden())
            continue;
        const int h = QFontMetrics(_st.detail.font).height();
        line->setGeometry(left, y, textWidth, h);
        y += h + _st.lineGap;
    }
    // The badge stands under the LinkedIn mark, or in its place at the top when that mark is
    // hidden.
    int markY = inner.top();
    if (!_linkedInLoader->isHidden()) {
        _linkedInLoader->setGeometry(inner.right() + 1 - _st.mark.width(), markY, _st.mark.width(), _st.mark.height());
        markY += _st.mark.height() + _st.lineGap * 2;
    }
    _firstLinkedIn->setGeometry(inner.right() + 1 - _st.firstBadge.width(), markY, _st.firstBadge.width(),
                                _st.firstBadge.height());
    // The second row starts below the picture or the texts, whichever reach further down.
    const int top = std::max(inner.top() + _st.picture.height(), y);
    const int bottomHeight = std::max(QFontMetrics(_st.more.font).height(),
                                      _chatBtn->isHidden() ? 0 : _chatBtn->sizeHint().height());
    const int rowY = top + _st.spacing;
    // The link is centred in the row: beside a chat button 30 high, a link 16 high starts 7 pixels
    // lower than the button.
    _moreLabel->setGeometry(inner.left(), rowY + (bottomHeight - QFontMetrics(_st.more.font).height()) / 2,
                            _moreLabel->sizeHint().width(), QFontMetrics(_st.more.font).height());
    if (!_chatBtn->isHidden()) {
        const QSize chat = _chatBtn->sizeHint();
        _chatBtn->setGeometry(inner.right() + 1 - chat.width(), rowY, chat.width(), bottomHeight);
    }
}

} // namespace vx::attendee::networking
