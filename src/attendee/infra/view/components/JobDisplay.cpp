/*
 * Lays out a job popup as description, separator and qualifications column, fills it from a job
 * record and supplies the window's buttons. The constructor builds the fixed frame, and setJob()
 * then puts in the text and one row per qualification. No separate list of rows is kept:
 * qualificationRows() looks them up among the children of _qualificationRows, and setJob() relies
 * on it both to clear old rows and to decide whether the right-hand side shows. The button
 * handlers dispatch a JobsEvent on this view.
 */
#include "attendee/infra/view/components/JobDisplay.h"

#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>

namespace vx::attendee {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using vx::infra::caption;

namespace {


} // namespace

// The style is held by reference, so a style passed in by the caller must outlive the widget.
JobDisplay::JobDisplay(QWidget* parent, const JobDisplayStyle& style) : Component(parent), _st(style)
{
    _descriptionScroller = new QWidget(this);
    _descriptionLabel = new Label(caption("attendee.information.panel.job.description", "Description"),
                                  _descriptionScroller);
    _description = new infra::BaseHTMLText(_descriptionScroller);
    platform::ui::Stack::column(_descriptionScroller, _st.qualifications).add(_descriptionLabel).fill(_description);

    auto* separator = new platform::ui::Divider(infra::attendeePalette().separator, this, Qt::Vertical);
    separator->setThickness(_st.separatorWidth);
    _separator = separator;

    _qualificationsGroup = new QWidget(this);
    _qualificationsGroup->setFixedWidth(_st.qualificationsWidth);
    _qualificationsLabel = new Label(caption("attendee.information.panel.job.qualifications", "Qualifications"),
                                     _qualificationsGroup);
    auto* scroller = new QScrollArea(_qualificationsGroup);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() hands it to the scroll area, which then owns
    // it.
    _qualificationRows = new QWidget;
    scroller->setWidget(_qualificationRows);
    _qualificationsList = scroller;
    // setJob() fetches this layout again and casts it to QBoxLayout without a check, so the rows
    // widget must keep a box layout.
    platform::ui::Stack::column(_qualificationRows, _st.qualifications);
    platform::ui::Stack::column(_qualificationsGroup, _st.qualifications).add(_qualificationsLabel).fill(scroller);

    for (Label* label : {_descriptionLabel, _qualificationsLabel})
        label->setSkinClass(SkinClass::of<LabelSkin>(_st.heading));
    platform::ui::Stack::row(this, _st.body).fill(_descriptionScroller).add(_separator).add(_qualificationsGroup);

    _descriptionScroller->setObjectName("descriptionScroller");
    _descriptionLabel->setObjectName("descriptionLabel");
    _description->setObjectName("description");
    _separator->setObjectName("qualificationsSeparator");
    _qualificationsGroup->setObjectName("qualificationsGroup");
    _qualificationsLabel->setObjectName("qualificationsLabel");
    _qualificationsList->setObjectName("qualificationsList");
}

void JobDisplay::setJob(const std::shared_ptr<flashproxy::job::JobFDTO>& job)
{
    // Deleting a row takes it out of its parent and layout at once, so old rows are not counted
    // further down. This comes before the null check, so a null job clears the rows too.
    qDeleteAll(qualificationRows());
    if (!job)
        return;
    _description->setText(job->description ? job->description->displayName : QString());
    auto* rows = static_cast<QBoxLayout*>(_qualificationRows->layout());
    for (const auto& qualification : job->qualifications) {
        if (!qualification)
            continue;
        auto* row = new JobQualificationItemRenderer(_qualificationRows);
        row->setData(qualification);
        rows->addWidget(row);
    }
    rows->addStretch();
    // Counts the rows really built, not the job's list: a list holding only null entries builds
    // none, which hides the separator and the column.
    const bool any = !qualificationRows().isEmpty();
    _separator->setVisible(any);
    _qualificationsGroup->setVisible(any);
}

QList<JobQualificationItemRenderer*> JobDisplay::qualificationRows() const
{
    return _qualificationRows->findChildren<JobQualificationItemRenderer*>(Qt::FindDirectChildrenOnly);
}

QList<infra::TitleWindowButtonObject> JobDisplay::popupButtons() const
{
    using infra::TitleWindowButtonObject;
    // The handlers are stored in the returned buttons and may run after the view is gone; the
    // QPointer then reads null and the press does nothing. The cast is needed because this method
    // is const while dispatching an event is not.
    QPointer<JobDisplay> self(const_cast<JobDisplay*>(this));
    // Makes one handler per event type. The type is captured by value, since the argument is gone
    // by the time a button is pressed.
    auto raising = [self](const QString& type) {
        return [self, type](platform::ui::Event&) {
            if (!self)
                return;
            files::JobsEvent e(type, nullptr, false);
            self->dispatchEvent(e);
        };
    };
    QList<TitleWindowButtonObject> buttons;
    if (isDisplayingBriefcaseButton)
        buttons << TitleWindowButtonObject(caption("attendee.files.add.to.briefcase", "Add to Briefcase"),
                                           _st.addToBriefcase.toQIcon(_st.buttonIcon),
                                           raising(files::JobsEvent::SEND_TO_BRIEFCASE_EVENT), "addToBriefcaseBtn",
                                           "small", TitleWindowButtonObject::WHITE);
    buttons << TitleWindowButtonObject(caption("mybooth.jobs.applyButtonText", "Apply"), QIcon(),
                                       raising(files::JobsEvent::APPLY_EVENT), "applyBtn", "small",
                                       TitleWindowButtonObject::WHITE);
    return buttons;
}

} // namespace vx::attendee
