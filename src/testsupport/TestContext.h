#pragma once

#include "common/infra/ApplicationFacade.h"
#include "platform/mvc/ClientContext.h"

#include <memory>

namespace vx::testsupport {

// A client context of the test's own for its lifetime: the facade and every
// facade made meanwhile point at it, and the one in use before comes back
// after, so that no settings a test changes outlive it.
class TestContext {
public:
    TestContext() : _previous(infra::ApplicationFacade::useContext(_context)) {}
    ~TestContext() { infra::ApplicationFacade::useContext(_previous); }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    platform::mvc::ClientContext& operator*() const { return *_context; }
    platform::mvc::ClientContext* operator->() const { return _context.get(); }
    // For what is handed the context to hold (the application object, the access layer).
    const std::shared_ptr<platform::mvc::ClientContext>& shared() const { return _context; }

private:
    // Made before the one it replaces is kept.
    std::shared_ptr<platform::mvc::ClientContext> _context = std::make_shared<platform::mvc::ClientContext>();
    std::shared_ptr<platform::mvc::ClientContext> _previous;
};

} // namespace vx::testsupport
