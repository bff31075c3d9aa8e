/*
 * Draws and fills the rows of the phone's information lists and turns a tap on one into an event.
 * The base class paints the rounded box and follows a press from button down to release, then
 * calls tapped(), which the four row kinds override to dispatch their own event. Each kind builds
 * its children once, in its constructor; setData() then stores a record and refills those
 * children, so the same row can be given another record later. tapped() works from the record
 * stored last.
 */
#include "mobile/phone/itemRenderers/PhoneListRows.h"

#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/speakerView/view/events/SpeakerClickEvent.h"
#include "common/data/FileTypeConstants.h"
#include "common/data/FileTypeToIcon.h"
#include "common/infra/model/CaptionDictionary.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/TriangleFacingRight.h"
#include "mobile/phone/components/InformationLook.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shapes.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::mobile {

namespace ui = platform::ui;

namespace {

QString displayName(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    // A record without this text gives an empty string, which setData() can put straight into a
    // label.
    return text ? text->displayName : QString();
}

// Joins the two with a slash, whatever base ends with: "static" and "a.png" give "static/a.png".
// Without a logo the result is empty rather than the bare base address.
QString logoSource(const QString& base, const std::shared_ptr<flashproxy::ImageLogoFDTO>& logo)
{
    return logo ? base + QLatin1Char('/') + logo->url : QString();
}

} // namespace

// --- Row base ---------------------------------------------------------------

void PhoneListRow::setPlace(bool first, bool last)
{
    _isFirst = first;
    _isLast = last;
    update();
}

// The box is drawn half a pixel in on each side, so that a one-pixel outline stays within the
// widget: a 100 by 40 row gets a box of 99 by 39.
void PhoneListRow::paintEvent(QPaintEvent*)
{
    const InformationLook& look = InformationLook::standard();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The first row rounds the group's top, the last its bottom.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(look.rowStroke);
    p.setBrush(_pressed ? look.rowPressed : look.rowFill);
    // A middle row passes 0 for both radii and stays square; a row that is both first and last is
    // rounded at both ends.
    p.drawPath(ui::roundedEnds(box, _isFirst ? look.rowRadius : 0, _isLast ? look.rowRadius : 0));
}

// Only the left button on a row that takes taps starts a press. The base handler is not called:
// QWidget's own would ignore the event and let it travel on to the parent.
void PhoneListRow::mousePressEvent(QMouseEvent* event)
{
    _pressed = event->button() == Qt::LeftButton && takesTaps();
    update();
}

void PhoneListRow::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that got the press, even when the pointer has left it, so
    // the position decides: sliding off the row before letting go cancels the tap.
    const bool tap = _pressed && rect().contains(event->position().toPoint());
    _pressed = false;
    update();
    // This comes last, so listeners already find isPressed() false and nothing here touches the
    // row after they have run.
    if (tap) tapped();
}

// --- Speaker ----------------------------------------------------------------

SpeakerItemRenderer::SpeakerItemRenderer(QString staticBase, QWidget* parent)
    : PhoneListRow(parent), _staticBase(std::move(staticBase))
{
    const InformationLook& look = InformationLook::standard();
    _hgroup = new QWidget(this);
    _hgroup->setObjectName(QStringLiteral("_hgroup"));
    _image = new ui::ImageView(_hgroup);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(look.speakerPicture);
    _image->setFillMode(ui::ImageView::FillMode::Fit);
    _spname = informationLabel(_hgroup, "spname", look.nameFont, look.title);
    _title = informationLabel(_hgroup, "title", look.textFont, look.text, true);
    _openArrow = new TriangleFacingRight(_hgroup);
    _openArrow->setObjectName(QStringLiteral("_openArrow"));
    ui::Stack row = ui::Stack::row(_hgroup, {.padding = look.speakerRow, .spacing = look.rowSpacing});
    row.add(_image, Qt::AlignVCenter);
    row.column({.spacing = look.speakerTextSpacing, .align = Qt::AlignVCenter}).add(_spname).add(_title);
    // Index 1 is the text column, the picture being 0. It takes the spare width, which keeps the
    // arrow at the right edge; an item added before it would shift the index.
    row.layout()->setStretch(1, 1);
    row.add(_openArrow, Qt::AlignVCenter);

    _showMore = new QWidget(this);
    _showMore->setObjectName(QStringLiteral("_showMore"));
    _moreLabel = informationLabel(_showMore, "_moreLabel", look.nameFont, look.link);
    _moreLabel->setText(infra::CaptionDictionary::instance().translate(QStringLiteral("phone.webcast.speakers.more"),
                                                                      QStringLiteral("More speakers")));
    ui::Stack::row(_showMore, {.padding = look.pictureRow}).centred(_moreLabel);

    // Both groups stand in one column, but setData() shows just one of them at a time.
    ui::Stack column = ui::Stack::column(this);
    column.add(_hgroup).add(_showMore);
    setAttribute(Qt::WA_StyledBackground, false);
}

