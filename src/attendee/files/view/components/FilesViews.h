#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QSize>

namespace vx::infra {
class BaseHTMLText;
}
namespace vx::platform::ui {
class WidgetList;
}
namespace vx::platform::collections {
class ListCollection;
}

namespace vx::attendee::files {

struct FilesViewStyle {
    QSize files;       // the files popup
    QSize description; // the description popup
    QMargins padding;
    int rightGap = 0;  // the list's right constraint while it scrolls

    static const FilesViewStyle& standard();
};

// The files popup's content: one list whose rows are video rows for videos
// and file rows for every other record. No window buttons.
class FilesView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit FilesView(QWidget* parent = nullptr, const FilesViewStyle& style = FilesViewStyle::standard());
    ~FilesView() override;

    platform::ui::WidgetList* filesList() const { return _list; }
    // Shows the collection's records; each row is made again when its record changes.
    void setDataProvider(platform::collections::ListCollection* collection);
    // The row kind of a record: a VideoItemRenderer for a video, a FileViewItemRenderer otherwise.
    static QWidget* filesVideosItemRendererFunction(const QVariant& item);

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const FilesViewStyle& _st;
    platform::ui::WidgetList* _list = nullptr;
};

// The description popup's content: the file's description as rich text
// that cannot be selected. No window buttons.
class FileDescriptionView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit FileDescriptionView(QWidget* parent = nullptr, const FilesViewStyle& style = FilesViewStyle::standard());

    infra::BaseHTMLText* fileDescription() const { return _text; }

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const FilesViewStyle& _st;
    infra::BaseHTMLText* _text = nullptr;
};

} // namespace vx::attendee::files
