#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "common/warnings/WarningsNotificationNames.h"

#include <QPointer>

namespace vx::common::warnings {

// Puts the frame's warning icon under its mediator and opens the windows
// that explain a warning level.
class WarningsCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS(WarningsCommandNames::Qualified::WARNINGS_COMMAND)
public:
    // The dialogs' pictures.
    static inline const QString YELLOW_WARNING_PICTURE = QStringLiteral("assets/common/warnings/warning_yellow.png");
    static inline const QString RED_WARNING_PICTURE = QStringLiteral("assets/common/warnings/warning_red.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override {}
    void registerCommands() override;
    // The frame must be a WarningsEnabledApplicationI; otherwise no icon.
    void registerMediators(QWidget* applicationFrame) override;

private:
    void openMediumDetails();
    void openHighDetails();
    void openRestartDialog(const QString& content, const QString& picture, const QString& title);

    // The application object, which may be able to restart itself.
    static inline QPointer<QWidget> application;
};

} // namespace vx::common::warnings
