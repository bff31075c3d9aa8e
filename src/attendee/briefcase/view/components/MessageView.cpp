/*
 * Shows the notes of one conversation and keeps the newest in view. setDataProvider stores the
 * reader's user key and gives the list a model over the notes; the row factory from createChildren
 * reads that key each time it makes a row. Inserted rows and model resets each lead to a delayed
 * scroll to the end. Reply is not a child widget here: popupButtons describes it to the window,
 * and pressing it makes this view dispatch REPLY_EVENT.
 */
#include "attendee/briefcase/view/components/MessageView.h"

#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/CallLater.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace vx::attendee::briefcase {

using namespace platform::ui;
using platform::collections::ListCollectionModel;

const MessageViewStyle& MessageViewStyle::standard()
{
    static const MessageViewStyle style{.width = scaled(460), .maxHeight = 400,
                                        .padding = scaled(QMargins(6, 6, 6, 6)), .spacing = scaled(4)};
    return style;
}

MessageView::MessageView(QWidget* parent, const MessageViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("messageView"));
    setAutoFillBackground(true);
}

MessageView::~MessageView() = default;

// The full height is asked for even when the conversation is short.
QSize MessageView::sizeHint() const { return {_st.width, _st.maxHeight}; }

// Both reply flags are read at the moment of the call, so they have to be set before the window
// asks for its buttons.
QList<infra::TitleWindowButtonObject> MessageView::popupButtons() const
{
    if (!isDisplayingReplyButton)
        return {};
    // The returned handler can outlive this view, so it holds a guarded pointer and does nothing
    // once the view is gone. The cast is needed because dispatching an event changes the view
    // while this method is const.
    QPointer<MessageView> self(const_cast<MessageView*>(this));
    return {infra::TitleWindowButtonObject(
        infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.briefcase.messages.reply"),
                                                       QStringLiteral("Reply")),
        QIcon(),
        [self](Event&) {
            if (self)
                self->dispatchEvent(REPLY_EVENT, false);
        },
        QStringLiteral("replyBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE, false, false,
        isReplyEnabled)};
}

void MessageView::createChildren()
{
    _list = new WidgetList(this);
    _list->setObjectName(QStringLiteral("itemsList"));
    _list->setSpacing(_st.spacing);
    _list->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        auto* row = new NoteItemRenderer(_myUserPk);
        row->initialize();
        row->setData(platform::collections::itemObject<flashproxy::office::NoteFDTO>(
            index.data(ListCollectionModel::ItemRole)));
        // A note is read, not pressed: presses and drags go to the list beneath.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The search covers nested widgets too, and it runs after setData so that parts created up
        // to then are included.
        for (QWidget* part : row->findChildren<QWidget*>())
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
        return row;
    });
    setMaximumHeight(_st.maxHeight);
    Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_list);
}

void MessageView::setDataProvider(platform::collections::ListCollection* notes, const QString& myUserPk)
{
    initialize();
    // The key is stored before the model is set, since rows made for the new model take it from
    // _myUserPk.
    _myUserPk = myUserPk;
    _list->setOwnedModel(notes ? std::make_unique<ListCollectionModel>(notes) : nullptr);
    // There is no model when notes is null, and the list is then empty. The connections belong to
    // one model, so every call makes them for its new one.
    if (auto* model = _list->model()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { scrollToMaxLater(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { scrollToMaxLater(); });
    }
    // Notes already in the collection announce no insertion, so the first scroll is asked for
    // here.
    scrollToMaxLater();
}

// The scroll bar's range grows only once new rows are laid out, hence the delay. With 700 pixels
// of rows in a viewport of 388 the maximum is 312, and the bar is set to that; a maximum of 0
// means everything fits.
void MessageView::scrollToMaxLater()
{
    platform::ui::callLater(this, [this] {
        auto* scroll = _list->findChild<QScrollArea*>();
        QScrollBar* bar = scroll ? scroll->verticalScrollBar() : nullptr;
        if (bar && bar->maximum() > 0)
            bar->setValue(bar->maximum());
    });
}

// False before the list exists. A conversation that fits without scrolling counts as scrolled to
// the end, because value and maximum are both 0.
bool MessageView::isScrolledToMax() const
{
    auto* scroll = _list ? _list->findChild<QScrollArea*>() : nullptr;
    QScrollBar* bar = scroll ? scroll->verticalScrollBar() : nullptr;
    return bar && bar->value() == bar->maximum();
}

} // namespace vx::attendee::briefcase
