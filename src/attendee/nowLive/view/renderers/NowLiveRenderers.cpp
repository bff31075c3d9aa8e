/*
 * Works out what a now-live row shows and paints it, for tablet and phone. Both renderers go the
 * same way: liveLocationAt() gets the record from the model index, a static contentFor() turns it
 * into plain content, and paint() lays that out from the style. Nothing is cached, so height, text
 * and painting each compute the content anew and follow changes in the list. Tablet content also
 * depends on the now-live model for kinds, headers and counts, while phone content needs only the
 * record and its position.
 */
#include "attendee/nowLive/view/renderers/NowLiveRenderers.h"

#include "common/infra/model/CaptionDictionary.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Shapes.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

namespace vx::attendee::nowLive {

using platform::collections::ListCollectionModel;
using platform::collections::ObjectRef;

namespace {

// A missing record or a record without a name object gives an empty string, so callers need no
// check of their own.
QString nameOf(const LiveLocation& record)
{
    return record && record->locationName ? record->locationName->displayName : QString();
}

// The arguments fill the numbered places in the text: "Webcasts ({0})" with 2 gives "Webcasts
// (2)".
QString tr(const QString& key, const QString& text, const QVariantList& args = {})
{
    return infra::CaptionDictionary::instance().translate(key, text, args);
}

} // namespace

// An invalid index carries no data and so ends in null at the first check. The checks go from
// outside in: first that the item holds an object reference, then that the object is a live
// location.
LiveLocation liveLocationAt(const QModelIndex& index)
{
    const QVariant item = index.data(ListCollectionModel::ItemRole);
    if (!item.canConvert<ObjectRef>())
        return nullptr;
    // A reference to an object of another type throws on the cast; the catch turns that into null,
    // so painting a foreign item does not fail.
    try {
        return item.value<ObjectRef>().as<flashproxy::exhibition::LiveLocationFDTO>();
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}

void paintKindPicture(QPainter& painter, const QRect& rect, const KindPictureStyle& style, bool play)
{
    const platform::ui::Icon& mark = play ? style.webcastMark : style.boothMark;
    // The fill is listed before the mark, which puts the mark on top; the other way round the fill
    // would cover it.
    platform::ui::Icon({{style.frame.path(), style.fill}, {mark.path(), style.mark}}).paint(painter, QRectF(rect));
}

// ---- tablet -----------------------------------------------------------------

NowLiveAttendeeDataRenderer::Content NowLiveAttendeeDataRenderer::contentFor(const LiveLocation& record,
                                                                             const NowLiveAttendeeProxyI* model)
{
    Content content;
    // The default content stands for nothing to show: normal state, no kind, empty texts. A row
    // still painted after the model is gone ends up here.
    if (!record || !model)
        return content;
    if (model->isFirst(record))
        content.state = WITH_TITLE_STATE;
    // A record that is neither webcast nor booth keeps Kind::None and an empty name, so its row is
    // painted without a picture.
    if (model->isWebcast(record)) {
        content.kind = Kind::Webcast;
        // The count is taken from the live collection at this moment, with 0 for a missing
        // collection, so the header changes when the list does.
        content.listLabel = tr(QStringLiteral("attendee.now.live.webcasts.title"), QStringLiteral("Webcasts ({0})"),
                               {model->liveWebcasts() ? model->liveWebcasts()->length() : 0});
        content.labelDisplay = nameOf(record);
    } else if (model->isBooth(record)) {
        content.kind = Kind::Booth;
        content.listLabel = tr(QStringLiteral("attendee.now.live.booths.title"), QStringLiteral("Booths ({0})"),
                               {model->liveBooths() ? model->liveBooths()->length() : 0});
        content.labelDisplay = nameOf(record);
    }
    // The label was built above for any row of the kind; only the first may keep it. With W1 and
    // W2 live, W1 shows "Webcasts (2)" and W2 shows none.
    if (content.state != WITH_TITLE_STATE)
        content.listLabel.clear();
    return content;
}

// The style is kept by reference, so it has to outlive the renderer; a temporary must not be
// passed. The model is held weakly and may go first.
NowLiveAttendeeItemRenderer::NowLiveAttendeeItemRenderer(std::weak_ptr<NowLiveAttendeeProxyI> model,
                                                         const NowLiveRowStyle& style)
    : _model(std::move(model)), _st(style)
{
}

// Must agree with paint(), which takes headerHeight off the top under the same condition;
// otherwise the body would be squeezed or leave a gap. A row's height changes when it becomes the
// first of its kind.
int NowLiveAttendeeItemRenderer::heightForWidth(const QModelIndex& index, int) const
{
    // The locked pointer lives until the end of the full expression, so the model cannot vanish
    // during the call, and the content is used afterwards without it.
    const auto content = NowLiveAttendeeDataRenderer::contentFor(liveLocationAt(index), _model.lock().get());
    return _st.height + (content.state == NowLiveAttendeeDataRenderer::WITH_TITLE_STATE ? _st.headerHeight : 0);
}

// The name alone, without the header, even on a row that paints one.
QString NowLiveAttendeeItemRenderer::text(const QModelIndex& index) const
{
    return NowLiveAttendeeDataRenderer::contentFor(liveLocationAt(index), _model.lock().get()).labelDisplay;
}

void NowLiveAttendeeItemRenderer::paint(QPainter& painter, const platform::ui::ItemState& state,
                                        const QModelIndex& index) const
{
    using Data = NowLiveAttendeeDataRenderer;
    const auto content = Data::contentFor(liveLocationAt(index), _model.lock().get());
    QRect rect = state.rect;
    painter.save();
    if (content.state == Data::WITH_TITLE_STATE) {
        const QRect header(rect.topLeft(), QSize(rect.width(), _st.headerHeight));
        painter.fillRect(header, _st.headerFill);
        painter.setFont(_st.headerFont);
        painter.setPen(_st.header);
        platform::ui::drawRowText(painter, state, header.marginsRemoved(_st.padding), Qt::AlignLeft | Qt::AlignVCenter,
                                  content.listLabel);
        // QRect::bottom() is the last line inside the rectangle, hence the + 1: a header of height
        // 20 at top 0 ends at 19 and the body starts at 20.
        rect.setTop(header.bottom() + 1);
    }
    const QRect body = rect.marginsRemoved(_st.padding);
    int x = body.left();
    // Without a kind x stays at the body's left edge, and the name takes the picture's place.
    if (content.kind != Data::Kind::None) {
        const KindPictureStyle& kind = content.kind == Data::Kind::Webcast ? _st.webcast : _st.booth;
        const QRect picture(QPoint(x, body.center().y() - kind.size.height() / 2), kind.size);
        paintKindPicture(painter, picture, kind, content.kind == Data::Kind::Webcast);
        x = picture.right() + 1 + _st.spacing;
    }
    // right() is inclusive too: with the body's right at 99 and an indicator 10 wide, it starts at
    // 90 and ends at 99, flush with the edge.
    const QRect live(QPoint(body.right() - _st.liveIndicator.width() + 1, body.center().y() - _st.liveIndicator.height() / 2),
                     _st.liveIndicator);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_st.liveFill);
    painter.drawEllipse(live);
    painter.setFont(_st.nameFont);
    painter.setPen(_st.name);
    // Built from two corners, so the name fills what is left between picture and indicator; a
    // longer name is elided.
    const QRect name(QPoint(x, body.top()), QPoint(live.left() - _st.spacing, body.bottom()));
    platform::ui::drawRowText(painter, state, name, Qt::AlignLeft | Qt::AlignVCenter, content.labelDisplay, Qt::ElideRight);
    painter.setPen(_st.separator);
    // Drawn on state.rect and not on the padded body, so the line runs the full width of the row.
    painter.drawLine(state.rect.bottomLeft(), state.rect.bottomRight());
    painter.restore();
}

// ---- phone ------------------------------------------------------------------

NowLiveItemRenderer::Content NowLiveItemRenderer::contentFor(const LiveLocation& record, int row, int rowCount)
{
    Content content;
    // The flags are set before the record is checked, so a row without a record still gets the
    // right corners in the frame.
    content.isFirst = row == 0;
    content.isLast = row == rowCount - 1;
    if (!record)
        return content;
    content.webcastLinkData = record;
    content.title = nameOf(record);
    content.webcastStatus =
        tr(QStringLiteral("attendee.conferenceHall.status.live.broadcast"), QStringLiteral("Live Broadcast"));
    return content;
}

// The style is a reference here as well and must outlive the renderer.
NowLiveItemRenderer::NowLiveItemRenderer(const NowLivePhoneRowStyle& style) : _st(style) {}

int NowLiveItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.height;
}

