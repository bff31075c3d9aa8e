#pragma once

#include <QMap>
#include <QString>
#include <memory>

namespace vx::mobile {

// The launch keys of an event: key text to value text (a key given without a
// value holds a null text). One map is shared by the loaded event, its recent
// entry and the resume data, so that a change shows in all of them.
using LaunchKeys = QMap<QString, QString>;
using LaunchKeysPtr = std::shared_ptr<LaunchKeys>;

// Reads launch links: "vx-app://" then "[Delimiter]" key "[Delimiter]" value
// pairs, values percent-encoded, the delimiter itself possibly arriving as
// "%5BDelimiter%5D". Only a link that begins with the scheme so written (in
// any case) and then a delimiter is one.
class LaunchLink {
public:
    LaunchLink() = delete;

    static inline const QString SCHEME = QStringLiteral("vx-app://");
    static inline const QString DELIMITER = QStringLiteral("[Delimiter]");
    static inline const QString ENCODED_DELIMITER = QStringLiteral("%5BDelimiter%5D");

    // The keys of a launch link, or none when the link is empty, does not
    // begin with the scheme and a delimiter (or end there), or holds neither
    // "eventName" nor "yToken". `rawEvent` keeps the link as given
    // (for links with "eventName").
    static LaunchKeysPtr parse(const QString& link);

    // The delimiter as the link spells it.
    static QString delimiterOf(const QString& link);
    // The link without its first "code" "whatsNew" pair.
    static QString withoutWhatsNew(const QString& link);

    // The old percent-decoding: "%XX" is the one character of that code and
    // "%uXXXX" the one 16-bit character; anything else stays.
    static QString legacyUnescape(const QString& text);
};

} // namespace vx::mobile
