#pragma once

#include "common/infra/model/EntityPK.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vx::platform::mvc {
class Mediator;
}
namespace vx::flashproxy::location {
struct YammerRollInfoFDTO;
}

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;

// What the features built beside the core provide the start-up chain: each
// registers its maker in the facade as its provider when it starts (for a
// popup, its infra::MediatorClass), under the name of the mediator it makes,
// and the chain retrieves it by that name. A feature that is not built
// registers nothing, and the chain makes nothing in its place.
struct WebcastViewFactories {
    // Makes, registers and returns the mediator of the part of the main view
    // it serves, under its name followed by the key; null when the main view
    // has no such part.
    using MediatorFactory =
        std::function<std::shared_ptr<platform::mvc::Mediator>(const infra::EntityPK& key, KestrovaWebcastMainI& main)>;
    // The social panels: with the roll's hashtag (Twitter) or the roll record (Yammer).
    using TwitterFactory =
        std::function<std::shared_ptr<platform::mvc::Mediator>(const infra::EntityPK& key, QWidget* view, const QString& hashtag)>;
    using YammerFactory = std::function<std::shared_ptr<platform::mvc::Mediator>(
        const infra::EntityPK& key, QWidget* view, const std::shared_ptr<flashproxy::location::YammerRollInfoFDTO>& roll)>;
    // The tablet's main view, made inside the module.
    using MainViewFactory = std::function<KestrovaWebcastMainI*(QWidget* parent)>;
};

} // namespace vx::attendee::webcast
