/*
 * Draws the rows of the phone resource lists and turns a tap on one into that row's own event. The
 * list hands a row its record through setData, which lets the subclass's apply unpack and show it,
 * and its place through setRow, which the painting reads to round the ends of the block. Category
 * rows paint an open or closed sign by hand beside a label, while file and video rows lay out a
 * picture, a label and an arrow as child widgets. Colours, sizes and paddings come from one style
 * object that the rows hold by reference, so it has to outlive them.
 */
#include "mobile/phone/resourceCenter/ResourceCenterItemRenderers.h"

#include "attendee/infra/model/VideoSiteSettings.h"
#include "common/data/FileTypeConstants.h"
#include "common/data/FileTypeToIcon.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/resourceCenter/CategoryDataWrappers.h"
#include "mobile/phone/TriangleFacingRight.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shapes.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::mobile::resourceCenter {

namespace ui = platform::ui;
using flashproxy::files::FileFDTO;
using flashproxy::video::VideoFDTO;

namespace {

// A record without a text gives an empty string, so a row is still shown, with a blank label.
QString displayName(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

// The label belongs to the row through its parent. Font and colour go in as a skin class built
// from this look.
ui::Label* rowLabel(QWidget* parent, const QFont& font, const QColor& colour)
{
    auto* label = new ui::Label(parent);
    label->setObjectName(QStringLiteral("label"));
    ui::LabelStyle look;
    look.font = font;
    look.color = colour;
    label->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(look));
    return label;
}

} // namespace

// --- Any row ----------------------------------------------------------------

ResourceCenterItemRenderer::ResourceCenterItemRenderer(QString clickEvent, const PhoneResourceCenterStyle& style,
                                                       QWidget* parent)
    : Component(parent), _st(style), _clickEvent(std::move(clickEvent))
{
    setCursor(Qt::PointingHandCursor);
}

void ResourceCenterItemRenderer::setData(const QVariant& data)
{
    if (!data.isValid() || data.isNull())
        return;
    // The record is stored only after apply has accepted it. Each apply tests its record before it
    // touches a widget, so after a refusal data() still matches what the row shows.
    if (apply(data))
        _data = data;
}

// Both flags can be true at once: a single row (index 0 of 1) is rounded at both ends, while index
// 2 of 3 is only the last. The flags are worked out here and not while painting, so when the count
// changes the former last row needs a new call too.
void ResourceCenterItemRenderer::setRow(int index, int count)
{
    _itemIndex = index;
    isFirst = index == 0;
    isLast = index == count - 1;
    update();
}

QSize ResourceCenterItemRenderer::sizeHint() const
{
    return {_st.rowMinimumWidth, _st.rowHeight};
}

void ResourceCenterItemRenderer::paintEvent(QPaintEvent*)
{
    // The list's rows read as one block: only its ends are rounded. No
    // selection or hover look.
    QPainter painter(this);
    ui::paintBlockRow(painter, rect(), isFirst, isLast, _st.rowBorder, _st.rowFill, _st.radius);
}

void ResourceCenterItemRenderer::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has since left
    // it. The position test drops such a drag, so only a release over the row counts as a tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    ui::Event tap(_clickEvent, true);
    dispatchEvent(tap);
}

// --- Categories -------------------------------------------------------------

CategoryItemRenderer::CategoryItemRenderer(QString clickEvent, const PhoneResourceCenterStyle& style, QWidget* parent)
    : ResourceCenterItemRenderer(std::move(clickEvent), style, parent),
      _label(rowLabel(this, style.categoryFont, style.text))
{
    QMargins padding = _st.rowPadding;
    // The sign is painted and not a child widget, so the layout knows nothing of it. The left
    // padding is widened to keep its place free: with a padding of 10, a sign 16 wide and a
    // spacing of 8, the label starts at 34. paintEvent puts the sign at the unwidened padding, so
    // the two must change together.
    padding.setLeft(padding.left() + _st.sign.width() + _st.rowSpacing);
    ui::Stack::row(this, {.padding = padding, .align = Qt::AlignVCenter}).fill(_label);
}

QString CategoryItemRenderer::signSource() const
{
    return _open ? _st.openSign : _st.closedSign;
}

void CategoryItemRenderer::showCategory(const QString& name, bool open)
{
    _label->setText(name);
    _open = open;
    // The sign is picked while painting, so a changed flag shows only after a repaint.
    update();
}

void CategoryItemRenderer::paintEvent(QPaintEvent* event)
{
    // The base draws the row's background, which would cover the sign if it came later. Its
    // painter is gone on return, as Qt allows one active painter on a widget at a time.
    ResourceCenterItemRenderer::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 2.0 keeps half pixels: a 16 high sign in a 45 high row starts at 14.5.
    const QRectF sign(_st.rowPadding.left(), (height() - _st.sign.height()) / 2.0, _st.sign.width(),
                      _st.sign.height());
    ui::Icon(signSource(), _st.signColour).paint(painter, sign);
}

FileCategoryItemRenderer::FileCategoryItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent)
    : CategoryItemRenderer(FILE_CATEGORY_ITEM_RENDERER_CLICK_EVENT, style, parent)
{
    setObjectName(QStringLiteral("FileCategoryItemRenderer"));
}

// The name comes from the category record but the open flag from the wrapper around it, so
// applying the same category again with the flag turned flips the sign. A wrapper without a record
// is refused as well.
bool FileCategoryItemRenderer::apply(const QVariant& data)
{
    const auto wrapper = CategoryRows::as<FileCategoryFDTOdataWrapper>(data);
    if (!wrapper || !wrapper->data)
        return false;
    showCategory(displayName(wrapper->data->categoryName), wrapper->isOpen);
    return true;
}

