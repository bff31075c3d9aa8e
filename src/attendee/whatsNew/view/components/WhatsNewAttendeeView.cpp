/*
 * Builds the What's New window's content, the rows of its list and the body of the subscription
 * popup. The window stacks a subscribe link above three panes (loading, list, no results), and its
 * state decides which pane shows. Constructors only store the style and set widget properties; the
 * children come in createChildren(), so setters that touch them call initialize() first, while
 * setCurrentState() remembers an early state instead. Data enters as a collection whose items are
 * turned into row widgets by type. User actions leave as events, and no service is called from
 * here.
 */
#include "attendee/whatsNew/view/components/WhatsNewAttendeeView.h"

#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::whatsNew {

using namespace platform::ui;
using infra::caption;
using platform::collections::ListCollectionModel;

namespace {


} // namespace

const WhatsNewViewStyle& WhatsNewViewStyle::standard()
{
    // Filled once, on the first call, so palette colours, fonts and scaled sizes are those in
    // force at that moment.
    static const WhatsNewViewStyle style = [] {
        const auto& p = infra::attendeePalette();
        WhatsNewViewStyle st;
        st.subscription = scaled(QSize(420, 150));
        st.padding = scaled(QMargins(8, 6, 8, 6));
        st.spacing = scaled(6);
        st.envelope = scaled(18);
        st.rightGap = 5;
        st.link.font = textRamp().subtitle(QFont::Bold);
        st.link.color = p.link;
        st.envelopeIcon = Icon(QStringLiteral(":/assets/attendee/whatsNew/envelope.svg"), p.link);
        st.windowIconSource = QStringLiteral(":/assets/attendee/whatsNew/whats_new_large_icon.svg");
        st.subscribeIconSource = QStringLiteral(":/assets/attendee/whatsNew/envelope.svg");
        // Copied after the link's font and colour are set, so the hover look differs by the
        // underline alone. A link property set below this line would be missing from the hover
        // look.
        st.linkOver = st.link;
        st.linkOver.font.setUnderline(true);
        st.message.font = textRamp().subtitle();
        st.message.color = p.text;
        // Starts from the finished message style and adds wrapping and top-left alignment, so the
        // message must be filled in first.
        st.paragraph = st.message;
        st.paragraph.wordWrap = true;
        st.paragraph.alignment = Qt::AlignLeft | Qt::AlignTop;
        return st;
    }();
    return style;
}

WhatsNewSubscribeLink::WhatsNewSubscribeLink(QWidget* parent, const WhatsNewViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("subscribeBtn"));
    setCursor(Qt::PointingHandCursor);
    // The envelope, drawn in the link's colour.
    _icon = new IconView(_st.envelopeIcon, {.size = QSize(_st.envelope, _st.envelope), .tint = _st.link.color}, this);
    _icon->setObjectName(QStringLiteral("subscribeIcon"));
    _label = new Label(this);
    _label->setObjectName(QStringLiteral("subscribeLabel"));
    _label->setSkinClass(SkinClass::of<LabelSkin>(_st.link));
    // Taps on the picture and the text are the link's.
    _icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Stack::row(this, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignLeft | Qt::AlignVCenter})
        .add(_icon)
        .add(_label);
}

// Hovering swaps the label's whole style, and leaveEvent() puts the plain link style back; the
// envelope keeps its tint throughout.
void WhatsNewSubscribeLink::enterEvent(QEnterEvent* event)
{
    _label->setStyle(_st.linkOver);
    Component::enterEvent(event);
}

void WhatsNewSubscribeLink::leaveEvent(QEvent* event)
{
    _label->setStyle(_st.link);
    Component::leaveEvent(event);
}

void WhatsNewSubscribeLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Counts as a tap only if the left button is released inside the link, so pressing and then
    // dragging off cancels it. The base handler still runs on this object after tap(), so nothing
    // reached from the tap may delete the link at once.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    Component::mouseReleaseEvent(event);
}

WhatsNewAttendeeView::WhatsNewAttendeeView(QWidget* parent, const WhatsNewViewStyle& style)
    : Component(parent), _st(style)
{
    // Both looks of a list popup, as the style sheet names them.
    setObjectName(QStringLiteral("wideListPopup"));
    setProperty("styleNames", QStringList{QStringLiteral("wideListPopup"), QStringLiteral("tallListPopup")});
    setAutoFillBackground(true);
}

