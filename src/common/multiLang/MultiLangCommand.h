#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::common::multiLang {

// Opens the language selection ("Multi Language Selection") in the container
// that OPEN_MULTI_LANGUAGE_WINDOW carries. The selection window and its
// mediator arrive with the multi-language feature; until then the request is
// only logged.
class MultiLangCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.multiLang.MultiLangCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
};

} // namespace vx::common::multiLang
