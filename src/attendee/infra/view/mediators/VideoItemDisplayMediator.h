#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "common/infra/view/popup/BaseMediator.h"

#include <any>

namespace vx::attendee {

class VideoItemDisplay;

// Plays one video in a popup. While it is open the screen lies under the
// background shadow and other video on screen is muted; a course activity
// adds the footer whose button goes on to the course's next activity. Every
// way of closing runs the same sequence, which undoes all of that (and, on a
// phone, the turn to landscape and the video item's playing mark).
class VideoItemDisplayMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::VIDEO_ITEM_DISPLAY_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Payload = std::shared_ptr<ShowVideoItemNotificationPayload>;

    VideoItemDisplayMediator(infra::EntityPK pk, VideoItemDisplay* view, QWidget* container, bool isPopup,
                             Payload payload);

    // The payload's address is already completed.
    static std::shared_ptr<VideoItemDisplayMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                            bool isPopup = false, const Payload& payload = nullptr);
    static std::shared_ptr<VideoItemDisplayMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                          VideoItemDisplay* view, QWidget* container,
                                                                          bool isPopup, const Payload& payload);

    VideoItemDisplay* videoItemDisplay() const;
    const Payload& payload() const { return _payload; }

    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    void nextActivity();

    Payload _payload;
    bool _closing = false;
};

} // namespace vx::attendee
