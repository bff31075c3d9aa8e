#pragma once

#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>

namespace vx::flashproxy {
struct RatingInfoFDTO;
}

namespace vx::attendee {

// Sizes and texts of the content-list rows, in design pixels scaled once here.
struct ContentListRowStyle {
    QMargins padding;
    int spacing = 0;
    int icon = 0;          // the file type, job, forum and booth pictures
    int actionIcon = 0;    // abstract, briefcase, delete, apply
    int kindIconWidth = 0; // the picture's width in a list that mixes kinds (not scaled)
    // The rows' pictures by name: SVG files in this folder, drawn in a tint.
    QString pictures;
    int kindGroupWidth = 0; // the forum picture's and the webcast badge's width there (scaled)
    int thumbnail = 0;     // a video's picture
    int separator = 0;     // the short line between a file's size and rating
    platform::ui::LabelStyle title;  // always in the rows' hovered colour
    platform::ui::LabelStyle detail; // sizes, dates, descriptions
    platform::ui::LabelStyle kind;   // the kind label of mixed lists
    platform::ui::LabelStyle live;
    platform::ui::LabelStyle page;
    platform::ui::LabelStyle pageSelected;
    platform::ui::LabelStyle section;
    platform::ui::LabelStyle plain;
    QColor background;  // the file row's own background
    QColor rule;        // separators
    QColor action;      // tint of the action icons

    static const ContentListRowStyle& standard();
};

// The row picture of that name (the style's pictures), drawn in the tint.
QPixmap contentListIcon(const QString& name, const QColor& tint, int size);

// A picture that acts as a button inside a row. With an action a tap runs it
// and stops there; without one the tap counts as a tap on the row.
class RowIconButton : public platform::ui::Component {
    Q_OBJECT
public:
    RowIconButton(const QString& objectName, int size, QWidget* parent);

    void setIcon(const QString& name, const QColor& tint);
    const QString& icon() const { return _icon; }
    void setAction(std::function<void()> action);
    bool hasAction() const { return static_cast<bool>(_action); }
    // What a tap does, also for tests.
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int _size;
    QString _icon;
    QPixmap _picture;
    std::function<void()> _action;
};

// The base of the content-list rows: holds the row's record, applies it at
// once when created and otherwise once creation is complete, every time it
// is handed one (lists reuse rows), and turns a tap on its own area into
// tapped(). Rows call no service and send no notification; their events
// bubble to the list's owner, which reads listData() of the row that
// dispatched them when an event carries no record.
class ContentListRow : public platform::ui::Component {
    Q_OBJECT
public:
    explicit ContentListRow(QWidget* parent = nullptr);

    const std::shared_ptr<ContentListRecord>& listData() const { return _record; }
    // A null record leaves the row as it was.
    void setListData(std::shared_ptr<ContentListRecord> record);
    // What a tap on the row's own area does, also for tests.
    virtual void tapped() {}

protected:
    virtual void apply() = 0;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Kept for the rows that take their kind from the record.
    template <typename R>
    std::shared_ptr<R> recordAs() const
    {
        return std::dynamic_pointer_cast<R>(_record);
    }

private:
    std::shared_ptr<ContentListRecord> _record;
    bool _pending = false;
};

// The row kind label in lists that mix kinds: "(" caption ")".
QString kindLabelText(const QString& key, const QString& text);

// The base of the rows that the search's mixed list shows side by side
// (files, jobs, videos, products, booths, forums, webcasts): the common look,
// the title, the kind label that only the mixed list shows, and the rating
// place of the rows that are rated. Rows make these parts where they stand
// in their layout.
class ContentListItemRow : public ContentListRow {
    Q_OBJECT
public:
    platform::ui::Label* titleLabel() const { return _title; }
    platform::ui::Label* searchAllItemTypeLabel() const { return _kind; }
    // None while the rating is hidden.
    RatingComponent* ratingComponent() const { return _rating; }

    // Puts a fresh rating control in place (voting, once off, stays off in a
    // control, and rows are handed other records) showing the rating, or
    // hides the place when there is none or the record hides it. Rows that
    // are not rated ignore it.
    virtual void updateRatingValue(const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating);

protected:
    ContentListItemRow(QWidget* parent, const ContentListRowStyle& style);

    platform::ui::Label* createTitle();
    // The kind label with its "(" caption ")" text; without a key the row
    // names its kind when it applies its record.
    platform::ui::Label* createKind(const QString& key = {}, const QString& text = {});
    // The place of the rating; the control's votes go to the call.
    QWidget* createRatingPlace(std::function<void(int stars)> voted);
    // What the record allows of the rating, kept for later ratings.
    void setRatingRules(bool visible, bool enabled);
    // The kind label shows only in the mixed list.
    void showKindFor(const ContentListRecord& record);

    const ContentListRowStyle& _st;

private:
    platform::ui::Label* _title = nullptr;
    platform::ui::Label* _kind = nullptr;
    QWidget* _ratingPlace = nullptr;
    QPointer<RatingComponent> _rating;
    std::function<void(int stars)> _voted;
    bool _isRatingVisible = false;
    bool _isRatingEnabled = false;
};

} // namespace vx::attendee
