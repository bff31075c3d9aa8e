/*
 * Shows one file as a list row and turns taps and votes into events for the list's owner.
 * createChildren() builds the widgets once, and apply() fills them from each record the row is
 * handed, setting every text and visibility anew so that nothing of the previous file stays. It
 * first stores the file and the record's flags in members, because the update methods read those
 * and not the record. The view, abstract, briefcase and rating events carry the file or its keys,
 * while the delete event carries nothing of it.
 */
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"

#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/data/FileTypeToIcon.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;
using files::FilesEvent;

namespace {

using infra::caption;

// The rating target type of files.
const QString LITERATURE = QStringLiteral("LITERATURE");

} // namespace

FileViewItemRenderer::FileViewItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

// Runs before the first apply(), since the base holds a record back until creation is complete;
// that is why apply() uses these pointers without checking them.
void FileViewItemRenderer::createChildren()
{
    _icon = new ImageView(this);
    _icon->setObjectName(QStringLiteral("icon"));
    _icon->setFixedSize(_st.icon, _st.icon);
    _icon->setFillMode(ImageView::FillMode::Fit);
    // Shown until the type's picture is in place, and for a type without one.
    _icon->setPlaceholder(contentListIcon(QStringLiteral("file"), _st.action, _st.icon));
    auto* title = createTitle();
    _size = new Label(this);
    _size->setObjectName(QStringLiteral("size"));
    _size->setStyle(_st.detail);
    _sizeSeparator = new Divider(_st.rule, this, Qt::Vertical);
    _sizeSeparator->setObjectName(QStringLiteral("sizeSeparator"));
    _sizeSeparator->setFixedHeight(_st.separator);
    auto* rating = createRatingPlace([this](int stars) { vote(stars); });
    auto* kind = createKind(QStringLiteral("attendee.search.content.file"), QStringLiteral("File"));
    _actionButtons = new QWidget(this);
    _actionButtons->setObjectName(QStringLiteral("actionButtons"));
    _abstractBtn = new RowIconButton(QStringLiteral("abstractBtn"), _st.actionIcon, _actionButtons);
    _abstractBtn->setIcon(ABSTRACT_ICON, _st.action);
    _abstractBtn->setToolTip(caption("attendee.files.abstract", "Abstract"));
    // Reads _file when tapped, not when set, so this one action serves each file the row shows
    // later.
    _abstractBtn->setAction([this] {
        FilesEvent e(FilesEvent::VIEW_DESCRIPTION_EVENT, _file);
        dispatchEvent(e);
    });
    _briefcaseBtn = new RowIconButton(QStringLiteral("addtobriefcaseBtn"), _st.actionIcon, _actionButtons);
    _deleteBtn = new RowIconButton(QStringLiteral("deleteBtn"), _st.actionIcon, _actionButtons);
    _deleteBtn->setIcon(DELETE_ICON, _st.action);
    _deleteBtn->setToolTip(caption("attendee.files.delete", "Delete"));
    // A plain event without the file: the receiver has to take the record from the row that sent
    // it.
    _deleteBtn->setAction([this] { dispatchEvent(DELETE_EVENT, true); });
    Stack::row(_actionButtons, {.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_abstractBtn)
        .add(_briefcaseBtn)
        .add(_deleteBtn);

    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_icon, Qt::AlignVCenter);
    // The gaps are fractions of the row's spacing: with a spacing of 8 the text column gets 2 and
    // the small groups get 4.
    auto text = row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}});
    text.add(title);
    text.row({.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_size, Qt::AlignVCenter)
        .add(_sizeSeparator, Qt::AlignVCenter)
        .add(rating, Qt::AlignVCenter)
        .rest();
    text.add(kind);
    row.add(_actionButtons, Qt::AlignVCenter);
}

