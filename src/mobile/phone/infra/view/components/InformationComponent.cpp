/*
 * Turns the webcast model into tab entries, section contents and a view state, then shows the
 * sections that suit that state. The path starts in setData, which fills the sections and builds
 * the tab and social lists. A tap then runs from the tab bar's choose through its callback to
 * tabChosen, which sets a state; stateChanged follows and ends in applyState. Visibility depends
 * on the state together with flags, texts and row counts, so code that changes one of these has to
 * call applyState afterwards. The tab bar reads the area's own list through a plain pointer, so a
 * rebuilt list needs a repaint and not a second hand-over.
 */
#include "mobile/phone/infra/view/components/InformationComponent.h"

#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/PhoneAssets.h"
#include "mobile/phone/components/InformationLook.h"
#include "mobile/phone/components/InformationSections.h"
#include "mobile/phone/itemRenderers/PhoneListRows.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vx::mobile {

namespace ui = platform::ui;
using attendee::webcast::RotationManager;

namespace {

// Each tab entry carries one of these names and tabChosen compares them, so nothing depends on a
// tab's position: the social tab sits at index 1 without speakers and at index 2 with them.
const QString TAB_BAR_ABOUT_CLICKED = QStringLiteral("TAB_BAR_ABOUT_CLICKED");
const QString TAB_BAR_SPEAKERS_CLICKED = QStringLiteral("TAB_BAR_SPEAKERS_CLICKED");
const QString TAB_BAR_SOCIAL_CLICKED = QStringLiteral("TAB_BAR_SOCIAL_CLICKED");
// Tested for inequality, so any other Q&A state, an empty one included, brings in the social tab
// and the Q&A entry.
const QString QNA_DISABLED = QStringLiteral("DISABLED");

using vx::infra::caption;

// The summary arrives as text-field HTML; the area shows its plain text,
// one line per paragraph.
QString plainText(const QString& html)
{
    // The rich-text parser drops the tags and decodes entities, so an escaped ampersand comes out
    // as a plain one.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// --- Tab bar ----------------------------------------------------------------

InformationTabBar::InformationTabBar(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("buttonBar"));
}

void InformationTabBar::setDataProvider(const QList<std::shared_ptr<const LabelIconEventVO>>* list)
{
    // The bar borrows the list and does not own it, so the list must outlive the bar and stay at
    // its address. Later changes to it show at the next paint. Null is allowed and counts as no
    // entries.
    _list = list;
    update();
}

QStringList InformationTabBar::textsToShow() const
{
    // A missing entry yields an empty string instead of being skipped, so a text's position still
    // equals its tab's index.
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << (_list->at(i) ? _list->at(i)->label : QString());
    return names;
}

void InformationTabBar::setSelectedIndex(int index)
{
    // Taken without a range check: painting compares each index with it, so -1 or a number past
    // the end simply marks no cell.
    _selected = index;
    update();
}

void InformationTabBar::choose(int index)
{
    // A tap on the chosen tab ends here, so its state is not set a second time. The new index is
    // stored before the callback runs, so a handler that reads selectedIndex sees the tab just
    // chosen.
    if (index < 0 || index >= count() || index == _selected) return;
    _selected = index;
    update();
    if (_onChange) _onChange(index);
}

void InformationTabBar::paintEvent(QPaintEvent*)
{
    const InformationLook& look = InformationLook::standard();
    QPainter p(this);
    _texts.begin();
    p.fillRect(rect(), look.tabFill);
    const int n = count();
    if (n == 0) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(look.nameFont);
    for (int i = 0; i < n; ++i) {
        // Both edges come from the same formula, so the rounding is shared out and no gap is left.
        // With 320 pixels and 3 tabs the edges are 0, 106, 213 and 320, which makes cells of 106,
        // 107 and 107.
        const QRect cell(i * width() / n, 0, (i + 1) * width() / n - i * width() / n, height());
        const auto& entry = _list->at(i);
        if (i == _selected) p.fillRect(cell.marginsRemoved(look.selectedTabInset), look.tabSelected);
        p.setPen(i == _selected ? look.tabSelectedText : look.tabText);
        if (!entry->icon.isNull()) {
            QImage icon = entry->icon.image();
            // On the dark chosen cell the picture takes the chosen label's colour.
            if (i == _selected) {
                // SourceIn keeps the alpha of what is already there and replaces its colour, so
                // the image needs a format with alpha. The work is done on a local copy; the
                // entry's own picture keeps its colours.
                icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QPainter tint(&icon);
                tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tint.fillRect(icon.rect(), look.tabSelectedText);
            }
            // Works out a size that fits the tabIcon box without distortion. The pixels themselves
            // are scaled by drawImage.
            const QSize size = icon.size().scaled(look.tabIcon, Qt::KeepAspectRatio);
            p.drawImage(QRect(cell.center() - QPoint(size.width() / 2, size.height() / 2), size), icon);
        }
        _texts.draw(p, cell, Qt::AlignCenter, entry->label);
    }
}

void InformationTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    const int n = count();
    // A release outside the bar chooses nothing, so a finger can slide off to cancel.
    if (n == 0 || !rect().contains(event->position().toPoint())) return;
    // Multiplies before dividing to keep the fraction: at x = 200 in a 320-pixel bar with 3 tabs,
    // 600 / 320 gives index 1. qMax keeps a bar of zero width from dividing by zero.
    choose(int(event->position().x()) * n / qMax(1, width()));
}

