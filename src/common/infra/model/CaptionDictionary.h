#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

namespace vx::infra {

class InternalCaptionDictionary;

// One caption of the server's answer; a null value counts as missing.
struct CaptionEntry {
    QString key;
    QString value;
};

// The server's captions for the event and the attendee's language. Every
// visible text passes through translate, with an English default for keys
// the server has no text for.
class CaptionDictionary {
public:
    // Only instance() can make one: the token's class is private to the source.
    explicit CaptionDictionary(const InternalCaptionDictionary& token);
    CaptionDictionary(const CaptionDictionary&) = delete;
    CaptionDictionary& operator=(const CaptionDictionary&) = delete;

    static CaptionDictionary& instance();

    // Later entries replace earlier texts of their key; nothing is removed.
    void loadDictionary(const QList<CaptionEntry>& entries);
    // Back to no captions: an event reloaded in the running client starts
    // from its own dictionary alone, as a new process does.
    void clear();

    // The caption, or the default when the key has none or only blanks; then
    // "{0}", "{1}" ... take the arguments in index order, and "&amp;" becomes "&".
    QString translate(const QString& key, const QString& defaultText, const QVariantList& params = {}) const;

private:
    QHash<QString, QString> _captions;
};

// The one dictionary's caption of the key, or the default (UTF-8 text, as
// written in the source) when it has none.
QString caption(const char* key, const char* defaultText);
QString caption(const char* key, const QString& defaultText);

} // namespace vx::infra
