#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/luckydraw/pub/handlers/LuckyDrawServiceInterfaceHandlers.h"

namespace vx::common::luckyDraw {

class LuckyDrawPresentationView;

// Drives the webcast's lucky-draw overlay: each draw notification asks for
// the draw record and shows it as the draw or as its winner; CLOSE_DRAW
// and the close button hide the overlay.
class LuckyDrawPresentationViewMediator : public infra::BaseMediator,
                                          public flashproxy::luckydraw::GetDrawByIDHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.luckyDraw.view.mediators.LuckyDrawPresentationViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    enum class RequestKind { Draw, Winner };

    LuckyDrawPresentationViewMediator(infra::EntityPK pk, LuckyDrawPresentationView* view);

    static std::shared_ptr<LuckyDrawPresentationViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                   LuckyDrawPresentationView* view);

    LuckyDrawPresentationView* presentationView() const;
    RequestKind lastRequest() const { return _kind; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void getDrawByIDHandleReturn(const std::shared_ptr<flashproxy::luckydraw::LuckyDrawItemFDTO>& result) override;
    void getDrawByIDHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    // Each name the overlay answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<LuckyDrawPresentationViewMediator>& notifications();
    void request(double drawId, RequestKind kind);
    void hide();

    RequestKind _kind = RequestKind::Draw;
};

} // namespace vx::common::luckyDraw
