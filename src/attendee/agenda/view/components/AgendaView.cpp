/*
 * Builds the agenda popup's widgets and turns taps on the tabs and the download link into events
 * on the view. It makes no server calls: a mediator listens for the events, supplies the rows
 * through setDataProvider() and shows or hides the groups through the accessors. createChildren()
 * makes the child widgets, so initialize() has to come before any use of those accessors.
 */
#include "attendee/agenda/view/components/AgendaView.h"

#include "attendee/agenda/model/AgendaEventData.h"
#include "attendee/agenda/view/renderers/AgendaEventItemRenderer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/IconView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/style/Derive.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::agenda {

using namespace platform::ui;
using platform::collections::ListCollectionModel;
using platform::collections::ObjectRef;

namespace {

QString caption(const QString& key, const QString& text)
{
    return infra::CaptionDictionary::instance().translate(key, text);
}

// Reports a tap through the view and not on itself, so listeners need to know only AgendaView. The
// view is also the Qt parent, so the raw _view pointer stays valid while the link exists.
class DownloadLink : public Component {
public:
    DownloadLink(AgendaView* view, const LabelStyle& style) : Component(view), _view(view)
    {
        setCursor(Qt::PointingHandCursor);
        auto* label = new Label(caption(QStringLiteral("agenda.download.link"), QStringLiteral("Download the agenda")), this);
        label->setSkinClass(SkinClass::of<LabelSkin>(style));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Stack::row(this).add(label).rest();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must fall inside the link, so pressing and then dragging off cancels the
        // tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _view->dispatchEvent(AgendaView::DOWNLOAD_CLICKED);
    }

private:
    AgendaView* _view;
};

std::shared_ptr<AgendaEventData> rowOf(const QModelIndex& index)
{
    return index.data(ListCollectionModel::ItemRole).value<ObjectRef>().as<AgendaEventData>();
}

} // namespace

const AgendaViewStyle& AgendaViewStyle::standard()
{
    // Built once, at the first call, so the palette and scale in force then stay for later views.
    // The first function sets the colours and text styles, the second adds the spacings.
    static const AgendaViewStyle style = derive([] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        LabelStyle text = LabelStyle::text(textRamp().footnote(), p.agendaText);
        const LabelStyle link = derive(text, [&](LabelStyle& st) { st.color = p.link; });
        const LabelStyle empty = derive(text, [&](LabelStyle& st) { st.alignment = Qt::AlignHCenter; });
        return AgendaViewStyle{.size = scaled(QSize(790, 480)), .text = text, .link = link, .empty = empty,
                               .emptyPicture = p.agendaEmptyPicture,
                               .emptyCalendar = Icon(QStringLiteral(":/assets/attendee/agenda/empty_calendar.svg"),
                                                     p.agendaEmptyPicture)};
    }(), [](AgendaViewStyle& st) {
        st.emptyPictureSize = scaled(QSize(40, 40));
        st.body = {.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(4)};
        st.tabs = {.spacing = scaled(2)};
        st.topRow = {.spacing = scaled(8)};
        st.emptyState = {.padding = scaled(QMargins(0, 20, 0, 20)), .spacing = scaled(6)};
    });
    return style;
}

// Keeps a reference to style, not a copy, so a caller's own style has to outlive the view. The
// default is a function-local static and does.
AgendaView::AgendaView(QWidget* parent, const AgendaViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("wideListPopup"));
    setAutoFillBackground(true);
}

AgendaView::~AgendaView() = default;

QSize AgendaView::sizeHint() const { return _st.size; }

