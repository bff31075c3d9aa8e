#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <memory>

namespace vx::platform::ui {
class ImageView;
}

namespace vx::attendee::mainhall {

struct LocationButtonData;

struct MediaWallTileStyle {
    QMargins picture = platform::ui::scaled(QMargins(8, 8, 8, 36)); // the picture's box inside the tile
    QColor frame = infra::attendeePalette().mediaWallFrame;
    QColor frameEdge = infra::attendeePalette().mediaWallFrameEdge;
    int radius = platform::ui::scaled(4);
    QSize size = platform::ui::scaled(QSize(190, 150));
    qreal highlightedOpacity = 0.85; // hovered and selected pictures
    platform::ui::LabelStyle label;

    static const MediaWallTileStyle& standard();
};

// One tile of the media wall: the link's picture stretched into its box and
// the link's label under it. An empty item shows nothing and takes no press;
// a press on the content raises a bubbling LocationClickedEvent.
class MainHallMediaWallItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString HOVERED_STATE = QStringLiteral("hovered");
    static inline const QString SELECTED_STATE = QStringLiteral("selected");

    explicit MainHallMediaWallItemRenderer(QWidget* parent = nullptr,
                                           const MediaWallTileStyle& style = MediaWallTileStyle::standard());
    ~MainHallMediaWallItemRenderer() override;

    void setData(std::shared_ptr<const LocationButtonData> item);
    const std::shared_ptr<const LocationButtonData>& data() const { return _item; }

    platform::ui::ImageView* picture() const { return _picture; }
    platform::ui::Label* label() const { return _label; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    const MediaWallTileStyle& _st;
    std::shared_ptr<const LocationButtonData> _item;
    platform::ui::ImageView* _picture;
    QWidget* _veil; // dims the picture while hovered or selected
    platform::ui::Label* _label;
};

} // namespace vx::attendee::mainhall