WhatsNewAttendeeView::~WhatsNewAttendeeView() = default;

// Makes the link and the three panes, then puts them all in one column. The state is applied last
// because it needs all three panes to exist.
void WhatsNewAttendeeView::createChildren()
{
    _link = new WhatsNewSubscribeLink(this, _st);
    _link->addEventListener(QString::fromLatin1(WhatsNewSubscribeLink::CLICK), this,
                            [this](Event&) { dispatchEvent(SUBSCRIBE_UNSUBSCRIBE_CLICKED); });
    // Before the answer the link is not offered.
    _link->setVisible(false);

    _busy = new QWidget(this);
    _busy->setObjectName(QStringLiteral("busyGroup"));
    auto* loading = new Label(caption("attendee.whats.new.loading", "Loading..."), _busy);
    loading->setSkinClass(SkinClass::of<LabelSkin>(_st.message));
    Stack::row(_busy, {.padding = {}, .spacing = 0, .align = Qt::AlignCenter}).add(loading);

    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("itemsList"));
    // Without an updater a changed record gets a new row of its own kind.
    _list->setRowFactory([](const QModelIndex& index) { return itemRenderer(index.data(ListCollectionModel::ItemRole)); });

    _noResults = new Label(caption("attendee.whats.new.no.results", "There is nothing new since your last visit."), this);
    _noResults->setObjectName(QStringLiteral("noResultsLabel"));
    _noResults->setSkinClass(SkinClass::of<LabelSkin>(_st.message));

    Stack column = Stack::column(this, {.padding = QMargins(_st.padding.left(), _st.padding.top(), _st.rightGap,
                                                            _st.padding.bottom()),
                                        .spacing = _st.spacing, .align = {}});
    column.add(_link).fill(_busy).fill(_list).fill(_noResults);
    // Applies the state stored so far, including one set before the children were built.
    setCurrentState(_state);
}

// Shows the pane that matches the state and hides the other two; a state that matches none of the
// three hides them all. The link is not affected.
void WhatsNewAttendeeView::setCurrentState(const QString& state)
{
    _state = state;
    // The busy pane stands for all three, which are created together. Before that the state is
    // only stored, and createChildren() applies it.
    if (!_busy)
        return;
    _busy->setVisible(state == SEARCHING);
    _list->setVisible(state == RESULTS);
    _noResults->setVisible(state == NO_RESULTS);
}

void WhatsNewAttendeeView::setSubscribeLook(bool subscribe)
{
    // The link is dereferenced right below, so the children must be built before this point. The
    // call changes text and envelope only and leaves the link's visibility as it was.
    initialize();
    _link->subscribeLabel()->setText(subscribe ? caption("attendee.whats.new.subscribe", "Subscribe")
                                               : caption("attendee.whats.new.unsubscribe", "Unsubscribe"));
    _link->subscribeIcon()->setVisible(subscribe);
}

namespace {

// A section's title is a heading, no item to choose.
class Rows : public ListCollectionModel {
public:
    using ListCollectionModel::ListCollectionModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // A plain string item is a section title, the same test that itemRenderer() uses, so the
        // two must change together. For the items "Files", record, record, the first row gets no
        // flags and cannot be selected, while the other two keep the base model's flags.
        if (index.data(ItemRole).typeId() == QMetaType::QString)
            return Qt::NoItemFlags;
        return ListCollectionModel::flags(index);
    }
};

} // namespace

void WhatsNewAttendeeView::setDataProvider(platform::collections::ListCollection* collection)
{
    initialize();
    // The list takes ownership of the new model wrapped around the collection. A null collection
    // hands the list a null model.
    _list->setOwnedModel(collection ? std::make_unique<Rows>(collection) : nullptr);
}

