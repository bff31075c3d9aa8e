/*
 * Lets the student pick a credit type and an amount, and claims them from the server. The
 * mediator's init() asks for the options; their arrival fills the view, with one labelled selector
 * for a single type or a row with a radio button for each of several. A CreditsSelector holds the
 * chosen amount and reports it by an event that the mediator hears on the view. claim() sends the
 * choice, and the server's answer passes on the new course state and closes the popup.
 */
#include "attendee/courseOverview/view/popups/CourseClaimCredits.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PopupContent.h"
#include <QLayout>

#include <cmath>
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::courseOverview {

namespace ui = platform::ui;
using infra::caption;
using platform::ui::Event;
using Names = CourseOverviewNotificationNames;

namespace {

// QString::number drops needless zeros, so with the default caption 1.5 reads "1.5 credits" and
// 2.0 reads "2 credits".
QString pointsText(double points)
{
    return QString::number(points) + QLatin1Char(' ') + caption("attendee.course.overview.claim.credits.credits", "credits");
}

} // namespace

CreditsSelector::CreditsSelector(QWidget* parent, const CoursePopupStyle& style) : Component(parent), _st(style)
{
    initialize();
}

void CreditsSelector::createChildren()
{
    _label = new ui::Label(this);
    ui::LabelStyle text = _st.text;
    text.wordWrap = false;
    _label->setStyle(text);
    _dropDown = new DropDownListAttendee(this);
    _dropDown->hide();
    _dropDown->addEventListener(QString::fromLatin1(DropDownListAttendee::CHANGE), this, [this](Event&) {
        const int index = _dropDown->selectedIndex();
        // An index outside the amounts leaves the earlier choice standing and reports nothing.
        if (index >= 0 && index < _points.size()) {
            _selected = _points[index];
            report();
        }
    });
    ui::Stack::row(this).add(_label, Qt::AlignVCenter).add(_dropDown, Qt::AlignVCenter);
}

// A single amount is shown as plain text and several as a drop-down: [2] gives the label "2
// credits", while [1, 1.5] gives a list with 1 chosen. An empty list hides the whole selector and
// returns early, because first() below needs an element; the selected amount then stays as it was.
void CreditsSelector::setData(const QList<double>& points)
{
    _points = points;
    if (points.isEmpty()) {
        hide();
        return;
    }
    show();
    QStringList labels;
    for (double p : points)
        labels << pointsText(p);
    _label->setVisible(points.size() == 1);
    _dropDown->setVisible(points.size() > 1);
    _label->setText(labels.first());
    _dropDown->setItems(labels);
    _dropDown->setSelectedIndex(0);
    // The first amount counts as chosen without any action by the user, which a single amount
    // needs, as its drop-down is hidden. No report is sent from here.
    _selected = points.first();
}

// The mediator listens on the view and finds the selector through the event's target, so the event
// has to travel up from here.
void CreditsSelector::report()
{
    Event selected(CREDIT_POINTS_SELECTED, true);
    dispatchEvent(selected);
}

CourseClaimCreditsView::CourseClaimCreditsView(QWidget* parent, const CoursePopupStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("CourseClaimCreditsView"));
    initialize();
}

