#pragma once

#include "attendee/booth/view/InformationPanelWrapperI.h"
#include "attendee/information/view/components/InformationPanelWrapper.h"

#include <optional>

namespace vx::attendee::information {

// The kiosk's holder as a booth sees it: the booth drives the window, the
// panel and their effects through InformationPanelWrapperI. The wide media
// wall's communication menu reports its entry as a plain event; the holder
// sends it on as the booth's own BoothEvent::CLICK so the booth acts on it.
class BoothInformationPanelWrapper : public InformationPanelWrapper, public booth::InformationPanelWrapperI {
    Q_OBJECT
public:
    explicit BoothInformationPanelWrapper(QWidget* parent = nullptr);
    ~BoothInformationPanelWrapper() override;

    QWidget* asWidget() override { return this; }
    platform::ui::EventDispatcher& events() override { return *this; }

    void setInformationState(bool information) override;
    void setIsMediaWall(bool mediaWall) override { isMediaWall = mediaWall; }
    int yPosition() const override { return InformationPanelWrapper::yPosition; }

    QWidget* informationPanelWindow() const override;
    QWidget* informationPanel() const override;
    void setWindowTitle(const QString& richText) override;
    void setWindowWithoutTitle(bool withoutTitle) override;
    void setWindowHorizontalCenter(int offset) override;
    void setWindowX(int x) override;
    QObject* closeButton() const override;

    void setOpenEffectXTo(int x) override { openMoveEndX = x; }
    void setCloseEffectXFrom(int x) override { closeMoveStartX = x; }
    void showInformationPanelWindow() override;
    void hideInformationPanelWindow() override { InformationPanelWrapper::hideInformationPanelWindow(); }
    void updateChatWithRepVisibility(bool online, const QString& pictureAddress) override
    {
        InformationPanelWrapper::updateChatWithRepVisibility(online, pictureAddress);
    }
    void fillAttachment(ShowInformationPanelNotificationPayload& payload) const override;
    int panelHeight() const override;
    void setPanelHeight(int height) override;
    int panelWidth() const override;

private:
    int fittedX(int x) const;
    // Where the booth asked the window to stand, kept for when its size changes.
    void placeWindow();

    std::optional<int> _centreOffset;
    std::optional<int> _windowX;
};

} // namespace vx::attendee::information
