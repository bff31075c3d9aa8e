/*
 * Declares the course entry popups, the style they share and two helpers for popups that call the
 * student service. Each popup is a pair: a view that owns the widgets and exposes them through
 * getters, and a mediator that fills the view and listens to its buttons. The mediator's last
 * template argument is the type of its payload: a list of prerequisites, a text, or the empty
 * NoPopupData. Views take their measures from a CoursePopupStyle that they hold by reference, so
 * that object has to outlive them.
 */
#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <memory>

// Qt can be built inside a namespace of its own. These macros make the forward declaration match
// the real class in that case too.
QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::flashproxy {
// Used through shared pointers in this header, so code that reads the message has to include the
// full exception type.
struct OperationNotAllowedException;
}
namespace vx::flashproxy::course {
struct CoursePrerequisiteLinkFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course
namespace vx::platform::ui {
class ImageView;
class RichTextView;
} // namespace vx::platform::ui
namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::courseOverview {

// Measures, fonts and colours for the course popups. Sizes are kept already scaled, so views use
// them as they are and must not scale them again. A default-constructed style has zero sizes;
// start from a copy of standard() to vary a few values.
struct CoursePopupStyle {
    QMargins padding;
    int spacing = 0;
    int width = 0;
    int textHeight = 0;
    QSize picture;
    QSize check;
    platform::ui::Icon passed;
    int rowHeight = 0;
    // The popups' titles and the course dialogs.
    int titleSize = 0;
    int largeTitleSize = 0;
    QSize scheduledDialog;
    int noCertificateWidth = 0;
    platform::ui::LabelStyle heading;
    platform::ui::LabelStyle text;
    platform::ui::LabelStyle link;

    // The popup content's column.
    platform::ui::Box body() const { return {.padding = padding, .spacing = spacing}; }

    // Returns the same object on each call, so its address is stable and references to it stay
    // valid.
    static const CoursePopupStyle& standard();
};

using Prerequisites = QList<std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO>>;

// One prerequisite: its picture, its name and the visit link.
class PrerequisitesListItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    // Dispatched by a row when its link is released, and caught on the whole PrerequisitesView.
    // The event carries no course: the listener gets it from the target row's data().
    static inline const QString VISIT_EVENT = QStringLiteral("visit_event");

    // Don't pass a temporary style: the row keeps the reference after the constructor has
    // returned.
    explicit PrerequisitesListItemRenderer(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    void setData(const std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO>& data);
    // Null until setData() is called, and also after it was given null, so check it before use.
    const std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO>& data() const { return _data; }
    platform::ui::ImageView* image() const { return _image; }
    platform::ui::Label* courseName() const { return _courseName; }
    platform::ui::Label* visitButton() const { return _visit; }

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CoursePopupStyle& _st;
    std::shared_ptr<flashproxy::course::CoursePrerequisiteLinkFDTO> _data;
    platform::ui::ImageView* _image = nullptr;
    platform::ui::Label* _courseName = nullptr;
    platform::ui::Label* _visit = nullptr;
};

// The courses to finish first, each with its visit link.
class PrerequisitesView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit PrerequisitesView(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    // Can be called again with another list. Pointers taken from rows() before that are invalid
    // afterwards.
    void setPrerequisites(const Prerequisites& list);
    QList<PrerequisitesListItemRenderer*> rows() const { return _rows; }
    ButtonAttendee* closeButton() const { return _close; }

protected:
    void createChildren() override;

private:
    const CoursePopupStyle& _st;
    QWidget* _list = nullptr;
    // Plain pointers to children of _list. setPrerequisites() deletes the rows and clears this
    // list together, so that no deleted row stays in it.
    QList<PrerequisitesListItemRenderer*> _rows;
    ButtonAttendee* _close = nullptr;
};

class PrerequisitesViewMediator : public infra::PopupMediator<PrerequisitesViewMediator, PrerequisitesView, Prerequisites> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::PREREQUISITES_MEDIATOR)
public:
    using PopupMediator::PopupMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// The course's preliminaries; Agree starts the course once the whole text
// has been in view.
class PreliminariesView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit PreliminariesView(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    // Changes the text and nothing else. Call updateViewAfterInitData() afterwards, or the size
    // and the Agree button won't match it.
    void setText(const QString& html);
    // Needs the text to be set, because it compares the text's height with the scroller's. The
    // mediator calls it once, from init().
    void updateViewAfterInitData();
    QScrollArea* scroller() const { return _scroller; }
    platform::ui::RichTextView* content() const { return _content; }
    ButtonAttendee* agreeButton() const { return _agree; }

protected:
    void createChildren() override;

private:
    // Runs on each move or new range of the scroll bar and enables Agree when the bar reaches its
    // end.
    void checkRead();

    const CoursePopupStyle& _st;
    QScrollArea* _scroller = nullptr;
    platform::ui::RichTextView* _content = nullptr;
    ButtonAttendee* _agree = nullptr;
    // True from the moment the text proves too long until its end is reached. It stays false for a
    // text that fits.
    bool _watching = false;
};

// The payload is the text as HTML. Agree sends AGREE_AND_START_COURSE and then closes the popup;
// starting the course is left to whoever receives that notification.
class PreliminariesViewMediator : public infra::PopupMediator<PreliminariesViewMediator, PreliminariesView, QString> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::PRELIMINARIES_MEDIATOR)
public:
    using PopupMediator::PopupMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// The confirmation that the attendee is enrolled.
class EnrolledView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit EnrolledView(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    ButtonAttendee* closeButton() const { return _close; }

protected:
    void createChildren() override;

private:
    const CoursePopupStyle& _st;
    ButtonAttendee* _close = nullptr;
};

// Fills the payload argument of PopupMediator for popups that are opened without data. The claim
// credits popup uses it too.
struct NoPopupData {};

class EnrolledViewMediator : public infra::PopupMediator<EnrolledViewMediator, EnrolledView, NoPopupData> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::ENROLLED_MEDIATOR)
public:
    using PopupMediator::PopupMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// What the course popups that call the student service do with its
// answers. A refusal shows the server's message and closes the popup:
void refuseCoursePopup(infra::BaseMediator& popup,
                       const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception);
// A new course state goes to the course data and out to the course screens.
void courseStateChanged(infra::BaseMediator& popup, const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state);

} // namespace vx::attendee::courseOverview