QString NowLiveItemRenderer::text(const QModelIndex& index) const
{
    const int count = index.model() ? index.model()->rowCount() : 0;
    return contentFor(liveLocationAt(index), index.row(), count).title;
}

void NowLiveItemRenderer::paint(QPainter& painter, const platform::ui::ItemState& state,
                                const QModelIndex& index) const
{
    const int count = index.model() ? index.model()->rowCount() : 0;
    const Content content = contentFor(liveLocationAt(index), index.row(), count);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a one-pixel border on pixel centres, so its straight sides stay
    // sharp with antialiasing on.
    const QRectF frame = QRectF(state.rect.marginsRemoved(_st.margins)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The first row rounds its top corners, the last its bottom ones.
    painter.setPen(_st.border);
    painter.setBrush(_st.fill);
    // A radius of 0 keeps an end square, so the rows in between join up into one frame; a single
    // row is rounded at both ends.
    painter.drawPath(platform::ui::roundedEnds(frame, content.isFirst ? _st.radius : 0, content.isLast ? _st.radius : 0));

    const QRect body = frame.toRect().marginsRemoved(_st.padding);
    const QRect badge(QPoint(body.left(), body.center().y() - _st.badge.height() / 2), _st.badge);
    // The style is put together on the spot from three values, leaving frame and marks at the
    // struct's defaults. The last argument is fixed, so a booth would get the play mark too.
    paintKindPicture(painter, badge, {_st.badge, _st.badgeFill, _st.badgeMark}, true);
    const QRect arrow(QPoint(body.right() - _st.arrow.width() + 1, body.center().y() - _st.arrow.height() / 2),
                      _st.arrow);
    // The arrow's file has room around the box for its stroke's corners.
    const qreal margin = arrow.width() / 7.0;
    _st.arrowIcon.tinted(_st.arrowColor).paint(painter, QRectF(arrow).adjusted(-margin, -margin, margin, margin));
    // Name and status share this rectangle, one aligned to its top and the other to its bottom, so
    // the row height in the style has to leave room for both lines.
    const QRect text(QPoint(badge.right() + 1 + _st.spacing, body.top()), QPoint(arrow.left() - _st.spacing, body.bottom()));
    painter.setFont(_st.nameFont);
    painter.setPen(_st.name);
    platform::ui::drawRowText(painter, state, text, Qt::AlignLeft | Qt::AlignTop, content.title, Qt::ElideRight);
    painter.setFont(_st.statusFont);
    painter.setPen(_st.status);
    platform::ui::drawRowText(painter, state, text, Qt::AlignLeft | Qt::AlignBottom, content.webcastStatus);
    painter.restore();
}

} // namespace vx::attendee::nowLive
