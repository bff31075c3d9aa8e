// A view that hosts one media container (the surface that draws the
// media's pictures) and keeps it at its own size.
#pragma once

#include "platform/media/VideoView.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::player {

class MediaContainerUIComponent : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 320;
    static constexpr int DEFAULT_HEIGHT = 240;

    explicit MediaContainerUIComponent(QWidget* parent = nullptr);
    ~MediaContainerUIComponent() override;

    platform::media::VideoView* container() const { return _container; }
    // Detaches the old container and takes this one as a child at the view's size.
    void setContainer(platform::media::VideoView* container);

    // The container's measured size, 320 by 240 while it has none.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<platform::media::VideoView> _container;
};

} // namespace vx::player
