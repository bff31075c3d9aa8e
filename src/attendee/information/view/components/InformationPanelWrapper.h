#pragma once

#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Component.h"
#include "platform/ui/Effect.h"

#include <QPointer>

namespace vx::attendee::information {

// The effects' durations and the window's top.
struct InformationPanelWrapperStyle {
    int yPosition = 0;      // the window's top
    int mediaWallDrop = 0;  // how much lower a media wall opens
    int moveMs = 0;
    int fadeMs = 0;
    static const InformationPanelWrapperStyle& standard();
};

// The booth's holder of the kiosk window: it makes the window with its panel
// the first time the booth switches it to "information", keeps both for
// every later opening, and plays the openings and the closing. It fills the
// booth module above everything in it, yet takes presses only where its
// window is: it shows only while the window does, and then only the
// window's place is its own, so the booth's controls stay pressable.
class InformationPanelWrapper : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString INFORMATION_STATE = QStringLiteral("information");
    // Bubbling and cancellable; the value has no class suffix.
    static inline const QString INFORMATION_PANEL_CLOSE_EFFECT_END = QStringLiteral("INFORMATION_PANEL_CLOSE_EFFECT_END");

    explicit InformationPanelWrapper(QWidget* parent = nullptr,
                                     const InformationPanelWrapperStyle& style = InformationPanelWrapperStyle::standard());
    ~InformationPanelWrapper() override;

    // None before the first switch to "information".
    InformationPanel* informationPanel() const { return _panel; }
    infra::TitleWindowAttendee* informationPanelWindow() const { return _window; }

    bool isMediaWall = false;
    int yPosition = 0;
    // The x the opening move ends at and the closing move starts from.
    int openMoveEndX = 0;
    int closeMoveStartX = 0;

    void showInformationPanelWindow();
    void hideInformationPanelWindow();
    // Handed to the panel once the window and the panel exist.
    void updateChatWithRepVisibility(bool online, const QString& repImage);

    platform::ui::Effect* informationPanelOpenEffectMove() const { return _openMove; }
    platform::ui::Effect* informationPanelOpenEffectFade() const { return _openFade; }
    platform::ui::Effect* informationPanelCloseEffectMove() const { return _closeMove; }
    platform::ui::Effect* mediaWallOpenEffectFade() const { return _wallFade; }

protected:
    void stateChanged(const QString& oldState, const QString& newState) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Follows the window: shown with it, its place the only one taking presses.
    void followWindow();

    const InformationPanelWrapperStyle& _st;
    QPointer<infra::TitleWindowAttendee> _window;
    QPointer<InformationPanel> _panel;
    QPointer<platform::ui::Effect> _openMove;
    QPointer<platform::ui::Effect> _openFade;
    QPointer<platform::ui::Effect> _closeMove;
    QPointer<platform::ui::Effect> _wallFade;
};

} // namespace vx::attendee::information
