#pragma once

#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/EntityPK.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vx::platform::mvc {
class Mediator;
}

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;

// How the start-up chain makes the main view and the mediators of the screen
// and panels that are built beside the core. Each slot makes, registers and
// returns its mediator under its name followed by the key; the owner of a
// mediator sets its slot when its library starts. An empty slot registers a
// placeholder under the same name, which hears nothing.
struct WebcastViewFactories {
    using MediatorFactory =
        std::function<std::shared_ptr<platform::mvc::Mediator>(const infra::EntityPK& key, KestrovaWebcastMainI& main)>;

    // The tablet main view, made inside the module.
    std::function<KestrovaWebcastMainI*(QWidget* parent)> createMainView;
    MediatorFactory slides;
    MediatorFactory layout;
    MediatorFactory videoContainer;
    MediatorFactory controlsBar;
    MediatorFactory whiteBoard;
    // With the roll's hashtag / the Yammer roll record.
    std::function<std::shared_ptr<platform::mvc::Mediator>(const infra::EntityPK& key, QWidget* view, const QString& hashtag)> twitter;
    std::function<std::shared_ptr<platform::mvc::Mediator>(const infra::EntityPK& key, QWidget* view, const std::any& roll)> yammer;

    // Popups of the side panels: the questions popup (data: the enhanced-questions
    // flag) and the desktop-sharing viewer; none opens while its class is unset.
    infra::MediatorClass qnaPopup;
    infra::MediatorClass desktopSharingPopup;

    static WebcastViewFactories& instance();

    // The placeholder a missing slot stands for.
    static std::shared_ptr<platform::mvc::Mediator> registerPlaceholder(const QString& name, const infra::EntityPK& key,
                                                                        QObject* view);
};

} // namespace vx::attendee::webcast
