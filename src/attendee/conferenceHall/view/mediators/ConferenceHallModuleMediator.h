#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <QList>
#include <memory>

namespace vx::flashproxy {
struct RatingInfoFDTO;
}
namespace vx::flashproxy::location {
struct CategoryFDTO;
struct ConferenceHallInitDataFDTO;
} // namespace vx::flashproxy::location
namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::attendee::conferenceHall {

class ConferenceHallModule;
class ConferenceHallWebcastItemRenderer;
struct WebcastHallLinkWrapper;

// The tablet conference hall: asks for the hall, lists its webcasts with the
// category filter, merges changed webcasts into the list, and turns the
// rows' taps into location changes, popups, visit marks, ratings and
// podcasts. A visit or rating answer goes to the webcast of its own call.
class ConferenceHallModuleMediator
    : public infra::NotificationTableMediator<ConferenceHallModuleMediator,
                                              LocationTakingMediator<MainApplicationProxyUsingMediator>>,
      public flashproxy::location::GoToConferenceHallHandlerInterface,
      public flashproxy::event::DownloadPodcastHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::CONFERENCE_HALL_MODULE_MEDIATOR)
public:
    using Item = std::shared_ptr<WebcastHallLinkWrapper>;
    using Webcast = std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>;

    ConferenceHallModuleMediator(infra::EntityPK pk, ConferenceHallModule* module, QWidget* container = nullptr,
                                 bool isPopup = false);
    ~ConferenceHallModuleMediator() override;

    static std::shared_ptr<ConferenceHallModuleMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                              ConferenceHallModule* module,
                                                                              QWidget* container = nullptr,
                                                                              bool isPopup = false);

    ConferenceHallModule* module() const;
    // Every webcast of the hall, in the answer's order; and those the filter lets through.
    const QList<Item>& catalogue() const { return _catalogue; }
    const QList<Item>& shown() const { return _shown; }
    const QList<std::shared_ptr<flashproxy::location::CategoryFDTO>>& categories() const { return _categories; }
    bool isHallShown() const { return _isInitDone; }

    void goToConferenceHallHandleReturn(
        const std::shared_ptr<flashproxy::location::ConferenceHallInitDataFDTO>& result) override;
    void goToConferenceHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;
    void downloadPodcastHandleReturn(const QString& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override {}

private:
    friend NotificationTableMediator;
    // The names this mediator listens to, after its base's, each with its answer.
    static const platform::mvc::NotificationTable<ConferenceHallModuleMediator>& notifications();
    class RowCall;
    class Rows;

    void listen();
    void filterChanged();
    void applyFilter();
    void webcastChanged(const Webcast& incoming, bool pushed);
    void refresh(const Item& item);
    void templateComplete();
    Item itemOf(const platform::ui::Event& event) const;
    void visitToggled(const Item& item);
    void rate(const Item& item, int rating);
    void podcast(const Item& item);
    // What a visit or rating call's answer does, to the row of that call.
    void visitAnswered(const Item& item, const QString& visitStatus);
    void ratingAnswered(const Item& item, const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating);

    std::shared_ptr<flashproxy::location::ConferenceHallInitDataFDTO> _initData;
    QList<Item> _catalogue;
    QList<Item> _shown;
    QList<std::shared_ptr<flashproxy::location::CategoryFDTO>> _categories;
    double _selectedCategory = -1;
    bool _noFilter = true;
    bool _isRatingVisible = false;
    bool _isRatingEnabled = false;
    bool _asked = false;
    bool _listening = false;
    Rows* _rows = nullptr;
};

} // namespace vx::attendee::conferenceHall
