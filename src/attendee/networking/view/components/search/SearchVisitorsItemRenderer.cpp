/*
 * Turns one item of the people grid into the facts a tile shows, then paints them. Painting starts
 * by asking tileFor for a SearchVisitorsTile, which accepts a visitor record, a quick-search hit
 * or a session suffix and brings them all to one visitor record before reading it. The paint step
 * works from that tile, the row state and the style alone, and asks the shared image loader for
 * the picture. Nothing is kept between paints, so a change in the repository or in the privileged
 * flag shows at the next repaint.
 */
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace vx::attendee::networking {

using namespace platform::ui;
using flashproxy::user::UserQuickSearchResultFDTO;
using flashproxy::visit::RuntimeOnlineVisitorFDTO;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// Answers whether the item holds a T by trying the cast: a bad_any_cast becomes null, which lets
// tileFor try one type after another. Any other exception still reaches the caller.
template <typename T>
std::shared_ptr<T> objectOf(const QVariant& item)
{
    try {
        return platform::collections::itemObject<T>(item);
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}

} // namespace

// The style is built on the first call and kept for the life of the program. Sizes, fonts and
// palette colours are therefore those in force at that moment; a later change of palette or scale
// does not reach it.
const SearchVisitorsItemRendererStyle& SearchVisitorsItemRendererStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    static const SearchVisitorsItemRendererStyle style{
        .minimumWidth = unscaled(380),
        .height = scaled(64),
        .padding = scaled(QMargins(8, 8, 8, 8)),
        .picture = scaled(QSize(48, 48)),
        .pictureRadius = scaled(4),
        .gap = scaled(8),
        .lineGap = scaled(2),
        .statusIcon = scaled(QSize(10, 10)),
        .linkedInMark = scaled(QSize(14, 14)),
        .firstBadge = scaled(QSize(22, 14)),
        .cornerRadius = scaled(4),
        .nameFont = textRamp().subtitle(QFont::DemiBold),
        .detailFont = textRamp().caption(),
        .badgeFont = textRamp().tiny(QFont::Bold),
        .fill = p.peopleTileFill,
        .selectedFill = p.peopleTileSelected,
        .emptyFill = p.peopleTileEmpty,
        .stroke = p.peopleTileStroke,
        .avatarBack = p.peopleAvatarBack,
        .name = p.peopleName,
        .detail = p.peopleDetail,
        .email = p.peopleEmail,
        .badge = p.linkedInFirst,
        .badgeText = p.linkedInFirstText,
        .avatarPlaceholder = Icon(QStringLiteral(":/assets/attendee/networking/people/person.svg"), p.peopleAvatarMark),
        .onLocation = Icon(QStringLiteral(":/assets/attendee/networking/people/status_on_location.svg"), p.statusOnLocation),
        .online = Icon(QStringLiteral(":/assets/attendee/networking/people/status_dot.svg"), p.statusOnline),
        .offline = Icon(QStringLiteral(":/assets/attendee/networking/people/status_offline.svg"), p.statusOffline),
        .linkedIn = Icon(QStringLiteral(":/assets/attendee/networking/people/linkedin_mark.svg"), p.shareLinkedIn),
    };
    return style;
}

// Builds fresh objects, so the result does not depend on the hit living on. The two names are
// joined with one space whether or not they are empty: "Ann" and "Lee" give "Ann Lee", while an
// empty last name leaves "Ann" with a trailing space. Fields not set here keep their defaults.
std::shared_ptr<RuntimeOnlineVisitorFDTO> visitorFromQuickSearch(const UserQuickSearchResultFDTO& hit)
{
    auto visitor = std::make_shared<RuntimeOnlineVisitorFDTO>();
    auto info = std::make_shared<flashproxy::user::UserInfoFDTO>();
    info->avatarUrl = hit.avatarUrl;
    info->firstName = hit.firstName;
    info->lastName = hit.lastName;
    info->userPk = hit.userPk;
    info->onlineStatus = hit.userOnlineStatus;
    auto name = std::make_shared<flashproxy::user::DisplayNameFDTO>();
    name->name = hit.firstName + QLatin1Char(' ') + hit.lastName;
    name->company = hit.company;
    info->displayName = name;
    visitor->summaryInfo = info;
    return visitor;
}

// The style is held by reference, so a caller passing its own must keep it alive as long as the
// renderer; the default is a static and meets this. The weak pointer lets the repository go away
// first, after which tiles are worked out without it.
SearchVisitorsItemRenderer::SearchVisitorsItemRenderer(
    std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> repository,
    const SearchVisitorsItemRendererStyle& style)
    : _repository(std::move(repository)), _st(style)
{
}

