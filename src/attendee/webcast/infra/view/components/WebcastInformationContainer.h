#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

namespace vx::attendee {
class RatingComponent;
}
namespace vx::platform::ui {
class Button;
}

namespace vx::attendee::webcast {

class DeliveryIndication;

// The information bar of a webcast: its rating, the operator-assist button
// and the picture of the delivery kind, in one row. It decides nothing: the
// layout mediator drives the rating and listens to the button, and a
// Control-click on the delivery picture asks it for the delivery details
// (SHOW_P2P_DATA_EVENT).
class WebcastInformationContainer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit WebcastInformationContainer(QWidget* parent = nullptr,
                                         const InformationBarStyle& style = InformationBarStyle::standard());
    ~WebcastInformationContainer() override;

    // The button shows and takes room only while show is true.
    void changeOperatorAssistDisplay(bool show);
    // A multicast kind neither replaces nor hides another kind's picture;
    // hiding keeps the picture for a later showing.
    void changeDeliveryIndicationDisplay(bool visible, const QString& kind = {});

    RatingComponent* ratingComponent() const { return _ratingComponent; }
    platform::ui::Button* operatorAssist() const { return _operatorAssist; }
    QWidget* deliveryIndication() const;
    // The delivery picture's path; empty until one is set.
    QString deliverySource() const;

    QSize sizeHint() const override;

private:
    const InformationBarStyle _st;
    RatingComponent* _ratingComponent;
    platform::ui::Button* _operatorAssist;
    DeliveryIndication* _deliveryIndication;
};

} // namespace vx::attendee::webcast
