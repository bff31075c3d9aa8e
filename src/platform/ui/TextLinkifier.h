#pragma once

#include <QString>

#include <functional>

namespace vx::platform::ui {

// Turns the addresses, e-mail addresses, mentions ("@name") and hashtags
// ("#tag") of a plain text into links. The text's character entities are
// decoded first and every character of the result is escaped, so that only
// the links are markup. Each kind's target is made by its function (a kind
// without one stays text) and written after `prefix`. A mention or hashtag
// right after a non-blank character is not linked.
class TextLinkifier {
public:
    struct Targets {
        QString prefix;
        std::function<QString(const QString& address)> web;
        std::function<QString(const QString& address)> email;
        std::function<QString(const QString& name)> mention;
        std::function<QString(const QString& tag)> hashtag;
    };

    static QString linkify(const QString& text, const Targets& targets);
    // The character entities of outside text (&amp;, &lt;, &#233; ...) as characters.
    static QString decodeEntities(const QString& text);
};

} // namespace vx::platform::ui
