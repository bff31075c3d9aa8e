#pragma once

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/nowLive/view/NowLiveStyle.h"
#include "platform/ui/List.h"

#include <memory>

namespace vx::attendee::nowLive {

// What a tablet row shows for its record: the header of its kind on the
// first row of each kind, the kind's picture and the name.
class NowLiveAttendeeDataRenderer {
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString WITH_TITLE_STATE = QStringLiteral("withTitle");
    enum class Kind { None, Webcast, Booth };

    struct Content {
        QString state = NORMAL_STATE;
        QString listLabel; // the header text in WITH_TITLE_STATE
        Kind kind = Kind::None;
        QString labelDisplay;
    };
    // Read from the model each time a row is given a record; nothing without a model.
    static Content contentFor(const LiveLocation& record, const NowLiveAttendeeProxyI* model);
};

// The tablet row: paints the data renderer's content, without the list's
// hover or selection backgrounds.
class NowLiveAttendeeItemRenderer : public platform::ui::ItemRenderer {
public:
    // The model is what every row reads besides its record; not owned.
    explicit NowLiveAttendeeItemRenderer(std::weak_ptr<NowLiveAttendeeProxyI> model,
                                         const NowLiveRowStyle& style = NowLiveStyle::standard().row);

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;
    QString text(const QModelIndex& index) const override;

private:
    std::weak_ptr<NowLiveAttendeeProxyI> _model;
    const NowLiveRowStyle& _st;
};

// The phone row: a framed line with the started-webcast badge, the name,
// "Live Broadcast" and an arrow, whatever the record's own type.
class NowLiveItemRenderer : public platform::ui::ItemRenderer {
public:
    struct Content {
        bool isFirst = false;
        bool isLast = false;
        LiveLocation webcastLinkData;
        QString title;
        QString webcastStatus;
    };
    static Content contentFor(const LiveLocation& record, int row, int rowCount);

    explicit NowLiveItemRenderer(const NowLivePhoneRowStyle& style = NowLiveStyle::standard().phoneRow);

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;
    QString text(const QModelIndex& index) const override;

private:
    const NowLivePhoneRowStyle& _st;
};

// The record a list row holds; none for another item.
LiveLocation liveLocationAt(const QModelIndex& index);
// Paints a kind's picture: a rounded square with a play mark (webcast) or a
// stand mark (booth).
void paintKindPicture(QPainter& painter, const QRect& rect, const KindPictureStyle& style, bool play);

} // namespace vx::attendee::nowLive
