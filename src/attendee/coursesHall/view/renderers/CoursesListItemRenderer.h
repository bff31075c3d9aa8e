#pragma once

#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "platform/ui/Icon.h"

namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::coursesHall {

class CourseRowLink;

struct CoursesListItemRendererStyle {
    QMargins padding;
    int spacing = 0;
    QSize picture;           // in the hall
    int allResultsPicture = 0; // its width in a list that mixes kinds
    int allResultsMargin = 0;  // the text column's left margin there
    int chevron = 0;
    int separator = 0;       // the short line between two facts
    platform::ui::LabelStyle name;
    platform::ui::LabelStyle title;  // "Expires:", "Estimated time:" ...
    platform::ui::LabelStyle value;
    platform::ui::LabelStyle link;
    platform::ui::LabelStyle kind;
    QColor over;  // the texts of a hovered or selected row
    QColor rule;
    QColor chevronTint;
    platform::ui::Icon chevronIcon; // in the chevron's tint

    static const CoursesListItemRendererStyle& standard();
};

// One course of the courses hall, the content search and what's new: its
// picture, name, expiry, estimate, credits, first prerequisite and the
// more-details link. The links raise their own events and stop the tap; a
// tap anywhere else raises VIEW_EVENT. Every record handed over sets every
// part again: lists reuse the row for other courses.
class CoursesListItemRenderer : public ContentListRow {
    Q_OBJECT
public:
    // Declared beside the courses aspect, which listens for them.
    static inline const QString& VIEW_EVENT = CoursesListItemRendererEvents::VIEW_EVENT;
    static inline const QString& MORE_DETAILS_EVENT = CoursesListItemRendererEvents::MORE_DETAILS_EVENT;
    static inline const QString& PREREQUISITE_CLICK_EVENT = CoursesListItemRendererEvents::PREREQUISITE_CLICK_EVENT;
    static inline const QString& SHOW_MULTI_CREDITS_CLICKED = CoursesListItemRendererEvents::SHOW_MULTI_CREDITS_CLICKED;

    explicit CoursesListItemRenderer(QWidget* parent = nullptr,
                                     const CoursesListItemRendererStyle& style = CoursesListItemRendererStyle::standard());
    ~CoursesListItemRenderer() override;

    platform::ui::Label* nameLabel() const { return _name; }
    platform::ui::Label* expiresValue() const { return _expires; }
    QWidget* estimateGroup() const { return _estimateGroup; }
    platform::ui::Label* estimateValue() const { return _estimate; }
    QWidget* creditsGroup() const { return _creditsGroup; }
    platform::ui::Label* creditsValue() const;
    // Whether a tap on the credits value opens the credit list.
    bool isCreditsLink() const;
    QWidget* prerequisiteGroup() const { return _prerequisiteGroup; }
    platform::ui::Label* prerequisiteLink() const;
    platform::ui::Label* moreDetailsLink() const;
    platform::ui::Label* searchAllItemTypeLabel() const { return _kind; }
    infra::UserImageSmartLoader* courseImage() const { return _picture; }
    bool isHovered() const { return _hovered; }

    void tapped() override;
    // The links' taps, also for tests.
    void tapCredits();
    void tapPrerequisite();
    void tapMoreDetails();

protected:
    void createChildren() override;
    void apply() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);
    QWidget* fact(const QString& name, platform::ui::Label* title, QWidget* value, QWidget** separator);

    const CoursesListItemRendererStyle& _st;
    infra::UserImageSmartLoader* _picture = nullptr;
    QWidget* _textColumn = nullptr;
    platform::ui::Label* _name = nullptr;
    platform::ui::Label* _kind = nullptr;
    QList<platform::ui::Label*> _titles;
    platform::ui::Label* _expires = nullptr;
    QWidget* _estimateGroup = nullptr;
    platform::ui::Label* _estimate = nullptr;
    QWidget* _creditsGroup = nullptr;
    CourseRowLink* _credits = nullptr;
    QWidget* _prerequisiteGroup = nullptr;
    CourseRowLink* _prerequisite = nullptr;
    CourseRowLink* _moreDetails = nullptr;
    QWidget* _chevron = nullptr;
    bool _hovered = false;
};

} // namespace vx::attendee::coursesHall
