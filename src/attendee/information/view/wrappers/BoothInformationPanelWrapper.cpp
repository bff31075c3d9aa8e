/*
 * Lets a booth drive the information panel's window through an interface, passing most calls on to
 * the base holder. The booth's wish for a position is remembered as a centre offset or as an x,
 * and placeWindow turns it into a real position when it is set and again before the window is
 * shown. Every position passes through fittedX, which keeps the window within the holder. The
 * holder also turns the plain menu click into the booth's typed event.
 */
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"

#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace vx::attendee::information {

using platform::ui::Event;

BoothInformationPanelWrapper::BoothInformationPanelWrapper(QWidget* parent) : InformationPanelWrapper(parent)
{
    // Added first, so that it runs before the booth's own listener: the plain
    // event goes no further, the booth hears the typed one.
    addEventListener(InformationPanel::BOOTH_EVENT_CLICK, this, [this](Event& event) {
        // The typed event sent below is dispatched from this same object, so it can reach this
        // listener again if it bears the same name. It must pass untouched, or it would be
        // converted without end.
        if (dynamic_cast<booth::BoothEvent*>(&event))
            return;
        const auto entry = event.dataAs<std::shared_ptr<const BoothMenuButtonData>>();
        // Stopped before the entry is checked, so a plain event without an entry goes no further
        // either.
        event.stopImmediatePropagation();
        if (!entry)
            return;
        booth::BoothEvent click(booth::BoothEvent::CLICK, entry, true);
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
    // The base method returns the concrete window type, this one only a QWidget for the interface.
    // The qualified name is needed: an unqualified call would call this method itself forever.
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

int BoothInformationPanelWrapper::fittedX(int x) const
{
    // The window stays on the stage, whatever the booth asks.
    const auto* window = InformationPanelWrapper::informationPanelWindow();
    // In a holder 1000 wide, a window of 400 leaves room for 600: an x of 700 becomes 600 and -20
    // becomes 0. Without a window, or with one wider than the holder, the result is 0, which also
    // keeps std::clamp from getting an upper bound below its lower one.
    const int room = window ? width() - window->width() : 0;
    return room <= 0 ? 0 : std::clamp(x, 0, room);
}

void BoothInformationPanelWrapper::placeWindow()
{
    auto* window = InformationPanelWrapper::informationPanelWindow();
    if (!window)
        return;
    int x = window->x();
    // A centre offset of 50 with a holder of 1000 and a window of 400 gives 300 + 50 = 350. If the
    // booth has asked for nothing, the window's present x is only fitted.
    if (_centreOffset)
        x = (width() - window->width()) / 2 + *_centreOffset;
    else if (_windowX)
        x = *_windowX;
    window->move(fittedX(x), window->y());
    // Off the media wall, the slide effects must also end and start within the holder. The fitted
    // values replace the stored ones.
    if (!isMediaWall) {
        openMoveEndX = fittedX(openMoveEndX);
        closeMoveStartX = fittedX(closeMoveStartX);
    }
}

void BoothInformationPanelWrapper::setWindowHorizontalCenter(int offset)
{
    _centreOffset = offset;
    // The two wishes exclude each other: each setter clears the other's value, so the latest call
    // decides.
    _windowX.reset();
    placeWindow();
}

void BoothInformationPanelWrapper::setWindowX(int x)
{
    _windowX = x;
    _centreOffset.reset();
    placeWindow();
}

void BoothInformationPanelWrapper::showInformationPanelWindow()
{
    // The kiosk has filled the panel: the window takes its size now, and
    // its place from that size.
    if (auto* window = InformationPanelWrapper::informationPanelWindow()) {
        // The order matters: placeWindow reads the window's width, so the size must be settled
        // first, and the base shows the window only once it stands in its place.
        window->measure();
        window->adjustSize();
        placeWindow();
    }
    InformationPanelWrapper::showInformationPanelWindow();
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
    // Qt sets WA_Resized once a widget has been given an explicit size. Until then its height is
    // not meaningful, and the size hint is used instead.
    return panel->testAttribute(Qt::WA_Resized) ? panel->height() : panel->sizeHint().height();
}

void BoothInformationPanelWrapper::setPanelHeight(int height)
{
    InformationPanel* panel = InformationPanelWrapper::informationPanel();
    auto* window = InformationPanelWrapper::informationPanelWindow();
    // An unchanged height ends here, which spares the window a new layout.
    if (!panel || !window || height <= 0 || height == panelHeight())
        return;
    // The width is kept, from the hint if the panel was never sized. After this call the panel
    // counts as resized, so panelHeight and panelWidth report its real size from then on.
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

} // namespace vx::attendee::information