VideoCategoryItemRenderer::VideoCategoryItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent)
    : CategoryItemRenderer(VIDEO_CATEGORY_ITEM_RENDERER_CLICK_EVENT, style, parent)
{
    setObjectName(QStringLiteral("VideoCategoryItemRenderer"));
}

bool VideoCategoryItemRenderer::apply(const QVariant& data)
{
    const auto wrapper = CategoryRows::as<VideoCategoryFDTOdataWrapper>(data);
    if (!wrapper || !wrapper->data)
        return false;
    showCategory(displayName(wrapper->data->categoryName), wrapper->isOpen);
    return true;
}

// --- Items ------------------------------------------------------------------

FileItemRenderer::FileItemRenderer(const PhoneResourceCenterStyle& style, QWidget* parent)
    : ResourceCenterItemRenderer(FILE_ITEM_RENDERER_CLICK_EVENT, style, parent),
      _icon(new ui::ImageView(this)),
      _label(rowLabel(this, style.rowFont, style.text)),
      _openArrow(new TriangleFacingRight(this))
{
    setObjectName(QStringLiteral("FileItemRenderer"));
    _icon->setObjectName(QStringLiteral("icon"));
    _icon->setFixedSize(_st.rowIcon);
    _icon->setFillMode(ui::ImageView::FillMode::Fit);
    _openArrow->setObjectName(QStringLiteral("_openArrow"));
    QMargins padding = _st.rowPadding;
    // The indent moves the whole content, icon included; nothing is painted in the gap.
    padding.setLeft(padding.left() + _st.itemIndent);
    ui::Stack::row(this, {.padding = padding, .spacing = _st.rowSpacing, .align = Qt::AlignVCenter})
        .add(_icon)
        .fill(_label)
        .add(_openArrow);
}

bool FileItemRenderer::apply(const QVariant& data)
{
    const auto file = CategoryRows::as<FileFDTO>(data);
    if (!file)
        return false;
    // The record says what the icon shows; a file with a video is a movie.
    if (file->videoDTO)
        file->type = common::data::FileTypeConstants::MPEG;
    _iconSource = common::data::FileTypeToIcon::getIconForType(file->type);
    // The type's address names the system's picture; ours is its SVG.
    _icon->setPlaceholder(ui::Icon(ui::Icon::assetPath(_iconSource), _st.text).pixmap(_st.rowIcon));
    _label->setText(displayName(file->title));
    return true;
}

VideoItemRenderer::VideoItemRenderer(const PhoneResourceCenterStyle& style, QString staticBase,
                                     attendee::VideoSiteSettings site, QWidget* parent)
    : ResourceCenterItemRenderer(VIDEO_ITEM_RENDERER_CLICK_EVENT, style, parent),
      _thumbnail(new ui::ImageView(this)),
      _label(rowLabel(this, style.rowFont, style.text)),
      _openArrow(new TriangleFacingRight(this)), _staticBase(std::move(staticBase)), _site(std::move(site))
{
    setObjectName(QStringLiteral("VideoItemRenderer"));
    _thumbnail->setObjectName(QStringLiteral("thumbnail"));
    // The size is fixed, so a preview of any proportions leaves the label and arrow where they
    // are.
    _thumbnail->setFixedSize(_st.thumbnail);
    _thumbnail->setFillMode(ui::ImageView::FillMode::Fit);
    _openArrow->setObjectName(QStringLiteral("_openArrow"));
    QMargins padding = _st.rowPadding;
    padding.setLeft(padding.left() + _st.itemIndent);
    ui::Stack::row(this, {.padding = padding, .spacing = _st.rowSpacing, .align = Qt::AlignVCenter})
        .add(_thumbnail)
        .fill(_label)
        .add(_openArrow);
}

QString VideoItemRenderer::previewAddress(const VideoFDTO& video, const QString& staticBase,
                                          const attendee::VideoSiteSettings& site)
{
    // This case comes first because a site video with an empty thumbnail would otherwise end in
    // the "no picture" case below. A video of another type keeps its thumbnail path even when that
    // names the default icon.
    if (video.videoType == QLatin1String("YOUTUBE")
        && (video.thumbnailUrl.isEmpty() || video.thumbnailUrl.contains(QLatin1String("default_video_icon")))) {
        return site.stillAddress(attendee::VideoSiteSettings::videoIdOf(video.videoUrl));
    }
    // Without a path the address would name the base folder: no picture.
    if (video.thumbnailUrl.isEmpty())
        return {};
    // The slash is added here, so "base" and "a/b.jpg" give "base/a/b.jpg"; the base is expected
    // without a slash at its end.
    return staticBase + u'/' + video.thumbnailUrl;
}

bool VideoItemRenderer::apply(const QVariant& data)
{
    const auto video = CategoryRows::as<VideoFDTO>(data);
    if (!video)
        return false;
    _thumbnailSource = previewAddress(*video, _staticBase, _site);
    // An empty address is passed on too, so a row given a new record does not go on naming the
    // previous video's picture.
    _thumbnail->setSource(_thumbnailSource);
    _label->setText(displayName(video->title));
    return true;
}

// Replaces the common row height with the one for video rows; the minimum width stays the same.
QSize VideoItemRenderer::sizeHint() const
{
    return {_st.rowMinimumWidth, _st.videoRowHeight};
}

} // namespace vx::mobile::resourceCenter