// The tests run from the most specific type to the least: record, then hit, then anything
// convertible to a number, which is taken as a session suffix. The two flags remember which way
// the record was found, since the status below depends on it.
SearchVisitorsTile SearchVisitorsItemRenderer::tileFor(const QVariant& item,
                                                       const common::networking::NetworkingVisitorRepositoryI* repo)
{
    SearchVisitorsTile tile;
    if (!item.isValid() || item.isNull())
        return tile;
    tile.empty = false;
    std::shared_ptr<RuntimeOnlineVisitorFDTO> record = objectOf<RuntimeOnlineVisitorFDTO>(item);
    bool bySuffix = false;
    bool quickSearch = false;
    if (!record) {
        if (const auto hit = objectOf<UserQuickSearchResultFDTO>(item)) {
            record = visitorFromQuickSearch(*hit);
            quickSearch = true;
        } else if (item.canConvert<double>()) {
            bySuffix = true;
            if (repo)
                record = repo->getVisitorBySessionSuffix(item.toDouble());
        }
    }
    // At this point the tile is no longer empty but also not found, as when a suffix is unknown to
    // the repository. It is painted with the normal fill, the placeholder and blank texts, unlike
    // the tile of a missing item.
    if (!record || !record->summaryInfo)
        return tile;
    tile.found = true;
    const auto& info = *record->summaryInfo;
    tile.pictureUrl = info.avatarUrl;
    // A hit's status is copied into its record but deliberately not shown. For the others, a
    // status text that is neither ONLINE nor OFFLINE leaves Status::None and no tooltip.
    if (!quickSearch) {
        if (info.onlineStatus == QLatin1String("ONLINE")) {
            // A search result carries its own location flag. A record found by suffix is checked
            // against the repository instead, using the suffix of its session; without a session
            // it counts as online only.
            bool onLocation = record->searchSameLocation;
            if (bySuffix)
                onLocation = repo && record->userSession &&
                             repo->isVisitorOnLocationBySessionSuffix(record->userSession->sessionSuffix);
            tile.status = onLocation ? SearchVisitorsTile::Status::OnLocation : SearchVisitorsTile::Status::Online;
            tile.statusTooltip = onLocation ? caption(QStringLiteral("attendee.networking.icon.on.location"),
                                                      QStringLiteral("On Location"))
                                            : caption(QStringLiteral("networking.communication.online"),
                                                      QStringLiteral("Online"));
        } else if (info.onlineStatus == QLatin1String("OFFLINE")) {
            tile.status = SearchVisitorsTile::Status::Offline;
            tile.statusTooltip =
                caption(QStringLiteral("networking.communication.offline"), QStringLiteral("Offline"));
        }
    }
    if (info.displayName) {
        tile.name = info.displayName->name;
        tile.title = info.displayName->company;
    }
    // The address is left out of the tile itself for viewers who are not privileged, so code that
    // reads the tile without painting does not get it either.
    if (isPrivileged && !info.email.isEmpty())
        tile.email = info.email;
    tile.linkedInMember = info.socialNetworkType == QLatin1String("LINKEDIN") && !info.socialNetworkId.isEmpty();
    // The repository is asked only about members with a LinkedIn id; without a repository the
    // first-degree badge stays off.
    tile.linkedInFirst = tile.linkedInMember && repo && repo->isLinkedInFirst(info.socialNetworkId);
    return tile;
}

