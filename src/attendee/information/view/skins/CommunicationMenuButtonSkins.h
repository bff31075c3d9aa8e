#pragma once

#include "attendee/information/view/components/InformationPanelStyle.h"
#include "platform/ui/Skin.h"

namespace vx::attendee::information {

// The communication menu's toggle button: its label and a chevron that
// points up, and down while the button is selected (the menu is open), over
// a frame that tells whether a representative is online.
class CommunicationMenuButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    bool isSelectedState() const { return skinState().endsWith(QLatin1String("AndSelected")); }
    bool isOnline() const { return _online; }
    // The chevron drawn in the current state.
    platform::ui::Icon chevronDisplay() const;
    // The frame's opacity in the current state.
    qreal frameOpacity() const;

    QSize sizeHint() const override;

protected:
    CommunicationMenuButtonSkin(bool online, const CommunicationMenuButtonStyle& style, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    bool _online;
    const CommunicationMenuButtonStyle& _st;
    platform::ui::TextPart* _label;
};

// A representative is online: a green frame and the live mark.
class CommunicationMenuButtonOnlineSkin : public CommunicationMenuButtonSkin {
    Q_OBJECT
public:
    explicit CommunicationMenuButtonOnlineSkin(
        const CommunicationMenuButtonStyle& style = CommunicationMenuButtonStyle::standard(), QWidget* parent = nullptr)
        : CommunicationMenuButtonSkin(true, style, parent)
    {
    }
};

// Nobody is online: a white and light grey frame, no live mark.
class CommunicationMenuButtonOfflineSkin : public CommunicationMenuButtonSkin {
    Q_OBJECT
public:
    explicit CommunicationMenuButtonOfflineSkin(
        const CommunicationMenuButtonStyle& style = CommunicationMenuButtonStyle::standard(), QWidget* parent = nullptr)
        : CommunicationMenuButtonSkin(false, style, parent)
    {
    }
};

} // namespace vx::attendee::information
