#include "platform/amf/CanonicalText.h"

#include "platform/amf/Record.h"

#include <QSet>
#include <cmath>

namespace vx::platform::amf {

namespace {


constexpr int MAX_RENDER_DEPTH = 64;

QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

QString number(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    return QString::number(d, 'g', 17);
}

struct Context {
    QSet<const void*> path;
    bool redact = true;
};

void render(const Value& v, QString& out, Context& ctx, int depth);

void renderMembers(const QString& alias, const QList<std::pair<QString, Value>>& members, QString& out,
                   Context& ctx, int depth)
{
    bool first = true;
    for (const auto& [name, value] : members) {
        if (!first)
            out += u',';
        first = false;
        out += quoted(name);
        out += u'=';
        if (ctx.redact && Registry::global().isSecretField(alias, name))
            out += QStringLiteral("<redacted>");
        else
            render(value, out, ctx, depth + 1);
    }
}

void renderList(const QList<Value>& items, QString& out, Context& ctx, int depth)
{
    out += u'[';
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += u',';
        render(items[i], out, ctx, depth + 1);
    }
    out += u']';
}

void renderArray(const Array& a, QString& out, Context& ctx, int depth)
{
    renderList(a.dense, out, ctx, depth);
    if (!a.assoc.isEmpty()) {
        out += u'{';
        renderMembers(QString(), a.assoc, out, ctx, depth);
        out += u'}';
    }
}

void renderDictionary(const Dictionary& d, QString& out, Context& ctx, int depth)
{
    out += QStringLiteral("dict{");
    bool first = true;
    for (const auto& [key, value] : d.entries) {
        if (!first)
            out += u',';
        first = false;
        render(key, out, ctx, depth + 1);
        out += u'=';
        render(value, out, ctx, depth + 1);
    }
    out += u'}';
}

// A vector of int, uint or double.
void renderNumbers(const Value& v, QString& out)
{
    if (const auto vi = v.vectorInt()) {
        out += QStringLiteral("ints[");
        for (qint32 i : vi->items)
            out += QString::number(i) + u',';
    } else if (const auto vu = v.vectorUInt()) {
        out += QStringLiteral("uints[");
        for (quint32 i : vu->items)
            out += QString::number(i) + u',';
    } else {
        out += QStringLiteral("doubles[");
        for (double d : v.vectorDouble()->items)
            out += number(d) + u',';
    }
    out += u']';
}

void renderExternalizable(const Externalizable& e, QString& out, Context& ctx, int depth)
{
    out += quoted(e.alias) + u'(';
    render(e.inner, out, ctx, depth + 1);
    if (!e.members.isEmpty()) {
        out += u';';
        renderMembers(e.alias, e.members, out, ctx, depth);
    }
    out += u')';
}

// A record's fields by name, its secret ones redacted when asked.
void renderRecord(const Record& r, QString& out, Context& ctx, int depth)
{
    const QString alias = r.amfAlias();
    out += quoted(alias) + u'{';
    const QStringList& names = r.amfFieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += u',';
        out += quoted(names[i]);
        out += u'=';
        if (ctx.redact && Registry::global().isSecretField(alias, names[i]))
            out += QStringLiteral("<redacted>");
        else
            render(r.amfGet(i), out, ctx, depth + 1);
    }
    out += u'}';
}

void render(const Value& v, QString& out, Context& ctx, int depth)
{
    QSet<const void*>& path = ctx.path;
    using Kind = Value::Kind;
    if (depth > MAX_RENDER_DEPTH) {
        out += QStringLiteral("<deep>");
        return;
    }
    const void* id = v.identity();
    if (id && path.contains(id)) {
        out += QStringLiteral("<cycle>");
        return;
    }
    if (id)
        path.insert(id);
    switch (v.kind()) {
    case Kind::Undefined: out += QStringLiteral("undefined"); break;
    case Kind::Null: out += QStringLiteral("null"); break;
    case Kind::Bool: out += v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    case Kind::Int:
    case Kind::Double: out += number(v.toDouble()); break;
    case Kind::String: out += quoted(v.stringRef()); break;
    case Kind::Date: out += QStringLiteral("date(") + number(v.dateMs()) + u')'; break;
    case Kind::Array: renderArray(*v.array(), out, ctx, depth); break;
    case Kind::Object: {
        const auto o = v.object();
        out += quoted(o->alias) + u'{';
        renderMembers(o->alias, o->members, out, ctx, depth);
        out += u'}';
        break;
    }
    case Kind::ByteArray: out += QStringLiteral("bytes(") + QString::fromLatin1(v.bytes()->bytes.toHex()) + u')'; break;
    case Kind::Xml: out += QStringLiteral("xml(") + quoted(v.xmlValue()->text) + u')'; break;
    case Kind::Dictionary: renderDictionary(*v.dictionary(), out, ctx, depth); break;
    case Kind::VectorInt:
    case Kind::VectorUInt:
    case Kind::VectorDouble: renderNumbers(v, out); break;
    case Kind::VectorObject: renderList(v.vectorObject()->items, out, ctx, depth); break;
    case Kind::Externalizable: renderExternalizable(*v.externalizable(), out, ctx, depth); break;
    case Kind::Record: renderRecord(*v.record(), out, ctx, depth); break;
    }
    if (id)
        path.remove(id);
}

} // namespace

QString canonicalText(const Value& value, Secrets secrets)
{
    QString out;
    Context ctx;
    ctx.redact = secrets == Secrets::Redacted;
    render(value, out, ctx, 0);
    return out;
}

} // namespace vx::platform::amf
