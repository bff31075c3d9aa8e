/*
 * Shows one job as a list row, and one qualification as a line with a check box. The job row
 * builds its widgets once; apply() then stores the job and the record's flags, fills the texts and
 * calls the update methods, which read the stored members and so need them set first. Viewing and
 * adding to the briefcase send a JobsEvent with the job, while delete sends a plain event without
 * it. The qualification line stands apart from this: it sends no event of its own and writes the
 * tick straight into the record it shows.
 */
#include "attendee/infra/view/renderers/JobItemRenderer.h"

#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseRichText.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee {

using namespace platform::ui;
using files::JobsEvent;

namespace {

using infra::caption;

} // namespace

JobItemRenderer::JobItemRenderer(QWidget* parent, const ContentListRowStyle& style)
    : ContentListItemRow(parent, style)
{
}

void JobItemRenderer::createChildren()
{
    // A RowIconButton without an action, so a tap on the picture goes through and views the job.
    // The same picture serves all jobs and is set once here.
    _icon = new RowIconButton(QStringLiteral("icon"), _st.icon, this);
    _icon->setIcon(QStringLiteral("job"), _st.action);
    auto* title = createTitle();
    _description = new infra::BaseRichText(this);
    _description->setObjectName(QStringLiteral("description"));
    _description->setMaxDisplayedLines(2);
    // Lets taps on the text reach the row; otherwise the description could take them for itself.
    _description->setAttribute(Qt::WA_TransparentForMouseEvents);
    _appliedGroup = new QWidget(this);
    _appliedGroup->setObjectName(QStringLiteral("appliedIndicationGroup"));
    auto* appliedIcon = new RowIconButton(QStringLiteral("appliedIcon"), _st.actionIcon, _appliedGroup);
    appliedIcon->setIcon(QStringLiteral("applied"), _st.live.color);
    _appliedLabel = new Label(_appliedGroup);
    _appliedLabel->setObjectName(QStringLiteral("appliedLabel"));
    _appliedLabel->setStyle(_st.detail);
    Stack::row(_appliedGroup, {.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(appliedIcon, Qt::AlignVCenter)
        .add(_appliedLabel, Qt::AlignVCenter)
        .rest();
    auto* kind = createKind(QStringLiteral("attendee.search.content.job"), QStringLiteral("Job"));
    auto* actions = new QWidget(this);
    actions->setObjectName(QStringLiteral("actionButtons"));
    // The apply picture has no action: its tap views the job as the row does.
    _applyBtn = new RowIconButton(QStringLiteral("applyBtn"), _st.actionIcon, actions);
    _briefcaseBtn = new RowIconButton(QStringLiteral("addtobriefcaseBtn"), _st.actionIcon, actions);
    _deleteBtn = new RowIconButton(QStringLiteral("deleteBtn"), _st.actionIcon, actions);
    // The event has no job in it, so the receiver has to take the record from this row.
    _deleteBtn->setAction([this] { dispatchEvent(DELETE_EVENT, true); });
    Stack::row(actions, {.padding = {}, .spacing = _st.spacing / 2, .align = {}})
        .add(_applyBtn)
        .add(_briefcaseBtn)
        .add(_deleteBtn);
    auto row = Stack::row(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}});
    row.add(_icon, Qt::AlignVCenter);
    row.column({.padding = {}, .spacing = _st.spacing / 4, .align = {}})
        .add(title)
        .add(_description)
        .add(_appliedGroup)
        .add(kind);
    row.add(actions, Qt::AlignVCenter);
}

