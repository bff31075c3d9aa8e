#pragma once

#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::flashproxy::files {
struct FileFDTO;
}

namespace vx::attendee::briefcase {

class BriefcaseViewMediator;

// Keeps the loaded lists current with the server's pushes: contacts, files,
// jobs and courses added, a job application left, conversations added or
// read, and a file's new rating. A list not loaded yet ignores its pushes.
class BriefcasePushes {
public:
    explicit BriefcasePushes(BriefcaseViewMediator& owner) : _owner(owner) { }

    void contactAdded(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void fileAdded(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void jobAdded(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void applicationLeft(const std::shared_ptr<flashproxy::ServerMessage>& message);
    // A conversation pushed when a message came or was read; only a new message adds one.
    void conversationPushed(const std::shared_ptr<flashproxy::ServerMessage>& message, bool added);
    void courseAdded(const std::shared_ptr<flashproxy::ServerMessage>& message);
    void fileRatingUpdated(const std::shared_ptr<flashproxy::files::FileFDTO>& rated);

private:
    BriefcaseViewMediator& _owner;
};

} // namespace vx::attendee::briefcase
