#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/speakerView/view/components/SpeakerViews.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}

namespace vx::attendee::speakerView {

// Fills the speaker popup once: the phone's speaker row, the biography and
// the link, which opens in the outside browser; closes on CLOSE_SPEAKER.
class SpeakerViewMediator
    : public infra::NotificationTableMediator<SpeakerViewMediator,
                                             infra::PopupMediator<SpeakerViewMediator, BaseSpeakerView, flashproxy::event::SpeakerFDTO>> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::SPEAKER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using NotificationTableMediator::NotificationTableMediator;

    // SpeakerViewPhone on phones, SpeakerView otherwise.
    static std::shared_ptr<SpeakerViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const PayloadPtr& data = nullptr);

    BaseSpeakerView* speakerView() const { return typedView(); }
    const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker() const { return payload(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    friend NotificationTableMediator;
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<SpeakerViewMediator>& notifications();
};

} // namespace vx::attendee::speakerView
