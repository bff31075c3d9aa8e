#include "platform/amf/CanonicalText.h"

#include "platform/amf/Record.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace vx::platform::amf {

namespace {

constexpr int MAX_RENDER_DEPTH = 64;

const QString CUT_MARK = QStringLiteral("<cut>");

// The text being written and what the walk may still spend.
struct Context {
    QString out;
    QSet<const void*> path;
    // Every shared value written so far: it is written once.
    QSet<const void*> written;
    // The values behind those addresses, held for the walk: a value a typed
    // record makes for one field and drops would otherwise free its address
    // for the next field's, which would then pass for a value written before.
    QList<Value> held;
    bool redact = true;
    TextBounds bounds;
    TextWalk walk;

    bool full() const { return walk.cut; }
    void add(QStringView text)
    {
        if (walk.cut)
            return;
        const qsizetype room = bounds.maxChars - out.size();
        if (text.size() > room) {
            out += text.left(std::max<qsizetype>(0, room));
            walk.cut = true;
            return;
        }
        out += text;
    }
    void add(QChar c) { add(QStringView(&c, 1)); }
    // Counts one value visited; false once the walk has spent its bound.
    bool visit()
    {
        if (walk.cut)
            return false;
        if (++walk.values > bounds.maxValues) {
            walk.cut = true;
            return false;
        }
        return true;
    }
};

// Quotes no more of `text` than can still be written.
void addQuoted(QStringView text, Context& ctx)
{
    const qsizetype room = ctx.bounds.maxChars - ctx.out.size();
    const QStringView part = text.left(std::max<qsizetype>(0, room));
    QString quoted;
    quoted.reserve(part.size() + 2);
    quoted += u'"';
    for (QChar c : part) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    ctx.add(quoted);
    if (part.size() < text.size())
        ctx.walk.cut = true;
}

QString number(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    return QString::number(d, 'g', 17);
}

void render(const Value& v, Context& ctx, int depth);

void renderMembers(const QString& alias, const QList<std::pair<QString, Value>>& members, Context& ctx, int depth)
{
    bool first = true;
    for (const auto& [name, value] : members) {
        if (ctx.full())
            return;
        if (!first)
            ctx.add(u',');
        first = false;
        addQuoted(name, ctx);
        ctx.add(u'=');
        if (ctx.redact && Registry::global().isSecretField(alias, name))
            ctx.add(u"<redacted>");
        else
            render(value, ctx, depth + 1);
    }
}

void renderList(const QList<Value>& items, Context& ctx, int depth)
{
    ctx.add(u'[');
    for (qsizetype i = 0; i < items.size() && !ctx.full(); ++i) {
        if (i > 0)
            ctx.add(u',');
        render(items[i], ctx, depth + 1);
    }
    ctx.add(u']');
}

void renderArray(const Array& a, Context& ctx, int depth)
{
    renderList(a.dense, ctx, depth);
    if (!a.assoc.isEmpty()) {
        ctx.add(u'{');
        renderMembers(QString(), a.assoc, ctx, depth);
        ctx.add(u'}');
    }
}

void renderDictionary(const Dictionary& d, Context& ctx, int depth)
{
    ctx.add(u"dict{");
    bool first = true;
    for (const auto& [key, value] : d.entries) {
        if (ctx.full())
            return;
        if (!first)
            ctx.add(u',');
        first = false;
        render(key, ctx, depth + 1);
        ctx.add(u'=');
        render(value, ctx, depth + 1);
    }
    ctx.add(u'}');
}

// A vector of int, uint or double, each number counted as a value visited.
template <class List, class Text>
void renderItems(QStringView kind, const List& items, Context& ctx, Text text)
{
    ctx.add(kind);
    ctx.add(u'[');
    for (const auto& item : items) {
        if (!ctx.visit())
            return;
        ctx.add(text(item));
        ctx.add(u',');
    }
    ctx.add(u']');
}

void renderNumbers(const Value& v, Context& ctx)
{
    const auto integer = [](auto i) { return QString::number(i); };
    if (const auto vi = v.vectorInt())
        renderItems(u"ints", vi->items, ctx, integer);
    else if (const auto vu = v.vectorUInt())
        renderItems(u"uints", vu->items, ctx, integer);
    else
        renderItems(u"doubles", v.vectorDouble()->items, ctx, number);
}

void renderExternalizable(const Externalizable& e, Context& ctx, int depth)
{
    addQuoted(e.alias, ctx);
    ctx.add(u'(');
    render(e.inner, ctx, depth + 1);
    if (!e.members.isEmpty()) {
        ctx.add(u';');
        renderMembers(e.alias, e.members, ctx, depth);
    }
    ctx.add(u')');
}

// A record's fields by name, its secret ones redacted when asked.
void renderRecord(const Record& r, Context& ctx, int depth)
{
    const QString alias = r.amfAlias();
    addQuoted(alias, ctx);
    ctx.add(u'{');
    const QStringList& names = r.amfFieldNames();
    for (int i = 0; i < names.size() && !ctx.full(); ++i) {
        if (i > 0)
            ctx.add(u',');
        addQuoted(names[i], ctx);
        ctx.add(u'=');
        if (ctx.redact && Registry::global().isSecretField(alias, names[i]))
            ctx.add(u"<redacted>");
        else
            render(r.amfGet(i), ctx, depth + 1);
    }
    ctx.add(u'}');
}

void renderBytes(const QByteArray& bytes, Context& ctx)
{
    // Two characters a byte: no more is turned into hex than can be written.
    const qsizetype room = std::max<qsizetype>(0, (ctx.bounds.maxChars - ctx.out.size()) / 2 + 1);
    ctx.add(u"bytes(");
    ctx.add(QString::fromLatin1(bytes.left(room).toHex()));
    if (bytes.size() > room)
        ctx.walk.cut = true;
    ctx.add(u')');
}

void renderShared(const Value& v, Context& ctx, int depth)
{
    using Kind = Value::Kind;
    switch (v.kind()) {
    case Kind::Array: renderArray(*v.array(), ctx, depth); break;
    case Kind::Object: {
        const auto o = v.object();
        addQuoted(o->alias, ctx);
        ctx.add(u'{');
        renderMembers(o->alias, o->members, ctx, depth);
        ctx.add(u'}');
        break;
    }
    case Kind::ByteArray: renderBytes(v.bytes()->bytes, ctx); break;
    case Kind::Xml:
        ctx.add(u"xml(");
        addQuoted(v.xmlValue()->text, ctx);
        ctx.add(u')');
        break;
    case Kind::Dictionary: renderDictionary(*v.dictionary(), ctx, depth); break;
    case Kind::VectorInt:
    case Kind::VectorUInt:
    case Kind::VectorDouble: renderNumbers(v, ctx); break;
    case Kind::VectorObject: renderList(v.vectorObject()->items, ctx, depth); break;
    case Kind::Externalizable: renderExternalizable(*v.externalizable(), ctx, depth); break;
    case Kind::Record: renderRecord(*v.record(), ctx, depth); break;
    default: break;
    }
}

void render(const Value& v, Context& ctx, int depth)
{
    using Kind = Value::Kind;
    if (!ctx.visit())
        return;
    if (depth > MAX_RENDER_DEPTH) {
        ctx.add(u"<deep>");
        return;
    }
    switch (v.kind()) {
    case Kind::Undefined: ctx.add(u"undefined"); return;
    case Kind::Null: ctx.add(u"null"); return;
    case Kind::Bool: ctx.add(v.toBool() ? u"true" : u"false"); return;
    case Kind::Int:
    case Kind::Double: ctx.add(number(v.toDouble())); return;
    case Kind::String: addQuoted(v.stringRef(), ctx); return;
    case Kind::Date:
        ctx.add(u"date(");
        ctx.add(number(v.dateMs()));
        ctx.add(u')');
        return;
    default: break;
    }
    const void* id = v.identity();
    if (id && ctx.path.contains(id)) {
        ctx.add(u"<cycle>");
        return;
    }
    if (id && ctx.written.contains(id)) {
        ctx.add(u"<same>");
        return;
    }
    if (id) {
        ctx.path.insert(id);
        ctx.written.insert(id);
        ctx.held.append(v);
    }
    renderShared(v, ctx, depth);
    if (id)
        ctx.path.remove(id);
}

} // namespace

QString canonicalText(const Value& value, Secrets secrets)
{
    return canonicalText(value, secrets, TextBounds{});
}

QString canonicalText(const Value& value, Secrets secrets, const TextBounds& bounds, TextWalk* walk)
{
    Context ctx;
    ctx.redact = secrets == Secrets::Redacted;
    ctx.bounds = bounds;
    ctx.bounds.maxChars = std::max<qsizetype>(bounds.maxChars, CUT_MARK.size()) - CUT_MARK.size();
    render(value, ctx, 0);
    if (ctx.walk.cut)
        ctx.out += CUT_MARK;
    if (walk)
        *walk = ctx.walk;
    return ctx.out;
}

} // namespace vx::platform::amf
