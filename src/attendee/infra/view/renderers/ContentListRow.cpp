/*
 * Holds what the content-list rows share: a style built once, tinted SVG pictures, a picture
 * button and two row bases. A record enters through setListData() and reaches the derived row's
 * apply() at once, or when creation completes if it came earlier, because apply() works on
 * children that creation makes. A left release inside the row ends in tapped(), unless a child
 * takes the mouse event first. A derived row builds its title, kind label and rating place with
 * the create methods, and must do so before it uses showKindFor() or titleLabel().
 * setRatingRules() has to run before updateRatingValue(), which reads the flags it stores.
 */
#include "attendee/infra/view/renderers/ContentListRow.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;

const ContentListRowStyle& ContentListRowStyle::standard()
{
    // Built on the first call and kept for the life of the program, so the palette, the text ramp
    // and the scale are read at that moment.
    static const ContentListRowStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle title = LabelStyle::text(textRamp().bold(), p.listTitle);
        LabelStyle detail = LabelStyle::text(textRamp().footnote(), p.listDetail);
        // The kind and live styles both start from the footnote style: one adds italics, the other
        // bold and a colour of its own.
        const LabelStyle kind = derive(detail, [&](LabelStyle& st) { st.font.setItalic(true); });
        const LabelStyle live = derive(detail, [&](LabelStyle& st) { st.color = p.liveStatus; st.font.setBold(true); });
        LabelStyle page = LabelStyle::text(textRamp().poster(), p.text, false, Qt::AlignCenter);
        const LabelStyle pageSelected = derive(page, [&](LabelStyle& st) { st.font.setBold(true); });
        LabelStyle section = LabelStyle::text(textRamp().bold(), p.text);
        LabelStyle plain = LabelStyle::text(textRamp().caption(), p.text);
        return ContentListRowStyle{.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(8), .icon = scaled(32),
                                   .actionIcon = scaled(20), .kindIconWidth = 100,
                                   .pictures = QStringLiteral(":/assets/attendee/infra/renderers/"), .kindGroupWidth = scaled(100), .thumbnail = scaled(64),
                                   .separator = scaled(12), .title = title, .detail = detail, .kind = kind,
                                   .live = live, .page = page, .pageSelected = pageSelected, .section = section,
                                   .plain = plain, .background = p.windowBackground, .rule = p.separator,
                                   .action = p.listAction};
    }();
    return style;
}

QPixmap contentListIcon(const QString& name, const QColor& tint, int size)
{
    // The name goes between folder and extension: "job" gives
    // ":/assets/attendee/infra/renderers/job.svg". The size is used as it comes, so callers pass
    // one that is already scaled.
    return Icon(ContentListRowStyle::standard().pictures + name + QStringLiteral(".svg"), tint).pixmap(QSize(size, size));
}

RowIconButton::RowIconButton(const QString& objectName, int size, QWidget* parent) : Component(parent), _size(size)
{
    setObjectName(objectName);
    setFixedSize(size, size);
    // A new button has no action yet, so the mouse goes past it to the row until setAction() gives
    // it one.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RowIconButton::setIcon(const QString& name, const QColor& tint)
{
    _icon = name;
    // Rendered once here at the button's own size; paintEvent() just draws the stored pixmap.
    _picture = contentListIcon(name, tint, _size);
    update();
}

void RowIconButton::setAction(std::function<void()> action)
{
    // A callable that does nothing still counts as an action and keeps the tap at the button; an
    // empty function gives the tap back to the row.
    _action = std::move(action);
    // Without an action of its own the tap goes through to the row.
    setAttribute(Qt::WA_TransparentForMouseEvents, !_action);
    // Set on each call, so a caller that wants another cursor must set it after setAction().
    setCursor(_action ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RowIconButton::tap()
{
    // Calling an empty std::function would throw, and tap() can be called directly on a button
    // without an action.
    if (_action)
        _action();
}

void RowIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, _picture);
}

// Accepting the press stops it from reaching the row and makes Qt deliver the matching release to
// this button.
void RowIconButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void RowIconButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Sliding off before letting go cancels the tap: on a button 20 wide, a release at x = 25 lies
    // outside 0 to 19 and runs nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

ContentListRow::ContentListRow(QWidget* parent) : Component(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Catches up on a record that came before the children existed. If several came, apply() runs
    // once, with the last of them.
    addEventListener(QString::fromLatin1(CREATION_COMPLETE), this, [this](platform::ui::Event&) {
        if (_pending) {
            _pending = false;
            apply();
        }
    });
}

void ContentListRow::setListData(std::shared_ptr<ContentListRecord> record)
{
    if (!record)
        return;
    // Stored before apply(), which reads it back through recordAs(). Handing over the same record
    // again applies it again, so a record changed in place can be shown that way.
    _record = std::move(record);
    if (isCreationComplete())
        apply();
    else
        _pending = true;
}

// Without accepting the press the row would pass it to its parent and would not get the release
// that makes a tap.
void ContentListRow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ContentListRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tapped();
}

