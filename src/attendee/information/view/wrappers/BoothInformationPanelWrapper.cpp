#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"

#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"

namespace vx::attendee::information {

using platform::ui::Event;

BoothInformationPanelWrapper::BoothInformationPanelWrapper(QWidget* parent) : InformationPanelWrapper(parent)
{
    // Added first, so that it runs before the booth's own listener: the plain
    // event goes no further, the booth hears the typed one.
    addEventListener(InformationPanel::BOOTH_EVENT_CLICK, this, [this](Event& event) {
        if (dynamic_cast<booth::BoothEvent*>(&event))
            return;
        const auto* entry = std::any_cast<std::shared_ptr<const BoothMenuButtonData>>(&event.data());
        event.stopImmediatePropagation();
        if (!entry || !*entry)
            return;
        booth::BoothEvent click(booth::BoothEvent::CLICK, *entry, true);
        dispatchEvent(click);
    });
}

BoothInformationPanelWrapper::~BoothInformationPanelWrapper() = default;

void BoothInformationPanelWrapper::setInformationState(bool information)
{
    setCurrentState(information ? INFORMATION_STATE : NORMAL_STATE);
}

QWidget* BoothInformationPanelWrapper::informationPanelWindow() const
{
    return InformationPanelWrapper::informationPanelWindow();
}

QWidget* BoothInformationPanelWrapper::informationPanel() const
{
    return InformationPanelWrapper::informationPanel();
}

void BoothInformationPanelWrapper::setWindowTitle(const QString& richText)
{
    if (auto* window = InformationPanelWrapper::informationPanelWindow())
        window->setTitle(richText);
}

void BoothInformationPanelWrapper::setWindowWithoutTitle(bool withoutTitle)
{
    if (auto* window = InformationPanelWrapper::informationPanelWindow()) {
        window->setIsWithoutTitle(withoutTitle);
        window->measure();
        window->adjustSize();
    }
}

void BoothInformationPanelWrapper::setWindowHorizontalCenter(int offset)
{
    if (auto* window = InformationPanelWrapper::informationPanelWindow()) {
        const int x = (width() - window->width()) / 2 + offset;
        window->move(x, window->y());
        // The openings move the window along this x.
        openMoveEndX = closeMoveStartX = x;
    }
}

void BoothInformationPanelWrapper::setWindowX(int x)
{
    if (auto* window = InformationPanelWrapper::informationPanelWindow())
        window->move(x, window->y());
}

QObject* BoothInformationPanelWrapper::closeButton() const
{
    auto* window = InformationPanelWrapper::informationPanelWindow();
    return window ? window->findPart<platform::ui::Button>(QStringLiteral("closeButton")) : nullptr;
}

void BoothInformationPanelWrapper::fillAttachment(ShowInformationPanelNotificationPayload& payload) const
{
    payload.instance = InformationPanelWrapper::informationPanel();
    payload.parentWindow = InformationPanelWrapper::informationPanelWindow();
}

int BoothInformationPanelWrapper::panelHeight() const
{
    const InformationPanel* panel = InformationPanelWrapper::informationPanel();
    if (!panel)
        return 0;
    return panel->testAttribute(Qt::WA_Resized) ? panel->height() : panel->sizeHint().height();
}

void BoothInformationPanelWrapper::setPanelHeight(int height)
{
    InformationPanel* panel = InformationPanelWrapper::informationPanel();
    auto* window = InformationPanelWrapper::informationPanelWindow();
    if (!panel || !window || height <= 0 || height == panelHeight())
        return;
    panel->resize(panel->testAttribute(Qt::WA_Resized) ? panel->width() : panel->sizeHint().width(), height);
    // The window takes the size its content was given.
    window->addElement(panel);
    window->adjustSize();
}

int BoothInformationPanelWrapper::panelWidth() const
{
    const InformationPanel* panel = InformationPanelWrapper::informationPanel();
    if (!panel)
        return 0;
    return panel->testAttribute(Qt::WA_Resized) ? panel->width() : panel->sizeHint().width();
}

void BoothInformationPanelWrapper::registerWithBooths()
{
    booth::InformationPanelWrapperI::setFactory(
        [](QWidget* parent) -> booth::InformationPanelWrapperI* { return new BoothInformationPanelWrapper(parent); });
}

} // namespace vx::attendee::information
