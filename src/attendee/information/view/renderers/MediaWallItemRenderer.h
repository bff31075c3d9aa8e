#pragma once

#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/information/view/renderers/MediaWallNodeRenderer.h"

#include <QColor>

namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::information {

// A tile of the media wall: the node's colour, its picture and title, and a
// folded corner when the tile opens a further wall (two children or more).
// A tap raises the bubbling ITEM_CLICK_EVENT; what it opens is the kiosk's.
class MediaWallItemRenderer : public MediaWallNodeRenderer {
    Q_OBJECT
public:
    static inline const QString ITEM_CLICK_EVENT =
        QStringLiteral("itemClickEvent_com.kestrova.attendee.booth.view.renderers.MediaWallItemRenderer");

    explicit MediaWallItemRenderer(QWidget* parent = nullptr,
                                   const MediaWallTileStyle& style = InformationPanelStyle::standard().tile);

    QColor backgroundColour() const { return _colour; }
    bool showsFoldedCorner() const { return _folded; }
    void setSelected(bool selected);
    // The background's and the shadow's opacity now.
    qreal backgroundOpacity() const;
    qreal shadowOpacity() const;
    infra::UserImageSmartLoader* picture() const { return _picture; }

    void tap() override;

    QSize sizeHint() const override { return _st.size; }

protected:
    void createChildren() override;
    void apply() override;
    // No tile stays highlighted once the pointer has left it.
    void hoverChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A tap is a press and a release both on the tile.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const MediaWallTileStyle& _st;
    QColor _colour; // the colour 0 until a node says otherwise
    bool _folded = false;
    bool _pressed = false;
    infra::UserImageSmartLoader* _picture = nullptr;
};

} // namespace vx::attendee::information
