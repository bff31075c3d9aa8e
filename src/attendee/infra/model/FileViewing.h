#pragma once

#include <QString>

#include <memory>

namespace vx::platform::mvc {
class Facade;
}

namespace vx::flashproxy::files {
class ViewFileHandlerInterface;
}

namespace vx::attendee {

// Asks the file service for the link of file `id` of `holderPK`, answered to
// `handler`, through the cached get-file call, so that the web view's
// open-in-browser can ask again. False, and nothing asked, when the facade has
// no file service.
bool viewFile(const platform::mvc::Facade& facade,
              const std::shared_ptr<flashproxy::files::ViewFileHandlerInterface>& handler,
              double id, const QString& holderPK);

} // namespace vx::attendee
