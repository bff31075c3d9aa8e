/*
 * Finds a row in one of the briefcase's lists by the key of the record inside it. Each key
 * function unwraps a list item and returns the record's key, or a substitute when a link in the
 * chain is missing; getObjectArrayIndex applies such a function to the items in turn and compares
 * the result with the key sought.
 */
#pragma once

#include "attendee/infra/model/ContentListRecords.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"

#include <QString>
#include <QVariant>

#include <functional>

// What the briefcase's mediator and its collaborators share of its lists:
// the records, the tab types and how a row is found by its record's key.
namespace vx::attendee::briefcase {

using flashproxy::course::BriefcaseCourseFDTO;
using flashproxy::files::FileFDTO;
using flashproxy::job::JobFDTO;
using flashproxy::office::ContactFDTO;
using flashproxy::office::ConversationFDTO;

inline const QString FILES = QStringLiteral("FILES");
inline const QString BUSINESS_CARDS = QStringLiteral("BUSINESS_CARDS");
inline const QString MESSAGES = QStringLiteral("MESSAGES");
inline const QString JOBS = QStringLiteral("JOBS");
inline const QString COURSES = QStringLiteral("COURSES");

// The position of the last element whose key is the given one; -1 without one.
template <typename Key>
int getObjectArrayIndex(const platform::collections::ListCollection* list, const Key& key,
                        const std::function<Key(const QVariant&)>& keyOf)
{
    // A list that has not been loaded counts as one without a match, so callers need no null check
    // of their own.
    if (!list)
        return -1;
    int found = -1;
    // The scan does not stop at a match: with keys 7, 4, 7 a search for 7 gives 2.
    for (int i = 0; i < list->length(); ++i)
        if (keyOf(list->getItemAt(i)) == key)
            found = i;
    return found;
}

// NaN equals nothing, not even itself, so an item without a file can never be matched.
inline double fileKey(const QVariant& item)
{
    const auto record =
        std::dynamic_pointer_cast<FileWrapperData>(platform::collections::itemObject<ContentListRecord>(item));
    return record && record->file ? record->file->id : qQNaN();
}

// The cast also sorts out items of another wrapper type, which get NaN like a missing job.
inline double jobKey(const QVariant& item)
{
    const auto record =
        std::dynamic_pointer_cast<JobWrapperData>(platform::collections::itemObject<ContentListRecord>(item));
    return record && record->job ? record->job->id : qQNaN();
}

// A contact is identified by its user's key, so every link down to userInfo is checked first.
inline QString contactKey(const QVariant& item)
{
    const auto record = platform::collections::itemObject<ContactWrapperData>(item);
    return record && record->contact && record->contact->userInfo ? record->contact->userInfo->userPk : QString();
}

// Conversations are stored without a wrapper, so no cast is needed.
inline double conversationKey(const QVariant& item)
{
    const auto conversation = platform::collections::itemObject<ConversationFDTO>(item);
    return conversation ? conversation->conversationId : qQNaN();
}

} // namespace vx::attendee::briefcase
