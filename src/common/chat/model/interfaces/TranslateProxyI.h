#pragma once

#include "common/chat/model/TranslationLanguage.h"

namespace vx::common::chat {

// A chat's translation model: one request under way at a time.
class TranslateProxyI {
public:
    virtual ~TranslateProxyI() = default;

    // The answer reaches the handler exactly once, unless a request was
    // already under way: then nothing is sent and nothing answers.
    virtual void translate(const std::shared_ptr<TranslateHandlerI>& handler, const QString& text,
                           const QString& fromLanguage, const QString& toLanguage) = 0;
    // The 36 target languages, the same list every time.
    virtual const QList<TranslationLanguage>& availableLanguages() const = 0;
};

} // namespace vx::common::chat
