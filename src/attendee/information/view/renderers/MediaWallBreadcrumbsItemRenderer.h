#pragma once

#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/information/view/renderers/MediaWallNodeRenderer.h"

namespace vx::attendee::information {

// A crumb of the media wall: the level's name and a mark after it. The
// selected crumb is the level shown (always the last): bold, black, without
// a mark, and deaf to taps; any other reports its tap with the bubbling
// ITEM_CLICK_EVENT.
class MediaWallBreadcrumbsItemRenderer : public MediaWallNodeRenderer {
    Q_OBJECT
public:
    static inline const QString ITEM_CLICK_EVENT =
        QStringLiteral("itemClickEvent_com.kestrova.attendee.booth.view.renderers.MediaWallBreadcrumbsItemRenderer");

    explicit MediaWallBreadcrumbsItemRenderer(QWidget* parent = nullptr,
                                              const MediaWallCrumbStyle& style = InformationPanelStyle::standard().crumb);

    void setSelected(bool selected);
    bool showsSeparator() const { return !_selected; }

    void tap() override;

    QSize sizeHint() const override;

protected:
    void createChildren() override;
    void apply() override;
    void hoverChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();

    const MediaWallCrumbStyle& _st;
};

} // namespace vx::attendee::information