void SpeakerItemRenderer::setData(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker, bool first,
                                  bool last)
{
    setPlace(false, false);
    setPlace(first, last);
    _speaker = speaker;
    // The labels of the hidden group keep their former texts here; nothing reads them until the
    // next speaker fills them again.
    if (!_speaker) {
        _hgroup->hide();
        _showMore->show();
        setFixedHeight(phoneLook().moreRow);
        return;
    }
    _hgroup->show();
    _showMore->hide();
    setFixedHeight(phoneLook().speakerRow);
    _image->setSource(logoSource(_staticBase, _speaker->imageLogo));
    // The name keeps its place whenever its record exists, even if the text is empty, while the
    // title below needs a text to be given room.
    includeInLayout(_spname, _speaker->name != nullptr);
    _spname->setText(displayName(_speaker->name));
    const QString title = displayName(_speaker->title);
    includeInLayout(_title, !title.isEmpty());
    _title->setText(title);
    // Either a biography text or a link with an address is enough to open the speaker. The arrow's
    // visibility then holds this answer for takesTaps() and tapped(), so hiding the arrow for
    // another reason would also turn off the tap.
    const bool opens = !displayName(_speaker->bio).isEmpty() || (_speaker->link && !_speaker->link->fullUrl.isEmpty());
    _openArrow->setVisible(opens);
}

bool SpeakerItemRenderer::takesTaps() const
{
    // The "more" row has to be tested first: its speaker group is hidden, so the arrow inside
    // counts as not visible. isVisibleTo() asks about the state within this row, and so still
    // answers rightly while the list or page around it is hidden.
    return !_speaker || _openArrow->isVisibleTo(this);
}

void SpeakerItemRenderer::tapped()
{
    if (!_speaker) {
        ui::Event more(SHOW_MORE_CLICK_EVENT, true);
        dispatchEvent(more);
        return;
    }
    // takesTaps() was asked when the press began; setData() may have changed the row since, so the
    // arrow is looked at again.
    if (!_openArrow->isVisibleTo(this)) return;
    attendee::speakerView::SpeakerClickEvent click(attendee::speakerView::SpeakerClickEvent::SPEAKER_CLICKED, _speaker);
    dispatchEvent(click);
}

// --- Sponsor ----------------------------------------------------------------

SponsorsItemRenderer::SponsorsItemRenderer(QString staticBase, QWidget* parent)
    : PhoneListRow(parent), _staticBase(std::move(staticBase))
{
    const InformationLook& look = InformationLook::standard();
    // A tile is fixed in both directions, whereas the other rows fix their height and leave the
    // width to the list.
    setFixedSize(phoneLook().sponsorTile);
    _image = new ui::ImageView(this);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFillMode(ui::ImageView::FillMode::Fit);
    ui::Stack::column(this, {.padding = look.tile}).fill(_image);
}

