#pragma once

#include "common/chat/model/interfaces/TranslateProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <QList>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace vx::platform::runtime {
class Timer;
}

namespace vx::common::chat {

struct TranslatorSettings;

// Translates one text at a time over the translation service's HTTP
// interface, answering each request once: by its own answer, or by the
// time-out, after which a late answer is dropped.
class BingTranslateProxy : public infra::BaseProxy, public TranslateProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.chat.model.BingTranslateProxy")
public:
    static constexpr int TRANSLATION_TIMEOUT = 10'000;
    static inline const QString BING_ERROR = QStringLiteral("BING_ERROR");

    explicit BingTranslateProxy(QString key = {});
    ~BingTranslateProxy() override;

    void translate(const std::shared_ptr<TranslateHandlerI>& handler, const QString& text, const QString& fromLanguage,
                   const QString& toLanguage) override;
    const QList<TranslationLanguage>& availableLanguages() const override;

    // Applies an answer text that came for the given key.
    void translateResultHandler(const std::optional<QString>& text, const QString& key);

    // The request address of a text, without the application id's value
    // shown anywhere else.
    static QString requestAddress(const TranslatorSettings& settings, const QString& text, const QString& fromLanguage, const QString& toLanguage);

    const QString& key() const { return _key; }
    bool isWaiting() const { return !_queue.isEmpty(); }

private:
    void onAnswer(QNetworkReply* reply, quint64 requestId, const QByteArray& answer);
    void refuseLongAnswer(QNetworkReply* reply, quint64 requestId, qint64 bound);
    void onTimeout();
    QNetworkAccessManager& http();

    QString _key;
    QList<TranslationRequest> _queue;
    std::unique_ptr<platform::runtime::Timer> _timer;
    std::unique_ptr<QNetworkAccessManager> _http;
    quint64 _requestId = 0; // the request under way; answers of others are dropped
};

} // namespace vx::common::chat
