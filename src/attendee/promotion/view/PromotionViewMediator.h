#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "attendee/promotion/view/PromotionView.h"
#include "player/PlayerI.h"

#include <QPointer>
#include <optional>

namespace vx::flashproxy::exhibition {
struct AdvertisingItemFDTO;
}

namespace vx::attendee::promotion {

// Plays the venue's adverts on the board, one after another in the venue's
// order, and follows the current advert's link when the board is pressed.
// The playlist is built once and keeps playing across location changes.
class PromotionViewMediator : public MainApplicationProxyUsingMediator {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.promotion.view.PromotionViewMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using Advert = std::shared_ptr<flashproxy::exhibition::AdvertisingItemFDTO>;

    PromotionViewMediator(infra::EntityPK pk, PromotionView* view, QWidget* container = nullptr, bool isPopup = false);
    ~PromotionViewMediator() override;

    static std::shared_ptr<PromotionViewMediator> createUsingComponent(infra::EntityPK pk, PromotionView* view,
                                                                       QWidget* container = nullptr,
                                                                       bool isPopup = false);
    // Over a board of its own; the frame does not use it.
    static std::shared_ptr<PromotionViewMediator> create(infra::EntityPK pk, QWidget* container = nullptr,
                                                         bool isPopup = false);

    PromotionView* promotionView() const { return _view; }
    void setPromotionView(PromotionView* view);
    // The playlist handed to the player; none when the venue has no adverts.
    const std::optional<QList<player::SerialElementItem>>& rawSerialElement() const { return _rawSerialElement; }

    // One entry per advert, in the adverts' order; relative addresses are
    // completed with the static content base.
    static QList<player::SerialElementItem> createSerialElement(const QList<Advert>& adverts,
                                                                const QString& staticBase);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void onRemove() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    static const platform::mvc::NotificationTable<PromotionViewMediator>& notifications();

    QList<Advert> adverts() const;
    QString staticBase() const;
    // The adverts whose completed address is that of the player's current
    // entry, in list order; none while no entry is current.
    QList<Advert> advertsOnScreen() const;
    void onAdvertisementChange();
    void onClick();
    void showBoard(bool shown);

    QPointer<PromotionView> _view;
    std::optional<QList<player::SerialElementItem>> _rawSerialElement;
    // The last SHOW or HIDE; the board shows before either arrives.
    bool _shown = true;
    platform::ui::ListenerId _childChange = 0;
};

} // namespace vx::attendee::promotion
