#pragma once

#include "attendee/infra/view/renderers/ContentListRow.h"

namespace vx::platform::ui {
class ImageView;
}
namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee {

// The kiosk's two rows that the content lists show too, with what the lists
// need of them.

// One video (a VideoWrapperData): picture, title, description, duration and rating.
class VideoItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString SHOW_VIDEO_ITEM =
        QStringLiteral("showVideoItem_com.kestrova.attendee.booth.view.renderers.VideoItemRenderer");
    explicit VideoItemRenderer(QWidget* parent = nullptr,
                               const ContentListRowStyle& style = ContentListRowStyle::standard());

    platform::ui::ImageView* fileIcon() const { return _thumbnail; }
    const QString& thumbnailSource() const { return _thumbnailSource; }
    platform::ui::Label* descriptionLabel() const { return _description; }
    platform::ui::Label* durationLabel() const { return _duration; }
    // The duration text of a number of seconds; empty for none.
    static QString durationText(double seconds);

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    QString _thumbnailSource;
    platform::ui::ImageView* _thumbnail = nullptr;
    platform::ui::Label* _description = nullptr;
    platform::ui::Label* _duration = nullptr;
};

// One product, partner or presentation (an InformationPanelDisplayDataObject).
class InformationPanelDisplayDataItemRenderer : public ContentListItemRow {
    Q_OBJECT
public:
    static inline const QString SHOW_INFORMATION_PANEL_ITEM = QStringLiteral(
        "showInformationPanelItem_com.kestrova.attendee.booth.view.renderers.InformationPanelDisplayDataItemRenderer");

    explicit InformationPanelDisplayDataItemRenderer(QWidget* parent = nullptr,
                                                     const ContentListRowStyle& style = ContentListRowStyle::standard());

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    platform::ui::ImageView* _icon = nullptr;
    infra::BaseHTMLText* _description = nullptr;
};

} // namespace vx::attendee
