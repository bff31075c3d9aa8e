#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::common::multiLang {

// Opens the content-language selection ("Multi Language Selection") in the
// container that OPEN_MULTI_LANGUAGE_WINDOW carries, once under the global key.
class MultiLangCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.multiLang.MultiLangCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
};

} // namespace vx::common::multiLang
