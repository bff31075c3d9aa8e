#pragma once

#include "attendee/infra/view/components/BoothMenuButtonData.h"

#include <QString>
#include <memory>

#define VX_BOOTH_COMSTAND_POSTFIX "_com.kestrova.attendee.booth.view.components.BoothComstandTypeConstants"

namespace vx::attendee::booth {

// The action codes of the communication stand's entries.
class BoothComstandTypeConstants {
public:
    static inline const QString POSTFIX = QStringLiteral(VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString INVITE_REP_TO_CHAT = QStringLiteral("INVITE_REP_TO_CHAT" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString SEND_MESSAGE = QStringLiteral("SEND_MESSAGE" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString BOOTH_CHAT = QStringLiteral("BOOTH_CHAT" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString FORUM = QStringLiteral("FORUM" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString FORUMS = QStringLiteral("FORUMS" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString TWITTER = QStringLiteral("TWITTER" VX_BOOTH_COMSTAND_POSTFIX);
    // Declared, but no entry carries it: the Yammer entry carries YAMMER_POSTS.
    static inline const QString YAMMER = QStringLiteral("YAMMER" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString FACEBOOK = QStringLiteral("FACEBOOK" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString LINKEDIN = QStringLiteral("LINKEDIN" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString TWEETS = QStringLiteral("TWEETS" VX_BOOTH_COMSTAND_POSTFIX);
    static inline const QString YAMMER_POSTS = QStringLiteral("YAMMER_POSTS" VX_BOOTH_COMSTAND_POSTFIX);
};

// One stand or menu entry, with its arguments in the order booth code gives
// them: label and code, then the sub-entries (none: a plain entry), the icon
// and the value the action needs (a forum's key).
inline std::shared_ptr<const BoothMenuButtonData>
boothMenuEntry(QString label, QString eventName, std::optional<BoothMenuButtonData::Children> children = std::nullopt,
               QString imageUrl = {}, QString dataId = {})
{
    auto entry = std::make_shared<BoothMenuButtonData>();
    entry->label = std::move(label);
    entry->eventName = std::move(eventName);
    entry->childrenData = std::move(children);
    entry->imageUrl = std::move(imageUrl);
    entry->dataId = std::move(dataId);
    return entry;
}

} // namespace vx::attendee::booth
