#pragma once

#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/Message.h"

namespace vx::attendee::booth {

// The welcome window of a booth: shows the text and announces the attendee's
// choice of chat, with the booth's key, to the booth that opened it.
class BoothWelcomeMessageWindowMediator
    : public infra::PopupMediator<BoothWelcomeMessageWindowMediator, BoothWelcomeMessageWindowView,
                                  WelcomeMessagePayload> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    BoothWelcomeMessageWindowView* welcomeView() const { return typedView(); }
    static void prepare(BoothWelcomeMessageWindowView& view, const WelcomeMessagePayload& payload);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void chosen(const platform::mvc::Message<QString>& choice);
};

} // namespace vx::attendee::booth
