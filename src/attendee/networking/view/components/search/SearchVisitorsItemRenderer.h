#pragma once

#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "platform/ui/Icon.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>
#include <memory>

namespace vx::common::networking {
class NetworkingVisitorRepositoryI;
}
namespace vx::flashproxy::visit {
struct RuntimeOnlineVisitorFDTO;
}
namespace vx::flashproxy::user {
struct UserQuickSearchResultFDTO;
}

namespace vx::attendee::networking {

struct SearchVisitorsItemRendererStyle {
    int minimumWidth = 0;
    int height = 0;
    QMargins padding;
    QSize picture;
    int pictureRadius = 0;
    int gap = 0;             // between the picture and the texts
    int lineGap = 0;
    QSize statusIcon;
    QSize linkedInMark;
    QSize firstBadge;
    int cornerRadius = 0;
    QFont nameFont;
    QFont detailFont;
    QFont badgeFont;
    QColor fill;
    QColor selectedFill;     // bgForMobile
    QColor emptyFill;
    QColor stroke;
    QColor avatarBack;
    QColor name;
    QColor detail;
    QColor email;
    QColor badge;
    QColor badgeText;
    platform::ui::Icon avatarPlaceholder;
    platform::ui::Icon onLocation;
    platform::ui::Icon online;
    platform::ui::Icon offline;
    platform::ui::Icon linkedIn;

    static const SearchVisitorsItemRendererStyle& standard();
};

// What a tile shows, worked out from its item; kept apart from painting so
// that it can be read back.
struct SearchVisitorsTile {
    enum class Status { None, OnLocation, Online, Offline };
    bool empty = true;       // no item: an empty tile
    bool found = false;      // a record was found for the item
    QString pictureUrl;
    Status status = Status::None;
    QString statusTooltip;
    QString name;
    QString title;           // the display name's company
    QString email;           // empty: not shown
    bool linkedInMember = false;
    bool linkedInFirst = false;
};

// The tile of one person in a people grid. Its item is a visitor record (a
// search result, picture address complete), a type-ahead hit (picture used
// as it is, no status) or a session suffix looked up in the repository its
// maker hands it. Whether the viewer is privileged is shared by every tile.
class SearchVisitorsItemRenderer : public PeopleTileRenderer {
public:

    // Privileged viewers see e-mail addresses.
    static inline bool isPrivileged = false;

    // The repository resolves session suffixes; not owned.
    explicit SearchVisitorsItemRenderer(std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> repository,
                                        const SearchVisitorsItemRendererStyle& style =
                                            SearchVisitorsItemRendererStyle::standard());

    // A session suffix finds no one without a repository.
    static SearchVisitorsTile tileFor(const QVariant& item,
                                      const common::networking::NetworkingVisitorRepositoryI* repository);
    // What this renderer's tile shows for the item.
    SearchVisitorsTile tile(const QVariant& item) const { return tileFor(item, _repository.lock().get()); }
    void paint(QPainter& painter, const platform::ui::ItemState& tile, const QVariant& item,
               QWidget* surface) const override;

    const SearchVisitorsItemRendererStyle& style() const { return _st; }

private:
    std::weak_ptr<common::networking::NetworkingVisitorRepositoryI> _repository;
    const SearchVisitorsItemRendererStyle& _st;
};

// The record a quick-search hit stands for: its picture, names, key and
// status, the display name made of the two names and its company.
std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO>
visitorFromQuickSearch(const flashproxy::user::UserQuickSearchResultFDTO& hit);

} // namespace vx::attendee::networking