// A caption "File" becomes "(File)".
QString kindLabelText(const QString& key, const QString& text)
{
    return QLatin1Char('(') + infra::CaptionDictionary::instance().translate(key, text) + QLatin1Char(')');
}

// The style is kept as a reference, so it must outlive the row; the static one from standard()
// does.
ContentListItemRow::ContentListItemRow(QWidget* parent, const ContentListRowStyle& style)
    : ContentListRow(parent), _st(style)
{
}

Label* ContentListItemRow::createTitle()
{
    _title = new Label(this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setStyle(_st.title);
    return _title;
}

Label* ContentListItemRow::createKind(const QString& key, const QString& text)
{
    _kind = new Label(key.isEmpty() ? QString() : kindLabelText(key, text), this);
    _kind->setObjectName(QStringLiteral("searchAllItemTypeLabel"));
    _kind->setStyle(_st.kind);
    return _kind;
}

// Makes just an empty holder; the control is put into it by updateRatingValue(). A row that skips
// this call counts as not rated.
QWidget* ContentListItemRow::createRatingPlace(std::function<void(int stars)> voted)
{
    _voted = std::move(voted);
    _ratingPlace = new QWidget(this);
    _ratingPlace->setObjectName(QStringLiteral("ratingHolder"));
    auto* layout = new QHBoxLayout(_ratingPlace);
    layout->setContentsMargins(0, 0, 0, 0);
    return _ratingPlace;
}

// Changes nothing on screen until the next updateRatingValue().
void ContentListItemRow::setRatingRules(bool visible, bool enabled)
{
    _isRatingVisible = visible;
    _isRatingEnabled = enabled;
}

void ContentListItemRow::showKindFor(const ContentListRecord& record)
{
    _kind->setVisible(record.isSearchContentAllResults);
}

void ContentListItemRow::updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating)
{
    // Rows that are not rated have no place for it.
    if (!_ratingPlace)
        return;
    // The QPointer becomes null with the delete, so ratingComponent() returns null if the method
    // stops below. On the first call there is nothing to delete, which is harmless.
    delete _rating;
    if (!rating || !_isRatingVisible) {
        _ratingPlace->hide();
        return;
    }
    _rating = new RatingComponent(_ratingPlace);
    _rating->setObjectName(QStringLiteral("ratingComponent"));
    _ratingPlace->layout()->addWidget(_rating);
    _rating->setRatingValue(rating);
    if (!_isRatingEnabled)
        _rating->disableVoting();
    _rating->addEventListener(RatingEvent::RATING_EVENT, _rating, [this](Event& e) {
        // The listener receives the base event type, so the cast picks out the one that has stars.
        // The callable given to createRatingPlace() must not be empty, as it is called unchecked.
        if (const auto* voted = dynamic_cast<RatingEvent*>(&e))
            _voted(voted->rating);
    });
    _rating->initialize();
    // Needed on a reused row, whose previous record may have hidden the place.
    _ratingPlace->show();
}

} // namespace vx::attendee
