#pragma once

#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/whiteBoard/view/WhiteBoardView.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::mobile {

class KestrovaWebcastPhone;

// The location module of every webcast location on a phone: holds the phone
// webcast view, starts the webcast core when it is complete and takes it
// down when it leaves the screen. It keeps no state of its own.
class PhoneWebcastModule : public attendee::BaseModule,
                           public attendee::webcast::KestrovaWebcastInterface,
                           public common::whiteBoard::WhiteBoardEnabledApplicationI,
                           public common::luckyDraw::LuckyDrawPresentationViewI {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("PhoneWebcastModule");

    explicit PhoneWebcastModule(QWidget* parent = nullptr);
    ~PhoneWebcastModule() override;

    attendee::webcast::KestrovaWebcastMainI* mainUiComponent() override;
    KestrovaWebcastPhone* kestrovaWebcast() const { return _kestrovaWebcast; }
    // The whiteboard over the slide.
    QWidget* whiteBoardView() override;
    common::whiteBoard::WhiteBoardView* whiteBoardView() const override;
    common::luckyDraw::LuckyDrawPresentationView* luckyDrawPresentationView() override;

protected:
    void createChildren() override;

private:
    KestrovaWebcastPhone* _kestrovaWebcast;
};

// Puts the phone webcast location into the client: the module in the
// navigation's table of location modules and the mediator factories of its
// screen.
void registerPhoneWebcast(platform::mvc::ClientContext& context);

} // namespace vx::mobile
