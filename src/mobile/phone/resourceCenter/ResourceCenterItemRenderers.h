#pragma once

#include "attendee/infra/model/VideoSiteSettings.h"
#include "platform/ui/Component.h"

#include <QVariant>
#include <memory>

namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::flashproxy::video {
struct VideoFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {
class TriangleFacingRight;
struct PhoneResourceCenterStyle;
} // namespace vx::mobile

namespace vx::mobile::resourceCenter {

// A row of the phone resource centre's lists: its list record, its place in
// the list and the flags of that place, which its look reads. A tap raises
// the row's own event, bubbling and cancelable, with no data beyond the row.
// An empty record is ignored: the row keeps what it showed.
class ResourceCenterItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    const QVariant& data() const { return _data; }
    void setData(const QVariant& data);
    int itemIndex() const { return _itemIndex; }
    // The row's index among count rows.
    void setRow(int index, int count);
    bool isFirst = false;
    bool isLast = false;

    QSize sizeHint() const override;

protected:
    ResourceCenterItemRenderer(QString clickEvent, const PhoneResourceCenterStyle& style, QWidget* parent);
    // Shows the record; false when the record is not one of this row's kind.
    virtual bool apply(const QVariant& data) = 0;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    const PhoneResourceCenterStyle& _st;

private:
    QString _clickEvent;
    QVariant _data;
    int _itemIndex = -1;
};

// A category: its name and the disclosure sign of its state.
class CategoryItemRenderer : public ResourceCenterItemRenderer {
    Q_OBJECT
public:
    platform::ui::Label* label() const { return _label; }
    bool isOpenSign() const { return _open; }
    // The picture of the sign shown.
    QString signSource() const;

protected:
    CategoryItemRenderer(QString clickEvent, const PhoneResourceCenterStyle& style, QWidget* parent);
    void showCategory(const QString& name, bool open);
    void paintEvent(QPaintEvent* event) override;

private:
    platform::ui::Label* _label;
    bool _open = false;
};

class FileCategoryItemRenderer : public CategoryItemRenderer {
    Q_OBJECT
public:
    static inline const QString FILE_CATEGORY_ITEM_RENDERER_CLICK_EVENT =
        QStringLiteral("FILE_CATEGORY_ITEM_RENDERER_CLICK_EVENT");
    explicit FileCategoryItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent = nullptr);

protected:
    bool apply(const QVariant& data) override;
};

class VideoCategoryItemRenderer : public CategoryItemRenderer {
    Q_OBJECT
public:
    static inline const QString VIDEO_CATEGORY_ITEM_RENDERER_CLICK_EVENT =
        QStringLiteral("VIDEO_CATEGORY_ITEM_RENDERER_CLICK_EVENT");
    explicit VideoCategoryItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent = nullptr);

protected:
    bool apply(const QVariant& data) override;
};

// A file: its type's icon, its title and the sign that it leads on. A file
// that carries a video is given the type "mpeg", so it shows the movie icon.
class FileItemRenderer : public ResourceCenterItemRenderer {
    Q_OBJECT
public:
    static inline const QString FILE_ITEM_RENDERER_CLICK_EVENT = QStringLiteral("FILE_ITEM_RENDERER_CLICK_EVENT");
    explicit FileItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent = nullptr);

    platform::ui::Label* label() const { return _label; }
    const QString& iconSource() const { return _iconSource; }

protected:
    bool apply(const QVariant& data) override;

private:
    platform::ui::ImageView* _icon;
    platform::ui::Label* _label;
    TriangleFacingRight* _openArrow;
    QString _iconSource;
};

// A video: its preview picture, its title and the sign that it leads on.
class VideoItemRenderer : public ResourceCenterItemRenderer {
    Q_OBJECT
public:
    static inline const QString VIDEO_ITEM_RENDERER_CLICK_EVENT = QStringLiteral("VIDEO_ITEM_RENDERER_CLICK_EVENT");
    // The static content base of the preview pictures and the video site's
    // settings come from the list that makes the row.
    VideoItemRenderer(const PhoneResourceCenterStyle& style, QString staticBase, attendee::VideoSiteSettings site,
                      QWidget* parent = nullptr);

    // The preview of a video: the video site's still for a video of the site
    // without a picture of its own, the static base and the thumbnail's path
    // otherwise; none for a video with neither.
    static QString previewAddress(const flashproxy::video::VideoFDTO& video, const QString& staticBase,
                                  const attendee::VideoSiteSettings& site);

    platform::ui::Label* label() const { return _label; }
    const QString& thumbnailSource() const { return _thumbnailSource; }
    QSize sizeHint() const override;

protected:
    bool apply(const QVariant& data) override;

private:
    platform::ui::ImageView* _thumbnail;
    platform::ui::Label* _label;
    TriangleFacingRight* _openArrow;
    QString _thumbnailSource;
    QString _staticBase;
    attendee::VideoSiteSettings _site;
};

} // namespace vx::mobile::resourceCenter
