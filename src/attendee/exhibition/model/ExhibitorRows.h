#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vx::flashproxy::location {
struct BoothHallLinkFDTO;
}

namespace vx::attendee {
struct BasicBoothData;
}
namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee::exhibition {

using HallLink = std::shared_ptr<flashproxy::location::BoothHallLinkFDTO>;
using HallLinks = QList<HallLink>;

// A hall link the booth strip shows at full size.
struct BoothHallLinkWrapperData {
    explicit BoothHallLinkWrapperData(HallLink item) : item(std::move(item)) {}
    HallLink item;
};

// The body of SHOW_EXHIBITORS_LIST and the data of the exhibitors popup.
struct ExhibitorsListData {
    HallLinks hallLinks;
};

// Completes an address against the static content address.
using StaticUrl = std::function<QString(const QString&)>;

// Completes every hall link's logo in place; links without one keep none.
void completeLogos(const HallLinks& links, const StaticUrl& addStaticUrl);

// The exhibitor row of a hall link: a booth entry with its key, node, name
// and, only when the link has a logo, that logo completed.
std::shared_ptr<BasicBoothData> exhibitorRow(const flashproxy::location::BoothHallLinkFDTO& link,
                                             const StaticUrl& addStaticUrl);

// One row per hall link, in the links' order; null links give none.
QList<std::shared_ptr<BasicBoothData>> exhibitorRows(const HallLinks& links, const StaticUrl& addStaticUrl);

// The location change that visits a booth from the hall: no activity (-1).
std::shared_ptr<infra::ChangeLocationPayload> boothVisit(const QString& boothPK, double nodeId);

// The picture a booth thumbnail shows: a scripted movie has no runtime
// here, so its address names the picture of the same name (".swf" becomes
// ".jpg", in any letter case); other addresses stand as they are.
QString thumbnailPicture(const QString& address);

} // namespace vx::attendee::exhibition
