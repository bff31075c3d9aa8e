/*
 * Lays out the scrolling page of files and videos and keeps the rows of both lists in step with
 * their collections. A list makes its rows through a chooser callback, which the screen supplies
 * and which picks a category row or an item row by the item's type. Additions, removals and
 * updates touch just the rows concerned, while a new chooser, a new collection or another kind of
 * change rebuilds the whole list. Both ways end by renumbering the rows, since a row's place
 * depends on its neighbours.
 */
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "mobile/phone/resourceCenter/ResourceCenterItemRenderers.h"
#include "mobile/phone/resourceCenter/CategoryDataWrappers.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScroller>

namespace vx::mobile {

namespace ui = platform::ui;
using platform::collections::ChangeKind;
using platform::collections::CollectionChange;
using platform::collections::ListCollection;
using platform::collections::ObjectRef;
using namespace resourceCenter;

const PhoneResourceCenterStyle& PhoneResourceCenterStyle::standard()
{
    // Built on the first call and kept until the program ends, so the reference a view keeps to it
    // stays valid.
    static const PhoneResourceCenterStyle style = [] {
        PhoneResourceCenterStyle st;
        // Assigns the base part alone: the hall look is taken over, while the signs and their
        // colour keep the defaults set in the derived struct.
        static_cast<PhoneHallStyle&>(st) = PhoneHallStyle::standard();
        st.sectionFont = ui::textRamp().heading(QFont::Bold);
        st.sectionPadding = ui::scaled(QMargins(4, 6, 4, 0));
        st.categoryFont = ui::textRamp().heading(QFont::Bold);
        st.sign = ui::scaled(QSize(16, 16));
        st.itemIndent = ui::scaled(12);
        st.thumbnail = ui::scaled(QSize(48, 36));
        st.videoRowHeight = ui::scaled(52);
        return st;
    }();
    return style;
}

// --- The lists ----------------------------------------------------------------

ResourceCenterDatagroup::ResourceCenterDatagroup(QWidget* parent) : Component(parent), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
}

ResourceCenterDatagroup::~ResourceCenterDatagroup() = default;

void ResourceCenterDatagroup::setItemRenderer(RowChooser chooser)
{
    _chooser = std::move(chooser);
    // Rows already made came from the former chooser, so they are made again. Without a list this
    // leaves the group empty until setDataProvider fills it, so the two setters may be called in
    // either order.
    rebuild();
}

void ResourceCenterDatagroup::setDataProvider(ListCollection* list)
{
    // The former list is cut off first, or its later changes would still move rows that now stand
    // for another list. A null list is accepted and leaves the group empty.
    disconnect(_following);
    _list = list;
    if (list)
        _following = connect(list, &ListCollection::collectionChanged, this,
                             [this](const CollectionChange& change) { follow(change); });
    rebuild();
}

ResourceCenterItemRenderer* ResourceCenterDatagroup::rowAt(int index) const
{
    // Null comes back for an index out of range and also for a slot whose item got no row, so
    // callers have to check.
    return index >= 0 && index < rowCount() ? _rows[index].data() : nullptr;
}

void ResourceCenterDatagroup::follow(const CollectionChange& change)
{
    switch (change.kind) {
    case ChangeKind::Add:
        // Items go in one after another from the location: a1 and a2 added at 1 to A, B land at 1
        // and 2 and push B to 3.
        for (int i = 0; i < change.items.size(); ++i)
            insertRow(change.location + i, change.items[i]);
        break;
    case ChangeKind::Remove:
        // The location stays the same on each turn because the rows behind it move up: with A, a1,
        // a2, B and two items removed at 1, the first turn takes a1 and the second finds a2 at 1.
        // The bound on rowCount stops a removal that reaches past the end.
        for (int i = 0; i < change.items.size() && change.location < rowCount(); ++i)
            delete _rows.takeAt(change.location).data();
        break;
    case ChangeKind::Update:
        // Rows are matched by the object they show, not by position, and are given the item again
        // so that they redraw. The search does not stop at the first match, so an object listed
        // twice refreshes both rows.
        for (const QVariant& item : change.items) {
            const ObjectRef changed = item.value<ObjectRef>();
            for (const auto& row : _rows) {
                if (row && row->data().value<ObjectRef>() == changed)
                    row->setData(item);
            }
        }
        break;
    default:
        // The other kinds are not followed step by step. The rebuild places the rows itself, hence
        // the return.
        rebuild();
        return;
    }
    placeRows();
}

void ResourceCenterDatagroup::rebuild()
{
    // Deleting a widget also takes it out of its layout, so only the list of pointers is left to
    // clear.
    for (const auto& row : _rows)
        delete row.data();
    _rows.clear();
    if (_list && _chooser) {
        for (int i = 0; i < _list->length(); ++i)
            insertRow(i, _list->getItemAt(i));
    }
    placeRows();
}

