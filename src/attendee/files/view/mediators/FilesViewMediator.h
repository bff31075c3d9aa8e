#pragma once

#include "attendee/files/view/components/FilesViews.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/contentLists/ListItemBaseFacet.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"

#include <QPointer>

namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee {
class FilesAspect;
class VideosAspect;
} // namespace vx::attendee

namespace vx::attendee::files {

// The files the popup was opened with.
struct FilesPopupData {
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> files;
};

// The files popup of a location: a webcast's documents and videos in the
// order given, through a files aspect and a videos aspect that answer the
// rows; closes on CLOSE_FILES_POPUP_ON_VIDEO.
class FilesViewMediator : public infra::PopupMediator<FilesViewMediator, FilesView, FilesPopupData> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::FILES_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    FilesViewMediator(infra::EntityPK pk, FilesView* view, QWidget* container, bool isPopup, PayloadPtr data);
    ~FilesViewMediator() override;

    FilesView* filesView() const { return typedView(); }
    // None until the popup is filled.
    platform::collections::ListCollection* collection() const { return _collection; }
    const ListItemBaseAspect::Aspects& aspects() const { return _aspectsArray; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // The popup's own names, each with its answer; the rows' names come from their facets.
    static const platform::mvc::NotificationTable<FilesViewMediator>& notifications();
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> filesSource;
    std::shared_ptr<FilesAspect> _filesAspect;
    std::shared_ptr<VideosAspect> _videosAspect;
    ListItemBaseAspect::Aspects _aspectsArray;
    QPointer<platform::collections::ListCollection> _collection;
};

// The description the popup shows (HTML).
struct FileDescriptionData {
    QString description;
};

// The description popup, one in the whole client.
class FileDescriptionViewMediator
    : public infra::PopupMediator<FileDescriptionViewMediator, FileDescriptionView, FileDescriptionData> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::FILE_DESCRIPTION_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    FileDescriptionView* descriptionView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}
};

} // namespace vx::attendee::files
