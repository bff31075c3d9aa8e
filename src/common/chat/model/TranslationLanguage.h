#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace vx::common::chat {

// A target language: its English name and the translation service's code.
struct TranslationLanguage {
    QString label;
    QString code;

    bool operator==(const TranslationLanguage&) const = default;
};

// Whoever asks for a translation; exactly one of the two answers each request.
class TranslateHandlerI {
public:
    virtual ~TranslateHandlerI() = default;
    virtual void translateReturn(const QString& text) = 0;
    // name "BING_ERROR"; message the service's text, or empty after a time-out.
    virtual void translateFault(const QString& name, const QString& message) = 0;
};

// A request under way.
struct TranslationRequest {
    QString requestURL;
    std::weak_ptr<TranslateHandlerI> returnHandler;
    QString originalText;
    QString fromLanguage;
    QString toLanguage;
};

} // namespace vx::common::chat
