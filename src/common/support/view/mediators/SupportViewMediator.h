#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/support/view/components/SupportView.h"

namespace vx::flashproxy::exhibition {
struct SupportDialogFDTO;
}

namespace vx::common::support {

// Shows the support answer it was made with; the FAQ link and the case
// button open their addresses, completed with the dynamic content address,
// in the outside browser and leave the dialog open.
class SupportViewMediator
    : public infra::PopupMediator<SupportViewMediator, SupportView, flashproxy::exhibition::SupportDialogFDTO> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::SUPPORT_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    SupportView* supportView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void open(const QString& link);
};

} // namespace vx::common::support