// --- Area -------------------------------------------------------------------

InformationComponent::InformationComponent(QWidget* parent) : Component(parent)
{
    const InformationLook& look = InformationLook::standard();
    setObjectName(QStringLiteral("informationComponent"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.background);
    setPalette(palette);

    _tabbarGroup = new QWidget(this);
    _tabbarGroup->setObjectName(QStringLiteral("tabbarGroup"));
    _buttonBar = new InformationTabBar(_tabbarGroup);
    // The strip under the tab bar, from a phone picture.
    auto* strip = new platform::ui::ImageView(_tabbarGroup);
    strip->setSmooth(false);
    _tabStrip = strip;
    _tabStrip->setObjectName(QStringLiteral("_tabStrip"));
    ui::Stack::column(_tabbarGroup).fill(_buttonBar).add(_tabStrip);

    _webCastNameLable = informationLabel(this, "_webCastNameLable", look.titleFont, look.title, true);
    _eventImageGroup = new QWidget(this);
    _eventImageGroup->setObjectName(QStringLiteral("eventImageGroup"));
    _eventImage = new ui::ImageView(_eventImageGroup);
    _eventImage->setObjectName(QStringLiteral("eventImage"));
    _eventImage->setFillMode(ui::ImageView::FillMode::Fit);
    _eventImage->setMinimumHeight(look.eventImageMinimumHeight);
    ui::Stack::column(_eventImageGroup, {.padding = InformationLook::standard().eventImage}).fill(_eventImage);

    // Made without a parent; the scroll area takes ownership in setWidget below, and the sections
    // go with it as its children.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("informationContent"));
    _pre = new PreWebcastComponent(content);
    _post = new PostWebcastComponent(content);
    _summary = new SummaryComponent(content);
    _speakers = new SpeakersComponent(content);
    _social = new SocialComponent(content);
    _files = new FilesComponent(content);
    _sponsors = new SponsorsComponent(content);
    ui::Stack::column(content, {.padding = InformationLook::standard().content})
        .add(_webCastNameLable)
        .add(_eventImageGroup)
        .add(_pre)
        .add(_post)
        .add(_summary)
        .add(_speakers)
        .add(_social)
        .add(_files)
        .add(_sponsors)
        .rest();
    // The label's skin paints over its whole box: the name's margins are the
    // style's padding.
    alignTitle(_titleCentred);
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, and with the horizontal bar switched off the area
    // scrolls up and down alone.
    _scroller->setWidgetResizable(true);
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroller->setWidget(content);
    _scroller->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns automatic filling on for the widget it is given.
    // Without this the content would paint over the area's own background.
    content->setAutoFillBackground(false);
    ui::Stack::column(this).add(_tabbarGroup).fill(_scroller);

    // Every section starts empty: nothing shows until it is filled.
    _summary->setData({});
    includeInLayout(_eventImageGroup, false);

    // The list is cut short again by stateChanged when a pre- or post-webcast state is entered.
    _speakers->addEventListener(SpeakerItemRenderer::SHOW_MORE_CLICK_EVENT, this, [this](ui::Event& event) {
        // Handled here alone: the state stays, the list opens in full.
        event.stopImmediatePropagation();
        _speakers->setIsShortList(false);
    });

    // Speakers and social belong to two groups: they are on air like About, but the second group
    // lets applyState leave out the title, summary, files and sponsors for them with one test.
    for (const QString& name : {PRE_STATE, POST_STATE})
        addState(ui::State(name, {PRE_POST_GROUP}));
    addState(ui::State(ABOUT_STATE, {ON_AIR_GROUP}));
    addState(ui::State(SPEAKER_STATE, {ON_AIR_GROUP, SPEAKERS_SOCIAL_GROUP}));
    addState(ui::State(SOCIAL_STATE, {ON_AIR_GROUP, SPEAKERS_SOCIAL_GROUP}));
    // The state hook works on the sections through applyState, so this comes after all of them
    // have been built and the states registered.
    setCurrentState(PRE_STATE);

    // The strip follows the screen's turns; the manager holds the listener
    // only as long as this area lives.
    RotationManager::instance().addEventListener(RotationManager::CONTROLLED_ORIENTATION_EVENT, this,
                                                 [this](ui::Event&) { setTabStrip(); });
    // No data has come yet, so this first call shows the plain strip instead of tabs.
    setTabStrip();
}

InformationComponent::~InformationComponent() = default;

bool InformationComponent::tabBarShowsTabs() const
{
    // Stays false while About is the sole entry, because setTabStrip hands the list over only when
    // there is a second thing to choose.
    return _buttonBar->count() > 0;
}

void InformationComponent::selectTab(int index)
{
    _buttonBar->choose(index);
}

int InformationComponent::selectedTab() const
{
    return _buttonBar->selectedIndex();
}

void InformationComponent::setData(std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> model,
                                   std::shared_ptr<infra::FlashVarsProxyI> vars)
{
    // The first model and the first variables are kept, and later calls refresh the area from
    // those. A null argument leaves its slot open for a later call.
    if (!_data) _data = std::move(model);
    if (!_flashVarsProxy) _flashVarsProxy = std::move(vars);
    fillAboutInformation();
    buildTabBarDataProvider();
    buildSocialDataProvider();
    // Comes last because it looks at which sections the steps above have left visible.
    setTitleAlign();
    // The callback is attached once, after the first lists stand, however often the data is
    // refreshed.
    if (!_ready) {
        _buttonBar->setOnChange([this](int index) { tabChosen(index); });
        _ready = true;
    }
}

void InformationComponent::fillAboutInformation()
{
    if (!_data) return;
    const auto lecture = _data->lectureInit();
    const auto details = lecture ? lecture->locationDetails : nullptr;
    // The lecture, its details and the name may each be missing; the title is then empty.
    _webCastNameLable->setText(details && details->name ? details->name->displayName : QString());
    _pre->setData(_data, _flashVarsProxy);
    _post->setData(_data, _flashVarsProxy);
    // Summary, files and sponsors are not shown in the speakers and social states, so their refill
    // is skipped there.
    if (!isCurrentStateIn(SPEAKERS_SOCIAL_GROUP)) {
        const auto summary = _data->webcastSummary();
        const bool hasText = summary && summary->webcastSummary && !summary->webcastSummary->displayName.isEmpty();
        // A missing or empty summary is passed on as an empty string, which clears an earlier
        // text; applyState then goes by hasText.
        _summary->setData(hasText ? plainText(summary->webcastSummary->displayName) : QString());
        if (const auto sponsors = _data->sponsors(); !sponsors.isEmpty())
            _sponsors->setDateProvider(sponsors, staticBase());
        if (const auto files = _data->files(); !files.isEmpty()) _files->setDateProvider(files);
    }
    _eventImage->setSource(eventImageAddress());
    applyState();
}

QString InformationComponent::staticBase() const
{
    return _flashVarsProxy ? _flashVarsProxy->kestrovaStaticURL() : QString();
}

QString InformationComponent::eventImageAddress() const
{
    const auto& keys = MobileAccessLayer::manager().invokationParams();
    // The picture's address comes from the parameters the client was started with, not from the
    // model. Without parameters it is empty, and applyState leaves the picture's group out.
    return keys ? keys->value(QStringLiteral("eventImage")) : QString();
}

void InformationComponent::buildTabBarDataProvider()
{
    // Cleared and refilled in place, because the tab bar holds a pointer to this very list.
    _tabs.clear();
    _tabs << std::make_shared<const LabelIconEventVO>(caption("phone.webcast.tab.about", "About"), PictureClass(),
                                                      TAB_BAR_ABOUT_CLICKED);
    const auto speakers = _data ? _data->speakers() : QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>();
    _hasSpeakers = !speakers.isEmpty();
    if (_hasSpeakers) {
        _tabs << std::make_shared<const LabelIconEventVO>(caption("phone.webcast.tab.speakers", "Speakers"),
                                                          PictureClass(), TAB_BAR_SPEAKERS_CLICKED);
        _speakers->setDateProvider(speakers, staticBase());
        // Marks that there is something to choose besides About, the condition on which
        // setTabStrip swaps the plain strip for the tabs.
        _isExists = true;
    }
    const auto lecture = _data ? _data->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    const bool twitter = details && details->twitterRollInfo && details->twitterRollInfo->enabled;
    if (twitter || (_data && _data->qnaState() != QNA_DISABLED)) {
        _tabs << std::make_shared<const LabelIconEventVO>(QString(), PhoneAssets::qa_icon(), TAB_BAR_SOCIAL_CLICKED);
        _isExists = true;
    }
    // A selection beyond the new list falls back to the first tab.
    if (_buttonBar->selectedIndex() >= _tabs.size()) _buttonBar->setSelectedIndex(0);
    setTabStrip();
    applyState();
}

void InformationComponent::setTabStrip()
{
    // The member is declared as a plain widget, but the constructor stores an ImageView in it,
    // which makes this cast valid.
    auto* strip = static_cast<platform::ui::ImageView*>(_tabStrip);
    if (_isExists) {
        // One hand-over is enough, since the bar goes on reading the same list object after each
        // rebuild.
        if (!_tabsGiven) _buttonBar->setDataProvider(&_tabs);
        _tabsGiven = true;
        strip->setImage(PhoneAssets::divide_line().image());
        strip->hide();
        strip->setFixedHeight(InformationLook::standard().tabsHeight);
        _tabbarGroup->setFixedHeight(InformationLook::standard().tabsHeight);
    } else {
        strip->setImage(PhoneAssets::no_tabs_strip_20px().image());
        strip->show();
        // Strip and group get the same fixed height, which leaves the tab bar in that column no
        // room.
        strip->setFixedHeight(InformationLook::standard().noTabsHeight);
        _tabbarGroup->setFixedHeight(InformationLook::standard().noTabsHeight);
    }
    // The bar is not told when the list behind its pointer changes, so it is asked to repaint
    // here.
    _buttonBar->refresh();
}

void InformationComponent::buildSocialDataProvider()
{
    _hasSocial = false;
    SocialComponent::Entries entries;
    const auto lecture = _data ? _data->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    // The feed switch governs Twitter and Yammer, and Twitter wins when both are enabled; Q&A is
    // judged apart from it. With the feed, both networks and Q&A on, the list holds two entries:
    // Twitter and Q&A.
    if (details && details->socialFeedEnabled) {
        if (details->twitterRollInfo && details->twitterRollInfo->enabled)
            entries << std::make_shared<const LabelIconEventVO>(caption("phone.webcast.social.twitter", "Twitter"),
                                                                PhoneAssets::twitter_blue_icon(), TWITTER_CLICKED_EVENT);
        else if (details->yammerRollInfo && details->yammerRollInfo->enabled)
            entries << std::make_shared<const LabelIconEventVO>(caption("phone.webcast.social.yammer", "Yammer"),
                                                                PhoneAssets::yammer_icon(), YAMMER_CLICKED_EVENT);
    }
    if (_data && _data->qnaState() != QNA_DISABLED)
        entries << std::make_shared<const LabelIconEventVO>(caption("phone.webcast.social.qna", "Q&A"),
                                                            PhoneAssets::qa_green_icon(), QA_CLICKED_EVENT);
    _hasSocial = !entries.isEmpty();
    _social->setDateProvider(entries);
    applyState();
}

void InformationComponent::tabChosen(int index)
{
    if (index < 0 || index >= _tabs.size()) return;
    const QString& name = _tabs.at(index)->eventName;
    if (name == TAB_BAR_SOCIAL_CLICKED) {
        setCurrentState(SOCIAL_STATE);
    } else if (name == TAB_BAR_SPEAKERS_CLICKED) {
        // The pre- and post-webcast states shorten this list; under its own tab it opens in full.
        _speakers->setIsShortList(false);
        setCurrentState(SPEAKER_STATE);
    } else if (name == TAB_BAR_ABOUT_CLICKED) {
        setCurrentState(ABOUT_STATE);
    }
}

void InformationComponent::setTitleAlign()
{
    if (currentState() != ABOUT_STATE) return;
    // isVisibleTo asks whether a section would show if the area did, so the answer holds before
    // the area is on screen. The title is centred when it stands without a summary, files or
    // sponsors.
    const bool content = _summary->isVisibleTo(this) || _files->isVisibleTo(this) || _sponsors->isVisibleTo(this);
    alignTitle(!content);
}

void InformationComponent::alignTitle(bool centred)
{
    _titleCentred = centred;
    ui::LabelStyle style;
    style.font = InformationLook::standard().titleFont;
    style.color = InformationLook::standard().title;
    style.wordWrap = true;
    // Alignment belongs to the skin's style, so changing it means building the whole style again
    // and setting a new skin class.
    style.alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    style.padding = InformationLook::standard().webcastName;
    _webCastNameLable->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(style));
}

