#pragma once

#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/view/ShellStyle.h"
#include "platform/ui/Component.h"
#include "platform/ui/Event.h"

namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

// Raised, bubbling, by a recent-event row when its picture or name is tapped.
class RecentClickedEvent : public platform::ui::Event {
public:
    static inline const QString RECENT_CLICKED = QStringLiteral("RECENT_CLICKED");

    explicit RecentClickedEvent(LaunchKeysPtr invokeParams)
        : Event(RECENT_CLICKED, true), _invokeParams(std::move(invokeParams))
    {
    }
    const LaunchKeysPtr& invokeParams() const { return _invokeParams; }

private:
    LaunchKeysPtr _invokeParams;
};

// One row of the launcher's recent events: the event's picture and name.
// Only a tap on either raises RECENT_CLICKED; the rest of the row is inert.
class RecentEventsItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit RecentEventsItemRenderer(QWidget* parent = nullptr,
                                      const RecentRowStyle& style = RecentRowStyle::standard());
    ~RecentEventsItemRenderer() override;

    // A missing record is ignored: the row keeps what it had.
    void setData(const LaunchKeysPtr& record);
    const LaunchKeysPtr& data() const { return _data; }

    platform::ui::ImageView* eventLogo() const { return _eventLogo; }
    platform::ui::Label* eventName() const { return _eventName; }
    // Whether the picture shows the default event image.
    bool showsDefaultImage() const { return _defaultImage; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const RecentRowStyle _st;
    LaunchKeysPtr _data;
    platform::ui::ImageView* _eventLogo;
    platform::ui::Label* _eventName;
    bool _defaultImage = true;
};

} // namespace vx::mobile
