/*
 * Sends one text at a time to the translation service as an HTTP GET and hands the handler a
 * translated text or a fault. A request waits in _queue while it is under way, and _requestId
 * tells its answer from that of an earlier request. It ends through translateResultHandler when a
 * usable answer arrives, or through onTimeout when the timer runs out, the endpoint is empty or
 * the answer is too long. Both ends take the request off the queue and raise _requestId before
 * they call the handler.
 */
#include "common/chat/model/BingTranslateProxy.h"

#include "common/chat/model/TranslatorSettings.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/RemoteCallSettings.h"
#include "platform/mvc/Facade.h"
#include "platform/net/AnswerReader.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace vx::common::chat {

namespace {
// The list is built on the first call and kept for the program's life, so the reference handed out
// by availableLanguages stays valid.
const QList<TranslationLanguage>& languages()
{
    static const QList<TranslationLanguage> list = [] {
        const char* pairs[][2] = {
            {"Arabic", "ar"},        {"Bulgarian", "bg"},          {"Catalan", "ca"},
            {"Chinese Simplified", "zh-CHS"}, {"Chinese Traditional", "zh-CHT"}, {"Czech", "cs"},
            {"Danish", "da"},        {"Dutch", "nl"},              {"English", "en"},
            {"Estonian", "et"},      {"Finnish", "fi"},            {"French", "fr"},
            {"German", "de"},        {"Greek", "el"},              {"Haitian Creole", "ht"},
            {"Hebrew", "he"},        {"Hungarian", "hu"},          {"Indonesian", "id"},
            {"Italian", "it"},       {"Japanese", "ja"},           {"Korean", "ko"},
            {"Latvian", "lv"},       {"Lithuanian", "lt"},         {"Norwegian", "no"},
            {"Polish", "pl"},        {"Portuguese", "pt"},         {"Romanian", "ro"},
            {"Russian", "ru"},       {"Slovak", "sk"},             {"Slovenian", "sl"},
            {"Spanish", "es"},       {"Swedish", "sv"},            {"Thai", "th"},
            {"Turkish", "tr"},       {"Ukrainian", "uk"},          {"Vietnamese", "vi"},
        };
        QList<TranslationLanguage> l;
        for (const auto& p : pairs)
            l.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
        return l;
    }();
    return list;
}

// The text of the answer's root element "string"; none when it has none.
std::optional<QString> answerText(const QByteArray& body)
{
    // The first start element is the root, so the loop decides there and looks no further. Text
    // inside nested elements is included. A body cut off within the root sets the reader's error
    // and gives none, while an empty root gives an empty text; translateResultHandler turns both
    // into a fault.
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != QLatin1String("string"))
                return std::nullopt;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (xml.hasError())
                return std::nullopt;
            return text;
        }
    }
    return std::nullopt;
}
} // namespace

// The base is initialised before _key, so the key is still whole when the proxy's name is made
// from it and is moved from only afterwards. ChatProxy::translator finds the proxy under this
// name, with the chat's key as the suffix.
BingTranslateProxy::BingTranslateProxy(QString key)
    : BaseProxy(infra::InfraModelProxiesNames::TRANSLATE_PROXY + key), _key(std::move(key))
{
}

// Defined here because the header only forward-declares the timer and network manager, and their
// unique_ptr members need the complete types for destruction.
BingTranslateProxy::~BingTranslateProxy() = default;

const QList<TranslationLanguage>& BingTranslateProxy::availableLanguages() const
{
    return languages();
}

QString BingTranslateProxy::requestAddress(const TranslatorSettings& settings, const QString& text,
                                          const QString& fromLanguage, const QString& toLanguage)
{
    // The endpoint names its own scheme; without one it is asked over https,
    // whatever the session's own addresses use.
    QString endpoint = settings.endpoint;
    if (!endpoint.contains(QStringLiteral("://")))
        endpoint.prepend(QStringLiteral("https://"));
    while (endpoint.endsWith(QLatin1Char('/')))
        endpoint.chop(1);
    // The text is percent-encoded so that its own "&" or "=" cannot start another parameter: "a
    // b&c" is sent as "a%20b%26c". The characters listed in the second argument stay as they are.
    // The language codes are put in unencoded.
    return endpoint + QStringLiteral("/V2/Http.svc/Translate?appId=") +
           QString::fromLatin1(QUrl::toPercentEncoding(settings.appId)) + QStringLiteral("&text=") +
           QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()")) + QStringLiteral("&from=") + fromLanguage +
           QStringLiteral("&to=") + toLanguage;
}