void SearchVisitorsItemRenderer::paint(QPainter& p, const platform::ui::ItemState& state, const QVariant& item,
                                       QWidget* surface) const
{
    const SearchVisitorsTile tile = this->tile(item);
    const QRect& rect = state.rect;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards on each side puts the one-pixel outline on pixel centres, which keeps
    // it sharp under antialiasing and inside the row.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, _st.cornerRadius, _st.cornerRadius);
    // Emptiness is tested before selection, so an empty tile looks the same whether selected or
    // not.
    p.fillPath(outline, tile.empty ? _st.emptyFill : state.selected ? _st.selectedFill : _st.fill);
    p.setPen(QPen(_st.stroke, 1));
    p.drawPath(outline);
    if (tile.empty) {
        // This early exit needs its own restore to balance the save above.
        p.restore();
        return;
    }
    const QRect content = rect.marginsRemoved(_st.padding);
    const QRect picture(QPoint(content.left(), content.top() + (content.height() - _st.picture.height()) / 2),
                        _st.picture);
    QPainterPath clip;
    clip.addRoundedRect(picture, _st.pictureRadius, _st.pictureRadius);
    p.fillPath(clip, _st.avatarBack);
    bool drawn = false;
    if (!tile.pictureUrl.isEmpty()) {
        const QUrl url = ImageLoader::resolve(tile.pictureUrl);
        // The size is asked for in device pixels: a 48 x 48 picture on a display of ratio 2 is
        // requested at 96 x 96. The cache lookup and the load must be given the same address, size
        // and cap, or a loaded picture would not be found at the next paint.
        const QSize drawnAt = picture.size() * p.device()->devicePixelRatioF();
        const qint64 cap = ImageLoader::MAX_THUMBNAIL_PIXELS;
        if (const auto loaded = ImageLoader::shared().cached(url, drawnAt, cap); loaded && !loaded->image.isNull()) {
            // The inner save and restore confine the rounded clip to the picture; otherwise the
            // status icon and the texts would be cut by it too.
            p.save();
            p.setClipPath(clip);
            p.drawImage(picture, loaded->image.scaled(drawnAt, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            p.restore();
            drawn = true;
        } else if (surface) {
            // Painted when it arrives; the placeholder stands in until then.
            QPointer<QWidget> target(surface);
            // The load may finish after the widget is gone, hence the guarded pointer rather than
            // a plain one.
            ImageLoader::shared().load(
                url, surface,
                [target](auto image, const QString&) {
                    // A failed load asks for no repaint, so it does not start a cycle of painting
                    // and loading again.
                    if (image && target)
                        target->update();
                },
                drawnAt, cap);
        }
    }
    // The figure is inset by 15% at the left, top and right but not at the bottom, so it stands on
    // the lower edge: in a 48-pixel picture it is 33.6 wide and 40.8 high.
    if (!drawn)
        _st.avatarPlaceholder.paint(p, QRectF(picture).adjusted(picture.width() * 0.15, picture.height() * 0.15,
                                                                -picture.width() * 0.15, 0));
    // Status at the picture's lower right corner.
    const Icon* status = tile.status == SearchVisitorsTile::Status::OnLocation ? &_st.onLocation
                         : tile.status == SearchVisitorsTile::Status::Online   ? &_st.online
                         : tile.status == SearchVisitorsTile::Status::Offline  ? &_st.offline
                                                                                : nullptr;
    // The icon is centred on the corner, so part of it hangs outside the picture; it is drawn
    // after the picture's clip has been undone.
    if (status)
        status->paint(p, QRectF(QPointF(picture.right() - _st.statusIcon.width() / 2.0,
                                        picture.bottom() - _st.statusIcon.height() / 2.0),
                                _st.statusIcon));
    // Texts to the right, the LinkedIn marks at the right edge.
    int right = content.right();
    // QRect's right edge is inclusive, hence the + 1. At scale 1, a tile 380 wide starting at 0
    // has its content end at 371, so the 14-wide mark spans 358 to 371 and the texts must stop at
    // 356. Without the mark they may run to 371.
    if (tile.linkedInMember) {
        const QRect mark(QPoint(right - _st.linkedInMark.width() + 1, content.top()), _st.linkedInMark);
        _st.linkedIn.paint(p, mark);
        right = mark.left() - _st.lineGap;
        if (tile.linkedInFirst) {
            const QRect badge(QPoint(content.right() - _st.firstBadge.width() + 1, mark.bottom() + _st.lineGap * 2),
                              _st.firstBadge);
            QPainterPath b;
            b.addRoundedRect(badge, _st.pictureRadius, _st.pictureRadius);
            p.fillPath(b, _st.badge);
            p.setFont(_st.badgeFont);
            p.setPen(_st.badgeText);
            platform::ui::drawRowText(p, state, badge, Qt::AlignCenter, QStringLiteral("1st"));
        }
    }
    const int left = picture.right() + 1 + _st.gap;
    // A tile too narrow for its picture and marks gives width 0 instead of a negative one.
    const int width = std::max(0, right - left);
    // The three lists run in parallel and must grow together. Name and company keep their lines
    // even when blank, so only the e-mail changes the number of lines.
    QStringList lines{tile.name, tile.title};
    QList<const QFont*> fonts{&_st.nameFont, &_st.detailFont};
    QList<QColor> colours{_st.name, _st.detail};
    if (!tile.email.isEmpty()) {
        lines << tile.email;
        fonts << &_st.detailFont;
        colours << _st.email;
    }
    int height = 0;
    for (const QFont* f : fonts)
        height += QFontMetrics(*f).height();
    height += _st.lineGap * (int(lines.size()) - 1);
    int y = content.top() + (content.height() - height) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QFontMetrics metrics(*fonts[i]);
        p.setFont(*fonts[i]);
        p.setPen(colours[i]);
        platform::ui::drawRowText(p, state, QRect(left, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                  lines[i], Qt::ElideRight);
        y += metrics.height() + _st.lineGap;
    }
    p.restore();
}

} // namespace vx::attendee::networking
