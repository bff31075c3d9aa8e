#include "platform/ui/RichTextSanitizer.h"

#include "platform/ui/TextLinkifier.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace vx::platform::ui {

namespace {

struct Attribute {
    QString name; // lower case
    QString value; // entities decoded
};

struct Tag {
    QString name; // lower case
    bool closing = false;
    bool selfClosing = false;
    QList<Attribute> attributes;

    QString attribute(const QString& key) const
    {
        for (const Attribute& a : attributes) {
            if (a.name == key)
                return a.value;
        }
        return {};
    }
};

const QSet<QString>& droppedWithContent()
{
    static const QSet<QString> set{"script", "style", "head", "title", "iframe", "object", "embed", "noscript",
                                   "template", "textarea", "select", "svg", "math", "frameset", "applet"};
    return set;
}

bool isNameStart(QChar c)
{
    return c.isLetter();
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':')
        || c == QLatin1Char('.');
}

QString decodeEntities(const QString& text)
{
    return TextLinkifier::decodeEntities(text);
}

QString escapeText(const QString& text)
{
    // A valid entity stays as it is; every other ampersand and bracket is text.
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            const auto match = entity.match(QStringView(text).mid(i));
            out += match.hasMatch() ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else if (c == QLatin1Char('<')) {
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

QString escapeAttribute(const QString& value)
{
    QString out = value.toHtmlEscaped();
    return out;
}

QString colour(const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("^(#|0x)?([0-9a-fA-F]{6}|[0-9a-fA-F]{3})$"));
    static const QRegularExpression name(QStringLiteral("^[a-zA-Z]{3,20}$"));
    const QString v = value.trimmed();
    if (const auto m = hex.match(v); m.hasMatch())
        return QLatin1Char('#') + m.captured(2);
    if (name.match(v).hasMatch())
        return v.toLower();
    return {};
}

QString pixelSize(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^([0-9]{1,3})(px)?$"));
    const auto m = number.match(value.trimmed());
    return m.hasMatch() ? m.captured(1) + QStringLiteral("px") : QString();
}

QString fontFamily(const QString& value)
{
    static const QRegularExpression family(QStringLiteral("^[a-zA-Z0-9 ,'\"_-]{1,100}$"));
    const QString v = value.trimmed();
    return family.match(v).hasMatch() ? v : QString();
}

QString keyword(const QString& value, const QStringList& allowed)
{
    const QString v = value.trimmed().toLower();
    return allowed.contains(v) ? v : QString();
}

// One allowed declaration of a style, or empty.
QString declaration(const QString& property, const QString& value)
{
    QString clean;
    if (property == QLatin1String("color"))
        clean = colour(value);
    else if (property == QLatin1String("font-size"))
        clean = pixelSize(value);
    else if (property == QLatin1String("font-family"))
        clean = fontFamily(value);
    else if (property == QLatin1String("font-weight"))
        clean = keyword(value, {"normal", "bold"});
    else if (property == QLatin1String("font-style"))
        clean = keyword(value, {"normal", "italic"});
    else if (property == QLatin1String("text-decoration"))
        clean = keyword(value, {"none", "underline", "line-through"});
    return clean.isEmpty() ? QString() : property + QLatin1Char(':') + clean;
}

QString filterStyle(const QString& style)
{
    QStringList kept;
    for (const QString& part : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString d = declaration(part.left(colon).trimmed().toLower(), part.mid(colon + 1));
        if (!d.isEmpty())
            kept << d;
    }
    return kept.join(QLatin1Char(';'));
}

// The size of a font tag. Views that write HTML for the text-flow reader put
// "font-size:" in front of the value; both forms mean the same pixel size.
QString fontSizeAttribute(const Tag& tag)
{
    QString value = tag.attribute(QStringLiteral("size")).trimmed();
    if (value.startsWith(QLatin1String("font-size:"), Qt::CaseInsensitive))
        value = value.mid(10);
    return value;
}

// The text-flow attributes of a span or paragraph, as style declarations.
QStringList flowStyle(const Tag& tag)
{
    static const QList<std::pair<QString, QString>> map{{"fontsize", "font-size"},       {"fontweight", "font-weight"},
                                                        {"fontstyle", "font-style"},     {"color", "color"},
                                                        {"fontfamily", "font-family"},   {"textdecoration", "text-decoration"}};
    QStringList out;
    for (const auto& [attribute, property] : map) {
        const QString value = tag.attribute(attribute);
        if (value.isEmpty())
            continue;
        const QString d = declaration(property, value);
        if (!d.isEmpty())
            out << d;
    }
    return out;
}

class Sanitizer {
public:
    explicit Sanitizer(const QString& html) : _in(html) {}

    QString run()
    {
        while (_pos < _in.size()) {
            if (_in[_pos] == QLatin1Char('<'))
                markup();
            else
                text();
        }
        while (!_stack.isEmpty())
            pop();
        return _out;
    }

private:
    struct Open {
        QString input;  // the tag as written
        QString output; // what was written out; empty when the tag was dropped
    };

    void text()
    {
        const qsizetype next = _in.indexOf(QLatin1Char('<'), _pos);
        const qsizetype end = next < 0 ? _in.size() : next;
        _out += escapeText(_in.mid(_pos, end - _pos));
        _pos = end;
    }

    void markup()
    {
        if (_in.mid(_pos, 4) == QLatin1String("<!--")) {
            const qsizetype end = _in.indexOf(QLatin1String("-->"), _pos + 4);
            _pos = end < 0 ? _in.size() : end + 3;
            return;
        }
        if (_pos + 1 < _in.size() && (_in[_pos + 1] == QLatin1Char('!') || _in[_pos + 1] == QLatin1Char('?'))) {
            const qsizetype end = _in.indexOf(QLatin1Char('>'), _pos);
            _pos = end < 0 ? _in.size() : end + 1;
            return;
        }
        Tag tag;
        const qsizetype after = parseTag(_pos, &tag);
        if (after < 0) {
            // Not a tag: a stray bracket is text.
            _out += QStringLiteral("&lt;");
            ++_pos;
            return;
        }
        _pos = after;
        if (tag.closing)
            close(tag.name);
        else
            open(tag);
    }

    // Reads a tag at the position; returns where it ends, or -1.
    qsizetype parseTag(qsizetype at, Tag* tag) const
    {
        qsizetype i = at + 1;
        if (i < _in.size() && _in[i] == QLatin1Char('/')) {
            tag->closing = true;
            ++i;
        }
        if (i >= _in.size() || !isNameStart(_in[i]))
            return -1;
        const qsizetype nameStart = i;
        while (i < _in.size() && isNameChar(_in[i]))
            ++i;
        tag->name = _in.mid(nameStart, i - nameStart).toLower();
        while (i < _in.size()) {
            const QChar c = _in[i];
            if (c.isSpace()) {
                ++i;
            } else if (c == QLatin1Char('>')) {
                return i + 1;
            } else if (c == QLatin1Char('/')) {
                if (i + 1 < _in.size() && _in[i + 1] == QLatin1Char('>')) {
                    tag->selfClosing = true;
                    return i + 2;
                }
                ++i;
            } else if (isNameChar(c)) {
                const qsizetype start = i;
                while (i < _in.size() && isNameChar(_in[i]))
                    ++i;
                Attribute attribute{_in.mid(start, i - start).toLower(), {}};
                while (i < _in.size() && _in[i].isSpace())
                    ++i;
                if (i < _in.size() && _in[i] == QLatin1Char('=')) {
                    ++i;
                    while (i < _in.size() && _in[i].isSpace())
                        ++i;
                    if (i < _in.size() && (_in[i] == QLatin1Char('"') || _in[i] == QLatin1Char('\''))) {
                        const QChar quote = _in[i];
                        const qsizetype end = _in.indexOf(quote, i + 1);
                        if (end < 0)
                            return -1;
                        attribute.value = decodeEntities(_in.mid(i + 1, end - i - 1));
                        i = end + 1;
                    } else {
                        const qsizetype start2 = i;
                        while (i < _in.size() && !_in[i].isSpace() && _in[i] != QLatin1Char('>'))
                            ++i;
                        attribute.value = decodeEntities(_in.mid(start2, i - start2));
                    }
                }
                tag->attributes << attribute;
            } else {
                ++i; // stray character inside a tag
            }
        }
        return -1;
    }

    void open(const Tag& tag)
    {
        const QString& name = tag.name;
        if (droppedWithContent().contains(name)) {
            if (!tag.selfClosing)
                skipContent(name);
            return;
        }
        if (name == QLatin1String("br")) {
            _out += QStringLiteral("<br />");
            return;
        }
        if (name == QLatin1String("img"))
            return;
        if (name == QLatin1String("p"))
            closeOpen(QStringLiteral("p"), {});
        if (name == QLatin1String("li"))
            closeOpen(QStringLiteral("li"), {QStringLiteral("ul"), QStringLiteral("ol")});

        QString output;
        QStringList attributes;
        if (name == QLatin1String("b") || name == QLatin1String("i") || name == QLatin1String("u")
            || name == QLatin1String("ul") || name == QLatin1String("ol") || name == QLatin1String("li")) {
            output = name;
        } else if (name == QLatin1String("p")) {
            output = name;
            QString align = keyword(tag.attribute(QStringLiteral("align")), {"left", "right", "center", "justify"});
            if (align.isEmpty())
                align = keyword(tag.attribute(QStringLiteral("textalign")), {"left", "right", "center", "justify"});
            if (!align.isEmpty())
                attributes << QStringLiteral("align=\"%1\"").arg(align);
            QStringList style = flowStyle(tag);
            const QString css = filterStyle(tag.attribute(QStringLiteral("style")));
            if (!css.isEmpty())
                style << css;
            if (!style.isEmpty())
                attributes << QStringLiteral("style=\"%1\"").arg(escapeAttribute(style.join(QLatin1Char(';'))));
        } else if (name == QLatin1String("span") || name == QLatin1String("font")) {
            output = QStringLiteral("span");
            QStringList style;
            if (name == QLatin1String("span")) {
                style = flowStyle(tag);
            } else {
                const QString c = declaration(QStringLiteral("color"), tag.attribute(QStringLiteral("color")));
                const QString s = declaration(QStringLiteral("font-size"), fontSizeAttribute(tag));
                const QString f = declaration(QStringLiteral("font-family"), tag.attribute(QStringLiteral("face")));
                for (const QString& d : {c, s, f}) {
                    if (!d.isEmpty())
                        style << d;
                }
            }
            const QString css = filterStyle(tag.attribute(QStringLiteral("style")));
            if (!css.isEmpty())
                style << css;
            if (!style.isEmpty())
                attributes << QStringLiteral("style=\"%1\"").arg(escapeAttribute(style.join(QLatin1Char(';'))));
        } else if (name == QLatin1String("a")) {
            const QString href = tag.attribute(QStringLiteral("href")).trimmed();
            const QUrl url(href, QUrl::StrictMode);
            if (!href.isEmpty() && RichTextSanitizer::isAllowedLink(url)) {
                output = name;
                attributes << QStringLiteral("href=\"%1\"").arg(escapeAttribute(url.toString(QUrl::FullyEncoded)));
            }
        }
        // Anything else (html, body, div, textflow, textformat, unknown
        // tags, refused links) is dropped and its content kept.
        if (tag.selfClosing)
            return;
        if (!output.isEmpty()) {
            _out += QLatin1Char('<') + output;
            for (const QString& attribute : attributes)
                _out += QLatin1Char(' ') + attribute;
            _out += QLatin1Char('>');
        }
        _stack.append({name, output});
    }

    // Closes an open tag of that name unless one of the barrier tags was
    // opened after it (a list item closes the item before it in its list).
    void closeOpen(const QString& name, const QStringList& barriers)
    {
        for (qsizetype i = _stack.size() - 1; i >= 0; --i) {
            if (barriers.contains(_stack[i].input))
                return;
            if (_stack[i].input == name) {
                while (_stack.size() > i)
                    pop();
                return;
            }
        }
    }

    void close(const QString& name)
    {
        for (qsizetype i = _stack.size() - 1; i >= 0; --i) {
            if (_stack[i].input == name) {
                while (_stack.size() > i)
                    pop();
                return;
            }
        }
        // A closing tag with no opening one is dropped.
    }

    void pop()
    {
        const Open open = _stack.takeLast();
        if (!open.output.isEmpty())
            _out += QStringLiteral("</") + open.output + QLatin1Char('>');
    }

    void skipContent(const QString& name)
    {
        const QString closing = QStringLiteral("</") + name;
        qsizetype at = _pos;
        while (true) {
            const qsizetype found = _in.indexOf(closing, at, Qt::CaseInsensitive);
            if (found < 0) {
                _pos = _in.size();
                return;
            }
            const qsizetype after = found + closing.size();
            if (after >= _in.size() || !isNameChar(_in[after])) {
                const qsizetype end = _in.indexOf(QLatin1Char('>'), after);
                _pos = end < 0 ? _in.size() : end + 1;
                return;
            }
            at = after;
        }
    }

    const QString& _in;
    qsizetype _pos = 0;
    QString _out;
    QList<Open> _stack;
};

} // namespace

QString RichTextSanitizer::sanitize(const QString& html)
{
    return Sanitizer(html).run();
}

bool RichTextSanitizer::isAllowedLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

} // namespace vx::platform::ui