// Makes one row widget per item: a heading for a string, otherwise the renderer that fits the
// record's runtime type. The widget is returned without a parent, so the caller has to take it
// over. An item that is no content record, or is of a kind not listed, still gets a blank widget
// and not null.
QWidget* WhatsNewAttendeeView::itemRenderer(const QVariant& item)
{
    if (item.typeId() == QMetaType::QString) {
        auto* title = new ListSectionTitleItemRenderer;
        title->setData(item.toString());
        return title;
    }
    const auto record = platform::collections::itemObject<ContentListRecord>(item);
    if (!record)
        return new QWidget;
    // This writes to the record itself, so other holders of the same record see the flag too. It
    // is set before setListData(), so the row finds it already in place when it receives the
    // record.
    record->isSearchContentAllResults = true;
    ContentListRow* row = nullptr;
    // The first matching cast wins. If a record type derives from another one tested here, it has
    // to be tested before its base, or it would get the base's row.
    if (std::dynamic_pointer_cast<FileWrapperData>(record))
        row = new FileViewItemRenderer;
    else if (std::dynamic_pointer_cast<VideoWrapperData>(record))
        row = new VideoItemRenderer;
    else if (std::dynamic_pointer_cast<BasicBoothData>(record))
        row = new BasicBoothItemRenderer;
    else if (std::dynamic_pointer_cast<WebcastSearchResultWrapperData>(record))
        row = new SearchContentWebcastItemRenderer;
    else if (std::dynamic_pointer_cast<JobWrapperData>(record))
        row = new JobItemRenderer;
    else if (std::dynamic_pointer_cast<InformationPanelDisplayDataObject>(record))
        row = new InformationPanelDisplayDataItemRenderer;
    else if (std::dynamic_pointer_cast<ForumWrapperData>(record))
        row = new SearchContentForumItemRenderer;
    else if (std::dynamic_pointer_cast<CourseHallLinkWrapperData>(record))
        row = new coursesHall::CoursesListItemRenderer;
    if (!row)
        return new QWidget;
    // Initialize first, then fill, the same order the setters of the window keep.
    row->initialize();
    row->setListData(record);
    return row;
}

SubscribeUnsubscribeWhatsNewAttendeeView::SubscribeUnsubscribeWhatsNewAttendeeView(QWidget* parent,
                                                                                   const WhatsNewViewStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("wideListPopup"));
    setProperty("styleNames", QStringList{QStringLiteral("wideListPopup"), QStringLiteral("tallListPopup")});
    setAutoFillBackground(true);
}

// The body is a single wrapping label that fills the popup. It is created without text, and the
// action and cancel buttons are not children of this view but come from popupButtons().
void SubscribeUnsubscribeWhatsNewAttendeeView::createChildren()
{
    _label = new Label(this);
    _label->setObjectName(QStringLiteral("subscribeLabel"));
    _label->setSkinClass(SkinClass::of<LabelSkin>(_st.paragraph));
    Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_label);
}

// Describes the popup's two buttons, action first and cancel second. The mode is read when this is
// called, so isSubscribe must be set before; changing it later does not relabel buttons already
// handed out.
QList<infra::TitleWindowButtonObject> SubscribeUnsubscribeWhatsNewAttendeeView::popupButtons() const
{
    using infra::TitleWindowButtonObject;
    // The method is const but dispatching an event is not, hence the cast. The QPointer turns null
    // when the view is destroyed, so a button that outlives the view does nothing when clicked.
    QPointer<SubscribeUnsubscribeWhatsNewAttendeeView> self(const_cast<SubscribeUnsubscribeWhatsNewAttendeeView*>(this));
    // Builds a click handler that holds its own copies of the pointer and the event name, since it
    // runs long after this method has returned.
    const auto raise = [self](const QString& event) {
        return [self, event](Event&) {
            if (self)
                self->dispatchEvent(event);
        };
    };
    return {TitleWindowButtonObject(isSubscribe ? caption("attendee.whats.new.subscribe.button", "Subscribe")
                                                : caption("attendee.whats.new.unsubscribe.button", "Unsubscribe"),
                                    QIcon(), raise(ACTION_CLICKED), QStringLiteral("actionBtn"), QStringLiteral("small"),
                                    TitleWindowButtonObject::WHITE),
            TitleWindowButtonObject(caption("attendee.whats.new.cancel.button", "Cancel"), QIcon(),
                                    raise(CANCEL_CLICKED), QStringLiteral("cancelBtn"), QStringLiteral("small"),
                                    TitleWindowButtonObject::WHITE)};
}

} // namespace vx::attendee::whatsNew
