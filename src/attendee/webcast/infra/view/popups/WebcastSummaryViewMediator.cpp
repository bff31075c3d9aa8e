/*
 * Fills a popup with a webcast's summary: init() of the mediator copies the text from its payload
 * into the view's text widget and ends with initDone(). The view lays out that one widget, with a
 * padding chosen for phone or other devices, and asks for the size set in the popup style.
 */
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"

#include "attendee/webcast/infra/view/popups/WebcastPopupsStyle.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QVBoxLayout>

namespace vx::attendee::webcast {

WebcastSummaryView::WebcastSummaryView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("webcastSummaryView"));
    auto* layout = new QVBoxLayout(this);
    const bool phone = platform::runtime::RunningDevice::isPhone();
    const WebcastPopupsStyle& st = WebcastPopupsStyle::standard();
    layout->setContentsMargins(phone ? st.summaryPaddingPhone : st.summaryPadding);
    _summaryText = new infra::BaseHTMLText(this);
    _summaryText->setObjectName(QStringLiteral("summaryText"));
    layout->addWidget(_summaryText);
}

WebcastSummaryView::~WebcastSummaryView() = default;

QSize WebcastSummaryView::sizeHint() const
{
    return WebcastPopupsStyle::standard().summary;
}

void WebcastSummaryViewMediator::init(platform::ui::Event*)
{
    // Without a view, a payload or a summary no text is set, and initDone() still runs.
    if (WebcastSummaryView* view = typedView(); view && payload() && payload()->webcastSummary)
        view->summaryText()->setText(payload()->webcastSummary->displayName);
    initDone();
}

} // namespace vx::attendee::webcast