void SponsorsItemRenderer::setData(std::shared_ptr<flashproxy::location::SponsorFDTO> sponsor)
{
    _sponsor = std::move(sponsor);
    // Every tile stands alone, so each rounds all its corners.
    setPlace(true, true);
    // Without a sponsor the source is set to an empty string, so the former logo's address does
    // not stay behind.
    _image->setSource(_sponsor ? logoSource(_staticBase, _sponsor->imageLogo) : QString());
}

void SponsorsItemRenderer::tapped()
{
    if (!_sponsor) return;
    attendee::SponsorClickedEvent click(_sponsor);
    dispatchEvent(click);
}

// --- Social -----------------------------------------------------------------

SocialItemRenderer::SocialItemRenderer(QWidget* parent) : PhoneListRow(parent)
{
    const InformationLook& look = InformationLook::standard();
    setFixedHeight(phoneLook().socialRow);
    // The phone picture, scaled into its box.
    _image = new ui::ImageView(this);
    _image->setFillMode(ui::ImageView::FillMode::Fit);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(look.rowPicture);
    _ladel = informationLabel(this, "ladel", look.nameFont, look.title);
    ui::Stack::row(this, {.padding = look.pictureRow, .spacing = look.rowSpacing})
        .add(_image, Qt::AlignVCenter)
        .fill(_ladel, Qt::AlignVCenter);
}

void SocialItemRenderer::setData(std::shared_ptr<const LabelIconEventVO> entry, bool first, bool last)
{
    _entry = std::move(entry);
    setPlace(first, last);
    // A row without an entry gets a null image and an empty label, so nothing of its former entry
    // remains.
    _image->setImage(_entry ? _entry->icon.image() : QImage());
    _ladel->setText(_entry ? _entry->label : QString());
}

void SocialItemRenderer::tapped()
{
    if (!_entry) return;
    // The entry itself names the event, so a new kind of social entry needs no change here, just a
    // listener for its name.
    ui::Event event(_entry->eventName, true);
    dispatchEvent(event);
}

// --- File -------------------------------------------------------------------

FileItemRenderer::FileItemRenderer(QWidget* parent) : PhoneListRow(parent)
{
    const InformationLook& look = InformationLook::standard();
    setFixedHeight(phoneLook().socialRow);
    _image = new ui::ImageView(this);
    _image->setObjectName(QStringLiteral("image"));
    _image->setFixedSize(look.rowPicture);
    _image->setFillMode(ui::ImageView::FillMode::Fit);
    _ladel = informationLabel(this, "ladel", look.rowFont, look.title);
    ui::Stack::row(this, {.padding = look.pictureRow, .spacing = look.rowSpacing})
        .add(_image, Qt::AlignVCenter)
        .fill(_ladel, Qt::AlignVCenter);
}

QString FileItemRenderer::displayType(const flashproxy::files::FileFDTO& file)
{
    // The video wins over the stored type: a file of type "pdf" that carries a video still gets
    // the MPEG icon.
    return file.videoDTO ? common::data::FileTypeConstants::MPEG : file.type;
}

void FileItemRenderer::setData(std::shared_ptr<flashproxy::files::FileFDTO> file, bool first, bool last)
{
    _file = std::move(file);
    setPlace(first, last);
    // The file record is shared with the rest of the client (the model's
    // file list, the files popup): the row only reads it.
    _iconSource = _file ? common::data::FileTypeToIcon::getIconForType(displayType(*_file)) : QString();
    // The type's address names the system's picture; ours is its SVG.
    _image->setPlaceholder(_file ? ui::Icon(ui::Icon::assetPath(_iconSource), InformationLook::standard().title)
                                       .pixmap(InformationLook::standard().rowPicture)
                                 : QPixmap());
    _ladel->setText(_file ? displayName(_file->title) : QString());
}

void FileItemRenderer::tapped()
{
    if (!_file) return;
    // The row opens nothing itself; the event carries the file record to whoever listens.
    attendee::files::FilesEvent view(attendee::files::FilesEvent::VIEW_FILE_EVENT, _file);
    dispatchEvent(view);
}

} // namespace vx::mobile
