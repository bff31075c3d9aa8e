#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee::webcast {

class SlidesView;
struct SlideLoadRequest;

// Turns slide requests into pictures on the slides pane, picks the first
// slide when the pane is set up and reports the first one loaded, for which an
// on-demand webcast with slides waits before it plays.
class SlidesMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::SLIDES_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    SlidesMediator(infra::EntityPK pk, SlidesView* view);
    ~SlidesMediator() override;

    static std::shared_ptr<SlidesMediator> createUsingComponent(const infra::EntityPK& pk, SlidesView* view);

    SlidesView* slidesView() const;
    bool isFirstSlideLoaded() const { return _firstSlideLoaded; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override { setupPrivileged(); }

private:
    static const platform::mvc::NotificationTable<SlidesMediator>& notifications();

    void loadSlide(const SlideLoadRequest& request);
    void slideLoaded();

    bool _firstSlideLoaded = false;
};

} // namespace vx::attendee::webcast
