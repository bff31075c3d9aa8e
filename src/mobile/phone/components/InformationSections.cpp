/*
 * Fills the sections of the phone webcast's information area: the panels before and after the
 * webcast, the summary, and the lists of speakers, sponsors, social entries and files. The two
 * panels read their text and picture from the webcast model and take an empty part out of the
 * layout. The lists share RowSection, which owns the title and the row column; each new list
 * clears the old rows and builds fresh ones. Taps on a cut summary leave as a bubbling event.
 */
#include "mobile/phone/components/InformationSections.h"

#include "attendee/webcast/infra/data/InformationEventNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "mobile/phone/components/InformationLook.h"
#include "mobile/phone/itemRenderers/PhoneListRows.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEvent>
#include <QVBoxLayout>

namespace vx::mobile {

namespace ui = platform::ui;

namespace {

using vx::infra::caption;

QString displayName(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

infra::BaseHTMLText* htmlText(QWidget* parent, const char* name)
{
    auto* text = new infra::BaseHTMLText(parent);
    text->setObjectName(QString::fromLatin1(name));
    return text;
}

// Returns the wrapper and hands the picture out through image. Callers hide the wrapper, so the
// picture's minimum height takes up no room when there is no picture.
QWidget* pictureGroup(QWidget* parent, const char* groupName, const char* imageName, ui::ImageView** image)
{
    auto* group = new QWidget(parent);
    group->setObjectName(QString::fromLatin1(groupName));
    *image = new ui::ImageView(group);
    (*image)->setObjectName(QString::fromLatin1(imageName));
    (*image)->setFillMode(ui::ImageView::FillMode::Fit);
    (*image)->setMinimumHeight(InformationLook::standard().pictureMinimumHeight);
    ui::Stack::column(group).fill(*image);
    return group;
}

void showPicture(QWidget* group, ui::ImageView* image, const QString& address)
{
    // An empty address would load nothing: it counts as none.
    const bool has = !address.isEmpty();
    if (has) image->setSource(address);
    includeInLayout(group, has);
}

// An empty text leaves the former one in the hidden view, so visibility, not content, tells
// whether there is anything to show.
void showText(infra::BaseHTMLText* view, const QString& text)
{
    if (!text.isEmpty()) view->setText(text);
    includeInLayout(view, !text.isEmpty());
}

} // namespace

// --- Pre-webcast ------------------------------------------------------------

PreWebcastComponent::PreWebcastComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("preWebcastComponent"));
    _countDown = new attendee::webcast::CountDown(this);
    _countDown->setObjectName(QStringLiteral("countDown"));
    // The area is as wide as the phone: the countdown fits in it, never widens it.
    _countDown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _countDown->setMinimumWidth(0);
    _preText = htmlText(this, "preText");
    _groupImage = pictureGroup(this, "groupImage", "_img", &_img);
    ui::Stack::column(this, {.padding = InformationLook::standard().section, .spacing = InformationLook::standard().textSectionSpacing})
        .centred(_countDown)
        .add(_preText)
        .add(_groupImage);
}

// Joins the summary's two texts as rich text: the pre-webcast text comes first, then the audience
// description in a paragraph of its own that opens with a line break. Either part may be missing,
// and without a lecture or summary the result is empty, which makes showText hide the view.
QString PreWebcastComponent::preTextOf(const attendee::webcast::KestrovaWebcastProxyInterface& model)
{
    const auto lecture = model.lectureInit();
    const auto summary = lecture ? lecture->webcastSummary : nullptr;
    QString text;
    if (!summary) return text;
    text += displayName(summary->preText);
    if (summary->audienceDesc)
        text += QStringLiteral("<p> <br/>") + summary->audienceDesc->displayName + QStringLiteral("</p>");
    return text;
}

void PreWebcastComponent::setData(WebcastModelPtr model, SessionVariablesPtr vars)
{
    _model = std::move(model);
    _vars = std::move(vars);
    // Without a model the panel keeps showing what it had.
    if (!_model) return;
    // The countdown is set only from a schedule with a start time; otherwise it is left untouched.
    if (const auto schedule = _model->schedule(); schedule && schedule->startTime)
        _countDown->setCountDown(schedule->startTime->dateDisplayName, schedule->timeToStart);
    showText(_preText, preTextOf(*_model));
    showPicture(_groupImage, _img, _model->preImageURL());
}

// --- Post-webcast -----------------------------------------------------------

PostWebcastComponent::PostWebcastComponent(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("postWebcastComponent"));
    _postText = htmlText(this, "postText");
    _groupImage1 = pictureGroup(this, "groupImage1", "_img1", &_img1);
    ui::Stack::column(this, {.padding = InformationLook::standard().section, .spacing = InformationLook::standard().textSectionSpacing}).add(_postText).add(_groupImage1);
}

