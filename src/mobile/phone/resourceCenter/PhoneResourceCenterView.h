#pragma once

#include "attendee/infra/model/VideoSiteSettings.h"
#include "mobile/phone/attendee/views/PhoneMainhallView.h"
#include "platform/ui/Component.h"

#include "platform/collections/ListCollection.h"

#include <QPointer>
#include <QVariant>
#include <functional>

QT_BEGIN_NAMESPACE
class QScrollArea;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Label;
}
namespace vx::mobile::resourceCenter {
class ResourceCenterItemRenderer;
}

namespace vx::mobile {

// The phone resource centre's look: the phone halls' rows, with section
// headings, category rows bearing a disclosure sign and item rows set in.
struct PhoneResourceCenterStyle : PhoneHallStyle {
    QFont sectionFont;
    QMargins sectionPadding; // around a section's heading
    QFont categoryFont;
    QColor signColour = infra::attendeePalette().phoneMainhallText;
    // A category's open and closed signs, drawn in the sign colour.
    QString openSign = QStringLiteral(":/assets/attendee/personalMap/disclosure_open.svg");
    QString closedSign = QStringLiteral(":/assets/attendee/personalMap/disclosure_closed.svg");
    QSize sign;         // the disclosure sign
    int itemIndent = 0; // an item row's content, set in from its category's
    QSize thumbnail;    // a video's preview picture
    int videoRowHeight = 0;

    static const PhoneResourceCenterStyle& standard();
};

// A list of rows in a vertical layout over a collection: one row per item,
// chosen by the item, placed and flagged by its index; it follows the
// collection's changes and is as tall as its rows.
class ResourceCenterDatagroup : public platform::ui::Component {
    Q_OBJECT
public:
    using RowChooser = std::function<resourceCenter::ResourceCenterItemRenderer*(const QVariant& item)>;

    explicit ResourceCenterDatagroup(QWidget* parent = nullptr);
    ~ResourceCenterDatagroup() override;

    void setItemRenderer(RowChooser chooser);
    void setDataProvider(platform::collections::ListCollection* list);
    platform::collections::ListCollection* dataProvider() const { return _list; }

    int rowCount() const { return int(_rows.size()); }
    resourceCenter::ResourceCenterItemRenderer* rowAt(int index) const;

private:
    void follow(const platform::collections::CollectionChange& change);
    void rebuild();
    void insertRow(int index, const QVariant& item);
    void placeRows();

    RowChooser _chooser;
    QPointer<platform::collections::ListCollection> _list;
    QMetaObject::Connection _following;
    QVBoxLayout* _layout;
    QList<QPointer<resourceCenter::ResourceCenterItemRenderer>> _rows;
};

// The phone resource centre: one scrolling page with the centre's name, its
// files by category and its videos by category.
class PhoneResourceCenterView : public platform::ui::Component {
    Q_OBJECT
public:
    explicit PhoneResourceCenterView(QWidget* parent = nullptr,
                                     const PhoneResourceCenterStyle& style = PhoneResourceCenterStyle::standard());
    ~PhoneResourceCenterView() override;

    platform::ui::Label* title() const { return _title; }
    platform::ui::Label* filesTitle() const { return _filesTitle; }
    ResourceCenterDatagroup* filesDatagroup() const { return _filesDatagroup; }
    platform::ui::Label* videoTitle() const { return _videoTitle; }
    ResourceCenterDatagroup* videoDatagroup() const { return _videoDatagroup; }
    QScrollArea* scroller() const { return _scroller; }

    // The row kinds of the two lists: a category wrapper gets its category
    // row, any other item the item row.
    resourceCenter::ResourceCenterItemRenderer* fileRowFor(const QVariant& item) const;
    resourceCenter::ResourceCenterItemRenderer* videoRowFor(const QVariant& item) const;
    // The video site whose stills the video rows show, from the client's
    // context through the mediator; rows made after take it.
    void setVideoSite(attendee::VideoSiteSettings site) { _videoSite = std::move(site); }
    // The static content base of the video rows' previews, from the session
    // through the mediator; rows made after take it.
    void setStaticBase(QString base) { _staticBase = std::move(base); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PhoneResourceCenterStyle& _st;
    attendee::VideoSiteSettings _videoSite;
    QString _staticBase;
    QScrollArea* _scroller;
    platform::ui::Label* _title;
    platform::ui::Label* _filesTitle;
    ResourceCenterDatagroup* _filesDatagroup;
    platform::ui::Label* _videoTitle;
    ResourceCenterDatagroup* _videoDatagroup;
};

} // namespace vx::mobile