void CourseClaimCreditsView::createChildren()
{
    _message = new ui::Label(caption("attendee.course.overview.claim.credits.message", "Choose the credits to claim."), this);
    _message->setObjectName(QStringLiteral("messageLabel"));
    _message->setStyle(_st.text);
    _warning = new ui::Label(
        caption("attendee.course.overview.claim.credits.warning", "Credits can be claimed only once for this course."), this);
    _warning->setObjectName(QStringLiteral("warningLabel"));
    ui::LabelStyle warning = _st.text;
    warning.font.setItalic(true);
    _warning->setStyle(warning);
    _singleGroup = new QWidget(this);
    _singleLabel = new ui::Label(_singleGroup);
    ui::LabelStyle bold = _st.heading;
    bold.wordWrap = false;
    _singleLabel->setStyle(bold);
    _singleSelector = new CreditsSelector(_singleGroup, _st);
    ui::Stack::row(_singleGroup, {.spacing = _st.spacing})
        .add(_singleLabel, Qt::AlignVCenter)
        .add(_singleSelector, Qt::AlignVCenter)
        .rest();
    // This group and the options list below both stay hidden until the server's options arrive and
    // the mediator shows the one that fits.
    _singleGroup->hide();
    _options = new QWidget(this);
    _options->setObjectName(QStringLiteral("optionsList"));
    ui::Stack::column(_options, {.spacing = _st.spacing / 2});
    _options->hide();
    _cancel = new ButtonAttendee(this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _cancel->setLabel(caption("attendee.course.overview.claim.credits.cancel", "Cancel"));
    _claim = new ButtonAttendee(this);
    _claim->setObjectName(QStringLiteral("claimButton"));
    _claim->setLabel(caption("attendee.course.overview.claim.credits.claim", "Claim"));
    // Stays disabled until there is something to claim: the mediator enables it for a single type,
    // a radio button's choice for several.
    _claim->setEnabled(false);
    ui::PopupContent(this, _st.body(), _st.width)
        .add(_message)
        .add(_warning)
        .add(_singleGroup)
        .add(_options)
        .buttons({_cancel, _claim});
}

// Each type gets a row, a radio button and a selector, even a null type, whose label is empty and
// whose selector is hidden. This keeps the positions equal to those in the mediator's list of
// types; leaving out a null entry would make a later row claim the wrong type.
void CourseClaimCreditsView::setOptions(const CreditTypes& types)
{
    // Deletes the direct children alone, since a row takes its own button and selector with it; a
    // recursive search would list those too and delete them twice. The two lists are cleared
    // straight after, as their pointers are then dead.
    qDeleteAll(_options->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    _radios.clear();
    _selectors.clear();
    for (const auto& type : types) {
        auto* row = new QWidget(_options);
        row->setCursor(Qt::PointingHandCursor);
        auto* radio = new RadioButtonAttendee(row);
        radio->setLabel(type && type->name ? type->name->displayName : QString());
        auto* selector = new CreditsSelector(row, _st);
        selector->setData(type ? type->creditPointsList : QList<double>());
        ui::Stack::row(row, {.spacing = _st.spacing}).add(radio, Qt::AlignVCenter).add(selector, Qt::AlignVCenter).rest();
        // Only a button that is turned on clears the others. If one being turned off did so too,
        // clearing the old choice could undo the new one.
        radio->addEventListener(QString::fromLatin1(ui::ToggleButton::CHANGE), this, [this, radio, selector](Event&) {
            // Each radio button stands in its own row: one choice at a time.
            if (radio->isSelected())
                for (RadioButtonAttendee* other : _radios)
                    if (other != radio)
                        other->setSelected(false);
            // A credit type without amounts has nothing to claim.
            const int chosen = selectedOption();
            // The test for a choice has to stand first, since -1 must not be used as an index. A
            // NaN amount means that the row has none.
            _claim->setEnabled(chosen >= 0 && !std::isnan(_selectors[chosen]->selectedCredit()));
            // Makes a row's preset amount known without a touch of its drop-down. claim() reads
            // the amount again from the chosen row, so that row decides and not the last report.
            selector->report();
        });
        _options->layout()->addWidget(row);
        row->show();
        _radios << radio;
        _selectors << selector;
    }
    adjustSize();
}

// Gives the position of the first selected button, so the third of four rows is 2, and -1 when
// none is selected.
int CourseClaimCreditsView::selectedOption() const
{
    for (int i = 0; i < _radios.size(); ++i)
        if (_radios[i]->isSelected())
            return i;
    return -1;
}

void CourseClaimCreditsViewMediator::init(Event*)
{
    const auto data = facade()->retrieveProxyAs<CourseDataProxyI>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
    const auto init = data ? data->courseInitData() : nullptr;
    // Kept from before the claim, because claimCreditsHandleReturn() needs to know what the
    // student was offered after the course state has changed. It also picks the button's label
    // below; other states, and missing data, leave the plain "Claim".
    _originalCompletionState = init && init->studentCourseState ? init->studentCourseState->completionState : QString();
    if (CourseClaimCreditsView* view = typedView()) {
        if (_originalCompletionState == QLatin1String("CLAIM_CREDITS"))
            view->claimButton()->setLabel(
                caption("attendee.course.overview.claim.credits.button.claim.credits", "Claim Credits"));
        else if (_originalCompletionState == QLatin1String("CLAIM_CREDITS_AND_VIEW_CERTIFICATE"))
            view->claimButton()->setLabel(caption("attendee.course.overview.claim.credits.button.claim.credits.get.certificate",
                                                  "Claim Credits and Get Certificate"));
    }
    // The options come back through getClaimCreditsOptionsHandleReturn(), which also calls
    // initDone(), so the start of the popup is not finished when this method returns.
    if (const auto service = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
            flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY))
        service->getClaimCreditsOptions(infra::handlerOf<flashproxy::student::GetClaimCreditsOptionsHandlerInterface>(this));
}

// One type that is not null fills the single group, and two or more fill the list. An empty
// result, or a single null entry, takes neither branch: both groups keep their state and the claim
// button is not enabled, yet the popup is still sized, reported as done and centred.
void CourseClaimCreditsViewMediator::getClaimCreditsOptionsHandleReturn(const CreditTypes& result)
{
    CourseClaimCreditsView* view = typedView();
    _types = result;
    if (view && result.size() == 1 && result.first()) {
        _isSingleCreditType = true;
        _selectedCreditType = result.first();
        const auto& points = _selectedCreditType->creditPointsList;
        view->singleOptionGroup()->show();
        view->optionsList()->hide();
        view->singleOptionLabel()->setText(_selectedCreditType->name ? _selectedCreditType->name->displayName : QString());
        view->singleOptionCreditsSelector()->setData(points);
        // A credit type without amounts has nothing to claim.
        view->claimButton()->setEnabled(!points.isEmpty());
        // With the amounts [2] there is nothing to choose, so the text just asks for a click and
        // the warning goes. [1, 2] takes the other branch, and so does an empty list, there with
        // the button disabled.
        _isSingleCreditPoint = points.size() == 1;
        if (_isSingleCreditPoint) {
            view->messageLabel()->setText(caption("attendee.course.overview.claim.credits.message.single.type.single.point",
                                                  "Click the button to receive credits for this course."));
            view->warningLabel()->hide();
        } else {
            view->messageLabel()->setText(caption("attendee.course.overview.claim.credits.message.single.type.multiple.point",
                                                  "Please select the number of credits and then click the button below."));
            view->warningLabel()->show();
        }
    } else if (view && result.size() > 1) {
        _isSingleCreditType = false;
        view->warningLabel()->show();
        view->optionsList()->show();
        view->singleOptionGroup()->hide();
        view->setOptions(result);
        // One type with several amounts is enough to change the message: [1] and [1, 2] together
        // clear the flag. The loop can clear it but not set it, so otherwise the flag keeps the
        // value it had.
        for (const auto& type : result)
            if (type && type->creditPointsList.size() > 1)
                _isSingleCreditPoint = false;
        view->messageLabel()->setText(
            _isSingleCreditPoint ? caption("attendee.course.overview.claim.credits.message.multiple.type.single.point",
                                           "Please select the accreditor and then click the button below.")
                                 : caption("attendee.course.overview.claim.credits.message.multiple.type.multiple.point",
                                           "Please select the accreditor, number of credits and then click the button below."));
    }
    // Done before the popup is centred, since its place depends on the size the new content gives
    // it.
    if (view)
        view->adjustSize();
    initDone();
    sendNotification(infra::InfraControlNotificationNames::CENTER_POPUP, self());
}

void CourseClaimCreditsViewMediator::setupUnprivileged()
{
    CourseClaimCreditsView* view = typedView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->cancelButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                           guarded([this](Event&) { closePopupHandler(); }));
    view->claimButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                          guarded([this](Event&) { claim(); }));
    // One listener on the view serves the single selector and those in the rows. Events from a
    // target that is not a CreditsSelector are ignored.
    view->addEventListener(CreditsSelector::CREDIT_POINTS_SELECTED, owner, guarded([this](Event& event) {
        if (auto* selector = qobject_cast<CreditsSelector*>(event.target()))
            _selectedCreditPoints = selector->selectedCredit();
    }));
}

