#include "platform/ui/RichTextSanitizer.h"

#include "platform/ui/TextLinkifier.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace vx::platform::ui {

namespace {

// Server text longer than this is cut: nothing a view shows needs more, and
// Qt's reader must not be handed megabytes.
constexpr qsizetype kMaxInput = RichTextSanitizer::INPUT_BOUND;
// Tags nested deeper than this are dropped (their text kept): Qt's reader
// slows down more than linearly with the depth of lists and inline tags.
constexpr qsizetype kMaxDepth = 32;
// List items past this many become line breaks: Qt's reader takes time
// growing with the square of the items in a list.
constexpr int kMaxListItems = 500;
// Font sizes outside this range are brought into it, so that text neither
// vanishes nor swells over the view.
constexpr int kMinFontPixels = 8;
constexpr int kMaxFontPixels = 72;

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

// Tags that never hold content: they close themselves with or without "/>".
const QSet<QString>& voidTags()
{
    static const QSet<QString> set{"area", "base", "br", "col", "embed", "hr", "img", "input",
                                   "link", "meta", "param", "source", "track", "wbr"};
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

// Qt lays a word out in time growing with the square of its length once it
// has to be broken across lines: a long run without a space gets an
// invisible break opportunity (a zero-width space) after this many
// characters.
constexpr int kMaxUnbroken = 64;

// Counts `c` into the run of characters since the last space, first adding
// a break opportunity to `out` when the run is long enough.
void countIntoRun(QChar c, QString& out, int* run)
{
    if (c.isSpace()) {
        *run = 0;
        return;
    }
    if (*run >= kMaxUnbroken && !c.isLowSurrogate() && !c.isMark()) {
        out += QChar(0x200B);
        *run = 0;
    }
    ++*run;
}

// `run` counts the characters since the last space, across calls, so that a
// word written out in pieces is still one word.
QString escapeText(const QString& text, int* run)
{
    // A valid entity stays as it is; every other ampersand and bracket is text.
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        countIntoRun(c, out, run);
        if (c == QLatin1Char('&')) {
            // An entity is at most ten characters long ("&#x10FFFF;"); it is
            // copied whole, one character of the text.
            const auto match = entity.match(QStringView(text).mid(i, 10));
            if (match.hasMatch()) {
                out += match.captured();
                i += match.capturedLength() - 1;
            } else {
                out += QStringLiteral("&amp;");
            }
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

// The named colours that Qt's reader knows, without "transparent", which
// would hide the text.
const QSet<QString>& colourNames()
{
    static const QSet<QString> set = [] {
        QSet<QString> names;
        for (const QString& name : QColor::colorNames())
            names.insert(name.toLower());
        names.remove(QStringLiteral("transparent"));
        return names;
    }();
    return set;
}

QString colour(const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("^(#|0x)?([0-9a-fA-F]{6}|[0-9a-fA-F]{3})$"));
    const QString v = value.trimmed();
    if (const auto m = hex.match(v); m.hasMatch())
        return QLatin1Char('#') + m.captured(2);
    if (colourNames().contains(v.toLower()))
        return v.toLower();
    return {};
}

QString pixelSize(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^([0-9]{1,3})(px)?$"));
    const auto m = number.match(value.trimmed());
    if (!m.hasMatch())
        return {};
    return QString::number(qBound(kMinFontPixels, m.captured(1).toInt(), kMaxFontPixels)) + QStringLiteral("px");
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

    // The input was cut: a tag left unfinished at its end is dropped.
    void setCut(bool cut) { _cut = cut; }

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
        _out += escapeText(_in.mid(_pos, end - _pos), &_run);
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
        qsizetype stop = _pos + 1;
        const qsizetype after = parseTag(_pos, &tag, &stop);
        if (after < 0) {
            // Not a tag: all that was read for it is text, at once, so that
            // no character is read again for the next bracket.
            if (!(_cut && stop == _in.size()))
                _out += escapeText(_in.mid(_pos, stop - _pos), &_run);
            _pos = stop;
            return;
        }
        _pos = after;
        if (tag.closing)
            close(tag.name);
        else
            open(tag);
    }

    // Reads a tag at the position; returns where it ends, or -1 and in stop
    // where reading stopped: at a bracket that may open the next tag, or at
    // the end.
    qsizetype parseTag(qsizetype at, Tag* tag, qsizetype* stop) const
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
            } else if (c == QLatin1Char('<')) {
                *stop = i;
                return -1;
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
                        if (end < 0) {
                            *stop = _in.size();
                            return -1;
                        }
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
        *stop = _in.size();
        return -1;
    }

    void open(const Tag& tag)
    {
        const QString& name = tag.name;
        breakRun(name);
        if (droppedWithContent().contains(name)) {
            if (!tag.selfClosing)
                skipContent(name);
            return;
        }
        if (name == QLatin1String("br")) {
            _out += QStringLiteral("<br />");
            return;
        }
        if (voidTags().contains(name))
            return;
        if (name == QLatin1String("p"))
            closeOpen(QStringLiteral("p"), {});
        if (name == QLatin1String("li"))
            closeOpen(QStringLiteral("li"), {QStringLiteral("ul"), QStringLiteral("ol")});
        if (name == QLatin1String("li") && ++_listItems > kMaxListItems) {
            _out += QStringLiteral("<br />");
            return;
        }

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
        if (_stack.size() >= kMaxDepth) {
            // Too deep: the tag is left out; its closing tag will match it.
            ++_tooDeep[name];
            return;
        }
        if (!output.isEmpty()) {
            _out += QLatin1Char('<') + output;
            for (const QString& attribute : attributes)
                _out += QLatin1Char(' ') + attribute;
            _out += QLatin1Char('>');
        }
        _stack.append({name, output});
        ++_opened[name];
    }

    // Closes an open tag of that name unless one of the barrier tags was
    // opened after it (a list item closes the item before it in its list).
    void closeOpen(const QString& name, const QStringList& barriers)
    {
        if (_opened.value(name) == 0)
            return;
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
        breakRun(name);
        // Tags left out for depth are the innermost ones.
        if (const auto deep = _tooDeep.find(name); deep != _tooDeep.end() && *deep > 0) {
            --*deep;
            return;
        }
        // A closing tag with no opening one is dropped without a search.
        if (_opened.value(name) == 0)
            return;
        for (qsizetype i = _stack.size() - 1; i >= 0; --i) {
            if (_stack[i].input == name) {
                while (_stack.size() > i)
                    pop();
                return;
            }
        }
        // A closing tag with no opening one is dropped.
    }

    // A tag that starts a line ends the word before it.
    void breakRun(const QString& name)
    {
        static const QSet<QString> lineTags = {QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("li"),
                                               QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("div")};
        if (lineTags.contains(name))
            _run = 0;
    }

    void pop()
    {
        const Open open = _stack.takeLast();
        --_opened[open.input];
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
    QHash<QString, int> _opened;  // open tags on the stack, by name
    QHash<QString, int> _tooDeep; // tags left out for depth and not yet closed, by name
    int _listItems = 0;
    int _run = 0; // characters of text since the last space
    bool _cut = false;
};

} // namespace

QString RichTextSanitizer::sanitize(const QString& html)
{
    if (html.size() <= kMaxInput)
        return Sanitizer(html).run();
    QString cut = html.left(kMaxInput);
    // An entity the cut split ("&l" of "&lt;") would show as text: it goes.
    const qsizetype amp = cut.lastIndexOf(QLatin1Char('&'));
    if (amp >= 0 && amp >= cut.size() - 10 && cut.indexOf(QLatin1Char(';'), amp) < 0)
        cut.truncate(amp);
    Sanitizer sanitizer(cut);
    sanitizer.setCut(true);
    return sanitizer.run();
}

QString RichTextSanitizer::plainText(const QString& text)
{
    const QStringView shown = QStringView(text).left(kMaxInput);
    QString out;
    out.reserve(shown.size() + shown.size() / kMaxUnbroken);
    int run = 0;
    for (const QChar c : shown) {
        countIntoRun(c, out, &run);
        out += c;
    }
    return out;
}

bool RichTextSanitizer::isAllowedLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A user name in front of the host ("https://platform.example@other.example/")
    // makes the address look like another.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty() && url.userInfo().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

} // namespace vx::platform::ui