void AgendaView::createChildren()
{
    _tabBar = new QWidget(this);
    _tabBar->setObjectName(QStringLiteral("tabBar"));
    const QString labels[2] = {caption(QStringLiteral("agenda.tab.all"), QStringLiteral("Agenda")),
                               caption(QStringLiteral("agenda.tab.my"), QStringLiteral("My Agenda"))};
    auto tabs = Stack::row(_tabBar, _st.tabs);
    for (int i = 0; i < 2; ++i) {
        auto* tab = new ToggleButton(_tabBar);
        tab->setObjectName(i == 0 ? QStringLiteral("allAgendaTab") : QStringLiteral("myAgendaTab"));
        tab->setLabel(labels[i]);
        // Selected before the listener is attached, so setting the starting tab cannot run
        // selectTab() and announce a change.
        tab->setSelected(i == 0);
        tab->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this, [this, i](Event&) { selectTab(i); });
        _tabs[i] = tab;
        tabs.add(tab);
    }
    tabs.rest();
    _downloadGroup = new DownloadLink(this, _st.link);
    _downloadGroup->setObjectName(QStringLiteral("downloadAgendaGroup"));
    _downloadGroup->hide();
    _timeZone = new Label(caption(QStringLiteral("agenda.timezone.label"), QStringLiteral("All times are in")), this);
    _timeZone->setObjectName(QStringLiteral("timeZoneLabel"));
    _timeZone->setSkinClass(SkinClass::of<LabelSkin>(_st.text));
    _emptyGroup = new QWidget(this);
    _emptyGroup->setObjectName(QStringLiteral("myAgendaEmptyImageGroup"));
    // An empty calendar page.
    auto* emptyImage = new IconView(_st.emptyCalendar, {.size = _st.emptyPictureSize, .tint = _st.emptyPicture}, _emptyGroup);
    emptyImage->setObjectName(QStringLiteral("myAgendaEmptyImage"));
    auto* emptyText = new Label(caption(QStringLiteral("agenda.my.empty"),
                                        QStringLiteral("Your agenda is empty. Add sessions from the agenda.")),
                                _emptyGroup);
    emptyText->setObjectName(QStringLiteral("myAgendaEmptyText"));
    emptyText->setSkinClass(SkinClass::of<LabelSkin>(_st.empty));
    Stack::column(_emptyGroup, _st.emptyState)
        .centred(emptyImage)
        .add(emptyText);
    _emptyGroup->hide();
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("agendaList"));
    // The first function makes a row, the second gives an existing one new data. Both pass the
    // whole AgendaEventData, so a reused widget takes its view state from the data and not from
    // the row it showed before. The cast relies on the first function making nothing but
    // AgendaEventItemRenderer.
    _list->setRowFactory(
        [](const QModelIndex& index) {
            auto* row = new AgendaEventItemRenderer;
            row->setData(rowOf(index));
            return static_cast<QWidget*>(row);
        },
        [](QWidget* row, const QModelIndex& index) { static_cast<AgendaEventItemRenderer*>(row)->setData(rowOf(index)); });
    auto top = Stack::column(this, _st.body);
    top.add(_tabBar);
    top.row(_st.topRow).add(_timeZone).rest().add(_downloadGroup);
    top.add(_emptyGroup);
    top.fill(_list);
}

// Expects 0 or 1. With tab 0 open, selectTab(1) deselects tab 0, selects tab 1, stores 1 and
// dispatches TAB_CHANGE carrying 1.
void AgendaView::selectTab(int index)
{
    // Runs even when the index is unchanged: a tap on the open tab may have toggled its button
    // off, and this turns it on again without a TAB_CHANGE.
    for (int i = 0; i < 2; ++i)
        if (_tabs[i])
            _tabs[i]->setSelected(i == index);
    if (_selectedTab == index)
        return;
    // Stored before the dispatch, so a listener that calls selectedTab() gets the new index.
    _selectedTab = index;
    dispatchEvent(TAB_CHANGE, false, index);
}

void AgendaView::setDataProvider(platform::collections::ListCollection* collection)
{
    // _list is null until createChildren() has run, so the children must exist before a model is
    // set.
    initialize();
    // Parenting alone would keep each old model until the view goes. A null collection leaves the
    // list without a model.
    delete _model;
    _model = collection ? new ListCollectionModel(collection, this) : nullptr;
    _list->setModel(_model);
}

} // namespace vx::attendee::agenda
