#pragma once

#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/phone/attendee/views/PhoneMainhallView.h"

#include <memory>

namespace vx::attendee {
class CheckBoxAttendee;
class DropDownListAttendee;
} // namespace vx::attendee
namespace vx::attendee::conferenceHall {
class WebcastTypeButton;
struct WebcastHallLinkWrapper;
} // namespace vx::attendee::conferenceHall

namespace vx::mobile {

// One webcast of the phone conference hall: badge, title, status and date,
// and the viewed indicator. A tap on the indicator raises
// VISITED_CHECKBOX_CLICKED; a tap elsewhere opens the webcast.
class PhoneConferenceHallWebcastItemRenderer : public PhoneLocationRow {
    Q_OBJECT
public:
    static inline const QString& VISITED_CHECKBOX_CLICKED =
        attendee::conferenceHall::WebcastRowEvents::VISITED_CHECKBOX_CLICKED;
    static inline const quint32 COLOR_ON_DEMAND = infra::attendeePalette().phoneWebcastOnDemand.rgb() & RGB_MASK;
    static inline const quint32 COLOR_LIVE = infra::attendeePalette().liveStatus.rgb() & RGB_MASK;

    explicit PhoneConferenceHallWebcastItemRenderer(QWidget* parent = nullptr,
                                                    const PhoneHallStyle& style = PhoneHallStyle::standard());

    void setData(const std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>& item);
    const std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>& webcastLinkData() const { return _item; }

    platform::ui::Label* title() const { return _title; }
    platform::ui::Label* webcastStatus() const { return _webcastStatus; }
    platform::ui::Label* date() const { return _date; }
    attendee::CheckBoxAttendee* visitedInd() const { return _visitedInd; }
    quint32 statusColor() const { return _statusColor; }

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper> _item;
    quint32 _statusColor = COLOR_ON_DEMAND;
    attendee::conferenceHall::WebcastTypeButton* _typeButton;
    platform::ui::Label* _title;
    platform::ui::Label* _webcastStatus;
    platform::ui::Label* _date;
    attendee::CheckBoxAttendee* _visitedInd;
};

// The phone conference hall: the hall's name, the category picker when the
// hall has categories, and the list of its webcasts.
class PhoneConferenceHallView : public PhoneLocationView {
    Q_OBJECT
public:
    using Items = QList<std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>>;

    explicit PhoneConferenceHallView(QWidget* parent = nullptr, const PhoneHallStyle& style = PhoneHallStyle::standard());
    ~PhoneConferenceHallView() override;

    platform::ui::Label* showTitle() const { return _showTitle; }
    attendee::DropDownListAttendee* filterDropDown() const { return _filterDropDown; }
    void setItems(const Items& items);
    const Items& items() const { return _items; }
    // Fills the row of the item again.
    void refresh(const std::shared_ptr<attendee::conferenceHall::WebcastHallLinkWrapper>& item);

protected:
    QWidget* itemRow(QWidget* row, int index, int count) override;

private:
    Items _items;
    platform::ui::Label* _showTitle;
    attendee::DropDownListAttendee* _filterDropDown;
};

} // namespace vx::mobile