void FileViewItemRenderer::apply()
{
    // The cast gives null for a record of another type. The row then keeps the file and the look
    // it had.
    const auto record = recordAs<FileWrapperData>();
    if (!record || !record->file)
        return;
    _file = record->file;
    _isDeleteEnabled = record->isDeleteEnabled;
    // Has to come before updateRatingValue() below, which would otherwise follow the previous
    // record's rules.
    setRatingRules(record->isRatingVisible, record->isRatingEnabled);
    _isBriefcaseEnabled = record->isBriefcaseEnabled;
    // A file without a title clears the label, so a reused row does not keep the old one.
    titleLabel()->setText(_file->title ? _file->title->displayName : QString());
    // The type's address names the system's picture; ours is its SVG.
    _icon->setPlaceholder(Icon(Icon::assetPath(common::data::FileTypeToIcon::getIconForType(_file->type)), _st.action)
                              .pixmap(QSize(_st.icon, _st.icon)));
    // The server's size text; two characters or fewer are no size ("0", "KB").
    const bool hasSize = _file->size.size() > 2;
    _size->setText(hasSize ? _file->size : QString());
    _size->setVisible(hasSize);
    // A first decision from the size alone; updateRatingValue() below hides the separator again if
    // no rating shows, so it has to run later. With "12 KB" and no rating it is shown here and
    // hidden there.
    _sizeSeparator->setVisible(hasSize);
    _isInBriefcase = _file->inBriefcase;
    // Three things must hold: the record allows abstracts, the file has a description, and its
    // text is more than white space. A description of three blanks trims to nothing and gives no
    // button.
    _isWithDescription = record->isAbstractEnabled && _file->description &&
                         !_file->description->displayName.trimmed().isEmpty();
    updateAbstractButton();
    updateDeleteButton();
    updateBriefcaseIcon();
    updateRatingValue(_file->ratingInfo);
    showKindFor(*record);
    // In a mixed list the file and job rows use the same picture width, so their titles line up.
    // The other case restores the normal width when a row is reused.
    _icon->setFixedWidth(record->isSearchContentAllResults ? _st.kindIconWidth : _st.icon);
}

void FileViewItemRenderer::updateAbstractButton() { _abstractBtn->setVisible(_isWithDescription); }

void FileViewItemRenderer::updateDeleteButton() { _deleteBtn->setVisible(_isDeleteEnabled); }

// Picks picture, tooltip, action and cursor from the two stored flags. When the button is not
// allowed it is hidden and the rest stays as it was, until a later call sets it all again.
void FileViewItemRenderer::updateBriefcaseIcon()
{
    _briefcaseBtn->setVisible(_isBriefcaseEnabled);
    if (!_isBriefcaseEnabled)
        return;
    if (_isInBriefcase) {
        _briefcaseBtn->setIcon(IN_BRIEFCASE_ICON, _st.action);
        _briefcaseBtn->setToolTip(caption("attendee.files.in.briefcase", "Added to Briefcase"));
        // Already there: the tap stops at the button and does nothing.
        _briefcaseBtn->setAction([] {});
        // Must follow setAction(), which sets the pointing hand even for an action that does
        // nothing.
        _briefcaseBtn->setCursor(Qt::ArrowCursor);
    } else {
        _briefcaseBtn->setIcon(ADD_TO_BRIEFCASE_ICON, _st.action);
        _briefcaseBtn->setToolTip(caption("attendee.files.add.to.briefcase", "Add to Briefcase"));
        // Replaces the empty action that an earlier file may have left on a reused row, and brings
        // the pointing hand back.
        _briefcaseBtn->setAction([this] {
            FilesEvent e(FilesEvent::SEND_TO_BRIEFCASE_EVENT, _file);
            dispatchEvent(e);
        });
    }
}

// The base runs first because ratingComponent() shows its outcome: it is null when the file has no
// rating or the record hides it.
void FileViewItemRenderer::updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating)
{
    ContentListItemRow::updateRatingValue(rating);
    if (!ratingComponent())
        _sizeSeparator->hide();
}

// The control reports just the number of stars. This sends a new event that adds the file's id,
// the target type and the file's holderPK, so the receiver can tell what was rated.
void FileViewItemRenderer::vote(int stars)
{
    if (!_file)
        return;
    RatingEvent e(RatingEvent::RATING_EVENT, stars, _file->id, {}, LITERATURE, _file->holderPK);
    dispatchEvent(e);
}

void FileViewItemRenderer::tapped()
{
    // A row that has not been given a file yet ignores the tap.
    if (!_file)
        return;
    FilesEvent e(FilesEvent::VIEW_FILE_EVENT, _file);
    dispatchEvent(e);
}

// The background goes first, as the fill covers the whole row and would wipe out the rule.
void FileViewItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _st.background);
    platform::ui::paintRule(p, rect(), _st.rule);
}

} // namespace vx::attendee