// Reads the choice from the view at the click and does not lean on earlier reports. For several
// types without a chosen row it returns and sends nothing. The popup stays open after the request,
// until the server's answer closes it.
void CourseClaimCreditsViewMediator::claim()
{
    CourseClaimCreditsView* view = typedView();
    if (!view)
        return;
    if (_isSingleCreditType) {
        _selectedCreditPoints = view->singleOptionCreditsSelector()->selectedCredit();
    } else {
        const int row = view->selectedOption();
        if (row < 0)
            return;
        // The same row number picks the type here and the amount below: row 1 is the second type
        // with the amount of the second selector. This rests on setOptions() having built its rows
        // from this very list.
        _selectedCreditType = _types.value(row);
        _selectedCreditPoints = view->selectors().value(row)->selectedCredit();
    }
    const auto service = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
        flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    // The chosen type can be null when the server's list held a null entry; no claim is sent then.
    if (_selectedCreditType && service)
        service->claimCredits(infra::handlerOf<flashproxy::student::ClaimCreditsHandlerInterface>(this),
                              _selectedCreditType->id, _selectedCreditPoints);
}

// The new course state is passed on first, so it is applied before the notifications about the
// claim go out. The popup is closed last, even when the result is null.
void CourseClaimCreditsViewMediator::claimCreditsHandleReturn(
    const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    courseStateChanged(*this, result);
    // The message is for a student who was offered a certificate along with the credits and got
    // none. One who started from CLAIM_CREDITS was not offered it, so NO_CERTIFICATE passes
    // without a word.
    if (result && result->completionState == QLatin1String("NO_CERTIFICATE")
        && _originalCompletionState == QLatin1String("CLAIM_CREDITS_AND_VIEW_CERTIFICATE"))
        sendNotification(Names::SHOW_NO_CERTIFICATE_MESSAGE);
    sendNotification(Names::CREDITS_CLAIMED);
    closePopupHandler();
}

} // namespace vx::attendee::courseOverview