QNetworkAccessManager& BingTranslateProxy::http()
{
    if (!_http) {
        _http = std::make_unique<QNetworkAccessManager>();
        // Redirects are not followed. A 302 therefore reaches onAnswer as a status outside 200 to
        // 299 and counts as a failure.
        _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *_http;
}

void BingTranslateProxy::translate(const std::shared_ptr<TranslateHandlerI>& handler, const QString& text,
                                   const QString& fromLanguage, const QString& toLanguage)
{
    // A call made while a request is under way is ignored and its handler hears nothing, so a
    // caller must wait for its answer before it asks again.
    if (!_queue.isEmpty())
        return;
    const auto& settings = facade()->context().get<TranslatorSettings>();
    const QString address = requestAddress(settings, text, fromLanguage, toLanguage);
    // Each start and each end raises the id. If request 1 times out, the id becomes 2 and the next
    // request gets 3, so a late answer carrying 1 matches nothing.
    const quint64 id = ++_requestId;
    _queue.append(TranslationRequest{address, handler, text, fromLanguage, toLanguage});
    if (settings.endpoint.isEmpty()) {
        // No service to ask: the request fails, as an answer would, on the next turn.
        const std::weak_ptr<BingTranslateProxy> self =
            std::static_pointer_cast<BingTranslateProxy>(shared_from_this());
        platform::runtime::scheduler().callLater([self, id] {
            if (const auto me = self.lock(); me && me->_requestId == id)
                me->onTimeout();
        });
        return;
    }
    // The address is already encoded, and strict parsing keeps Qt from repairing it into something
    // else.
    QNetworkReply* reply = http().get(QNetworkRequest(QUrl(address, QUrl::StrictMode)));
    // The service is outside input, bounded as the remote calls' answers
    // are: an answer announced or read past the bound is refused.
    const qint64 bound = facade()->context().get<infra::RemoteCallSettings>().maxAnswerBytes;
    const platform::net::AnswerReader answer(reply, reply, bound,
                                             [this, reply, id, bound] { refuseLongAnswer(reply, id, bound); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, id, answer] {
        if (const std::optional<QByteArray> whole = answer.whole())
            onAnswer(reply, id, *whole);
    });
    if (!_timer)
        _timer = platform::runtime::scheduler().createTimer([this] { onTimeout(); });
    _timer->start(TRANSLATION_TIMEOUT, false);
}

void BingTranslateProxy::onAnswer(QNetworkReply* reply, quint64 requestId, const QByteArray& answer)
{
    // Comes before the checks so that a stale or failed reply is released as well. The deletion is
    // deferred because this runs inside the reply's own finished signal.
    reply->deleteLater();
    // The answer of a request that timed out is not this request's.
    if (requestId != _requestId || _queue.isEmpty())
        return;
    // Without an HTTP response the attribute is empty and the status reads 0, which fails the
    // range check below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        return; // ends by the time-out
    translateResultHandler(answerText(answer), _key);
}

void BingTranslateProxy::refuseLongAnswer(QNetworkReply* reply, quint64 requestId, qint64 bound)
{
    // Only what listens here: the reply's own ties to the network thread
    // carry the abort there.
    QObject::disconnect(reply, nullptr, reply, nullptr);
    // Aborting makes the reply emit finished, which would run the handler set in translate; the
    // disconnect above has to come first.
    reply->abort();
    reply->deleteLater();
    if (requestId != _requestId || _queue.isEmpty())
        return;
    logger().warn(QStringLiteral("the translation answer is longer than {0} bytes: not read"), bound);
    onTimeout(); // the message goes on untranslated, as after a failure
}

void BingTranslateProxy::translateResultHandler(const std::optional<QString>& text, const QString& key)
{
    if (_key.isEmpty() || key != _key || _queue.isEmpty())
        return;
    // The timer is stopped and the request taken off before the handler is called, because
    // ChatProxy asks for its next translation from inside translateReturn. With the old request
    // still queued, translate would ignore that call, and a later stop would end the new request's
    // timer.
    if (_timer)
        _timer->stop();
    const TranslationRequest request = _queue.takeFirst();
    ++_requestId; // answered: nothing more may reach its handler
    const auto handler = request.returnHandler.lock();
    if (!handler)
        return;
    // An absent or empty text, or one containing the error marker, is a fault. The fault's text
    // has each marker replaced by a comma, so "xBING_ERRORy" is passed on as "x,y".
    if (text && !text->isEmpty() && !text->contains(BING_ERROR))
        handler->translateReturn(*text);
    else
        handler->translateFault(BING_ERROR, text ? QString(*text).replace(BING_ERROR, QStringLiteral(",")) : QString());
}

void BingTranslateProxy::onTimeout()
{
    if (_timer)
        _timer->stop();
    if (_queue.isEmpty())
        return;
    const TranslationRequest request = _queue.takeFirst();
    ++_requestId; // a late answer is dropped
    if (const auto handler = request.returnHandler.lock())
        handler->translateFault(BING_ERROR, QString());
}

} // namespace vx::common::chat
