#pragma once

#include <QList>
#include <QVariant>

#include <memory>

namespace vx::flashproxy::course {
struct BriefcaseCourseFDTO;
}
namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::flashproxy::job {
struct JobFDTO;
}
namespace vx::flashproxy::office {
struct ContactFDTO;
struct ConversationFDTO;
} // namespace vx::flashproxy::office

namespace vx::attendee::briefcase {

class BriefcaseViewMediator;

// The briefcase's lists as the server's answers load them and its removals
// change them: files and contacts wrapped for their rows, conversations with
// their senders' pictures, jobs, and the courses with their tab.
class BriefcaseLists {
public:
    explicit BriefcaseLists(BriefcaseViewMediator& owner) : _owner(owner) { }

    void messagesAnswered(const QList<std::shared_ptr<flashproxy::office::ConversationFDTO>>& result);
    void coursesAnswered(const QList<std::shared_ptr<flashproxy::course::BriefcaseCourseFDTO>>& result);
    void filesAnswered(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& result);
    void contactsAnswered(const QList<std::shared_ptr<flashproxy::office::ContactFDTO>>& result);
    void jobsAnswered(const QList<std::shared_ptr<flashproxy::job::JobFDTO>>& result);
    // The removals the server confirmed, by the removed record's key.
    void fileRemoved(double id);
    void contactRemoved(const QString& userPK);
    void messageRemoved(double conversationId);
    void jobRemoved(double id);

    // Adds the courses; with select, the bar then shows its first tab.
    void addCourses(const QList<std::shared_ptr<flashproxy::course::BriefcaseCourseFDTO>>& courses, bool select);
    QVariant wrapFile(const std::shared_ptr<flashproxy::files::FileFDTO>& file) const;
    QVariant wrapContact(const std::shared_ptr<flashproxy::office::ContactFDTO>& contact) const;
    void completeSenderPicture(const std::shared_ptr<flashproxy::office::ConversationFDTO>& conversation) const;

private:
    BriefcaseViewMediator& _owner;
};

} // namespace vx::attendee::briefcase
