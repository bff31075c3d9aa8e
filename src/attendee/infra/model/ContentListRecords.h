#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace vx::flashproxy {
struct LinkFDTO;
struct RatingInfoFDTO;
} // namespace vx::flashproxy
namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::flashproxy::job {
struct JobFDTO;
}
namespace vx::flashproxy::user {
struct BoothSearchResultFDTO;
struct WebcastSearchResultFDTO;
} // namespace vx::flashproxy::user
namespace vx::flashproxy::forum {
struct ForumFDTO;
}
namespace vx::flashproxy::office {
struct ContactFDTO;
}
namespace vx::flashproxy::video {
struct VideoFDTO;
}
namespace vx::flashproxy::location {
struct CourseHallLinkFDTO;
}
namespace vx::flashproxy::course {
struct AssetActivityFDTO;
}

namespace vx::attendee {

// The rows of the content lists show these records, never the server's
// objects themselves. A record holds its data object by reference: the
// object may change in place or be replaced by a newer copy, and the list is
// then told that the record changed. Lists hold every record through this
// base, so that one list can hold several kinds and a row can tell them apart.
struct ContentListRecord {
    virtual ~ContentListRecord() = default;

    // The row stands in the search's mixed "All Results" list and names its kind.
    bool isSearchContentAllResults = false;
    double searchRelevancySort = 0; // descending
    QString searchAlphabeticallySort; // ascending; null when not given
    double searchRatingSort = 0; // descending

protected:
    ContentListRecord(bool allResults, double relevancy, QString alphabetically, double rating)
        : isSearchContentAllResults(allResults), searchRelevancySort(relevancy),
          searchAlphabeticallySort(std::move(alphabetically)), searchRatingSort(rating)
    {
    }
};

// A file of the files feature's lists. The constructor takes the abstract
// flag before the rating-visible flag, as setAspectData does; the fields put
// the rating-visible flag first.
struct FileWrapperData : ContentListRecord {
    explicit FileWrapperData(std::shared_ptr<flashproxy::files::FileFDTO> file, bool isDeleteEnabled = true,
                             bool isRatingEnabled = true, bool isAbstractEnabled = true, bool isRatingVisible = true,
                             bool isBriefcaseEnabled = false, bool isSearchContentAllResults = false,
                             double searchRelevancySort = 0, QString searchAlphabeticallySort = {},
                             double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          file(std::move(file)), isDeleteEnabled(isDeleteEnabled), isRatingEnabled(isRatingEnabled),
          isRatingVisible(isRatingVisible), isAbstractEnabled(isAbstractEnabled), isBriefcaseEnabled(isBriefcaseEnabled)
    {
    }

    std::shared_ptr<flashproxy::files::FileFDTO> file;
    bool isDeleteEnabled;
    bool isRatingEnabled;
    bool isRatingVisible;
    bool isAbstractEnabled; // "Abstract" shows when the description is not blank too
    bool isBriefcaseEnabled;
};

struct JobWrapperData : ContentListRecord {
    explicit JobWrapperData(std::shared_ptr<flashproxy::job::JobFDTO> job, bool isDeleteEnabled = true,
                            bool isBriefcaseEnabled = false, bool isSearchContentAllResults = false,
                            double searchRelevancySort = 0, QString searchAlphabeticallySort = {},
                            double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          job(std::move(job)), isDeleteEnabled(isDeleteEnabled), isBriefcaseEnabled(isBriefcaseEnabled)
    {
    }

    std::shared_ptr<flashproxy::job::JobFDTO> job;
    bool isDeleteEnabled;
    bool isBriefcaseEnabled;
};

// A booth of the search results, the exhibitors lists and what's new.
struct BasicBoothData : ContentListRecord {
    explicit BasicBoothData(std::shared_ptr<flashproxy::user::BoothSearchResultFDTO> booth,
                            bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                            QString searchAlphabeticallySort = {}, double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          booth(std::move(booth))
    {
    }

    std::shared_ptr<flashproxy::user::BoothSearchResultFDTO> booth;
};

struct ForumWrapperData : ContentListRecord {
    ForumWrapperData(std::shared_ptr<flashproxy::forum::ForumFDTO> forum, QString label,
                     bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                     QString searchAlphabeticallySort = {}, double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          forum(std::move(forum)), label(std::move(label))
    {
    }

    std::shared_ptr<flashproxy::forum::ForumFDTO> forum;
    QString label; // the row's text where a list shows plain labels
};

struct WebcastSearchResultWrapperData : ContentListRecord {
    explicit WebcastSearchResultWrapperData(std::shared_ptr<flashproxy::user::WebcastSearchResultFDTO> webcast,
                                            bool isRatingVisible = true, bool isRatingEnabled = true,
                                            bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                                            QString searchAlphabeticallySort = {}, double searchRatingSort = 0);

    // The webcast's key when the record was made: rating answers find their row by it.
    QString webcastPK;
    std::shared_ptr<flashproxy::user::WebcastSearchResultFDTO> webcast;
    bool isRatingVisible;
    bool isRatingEnabled;
};

// A contact of the briefcase; no search fields.
struct ContactWrapperData {
    explicit ContactWrapperData(std::shared_ptr<flashproxy::office::ContactFDTO> contact, bool isChatEnabled = true)
        : contact(std::move(contact)), isChatEnabled(isChatEnabled)
    {
    }

    std::shared_ptr<flashproxy::office::ContactFDTO> contact;
    bool isChatEnabled; // chat is offered only with this and the contact online
};

// A course of the courses hall and the search.
struct CourseHallLinkWrapperData : ContentListRecord {
    explicit CourseHallLinkWrapperData(std::shared_ptr<flashproxy::location::CourseHallLinkFDTO> course,
                                       bool isSearchContentAllResults = false, double searchRelevancySort = 0,
                                       QString searchAlphabeticallySort = {}, double searchRatingSort = 0)
        : ContentListRecord(isSearchContentAllResults, searchRelevancySort, std::move(searchAlphabeticallySort),
                            searchRatingSort),
          course(std::move(course))
    {
    }

    std::shared_ptr<flashproxy::location::CourseHallLinkFDTO> course;
};

// The bodies that the content lists send to open an item's popup.

// SHOW_VIDEO_ITEM: the video and the view the popup belongs to, if any.
struct ShowVideoItemNotificationPayload {
    std::shared_ptr<flashproxy::video::VideoFDTO> video;
    QPointer<QWidget> parentContainer;
    // The course activity the video is played for, if any.
    std::shared_ptr<flashproxy::course::AssetActivityFDTO> activity;
    // The playable address, filled in by the main attendee command.
    QString videoUrl;
};

// SHOW_JOB_VIEW.
struct ShowJobViewNotificationPayload {
    std::shared_ptr<flashproxy::job::JobFDTO> item;
    bool isBriefcaseEnabled = false;
    QPointer<QWidget> parentContainer;
};

} // namespace vx::attendee
