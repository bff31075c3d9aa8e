#pragma once

#include "common/infra/model/EntityPK.h"

namespace vx::common::chat {

// The key of a chat: the server's chat key, the attendee's own user key and a
// name (the key with "," made "_" unless one is given).
class ChatEntityPK : public infra::EntityPK {
public:
    ChatEntityPK(QString chatKey, QString userPK, QString name = {})
        : infra::EntityPK(std::move(chatKey)), userPK(std::move(userPK)), name(std::move(name))
    {
        if (this->name.isEmpty())
            this->name = QString(pk).replace(QLatin1Char(','), QLatin1Char('_'));
    }

    QString userPK;
    QString name;
};

} // namespace vx::common::chat
