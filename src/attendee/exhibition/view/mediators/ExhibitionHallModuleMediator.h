#pragma once

#include "attendee/exhibition/model/ExhibitorRows.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <memory>

namespace vx::flashproxy::location {
struct ExhibitionHallInitDataFDTO;
}
namespace vx::attendee::mainhall {
struct LocationButtonData;
}

namespace vx::attendee::exhibition {

class ExhibitionAdapter;
class ExhibitionHallModule;

// The tablet exhibition hall: asks for the hall, shows it as a media wall
// (template ids 2010 and 2011) or as the hall picture with its booth strip
// and exhibitors window, announces it, and turns a tap on a wall tile, an
// exhibitor row or a thumbnail into the visit of that booth.
class ExhibitionHallModuleMediator
    : public TableLocationModuleMediator<ExhibitionHallModuleMediator, ExhibitionHallModule>,
      public flashproxy::location::GoToExhibitionHallHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::EXHIBITION_HALL_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The template ids of the media wall: two rows of four tiles, or of three.
    static constexpr double MEDIA_WALL_TEMPLATE = 2010;
    static constexpr double MEDIA_WALL_THREE_COLUMNS_TEMPLATE = 2011;

    using LocationModuleMediator::LocationModuleMediator;
    ~ExhibitionHallModuleMediator() override;

    const std::shared_ptr<flashproxy::location::ExhibitionHallInitDataFDTO>& initData() const { return _initData; }
    bool isMediaWall() const { return _isMediaWall; }
    // The hall has been announced (or has failed).
    bool isComplete() const { return _isComplete; }
    ExhibitionAdapter* adapter() const { return _adapter.get(); }
    const QList<std::shared_ptr<const mainhall::LocationButtonData>>& wallItems() const { return _wallItems; }


    void goToExhibitionHallHandleReturn(
        const std::shared_ptr<flashproxy::location::ExhibitionHallInitDataFDTO>& result) override;
    // The alert, and the switch ends instead of waiting for a hall that
    // will not come.
    void goToExhibitionHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void enterLocation(flashproxy::location::LocationServiceInterface& service,
                       const infra::ChangeLocationPayload& pending) override;
    void setupPrivileged() override { listen(); }
    void setupUnprivileged() override { listen(); }

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<ExhibitionHallModuleMediator>& notifications();
    void showMediaWall();
    void showHallForm();
    void loadTemplate();
    void templateComplete();
    void templateFailed();
    void finishHallForm();
    void sendShowSponsors();
    bool hasSponsors() const;
    void listen();
    void visit(const QString& boothPK, double nodeId);
    void networkingMoved();
    QString staticAddress(const QString& path) const;

    std::shared_ptr<flashproxy::location::ExhibitionHallInitDataFDTO> _initData;
    std::unique_ptr<ExhibitionAdapter> _adapter;
    QList<std::shared_ptr<const mainhall::LocationButtonData>> _wallItems;
    bool _isMediaWall = false;
    bool _isComplete = false;
    bool _listening = false;
};

} // namespace vx::attendee::exhibition

namespace vx::attendee {
extern template class LocationModuleMediator<exhibition::ExhibitionHallModuleMediator, exhibition::ExhibitionHallModule,
                                             infra::NotificationTableMediator<exhibition::ExhibitionHallModuleMediator, MainApplicationProxyUsingMediator>>;
}
