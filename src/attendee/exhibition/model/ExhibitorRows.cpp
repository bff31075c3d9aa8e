/*
 * Turns hall links into what the exhibition screens work with: completed logo addresses, booth
 * entries for the exhibitors list, a location change and a thumbnail address. The functions keep
 * no state between calls and get the address completion from the caller. completeLogos writes into
 * the shared links, while exhibitorRows builds new entries and completes each logo again, so
 * addStaticUrl must leave a completed address as it is when both run on the same links.
 */
#include "attendee/exhibition/model/ExhibitorRows.h"

#include "attendee/infra/model/ContentListRecords.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QRegularExpression>

namespace vx::attendee::exhibition {

// The list is const but the links it points to are not, so every holder of a link sees the
// completed address.
void completeLogos(const HallLinks& links, const StaticUrl& addStaticUrl)
{
    for (const auto& link : links)
        if (link && !link->boothLogo.isEmpty())
            link->boothLogo = addStaticUrl(link->boothLogo);
}

std::shared_ptr<BasicBoothData> exhibitorRow(const flashproxy::location::BoothHallLinkFDTO& link,
                                             const StaticUrl& addStaticUrl)
{
    auto booth = std::make_shared<flashproxy::user::BoothSearchResultFDTO>();
    booth->boothPK = link.boothPK;
    booth->nodeId = link.nodeId;
    booth->locationType = flashproxy::LocationTypeConstants::BOOTH;
    booth->name = link.name;
    // Without a logo the entry's logo pointer stays null, so readers must test it before they take
    // its url.
    if (!link.boothLogo.isEmpty()) {
        booth->logo = std::make_shared<flashproxy::ImageLogoFDTO>();
        booth->logo->url = addStaticUrl(link.boothLogo);
    }
    return std::make_shared<BasicBoothData>(booth);
}

QList<std::shared_ptr<BasicBoothData>> exhibitorRows(const HallLinks& links, const StaticUrl& addStaticUrl)
{
    QList<std::shared_ptr<BasicBoothData>> rows;
    for (const auto& link : links)
        if (link)
            rows << exhibitorRow(*link, addStaticUrl);
    return rows;
}

std::shared_ptr<infra::ChangeLocationPayload> boothVisit(const QString& boothPK, double nodeId)
{
    auto visit = std::make_shared<infra::ChangeLocationPayload>(boothPK, flashproxy::LocationTypeConstants::BOOTH, nodeId);
    visit->activityId = -1;
    return visit;
}

QString thumbnailPicture(const QString& address)
{
    // The lookahead accepts the extension only at the end or before "?" or "#": "t1.swf?v=2"
    // becomes "t1.jpg?v=2", while "t1.swfx" stays.
    static const QRegularExpression movie(QStringLiteral("\\.swf(?=$|[?#])"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString picture = address;
    const QRegularExpressionMatch found = movie.match(picture);
    // Only the first match is replaced; a second one, say in the query, stays.
    if (found.hasMatch())
        picture.replace(found.capturedStart(), found.capturedLength(), QStringLiteral(".jpg"));
    return picture;
}

} // namespace vx::attendee::exhibition
