#pragma once

#include "attendee/infra/view/renderers/ContentListRow.h"

#include "attendee/infra/view/components/RatingComponent.h"

#include <QPointer>

namespace vx::flashproxy {
struct RatingInfoFDTO;
}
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
class VideoItemRenderer : public ContentListRow {
    Q_OBJECT
public:
    static inline const QString SHOW_VIDEO_ITEM =
        QStringLiteral("showVideoItem_com.kestrova.attendee.booth.view.renderers.VideoItemRenderer");
    explicit VideoItemRenderer(QWidget* parent = nullptr,
                               const ContentListRowStyle& style = ContentListRowStyle::standard());

    platform::ui::ImageView* fileIcon() const { return _thumbnail; }
    const QString& thumbnailSource() const { return _thumbnailSource; }
    platform::ui::Label* titleLabel() const { return _title; }
    platform::ui::Label* descriptionLabel() const { return _description; }
    platform::ui::Label* durationLabel() const { return _duration; }
    RatingComponent* ratingComponent() const { return _rating; }
    platform::ui::Label* searchAllItemTypeLabel() const { return _kind; }

    void updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating);
    // The duration text of a number of seconds; empty for none.
    static QString durationText(double seconds);

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    const ContentListRowStyle& _st;
    bool _isRatingVisible = false;
    bool _isRatingEnabled = false;
    QString _thumbnailSource;
    platform::ui::ImageView* _thumbnail = nullptr;
    platform::ui::Label* _title = nullptr;
    platform::ui::Label* _description = nullptr;
    platform::ui::Label* _duration = nullptr;
    QWidget* _ratingHolder = nullptr;
    QPointer<RatingComponent> _rating;
    platform::ui::Label* _kind = nullptr;
};

// One product, partner or presentation (an InformationPanelDisplayDataObject).
class InformationPanelDisplayDataItemRenderer : public ContentListRow {
    Q_OBJECT
public:
    static inline const QString SHOW_INFORMATION_PANEL_ITEM = QStringLiteral(
        "showInformationPanelItem_com.kestrova.attendee.booth.view.renderers.InformationPanelDisplayDataItemRenderer");

    explicit InformationPanelDisplayDataItemRenderer(QWidget* parent = nullptr,
                                                     const ContentListRowStyle& style = ContentListRowStyle::standard());

    platform::ui::Label* titleLabel() const { return _title; }
    RatingComponent* ratingComponent() const { return _rating; }
    platform::ui::Label* searchAllItemTypeLabel() const { return _kind; }

    void tapped() override;

protected:
    void createChildren() override;
    void apply() override;

private:
    const ContentListRowStyle& _st;
    platform::ui::ImageView* _icon = nullptr;
    platform::ui::Label* _title = nullptr;
    infra::BaseHTMLText* _description = nullptr;
    QWidget* _ratingHolder = nullptr;
    QPointer<RatingComponent> _rating;
    platform::ui::Label* _kind = nullptr;
};

} // namespace vx::attendee