void JobItemRenderer::apply()
{
    // Null for a record of another type; the row then goes on showing the job it had.
    const auto record = recordAs<JobWrapperData>();
    if (!record || !record->job)
        return;
    // The job and the flags come first, because updateBriefcaseIcon() and updateDeleteIcon() below
    // work from these members.
    _job = record->job;
    _isDeleteEnabled = record->isDeleteEnabled;
    _isBriefcaseEnabled = record->isBriefcaseEnabled;
    _isSearchContentAllResults = record->isSearchContentAllResults;
    titleLabel()->setText(_job->title ? _job->title->displayName : QString());
    // A job without a description sets an empty text, which clears what a reused row showed
    // before.
    _description->setStrippedHtmlText(_job->description ? _job->description->displayName : QString());
    // An application date is the one sign that the job was applied for. The label below reads the
    // date only when this is true, which guards it against a null date.
    _isApplied = _job->applicationDate != nullptr;
    updateApplyIcon();
    _appliedGroup->setVisible(_isApplied);
    // Caption, blank and date text: "Applied" and a display name of "today" give "Applied today".
    _appliedLabel->setText(_isApplied ? caption("attendee.infra.jobs.applied", "Applied") + QLatin1Char(' ') +
                                            _job->applicationDate->dateDisplayName
                                      : QString());
    updateBriefcaseIcon();
    updateDeleteIcon();
    showKindFor(*record);
    // The button draws its picture unscaled from its top left corner, so a wider box adds room on
    // the right and does not stretch it: a picture 32 wide in a box of 100 leaves 68 free.
    _icon->setFixedWidth(_isSearchContentAllResults ? _st.kindIconWidth : _st.icon);
}

// The picture is the same for applied and open jobs; the applied state shows in _appliedGroup.
void JobItemRenderer::updateApplyIcon() { _applyBtn->setIcon(APPLY_ICON, _st.action); }

void JobItemRenderer::updateBriefcaseIcon()
{
    _briefcaseBtn->setVisible(_isBriefcaseEnabled);
    if (!_isBriefcaseEnabled)
        return;
    // Read from the job on each call and not copied in apply(), so once the job's inBriefcase has
    // changed, calling this method is enough to bring an allowed button up to date.
    _isInBriefcase = _job && _job->inBriefcase;
    if (_isInBriefcase) {
        _briefcaseBtn->setIcon(IN_BRIEFCASE_ICON, _st.action);
        _briefcaseBtn->setToolTip(caption("attendee.infra.jobs.in.briefcase", "Added to Briefcase"));
        // An empty action still keeps the tap at the button. With no action at all the tap would
        // go through and open the job.
        _briefcaseBtn->setAction([] {});
        // Comes after setAction(), which has just set the pointing hand.
        _briefcaseBtn->setCursor(Qt::ArrowCursor);
    } else {
        _briefcaseBtn->setIcon(ADD_TO_BRIEFCASE_ICON, _st.action);
        _briefcaseBtn->setToolTip(caption("attendee.infra.jobs.add.to.briefcase", "Add to Briefcase"));
        // Takes the place of the empty action left by a job that was already in the briefcase. It
        // reads _job when tapped, so it stays right for later jobs.
        _briefcaseBtn->setAction([this] {
            JobsEvent e(JobsEvent::SEND_TO_BRIEFCASE_EVENT, _job);
            dispatchEvent(e);
        });
    }
}

void JobItemRenderer::updateDeleteIcon()
{
    _deleteBtn->setIcon(DELETE_ICON, _st.action);
    _deleteBtn->setVisible(_isDeleteEnabled);
}

void JobItemRenderer::tapped()
{
    // Before the first job arrives there is nothing to view, and the tap is dropped.
    if (!_job)
        return;
    JobsEvent e(JobsEvent::VIEW_EVENT, _job);
    dispatchEvent(e);
}

JobQualificationItemRenderer::JobQualificationItemRenderer(QWidget* parent) : Component(parent)
{
    _box = new CheckBoxAttendee(this);
    _box->setObjectName(QStringLiteral("flagCheckBox"));
    // Copies the box's state into the record on each change; a change before the first setData()
    // has no record to go to and is skipped.
    _box->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), this, [this](Event&) {
        if (_qualification)
            _qualification->selected = _box->isSelected();
    });
    Stack::row(this, {.padding = ContentListRowStyle::standard().padding, .spacing = 0, .align = {}}).add(_box).rest();
}

void JobQualificationItemRenderer::setData(std::shared_ptr<flashproxy::job::QualificationFDTO> qualification)
{
    if (!qualification)
        return;
    // Must be stored before setSelected(): if that raises CHANGE, the listener writes the new
    // record's own value back to it. The other way round, the new tick would land in the previous
    // qualification.
    _qualification = std::move(qualification);
    // A qualification without a name gets an empty label, so the previous one's name does not stay
    // beside the box.
    _box->setLabel(_qualification->name ? _qualification->name->displayName : QString());
    _box->setSelected(_qualification->selected);
}

} // namespace vx::attendee
