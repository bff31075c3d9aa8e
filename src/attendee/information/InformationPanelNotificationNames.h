#pragma once

#include <QString>

#define VX_INFORMATION_PANEL_POSTFIX "_com.kestrova.attendee.information.InformationPanelNotificationNames"

namespace vx::attendee::information {

// The kiosk's names. The booth and the resource and job centre attach the
// kiosk to their panel and hear when it is ready; the content lists and the
// item popup ask for the popups; the kiosk's command answers those.
class InformationPanelNotificationNames {
public:
    // Body: std::shared_ptr<ShowInformationPanelNotificationPayload>; creates the kiosk over its panel.
    static inline const QString ATTACH_INFORMATION_PANEL =
        QStringLiteral("attachInformationPanel" VX_INFORMATION_PANEL_POSTFIX);
    // No body: the kiosk's first content is in place (or its first row is a
    // link); the booth shows the kiosk window.
    static inline const QString INFORMATION_PANEL_READY =
        QStringLiteral("informationPanelReady" VX_INFORMATION_PANEL_POSTFIX);
    // Body: std::shared_ptr<ShowInformationPanelItemNotificationPayload>; opens the item popup.
    static inline const QString SHOW_INFORMATION_PANEL_ITEM =
        QStringLiteral("showInformationPanelItem" VX_INFORMATION_PANEL_POSTFIX);
    // Body: std::shared_ptr<ShowInformationPanelItemNotificationPayload> whose
    // parentContainer is the item popup's view; opens the request popup.
    static inline const QString SHOW_REQUEST_FOR_PROPOSAL =
        QStringLiteral("showRequestForProposal" VX_INFORMATION_PANEL_POSTFIX);
    // No body: the server took the information request; shows the confirmation.
    static inline const QString SHOW_REQUEST_FOR_PROPOSAL_DONE =
        QStringLiteral("showRequestForProposalDone" VX_INFORMATION_PANEL_POSTFIX);
    // No body: a registered attendee tapped the kiosk's chat button; the booth
    // invites its representative to a chat.
    static inline const QString INVITE_REP_TO_CHAT = QStringLiteral("inviteRepToChat" VX_INFORMATION_PANEL_POSTFIX);
};

} // namespace vx::attendee::information
