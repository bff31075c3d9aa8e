#pragma once

#include "attendee/infra/view/templates/TemplateLayer.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QNetworkReply;
QT_END_NAMESPACE

namespace vx::attendee {
class MovieClipBase;
}

namespace vx::attendee::booth {

// A scripted movie as far as this client plays one: no script runs here, so
// the movie is its record of named parts, read from a small description that
// lies beside the movie (the movie's address with "json" for its extension):
//   {"refData": {"TXT_SCROLLER": {"x": 40, "y": 20, "width": 500, "height": 30},
//                "SCROLL_SPEED": 2, "tickerColor": "#333333", ...}}
// An entry that is an object with any of x, y, width or height is a part of
// the movie, a placeholder at those numbers as they stand (a part with
// "visible": false starts hidden); every other entry is a plain value. A
// movie without a description, or with one that cannot be read, has no record.
class ScriptedMovie : public TemplateLayer {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.attendee.booth.view.ScriptedMovie";
    // The file extension that marks an address as a scripted movie.
    static constexpr const char* EXTENSION = "swf";

    explicit ScriptedMovie(QWidget* parent = nullptr);
    ~ScriptedMovie() override;

    // True when the address holds the movie extension, in any letter case,
    // after its first character.
    static bool isMovieAddress(const QString& address);
    // The description's address: the first movie extension, in any case,
    // replaced by "json"; an address without one is kept.
    static QString recordAddressOf(const QString& movieAddress);

    // Builds the record from a description; one without "refData" (or not an
    // object) leaves the movie without record. Parts made before are dropped.
    void setDescription(const QJsonObject& description);
    void clearRecord();

    bool hasRecord() const { return _record.has_value(); }
    // The movie's own record, read anew on every call: parts as QObject
    // pointers (MovieClipBase), other entries as they stand. None without
    // record.
    std::optional<QVariantMap> refData() const;
    // The named part, or null when the record has none (or no record).
    MovieClipBase* part(const QString& name) const;
    // The named plain value; invalid when absent.
    QVariant value(const QString& name) const;

private:
    std::optional<QVariantMap> _record;
    QHash<QString, QPointer<MovieClipBase>> _parts;
};

// Loads a scripted movie's description by address and hands over the movie,
// with its record, or without one when the description cannot be fetched
// or read. One load at a time: a new load drops the answer of the one before.
class ScriptedMovieLoader : public QObject {
    Q_OBJECT
public:
    // A description is a few hundred bytes; a longer answer is not one.
    static constexpr qint64 MAX_DESCRIPTION_BYTES = 256 * 1024;
    using Done = std::function<void(ScriptedMovie* movie)>;

    explicit ScriptedMovieLoader(QObject* parent = nullptr);
    ~ScriptedMovieLoader() override;

    // The movie is made under the parent once the answer is in; done is
    // called with it (the caller owns it through the parent).
    void load(const QString& movieAddress, QWidget* parent, Done done);
    void abort();

private:
    void answered(QNetworkReply* reply);

    QPointer<QNetworkReply> _reply;
    QPointer<QWidget> _parent;
    Done _done;
};

} // namespace vx::attendee::booth