void PostWebcastComponent::setData(WebcastModelPtr model, SessionVariablesPtr vars)
{
    _model = std::move(model);
    _vars = std::move(vars);
    if (!_model) return;
    const auto lecture = _model->lectureInit();
    const auto summary = lecture ? lecture->webcastSummary : nullptr;
    // The post-webcast text is a record whose title holds the wording. Each missing link in the
    // chain from lecture to title ends in an empty string, which selects the general notice below.
    const QString text = summary && summary->postText ? displayName(summary->postText->title) : QString();
    // Without a text of its own the panel still tells that the webcast is over.
    showText(_postText, text.isEmpty() ? QStringLiteral("<p>%1</p>").arg(caption("attendee.webcast.post.webcast.ended",
                                                                                 "This webcast has ended.")
                                                                             .toHtmlEscaped())
                                       : text);
    showPicture(_groupImage1, _img1, _model->postImageURL());
}

// --- Summary ----------------------------------------------------------------

SummaryComponent::SummaryComponent(QWidget* parent) : Component(parent)
{
    const InformationLook& look = InformationLook::standard();
    setObjectName(QStringLiteral("summaryComponent"));
    _summaryTitle = informationLabel(this, "_summaryTitle", look.titleFont, look.title);
    _summaryTitle->setText(caption("phone.webcast.summary.title", "Summary"));
    _summaryPH = new QWidget(this);
    _summaryPH->setObjectName(QStringLiteral("_summaryPH"));
    // The tap area is a plain widget, so its mouse releases are picked up in eventFilter.
    _summaryPH->installEventFilter(this);
    _webCastSammaryLable = htmlText(_summaryPH, "_webCastSammaryLable");
    // The line limit is what isTruncated later measures the text against.
    _webCastSammaryLable->setMaxDisplayedLines(SUMMARY_LINES);
    // Taps on the text belong to the tap area.
    _webCastSammaryLable->setAttribute(Qt::WA_TransparentForMouseEvents);
    _continueReading = informationLabel(_summaryPH, "_continueReading", look.linkFont, look.link);
    _continueReading->setText(caption("phone.webcast.summary.continue", "Continue reading"));
    ui::Stack::column(_summaryPH).add(_webCastSammaryLable).add(_continueReading);
    ui::Stack::column(this, {.padding = InformationLook::standard().section, .spacing = InformationLook::standard().sectionSpacing}).add(_summaryTitle).add(_summaryPH);
}