void ResourceCenterDatagroup::insertRow(int index, const QVariant& item)
{
    ResourceCenterItemRenderer* row = _chooser ? _chooser(item) : nullptr;
    index = std::clamp(index, 0, rowCount());
    // An item without a row still takes its slot, which keeps row indexes equal to item indexes;
    // follow relies on that when it removes by location.
    _rows.insert(index, row);
    if (!row)
        return;
    row->setParent(this);
    // With a fixed height a row keeps its own size hint instead of sharing out spare room.
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setData(item);
    _layout->insertWidget(index, row);
    // A child given to a parent that is already on screen stays hidden until it is shown itself.
    row->show();
}

void ResourceCenterDatagroup::placeRows()
{
    // One insertion shifts the rows behind it and can change which row is last, so all places are
    // set again, not just the new row's.
    for (int i = 0; i < rowCount(); ++i) {
        if (_rows[i])
            _rows[i]->setRow(i, rowCount());
    }
    updateGeometry();
}

// --- The screen -----------------------------------------------------------------

namespace {

ui::Label* heading(QWidget* parent, const char* name, const QFont& font, const QColor& colour, const QMargins& padding,
                   Qt::Alignment alignment)
{
    auto* label = new ui::Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    ui::LabelStyle look;
    look.font = font;
    look.color = colour;
    look.alignment = alignment;
    look.wordWrap = true;
    look.padding = padding;
    label->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(look));
    return label;
}

} // namespace

PhoneResourceCenterView::PhoneResourceCenterView(QWidget* parent, const PhoneResourceCenterStyle& style)
    : Component(parent), _st(style), _scroller(new QScrollArea(this))
{
    setObjectName(QStringLiteral("PhoneResourceCenterView"));
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // and deletes it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    _title = heading(page, "title", _st.titleFont, _st.text, QMargins(0, _st.titleTopPadding, 0, 0), Qt::AlignCenter);
    _filesTitle = heading(page, "filesTitle", _st.sectionFont, _st.text, _st.sectionPadding, Qt::AlignLeft);
    _filesTitle->setText(infra::caption("mobile.phone.resource.center.files", "Files"));
    _filesDatagroup = new ResourceCenterDatagroup(page);
    _filesDatagroup->setObjectName(QStringLiteral("filesDatagroup"));
    _filesDatagroup->setItemRenderer([this](const QVariant& item) { return fileRowFor(item); });
    _videoTitle = heading(page, "videoTitle", _st.sectionFont, _st.text, _st.sectionPadding, Qt::AlignLeft);
    _videoTitle->setText(infra::caption("mobile.phone.resource.center.videos", "Videos"));
    _videoDatagroup = new ResourceCenterDatagroup(page);
    _videoDatagroup->setObjectName(QStringLiteral("videoDatagroup"));
    _videoDatagroup->setItemRenderer([this](const QVariant& item) { return videoRowFor(item); });
    ui::Stack::column(page, {.padding = _st.padding, .spacing = _st.spacing})
        .add(_title)
        .add(_filesTitle)
        .add(_filesDatagroup)
        .add(_videoTitle)
        .add(_videoDatagroup)
        .rest();
    // Hidden parts take no room.
    for (QWidget* part : {static_cast<QWidget*>(_filesTitle), static_cast<QWidget*>(_filesDatagroup),
                          static_cast<QWidget*>(_videoTitle), static_cast<QWidget*>(_videoDatagroup)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        part->setSizePolicy(policy);
    }
    page->setAutoFillBackground(false);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page follows the viewport's width, so long headings wrap; with the horizontal bar off,
    // wider content could not be reached by one.
    _scroller->setWidgetResizable(true);
    _scroller->setWidget(page);
    _scroller->viewport()->setAutoFillBackground(false);
    // Dragging with a finger scrolls the page; this gesture type does not react to a mouse drag.
    QScroller::grabGesture(_scroller->viewport(), QScroller::TouchGesture);
    ui::Stack::column(this).fill(_scroller);
}

PhoneResourceCenterView::~PhoneResourceCenterView() = default;

ResourceCenterItemRenderer* PhoneResourceCenterView::fileRowFor(const QVariant& item) const
{
    if (CategoryRows::as<FileCategoryFDTOdataWrapper>(item))
        return new FileCategoryItemRenderer(_st);
    return new FileItemRenderer(_st);
}

ResourceCenterItemRenderer* PhoneResourceCenterView::videoRowFor(const QVariant& item) const
{
    if (CategoryRows::as<VideoCategoryFDTOdataWrapper>(item))
        return new VideoCategoryItemRenderer(_st);
    // The base and the site are handed over as they stand when the row is made, so both have to be
    // set before the list is filled.
    return new VideoItemRenderer(_st, _staticBase, _videoSite);
}

void PhoneResourceCenterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), _st.background);
}

} // namespace vx::mobile