void InformationComponent::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    if (newState == PRE_STATE || newState == POST_STATE) {
        _speakers->setIsShortList(true);
        alignTitle(true);
    } else if (newState == ABOUT_STATE) {
        // Sets the mark without a report. Going through choose would call tabChosen and set a
        // state from within a state change.
        _buttonBar->setSelectedIndex(0);
    }
    applyState();
    // Must follow applyState, because the alignment is read from the visibility that applyState
    // has just set.
    if (newState == ABOUT_STATE) setTitleAlign();
}

// Shows the sections of the current state, as the area's state table says.
void InformationComponent::applyState()
{
    const QString state = currentState();
    const bool prePost = isCurrentStateIn(PRE_POST_GROUP);
    const bool speakersSocial = isCurrentStateIn(SPEAKERS_SOCIAL_GROUP);
    includeInLayout(_tabbarGroup, !prePost);
    includeInLayout(_webCastNameLable, !speakersSocial);
    includeInLayout(_pre, state == PRE_STATE);
    includeInLayout(_post, state == POST_STATE);
    includeInLayout(_eventImageGroup, state == ABOUT_STATE && !eventImageAddress().isEmpty());
    includeInLayout(_summary, !speakersSocial && _summary->hasText());
    // Before and after the webcast, speakers and social entries join the other sections when there
    // are some to show. On air the state set by the chosen tab decides alone.
    includeInLayout(_speakers, prePost ? _hasSpeakers : state == SPEAKER_STATE);
    includeInLayout(_social, prePost ? _hasSocial : state == SOCIAL_STATE);
    includeInLayout(_files, !speakersSocial && _files->rowCount() > 0);
    includeInLayout(_sponsors, !speakersSocial && _sponsors->rowCount() > 0);
}

} // namespace vx::mobile
