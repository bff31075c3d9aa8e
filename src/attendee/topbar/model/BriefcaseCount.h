#pragma once

#include <QSet>
#include <QString>

namespace vx::attendee::topbar {

// The briefcase button's count of unread notes, kept from the server's
// first answer and the pushed office messages. It never goes below 0: a
// note leaves the count only when it was counted, by a push or as one of
// the notes of the first answer.
class BriefcaseCount {
public:
    static inline const QString NOTE = QStringLiteral("NOTE");

    int count() const { return int(_counted.size()) + _unnamed; }

    // The server's number of unread notes, whose names it does not give.
    void setUnread(int unread);
    // An added conversation: true when it is an unread note, now counted.
    bool added(qint64 conversationId, bool read, const QString& type);
    void removed(qint64 conversationId, bool read, const QString& type);
    void viewed(qint64 conversationId, const QString& type);

private:
    void forget(qint64 conversationId);

    QSet<qint64> _counted;
    int _unnamed = 0;
};

} // namespace vx::attendee::topbar
