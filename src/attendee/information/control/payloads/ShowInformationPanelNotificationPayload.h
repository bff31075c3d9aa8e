#pragma once

#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace vx::infra {
class TitleWindowAttendee;
}
namespace vx::attendee {
struct BoothMenuButtonData;
}

namespace vx::attendee::information {

class InformationPanel;

// The body of ATTACH_INFORMATION_PANEL: the panel the kiosk drives, and what
// it shows there. The labels give each content kind its caption, colour and
// picture; the configuration says which kinds the booth offers.
struct ShowInformationPanelNotificationPayload {
    ShowInformationPanelNotificationPayload(
        QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>> informationPanelLabels,
        std::shared_ptr<flashproxy::booth::BoothResourcesConfigurationFDTO> boothResourcesConfiguration,
        QString selectedNode = {}, bool isMediaWall = false, bool showChatWithRep = true, bool showCloseIcon = true,
        QString windowTitle = {}, QPointer<InformationPanel> instance = {}, QString repImage = {},
        QPointer<infra::TitleWindowAttendee> parentWindow = {}, bool isWideMediaWall = true,
        QList<std::shared_ptr<const BoothMenuButtonData>> comStandButtons = {})
        : informationPanelLabels(std::move(informationPanelLabels)),
          boothResourcesConfiguration(std::move(boothResourcesConfiguration)), selectedNode(std::move(selectedNode)),
          isMediaWall(isMediaWall), showChatWithRep(showChatWithRep), showCloseIcon(showCloseIcon),
          windowTitle(std::move(windowTitle)), instance(std::move(instance)), repImage(std::move(repImage)),
          parentWindow(std::move(parentWindow)), isWideMediaWall(isWideMediaWall),
          comStandButtons(std::move(comStandButtons))
    {
    }

    QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>> informationPanelLabels;
    std::shared_ptr<flashproxy::booth::BoothResourcesConfigurationFDTO> boothResourcesConfiguration;
    // The content kind (a label type) selected first; none, or a text naming
    // no kind of the tree, selects the first row.
    QString selectedNode;
    bool isMediaWall;
    bool showChatWithRep; // a representative of the booth is online
    bool showCloseIcon; // carried for the location; the kiosk does not read it
    QString windowTitle; // carried for the location; the kiosk does not read it
    QPointer<InformationPanel> instance;
    QString repImage; // the representative's picture address
    QPointer<infra::TitleWindowAttendee> parentWindow; // carried; the kiosk does not read it
    bool isWideMediaWall; // in the media wall, the wide form with its communication menu
    QList<std::shared_ptr<const BoothMenuButtonData>> comStandButtons; // the wide wall's communication entries
};

} // namespace vx::attendee::information
