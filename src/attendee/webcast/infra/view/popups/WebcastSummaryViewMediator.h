#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/ui/Component.h"

namespace vx::flashproxy::webcastsummary {
struct WebcastSummaryFDTO;
}
namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee::webcast {

// A scrollable, read-only rich text of the webcast's summary.
class WebcastSummaryView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit WebcastSummaryView(QWidget* parent = nullptr);
    ~WebcastSummaryView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    infra::BaseHTMLText* summaryText() const { return _summaryText; }
    QSize sizeHint() const override;

private:
    infra::BaseHTMLText* _summaryText = nullptr;
};

// Shows the summary text it was opened with; no buttons and no notifications
// of its own.
class WebcastSummaryViewMediator
    : public infra::PopupMediator<WebcastSummaryViewMediator, WebcastSummaryView, flashproxy::webcastsummary::WebcastSummaryFDTO> {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::WEBCAST_SUMMARY_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override {}
};

} // namespace vx::attendee::webcast