void SummaryComponent::setData(const QString& text)
{
    _hasText = !text.isEmpty();
    // An empty summary takes the whole section out of the layout, title included, and leaves the
    // old text in place.
    if (text.isEmpty()) {
        includeInLayout(this, false);
        return;
    }
    includeInLayout(this, true);
    // Escaping comes first: line breaks turned into tags before it would be escaped too and show
    // up as text.
    _webCastSammaryLable->setText(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    // Asked only after the new text is set, since the answer decides both the padding and the
    // link. A text that fits in 4 lines gets padding 0 and no link; a longer one gets 40 and the
    // link.
    const bool truncated = _webCastSammaryLable->isTruncated();
    _bottomPadding = truncated ? TRUNCATED_PADDING : 0;
    _summaryPH->layout()->setContentsMargins(0, 0, 0, _bottomPadding);
    includeInLayout(_continueReading, truncated);
}

bool SummaryComponent::eventFilter(QObject* watched, QEvent* event)
{
    // The link's visibility doubles as the sign that the text is cut, so a tap on a complete
    // summary does nothing. The release is not consumed here but passed on to the base class.
    if (watched == _summaryPH && event->type() == QEvent::MouseButtonRelease && _continueReading->isVisibleTo(this)) {
        ui::Event more(attendee::webcast::InformationEventNames::CONTINUE_READING_EVENT, true);
        dispatchEvent(more);
    }
    return Component::eventFilter(watched, event);
}

// --- Row sections -----------------------------------------------------------

RowSection::RowSection(const char* titleName, const char* titleKey, const char* titleText, const char* groupName,
                       QWidget* parent)
    : Component(parent)
{
    const InformationLook& look = InformationLook::standard();
    _title = informationLabel(this, titleName, look.titleFont, look.title);
    _title->setText(caption(titleKey, titleText));
    _group = new QWidget(this);
    _group->setObjectName(QString::fromLatin1(groupName));
    _groupLayout = new QVBoxLayout(_group);
    _groupLayout->setContentsMargins({});
    // Rows touch each other so that they read as one block.
    _groupLayout->setSpacing(0);
    ui::Stack::column(this, {.padding = InformationLook::standard().section, .spacing = InformationLook::standard().sectionSpacing}).add(_title).add(_group);
}

void RowSection::clearRows()
{
    // A row's own tap may refill the section (the "more" row): it goes once
    // its press is over, not under it.
    for (QWidget* row : std::as_const(_rows)) {
        // Hidden at once, because deleteLater leaves the row a child of the group until control
        // returns to the event loop, and it would otherwise stay visible among the new rows.
        row->hide();
        _groupLayout->removeWidget(row);
        row->deleteLater();
    }
    _rows.clear();
}

// Layout and list grow together, so row(index) gives the widget at that place on screen. Rows are
// expected to be created with group() as parent.
void RowSection::addRow(QWidget* row)
{
    _groupLayout->addWidget(row);
    _rows << row;
}

SpeakersComponent::SpeakersComponent(QWidget* parent)
    : RowSection("_speakersTitle", "phone.webcast.speakers.title", "Speakers", "_datagroup", parent)
{
    setObjectName(QStringLiteral("_speakersComponent"));
}

void SpeakersComponent::setDateProvider(std::optional<SpeakerList> list, const QString& staticBase)
{
    // The full list is kept, not the cut one, so that setIsShortList can switch between both forms
    // without being handed the speakers again.
    originalDataProvider = std::move(list);
    _staticBase = staticBase;
    show();
}

void SpeakersComponent::setIsShortList(bool shortList)
{
    _isShortList = shortList;
    show();
}

// Rebuilds the rows and does not change visibility: it hides QWidget's non-virtual function of the
// same name. Code that wants the section visible has to use setVisible or go through a QWidget
// pointer.
void SpeakersComponent::show()
{
    clearRows();
    if (!originalDataProvider) return;
    SpeakerList entries;
    const SpeakerList& all = *originalDataProvider;
    // Cut only above the limit: 3 speakers give 3 plain rows, while 5 give the first 3 and the
    // "more" row, 4 in all.
    const bool cut = _isShortList && all.size() > SHORT_LIST;
    for (int i = 0; i < (cut ? SHORT_LIST : all.size()); ++i) entries << all.at(i);
    // No speaker draws as the "more" row.
    if (cut) entries << nullptr;
    for (int i = 0; i < entries.size(); ++i) {
        auto* row = new SpeakerItemRenderer(_staticBase, group());
        // First and last are counted over the entries, so the "more" row, when present, closes the
        // block instead of the third speaker.
        row->setData(entries.at(i), i == 0, i == entries.size() - 1);
        addRow(row);
    }
}

SpeakerItemRenderer* SpeakersComponent::speakerRow(int index) const
{
    // The cast holds because show adds no other kind of row. An index out of range gives null.
    return static_cast<SpeakerItemRenderer*>(row(index));
}

SponsorsComponent::SponsorsComponent(QWidget* parent)
    : RowSection("_sponsoresTitle", "phone.webcast.sponsors.title", "Sponsors", "_sponsersList", parent)
{
    setObjectName(QStringLiteral("_sponsorsComponent"));
    // Replaces the zero spacing set by RowSection: tiles stand apart, and so they get no first or
    // last flag.
    static_cast<QVBoxLayout*>(group()->layout())->setSpacing(InformationLook::standard().tileSpacing);
    group()->layout()->setAlignment(Qt::AlignHCenter);
}

void SponsorsComponent::setDateProvider(const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>& list,
                                        const QString& staticBase)
{
    clearRows();
    for (const auto& sponsor : list) {
        auto* tile = new SponsorsItemRenderer(staticBase, group());
        tile->setData(sponsor);
        addRow(tile);
    }
}

SponsorsItemRenderer* SponsorsComponent::tile(int index) const
{
    return static_cast<SponsorsItemRenderer*>(row(index));
}

SocialComponent::SocialComponent(QWidget* parent)
    : RowSection("_communicationTitle", "phone.webcast.social.title", "Communication", "_list", parent)
{
    setObjectName(QStringLiteral("_socialComponent"));
}

void SocialComponent::setDateProvider(const Entries& list)
{
    // A copy is kept for dataProvider; the rows are built from the same entries in the same order.
    _dataProvider = list;
    clearRows();
    for (int i = 0; i < list.size(); ++i) {
        auto* row = new SocialItemRenderer(group());
        row->setData(list.at(i), i == 0, i == list.size() - 1);
        addRow(row);
    }
}

SocialItemRenderer* SocialComponent::socialRow(int index) const
{
    return static_cast<SocialItemRenderer*>(row(index));
}

FilesComponent::FilesComponent(QWidget* parent)
    : RowSection("_filesTitle", "phone.webcast.files.title", "Files", "_list", parent)
{
    setObjectName(QStringLiteral("_filesComponent"));
}

// The list is not kept, so a change to the files shows only when a whole new list is handed in. An
// empty list leaves just the title.
void FilesComponent::setDateProvider(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& list)
{
    clearRows();
    for (int i = 0; i < list.size(); ++i) {
        auto* row = new FileItemRenderer(group());
        row->setData(list.at(i), i == 0, i == list.size() - 1);
        addRow(row);
    }
}

} // namespace vx::mobile
