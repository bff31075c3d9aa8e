#pragma once

#include <QString>
#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::ui {
class EventDispatcher;
}

namespace vx::attendee::information {
struct ShowInformationPanelNotificationPayload;
}

namespace vx::attendee::booth {

// What a booth needs of the holder of its information kiosk window: the
// kiosk's own holder implements it, and its library puts the maker into the
// client's BoothParts; without one a booth has no kiosk.
class InformationPanelWrapperI {
public:
    using Factory = std::function<InformationPanelWrapperI*(QWidget* parent)>;

    virtual ~InformationPanelWrapperI();

    // The holder as a view (it fills the booth module) and as the source of
    // the kiosk stand's bubbling BoothEvent::CLICK.
    virtual QWidget* asWidget() = 0;
    virtual platform::ui::EventDispatcher& events() = 0;

    // "information" (true) adds the window with its panel, made on first
    // entry; "normal" (false) takes it away.
    virtual void setInformationState(bool information) = 0;
    virtual void setIsMediaWall(bool mediaWall) = 0;
    virtual int yPosition() const = 0;

    // The window and the panel in it; none until the first "information".
    virtual QWidget* informationPanelWindow() const = 0;
    virtual QWidget* informationPanel() const = 0;
    virtual void setWindowTitle(const QString& richText) = 0;
    virtual void setWindowWithoutTitle(bool withoutTitle) = 0;
    virtual void setWindowHorizontalCenter(int offset) = 0;
    virtual void setWindowX(int x) = 0;
    // The window's close button, as a source of Qt's clicked signal.
    virtual QObject* closeButton() const = 0;

    virtual void setOpenEffectXTo(int x) = 0;
    virtual void setCloseEffectXFrom(int x) = 0;
    virtual void showInformationPanelWindow() = 0;
    virtual void hideInformationPanelWindow() = 0;
    virtual void updateChatWithRepVisibility(bool online, const QString& pictureAddress) = 0;
    // Puts the holder's panel and window into the body that attaches the kiosk.
    virtual void fillAttachment(information::ShowInformationPanelNotificationPayload& payload) const = 0;
    // The panel's height, which a booth shortens on short screens.
    virtual int panelHeight() const = 0;
    virtual void setPanelHeight(int height) = 0;
    virtual int panelWidth() const = 0;
};

} // namespace vx::attendee::booth
