#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "attendee/webcast/operatorAssist/view/OperatorAssistDataView.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::flashproxy::event {
struct AudienceCallInInfoFDTO;
}

namespace vx::attendee::webcast {

// Shows the call-in information's audience description (empty without one)
// and closes on Close, for guests as for registered attendees.
class OperatorAssistDataViewMediator
    : public infra::PopupMediator<OperatorAssistDataViewMediator, OperatorAssistDataView,
                                  flashproxy::event::AudienceCallInInfoFDTO> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::OPERATOR_ASSIST_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    OperatorAssistDataView* operatorAssistDataView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::attendee::webcast
