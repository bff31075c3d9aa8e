#pragma once

#include "attendee/infra/model/ContentListRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace vx::flashproxy {
struct LinkFDTO;
struct RatingInfoFDTO;
} // namespace vx::flashproxy
namespace vx::flashproxy::video {
struct VideoFDTO;
}

namespace vx::attendee {

// The kiosk's records, which the content lists of the other floors show too
// (resource centre, file lists, content search, What's New).

// A video of the content lists.
struct VideoWrapperData : ContentListRecord {
    explicit VideoWrapperData(std::shared_ptr<flashproxy::video::VideoFDTO> video, bool isRatingVisible = true,
                              bool isRatingEnabled = true, bool isSearchContentAllResults = false,
                              double searchRelevancySort = 0, QString searchAlphabeticallySort = {},
                              double searchRatingSort = 0);

    double id; // the video's id when the record was made
    std::shared_ptr<flashproxy::video::VideoFDTO> video;
    bool isRatingVisible;
    bool isRatingEnabled;
    // The video site's still of a site video, which its row shows when the
    // video has no picture of its own; filled in by the list that wraps it.
    QString siteStill;
};

// A product, partner or presentation.
struct InformationPanelDisplayDataObject : ContentListRecord {
    static inline const QString PRODUCTS = QStringLiteral("PRODUCTS");
    static inline const QString PARTNERS = QStringLiteral("PARTNERS");
    static inline const QString PRESENTATIONS = QStringLiteral("PRESENTATIONS");

    InformationPanelDisplayDataObject(QString labelType, double id, QString title, QString description,
                                      std::shared_ptr<flashproxy::RatingInfoFDTO> ratingInfo,
                                      std::shared_ptr<flashproxy::LinkFDTO> url = nullptr, QString imageUrl = {},
                                      bool isRfpEnabled = false, bool isRatingVisible = true,
                                      bool isRatingEnabled = true, QString holderPK = {},
                                      bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                                      QString searchAlphabeticallySort = {}, double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          labelType(std::move(labelType)), id(id), title(std::move(title)), description(std::move(description)),
          ratingInfo(std::move(ratingInfo)), url(std::move(url)), imageUrl(std::move(imageUrl)),
          isRfpEnabled(isRfpEnabled), isRatingVisible(isRatingVisible), isRatingEnabled(isRatingEnabled),
          holderPK(std::move(holderPK))
    {
    }

    QString labelType;
    double id;
    QString title;
    QString description; // HTML
    std::shared_ptr<flashproxy::RatingInfoFDTO> ratingInfo;
    std::shared_ptr<flashproxy::LinkFDTO> url;
    QString imageUrl;
    bool isRfpEnabled;
    bool isRatingVisible;
    bool isRatingEnabled;
    QString holderPK;
};

// The body that opens an item's popup:
// SHOW_INFORMATION_PANEL_ITEM.
struct ShowInformationPanelItemNotificationPayload {
    std::shared_ptr<InformationPanelDisplayDataObject> item;
    bool isMediaWall = false;
    QPointer<QWidget> parentContainer;
};

} // namespace vx::attendee
