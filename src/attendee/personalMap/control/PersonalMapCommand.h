#pragma once

#include "attendee/personalMap/PersonalMapCommandNames.h"
#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::personalMap {

// Opens the personal map, unique under the global key and dominant, on
// SHOW_PERSONAL_MAP_POPUP; registers the two services it reads.
class PersonalMapCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS(PersonalMapCommandNames::Qualified::PERSONAL_MAP_COMMAND)
public:
    static inline const QString ICON = QStringLiteral("assets/attendee/personalMap/personal_map_icon.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
};

} // namespace vx::attendee::personalMap
