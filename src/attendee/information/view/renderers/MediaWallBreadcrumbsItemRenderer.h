#pragma once

#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::information {

// A crumb of the media wall: the level's name and a mark after it. The
// selected crumb is the level shown (always the last): bold, black, without
// a mark, and deaf to taps; any other reports its tap with the bubbling
// ITEM_CLICK_EVENT.
class MediaWallBreadcrumbsItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString ITEM_CLICK_EVENT =
        QStringLiteral("itemClickEvent_com.kestrova.attendee.booth.view.renderers.MediaWallBreadcrumbsItemRenderer");

    explicit MediaWallBreadcrumbsItemRenderer(QWidget* parent = nullptr,
                                              const MediaWallCrumbStyle& style = InformationPanelStyle::standard().crumb);

    void setData(const InformationPanelTreeDataObject::Ptr& node);
    const InformationPanelTreeDataObject::Ptr& data() const { return _node; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    bool isHovered() const { return _hovered; }
    bool showsSeparator() const { return !_selected; }
    platform::ui::Label* titleDisplay() const { return _title; }

    // What a tap does, also for tests.
    void tap();

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();

    const MediaWallCrumbStyle& _st;
    InformationPanelTreeDataObject::Ptr _node;
    bool _selected = false;
    bool _hovered = false;
    platform::ui::Label* _title = nullptr;
};

} // namespace vx::attendee::information
