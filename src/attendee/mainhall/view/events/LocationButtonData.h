#pragma once

#include <QString>
#include <QtNumeric>
#include <memory>

namespace vx::flashproxy {
struct LinkFDTO;
}

namespace vx::attendee::mainhall {

// One hall link shown as a button or a tile. The link record, when there
// is one, decides what a press does.
struct LocationButtonData {
    LocationButtonData() = default;
    LocationButtonData(QString label, QString locationPK, double nodeId, QString locationType,
                       std::shared_ptr<flashproxy::LinkFDTO> link = nullptr, QString image = {})
        : label(std::move(label)),
          locationPK(std::move(locationPK)),
          nodeId(nodeId),
          locationType(std::move(locationType)),
          image(std::move(image)),
          link(std::move(link))
    {
    }

    QString label;
    QString locationPK;
    double nodeId = qQNaN();
    QString locationType;
    QString image; // the tile picture's full address, or null
    std::shared_ptr<flashproxy::LinkFDTO> link;
};

} // namespace vx::attendee::mainhall
