/*
 * Declares the popup in which an attendee picks a credit type and an amount of points and then
 * claims them. The view has widgets for two cases: one group with a label and a selector for a
 * single option, and a list of radio buttons with selectors for several. Its mediator is itself
 * the handler for both service calls, the one that fetches the options and the one that claims. A
 * refusal of either goes through refuseCoursePopup. An amount that is not chosen yet is held as
 * NaN, in the selector and in the mediator alike.
 */
#pragma once

#include "attendee/courseOverview/view/popups/CourseEntryPopups.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <QtNumeric>

namespace vx::flashproxy::course {
// The incomplete type is enough here because the header just holds shared pointers to it. Code
// that reads a credit type's fields has to include the full record.
struct CourseCreditTypeFDTO;
}
namespace vx::attendee {
// Pointers are all this header needs of these two classes. A caller that uses what dropDown() or
// radioButtons() returns must include their own headers.
class DropDownListAttendee;
class RadioButtonAttendee;
} // namespace vx::attendee

namespace vx::attendee::courseOverview {

using CreditTypes = QList<std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO>>;

// The points chooser: a plain text for one amount, a drop-down for several.
class CreditsSelector : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CREDIT_POINTS_SELECTED =
        QStringLiteral("credit_points_selected_com.kestrova.attendee.courseOverview.view.components.CreditsSelector");

    explicit CreditsSelector(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());
    void setData(const QList<double>& points);
    double selectedCredit() const { return _selected; }
    void report();
    platform::ui::Label* label() const { return _label; }
    DropDownListAttendee* dropDown() const { return _dropDown; }

protected:
    void createChildren() override;

private:
    // Held by reference, so the style has to outlive the widget. The default argument does, since
    // standard() returns a static object.
    const CoursePopupStyle& _st;
    QList<double> _points;
    // NaN marks "nothing chosen", which keeps 0 free as a real amount. NaN is unequal to
    // everything, itself included, so test it with qIsNaN() and not with ==.
    double _selected = qQNaN();
    platform::ui::Label* _label = nullptr;
    DropDownListAttendee* _dropDown = nullptr;
};

// The credit types and points to claim.
class CourseClaimCreditsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    explicit CourseClaimCreditsView(QWidget* parent = nullptr, const CoursePopupStyle& style = CoursePopupStyle::standard());

    platform::ui::Label* messageLabel() const { return _message; }
    platform::ui::Label* warningLabel() const { return _warning; }
    QWidget* singleOptionGroup() const { return _singleGroup; }
    platform::ui::Label* singleOptionLabel() const { return _singleLabel; }
    CreditsSelector* singleOptionCreditsSelector() const { return _singleSelector; }
    QWidget* optionsList() const { return _options; }
    // The rows of several credit types: their radio button and selector.
    void setOptions(const CreditTypes& types);
    QList<RadioButtonAttendee*> radioButtons() const { return _radios; }
    QList<CreditsSelector*> selectors() const { return _selectors; }
    int selectedOption() const;
    ButtonAttendee* cancelButton() const { return _cancel; }
    ButtonAttendee* claimButton() const { return _claim; }

protected:
    void createChildren() override;

private:
    const CoursePopupStyle& _st;
    platform::ui::Label* _message = nullptr;
    platform::ui::Label* _warning = nullptr;
    QWidget* _singleGroup = nullptr;
    platform::ui::Label* _singleLabel = nullptr;
    CreditsSelector* _singleSelector = nullptr;
    QWidget* _options = nullptr;
    QList<RadioButtonAttendee*> _radios;
    QList<CreditsSelector*> _selectors;
    ButtonAttendee* _cancel = nullptr;
    ButtonAttendee* _claim = nullptr;
};

class CourseClaimCreditsViewMediator
    : public infra::PopupMediator<CourseClaimCreditsViewMediator, CourseClaimCreditsView, NoPopupData>,
      public flashproxy::student::GetClaimCreditsOptionsHandlerInterface,
      public flashproxy::student::ClaimCreditsHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSE_CLAIM_CREDITS_MEDIATOR)
public:
    using PopupMediator::PopupMediator;

    void getClaimCreditsOptionsHandleReturn(const CreditTypes& result) override;
    void getClaimCreditsOptionsHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        refuseCoursePopup(*this, exception);
    }
    void claimCreditsHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    // Ends like a refused options request: the popup closes, so another try at claiming starts
    // from a newly opened popup.
    void claimCreditsHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        refuseCoursePopup(*this, exception);
    }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void claim();

    bool _isSingleCreditType = false;
    bool _isSingleCreditPoint = true;
    CreditTypes _types;
    // Shares ownership of the record, so the choice stays valid even if _types is replaced.
    std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO> _selectedCreditType;
    // Starts as NaN like CreditsSelector's own value, so check it before it is used as a number.
    double _selectedCreditPoints = qQNaN();
    QString _originalCompletionState;
};

} // namespace vx::attendee::courseOverview
