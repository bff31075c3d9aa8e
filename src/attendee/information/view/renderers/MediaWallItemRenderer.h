#pragma once

#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "platform/ui/Component.h"

#include <QColor>

namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::information {

// A tile of the media wall: the node's colour, its picture and title, and a
// folded corner when the tile opens a further wall (two children or more).
// A tap raises the bubbling ITEM_CLICK_EVENT; what it opens is the kiosk's.
class MediaWallItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString ITEM_CLICK_EVENT =
        QStringLiteral("itemClickEvent_com.kestrova.attendee.booth.view.renderers.MediaWallItemRenderer");

    explicit MediaWallItemRenderer(QWidget* parent = nullptr,
                                   const MediaWallTileStyle& style = InformationPanelStyle::standard().tile);

    // A node given before creation is applied once created; none keeps what the tile shows.
    void setData(const InformationPanelTreeDataObject::Ptr& node);
    const InformationPanelTreeDataObject::Ptr& data() const { return _node; }

    QColor backgroundColour() const { return _colour; }
    bool showsFoldedCorner() const { return _folded; }
    bool isHovered() const { return _hovered; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    // The background's and the shadow's opacity now.
    qreal backgroundOpacity() const;
    qreal shadowOpacity() const;
    platform::ui::Label* titleDisplay() const { return _title; }
    infra::UserImageSmartLoader* picture() const { return _picture; }

    // What a tap does, also for tests.
    void tap();

    QSize sizeHint() const override { return _st.size; }

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void apply();

    const MediaWallTileStyle& _st;
    InformationPanelTreeDataObject::Ptr _node;
    QColor _colour; // the colour 0 until a node says otherwise
    bool _folded = false;
    bool _hovered = false;
    bool _selected = false;
    bool _pressed = false;
    platform::ui::Label* _title = nullptr;
    infra::UserImageSmartLoader* _picture = nullptr;
};

} // namespace vx::attendee::information
