#include "attendee/networking/model/LinkedInPerson.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace vx::attendee::networking {

namespace {

// A small element tree: enough to look up children by name.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QList<std::shared_ptr<Element>> children;

    const Element* child(const QString& childName) const
    {
        for (const auto& c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    QString childText(const QString& childName) const
    {
        const Element* c = child(childName);
        return c ? c->text.trimmed() : QString();
    }
};

std::shared_ptr<Element> parse(const QString& body)
{
    QXmlStreamReader reader(body.trimmed());
    std::shared_ptr<Element> root;
    QList<Element*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto element = std::make_shared<Element>();
            element->name = reader.name().toString();
            element->attributes = reader.attributes();
            if (open.isEmpty())
                root = element;
            else
                open.last()->children.append(element);
            open.append(element.get());
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty())
                open.last()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw std::runtime_error(reader.errorString().toStdString());
    if (!root)
        throw std::runtime_error("no root element");
    return root;
}

int intAttribute(const Element& element, const QString& name, bool* present = nullptr)
{
    const bool has = element.attributes.hasAttribute(name);
    if (present)
        *present = has;
    return has ? element.attributes.value(name).toString().trimmed().toInt() : 0;
}

LinkedInPersonPtr personOf(const Element& element)
{
    auto person = std::make_shared<LinkedInPerson>();
    person->id = element.childText(QStringLiteral("id"));
    person->firstName = element.childText(QStringLiteral("first-name"));
    person->lastName = element.childText(QStringLiteral("last-name"));
    person->industry = element.childText(QStringLiteral("industry"));
    if (const Element* api = element.child(QStringLiteral("api-standard-profile-request")))
        person->apiURL = api->childText(QStringLiteral("url"));
    if (const Element* site = element.child(QStringLiteral("site-standard-profile-request")))
        person->siteURL = site->childText(QStringLiteral("url"));
    if (const Element* relation = element.child(QStringLiteral("relation-to-viewer"))) {
        person->distance = relation->childText(QStringLiteral("distance")).toInt();
        if (const Element* connections = relation->child(QStringLiteral("connections")))
            person->sharedConnections = intAttribute(*connections, QStringLiteral("total"));
    }
    return person;
}

} // namespace

QList<LinkedInPersonPtr> LinkedInXml::connections(const QString& body)
{
    const auto root = parse(body);
    const int total = intAttribute(*root, QStringLiteral("total"));
    bool paged = false;
    const int count = intAttribute(*root, QStringLiteral("count"), &paged);
    const int n = std::max(0, std::min(paged ? count : total, total));
    QList<const Element*> persons;
    for (const auto& c : root->children)
        if (c->name == QLatin1String("person"))
            persons.append(c.get());
    if (persons.size() < n)
        throw std::runtime_error("fewer persons than the answer counts");
    QList<LinkedInPersonPtr> result;
    for (int i = 0; i < n; ++i)
        result.append(personOf(*persons[i]));
    return result;
}

LinkedInPersonPtr LinkedInXml::profile(const QString& body)
{
    const auto root = parse(body);
    if (root->name != QLatin1String("person"))
        throw std::runtime_error("the answer is not a person");
    return personOf(*root);
}

} // namespace vx::attendee::networking
