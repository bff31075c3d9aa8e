/*
 * Shows a text in a vertical scroller and offers the popup a Close button. The children exist only
 * after createChildren(); until then descriptionText() is null. The button closes nothing by
 * itself: it dispatches CLOSE_CLICKED, and a listener has to act on it.
 */
#include "attendee/webcast/operatorAssist/view/OperatorAssistDataView.h"

#include "attendee/webcast/operatorAssist/view/OperatorAssistStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseRichText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QPointer>
#include <QScrollArea>

namespace vx::attendee::webcast {

OperatorAssistDataView::OperatorAssistDataView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("operatorAssistDataView"));
    setMaximumSize(OperatorAssistStyle::standard().maximumWidth, OperatorAssistStyle::standard().maximumHeight);
}

OperatorAssistDataView::~OperatorAssistDataView() = default;

void OperatorAssistDataView::createChildren()
{
    _scroller = new QScrollArea(this);
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that comes and goes would leave the text laid out for the wider room.
    _scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _descriptionText = new infra::BaseRichText;
    _descriptionText->setObjectName(QStringLiteral("descriptionText"));
    // Wraps to the scroller's width rather than asking for its own.
    _descriptionText->setMinimumWidth(1);
    _scroller->setWidget(_descriptionText);
    const int margin = OperatorAssistStyle::standard().margin;
    platform::ui::Stack::column(this, {.padding = QMargins(margin, margin, margin, margin), .spacing = 0, .align = {}})
        .fill(_scroller);
}

// Asks for the full width and a height that follows the wrapped text, kept between the minimum and
// the maximum. With a margin of 8 and a minimum of 60, a text 100 high gives 132, one 10 high
// gives 42 and is raised to 60, and one 400 high is cut to 360 and scrolls. Before the children
// exist the result is the minimum.
QSize OperatorAssistDataView::sizeHint() const
{
    const auto& st = OperatorAssistStyle::standard();
    const int width = st.maximumWidth;
    const int margin = 2 * st.margin;
    const int text = _descriptionText ? _descriptionText->heightForWidth(width - margin) + margin : 0;
    return {width, qBound(st.minimumHeight, text + margin, st.maximumHeight)};
}

QList<infra::TitleWindowButtonObject> OperatorAssistDataView::popupButtons() const
{
    // The handler may be kept longer than the view lives; the guarded pointer turns null with the
    // view, and a late click then does nothing.
    QPointer<OperatorAssistDataView> guard(const_cast<OperatorAssistDataView*>(this));
    return {infra::TitleWindowButtonObject(
        infra::CaptionDictionary::instance().translate(QStringLiteral("lecture.operatorAssist.close"),
                                                       QStringLiteral("Close")),
        QIcon(),
        [guard](platform::ui::Event&) {
            if (guard)
                guard->dispatchEvent(CLOSE_CLICKED);
        },
        QStringLiteral("closeBtn"), {}, infra::TitleWindowButtonObject::WHITE)};
}

} // namespace vx::attendee::webcast
