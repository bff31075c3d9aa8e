/*
 * Turns the JSON description beside a movie into placeholder widgets and plain values, and fetches
 * that description over the network. load() derives the address and sends the request; answered()
 * judges the reply, makes a movie under the parent, fills it through setDescription() if the fetch
 * succeeded, and hands it to the callback. Within a movie, _record and _parts are filled and
 * cleared together.
 */
#include "attendee/booth/scripted/ScriptedMovie.h"

#include "attendee/infra/view/templates/MovieClipBase.h"
#include "platform/ui/ImageLoader.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vx::attendee::booth {

namespace {

// One of the four keys is enough: {"x": 370} is a placement, {"colour": 1} is not.
bool isPlacement(const QJsonObject& entry)
{
    return entry.contains(QLatin1String("x")) || entry.contains(QLatin1String("y"))
        || entry.contains(QLatin1String("width")) || entry.contains(QLatin1String("height"));
}

} // namespace

ScriptedMovie::ScriptedMovie(QWidget* parent) : TemplateLayer(parent)
{
    setObjectName(QStringLiteral("scriptedMovie"));
}

ScriptedMovie::~ScriptedMovie() = default;

bool ScriptedMovie::isMovieAddress(const QString& address)
{
    return address.indexOf(QLatin1String(EXTENSION), 1, Qt::CaseInsensitive) > 0;
}

QString ScriptedMovie::recordAddressOf(const QString& movieAddress)
{
    QString record = movieAddress;
    // The search starts at index 1, so in "swfs/a.swf" it passes the leading match and finds the
    // one at 7, giving "swfs/a.json".
    const qsizetype at = record.indexOf(QLatin1String(EXTENSION), 1, Qt::CaseInsensitive);
    if (at > 0)
        record.replace(at, qsizetype(qstrlen(EXTENSION)), QStringLiteral("json"));
    return record;
}

void ScriptedMovie::clearRecord()
{
    // A part already deleted elsewhere reads as null here, and deleting null does nothing. The
    // record holds plain pointers to the same parts, so it has to go with them.
    for (const QPointer<MovieClipBase>& part : std::as_const(_parts))
        delete part.data();
    _parts.clear();
    _record.reset();
}

void ScriptedMovie::setDescription(const QJsonObject& description)
{
    // Comes before the check, so an unusable description also drops the old record.
    clearRecord();
    const QJsonValue refData = description.value(QLatin1String("refData"));
    if (!refData.isObject())
        return;
    QVariantMap record;
    const QJsonObject entries = refData.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (!it.value().isObject() || !isPlacement(entry)) {
            record.insert(it.key(), it.value().toVariant());
            continue;
        }
        auto* part = new MovieClipBase(this);
        part->setObjectName(it.key());
        // A missing or non-numeric entry reads as 0.
        part->setX(entry.value(QLatin1String("x")).toDouble());
        part->setY(entry.value(QLatin1String("y")).toDouble());
        part->setWidth(entry.value(QLatin1String("width")).toDouble());
        part->setHeight(entry.value(QLatin1String("height")).toDouble());
        part->setVisible(entry.value(QLatin1String("visible")).toBool(true));
        _parts.insert(it.key(), part);
        record.insert(it.key(), QVariant::fromValue(static_cast<QObject*>(part)));
    }
    // Reached for an empty "refData" too, which gives a record without entries rather than none.
    _record = std::move(record);
}

std::optional<QVariantMap> ScriptedMovie::refData() const
{
    return _record;
}

MovieClipBase* ScriptedMovie::part(const QString& name) const
{
    return _record ? _parts.value(name).data() : nullptr;
}

QVariant ScriptedMovie::value(const QString& name) const
{
    // The record also lists parts, as object pointers; they are kept out here so that a part never
    // passes for a plain value.
    if (!_record || _parts.contains(name))
        return {};
    return _record->value(name);
}

ScriptedMovieLoader::ScriptedMovieLoader(QObject* parent) : QObject(parent) {}

ScriptedMovieLoader::~ScriptedMovieLoader()
{
    abort();
}

void ScriptedMovieLoader::abort()
{
    if (QNetworkReply* reply = _reply.data()) {
        // Must come before abort(), which emits finished() and would otherwise run answered() for
        // a dropped load. That is also why the reply is scheduled for deletion here.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    _reply.clear();
    _done = nullptr;
}

void ScriptedMovieLoader::load(const QString& movieAddress, QWidget* parent, Done done)
{
    // Also clears _done, so it has to run before the new callback is stored.
    abort();
    _parent = parent;
    _done = std::move(done);
    QNetworkRequest request(platform::ui::ImageLoader::resolve(ScriptedMovie::recordAddressOf(movieAddress)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    auto& network = platform::ui::ImageLoader::shared();
    QNetworkReply* reply = network.network()->get(request);
    // A description that never comes counts as none.
    platform::ui::ImageLoader::abortWhenSilent(reply, network.transferTimeout());
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Stops an oversized answer while it is still arriving; it then finishes with an error and
        // counts as no description.
        if (received > MAX_DESCRIPTION_BYTES)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
    _reply = reply;
}

void ScriptedMovieLoader::answered(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != _reply)
        return;
    _reply.clear();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Reading one byte past the limit tells a body of exactly 262144 bytes, which is accepted,
    // from a longer one.
    const QByteArray body = reply->read(MAX_DESCRIPTION_BYTES + 1);
    const bool fetched = reply->error() == QNetworkReply::NoError
        && (!status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299))
        && body.size() <= MAX_DESCRIPTION_BYTES;
    // Emptied before the call, so the callback may start another load() without losing the new
    // callback.
    Done done = std::exchange(_done, nullptr);
    if (!_parent || !done)
        return;
    auto* movie = new ScriptedMovie(_parent);
    if (fetched)
        movie->setDescription(QJsonDocument::fromJson(body).object());
    done(movie);
}

} // namespace vx::attendee::booth
