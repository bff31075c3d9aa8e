#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vx::attendee::networking {

// One person of a LinkedIn XML answer (a `person` element). A missing element
// leaves a text empty and a number 0.
struct LinkedInPerson {
    QString id;
    QString firstName;
    QString lastName;
    QString apiURL;
    QString siteURL;
    QString industry;
    int distance = 0;
    int sharedConnections = 0;
};
using LinkedInPersonPtr = std::shared_ptr<LinkedInPerson>;

// The readers of the two answers. Both throw std::runtime_error for a body
// that is not well-formed XML or does not hold what it must.
class LinkedInXml {
public:
    // The root's first `count` (else `total`) persons, at most `total`; fewer
    // `person` children than that is an error.
    static QList<LinkedInPersonPtr> connections(const QString& body);
    // The root `person` element.
    static LinkedInPersonPtr profile(const QString& body);
};

} // namespace vx::attendee::networking
