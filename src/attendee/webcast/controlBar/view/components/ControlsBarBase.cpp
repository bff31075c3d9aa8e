/*
 * Builds the webcast control bar as a single row of widgets and turns what happens in them into
 * events of the bar itself. The base class does the building, keeps the chapters and subtitles
 * with the index chosen in each, and lets the current state decide which controls show and which
 * skin the play button wears. Setters fill a list's model and clear its choice; a tap stores the
 * row first and raises an event second, so that a listener can read the chosen item back from the
 * bar. Members that need the child widgets call initialize() first. The tablet and phone classes
 * supply skins and background, and the tablet adds a menu at the end of the row.
 */
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QStringListModel>

namespace vx::attendee::webcast {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::List;
using platform::ui::ListEvent;
using platform::ui::SkinClass;
using platform::ui::SkinnableComponent;
using platform::ui::State;

namespace {

// Paints one row of a callout list entirely from ControlBarStyle: the fill goes first over the
// full rectangle, then the text inside the padding, so the selection colour reaches the edges.
class CalloutRow : public platform::ui::ItemRenderer {
public:
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override
    {
        const auto& st = ControlBarStyle::standard();
        painter.fillRect(state.rect, state.selected ? st.rowSelected : st.calloutFill);
        painter.setFont(st.rowText.font);
        painter.setPen(st.rowText.color);
        platform::ui::drawRowText(painter, state, state.rect.marginsRemoved(st.rowText.padding), Qt::AlignLeft | Qt::AlignVCenter,
                                  index.data().toString());
    }
    // This has to stay the rowHeight that calloutSize multiplies by, or a callout would cut off
    // its last row or leave a gap below it.
    int heightForWidth(const QModelIndex&, int) const override { return ControlBarStyle::standard().rowHeight; }
};

// The list is made without a parent; setCalloutContent takes it over. The model stays with the
// bar, which keeps it to change the texts later.
List* makeList(QStringListModel* model)
{
    auto* list = new List;
    list->setModel(model);
    list->setItemRenderer(std::make_shared<CalloutRow>());
    list->view()->setFrameShape(QFrame::NoFrame);
    return list;
}

// No rows still gives the height of one, so an empty callout does not collapse; more than
// calloutMaxRows gives that many, and the rest do not add height. calloutMaxRows must be at least
// 1, since std::clamp needs its lower bound not to exceed the upper.
QSize calloutSize(int rows)
{
    const auto& st = ControlBarStyle::standard();
    return QSize(st.calloutWidth, std::clamp(rows, 1, st.calloutMaxRows) * st.rowHeight);
}

// Only slide, application-demo and poll chapters carry a label.
QString chapterLabel(const TimeLineMarkDataObjectPtr& chapter)
{
    static const QStringList labelled = {QStringLiteral("AppDemoTimelineMark"), QStringLiteral("SlideTimelineMark"),
                                         QStringLiteral("PollTimelineMark")};
    // Other types and null chapters give an empty text rather than no row, so that row numbers
    // stay equal to chapter indices.
    return chapter && labelled.contains(chapter->internalType) ? chapter->displayName : QString();
}

// Wraps the child in a box of its own. The layout makes the box the child's parent, so the box can
// be hidden apart from the child: the child appears only when both are set visible.
QWidget* group(QWidget* parent, const QString& name, QWidget* child)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins({});
    layout->addWidget(child);
    return box;
}

} // namespace

ControlsBarBase::ControlsBarBase(QWidget* parent) : Component(parent)
{
    // The states and the models have to be there before createChildren runs: it hands the models
    // to the lists and ends by setting one of these states.
    for (const QString& name : {ControlBarConstants::NO_CONTROLS, ControlBarConstants::PLAYING, ControlBarConstants::PAUSED})
        addState(State(name));
    _chaptersModel = new QStringListModel(this);
    _subsModel = new QStringListModel(this);
}

// The callout buttons own their lists.
ControlsBarBase::~ControlsBarBase() = default;

// Makes the children in the order they stand in the row. It calls captionSkin(), hasDivider() and
// addTrailingParts(), which the subclasses answer; that works because it runs on initialize() and
// not in the base constructor, where the subclass parts would not exist yet.
void ControlsBarBase::createChildren()
{
    const auto& st = ControlBarStyle::standard();
    _row = new QHBoxLayout(this);
    _row->setContentsMargins(st.padding);
    _row->setSpacing(st.spacing);

    // No skin is set here: stateChanged puts the play or pause skin on when the state calls for
    // one.
    auto* playPause = new Button(this);
    playPause->setObjectName(QStringLiteral("playPauseBtn"));
    playPause->setFixedSize(st.button);
    playPause->addEventListener(QString::fromLatin1(Button::CLICK), this,
                                [this](Event&) { dispatchEvent(ControlBarConstants::PLAY_PAUSE_CLICKED); });
    _playPauseBtn = playPause;
    _row->addWidget(playPause);

    _progressBar = new MobileProgressBar(this);
    _progressBar->initialize();
    // The seek is raised afresh on the bar with the same seekTo, so that listeners need to know
    // only the bar and not the progress bar inside it.
    _progressBar->addEventListener(WebcastSeekEvent::SEEK, this, [this](Event& event) {
        WebcastSeekEvent again(WebcastSeekEvent::SEEK, static_cast<WebcastSeekEvent&>(event).seekTo);
        dispatchEvent(again);
    });
    // In live mode this does nothing while the paused event below still works, so a live bar that
    // went to Paused stays there until setCurrentState is called on it.
    _progressBar->addEventListener(ControlBarConstants::PLAYING_EVENT, this, [this](Event&) {
        if (_webcastMode != ControlBarConstants::LIVE) setCurrentState(ControlBarConstants::PLAYING);
    });
    _progressBar->addEventListener(ControlBarConstants::PAUSED_EVENT, this,
                                   [this](Event&) { setCurrentState(ControlBarConstants::PAUSED); });
    for (const QString& press : {ControlBarConstants::SEEK_BUSY, ControlBarConstants::SEEK_FREE}) {
        // The event name is captured by copy, because the loop variable does not outlive the loop.
        // reportsWork() is asked at each event, not once here.
        _progressBar->addEventListener(press, this, [this, press](Event&) {
            if (reportsWork()) dispatchEvent(press);
        });
    }
    // Stretch 1 against 0 for the others: spare width goes to the progress bar while the buttons
    // keep their size.
    _row->addWidget(_progressBar, 1);

    _divider = new Seperator(this);
    _divider->setObjectName(QStringLiteral("divider"));
    _divider->setVisible(hasDivider());
    _row->addWidget(_divider);

    _chaptersBtn = new CalloutButtonAttendeeMobile(this);
    _chaptersBtn->setObjectName(QStringLiteral("chaptersButton"));
    // Chosen by device, not by the bar's class, unlike the play and pause skins.
    _chaptersBtn->setSkinClass(platform::runtime::RunningDevice::isPhone() ? SkinClass::of<phone::MobileChaptersButtonSkin>()
                                                                          : SkinClass::of<MobileChaptersButtonSkin>());
    _chaptersBtn->setFixedSize(st.button);
    _chaptersList = makeList(_chaptersModel);
    _chaptersList->setObjectName(QStringLiteral("chaptersList"));
    // The size starts at one row because there are no chapters yet; setChapters passes the same
    // list again with the size that fits.
    _chaptersBtn->setCalloutContent(_chaptersList, calloutSize(0));
    _chaptersBtn->addEventListener(QString::fromLatin1(CalloutButtonAttendeeMobile::OPEN), this,
                                   [this](Event&) { dispatchEvent(ControlBarConstants::CHAPTERS_OPENED); });
    _chaptersBtn->addEventListener(QString::fromLatin1(CalloutButtonAttendeeMobile::CLOSE), this,
                                   [this](Event&) { dispatchEvent(ControlBarConstants::CHAPTERS_CLOSED); });
    // Listens for a click, not for a change of selection, so that a press on the chapter already
    // selected also reaches tapChapter.
    _chaptersList->addEventListener(QString::fromLatin1(List::ITEM_CLICK), this,
                                    [this](Event& e) { tapChapter(static_cast<ListEvent&>(e).row); });
    _chaptersContainer = group(this, QStringLiteral("chaptersContainer"), _chaptersBtn);
    // The container starts hidden, and whoever gets it from chaptersContainer() shows it. The
    // button inside follows the state as well, so chapters appear only with the container shown
    // and the state other than NO_CONTROLS.
    _chaptersContainer->hide();
    _row->addWidget(_chaptersContainer);

    _subsButton = new CalloutButtonAttendeeMobile(this);
    _subsButton->setObjectName(QStringLiteral("subsButton"));
    // The skin has to be a CaptionButtonSkin for setCaptionButtonON to have an effect.
    _subsButton->setSkinClass(captionSkin());
    _subsButton->setFixedSize(st.captionButton);
    _subsList = makeList(_subsModel);
    _subsList->setObjectName(QStringLiteral("subtitlesList"));
    _subsButton->setCalloutContent(_subsList, calloutSize(0));
    // The chapters callout reports its opening and closing on either bar, while the subtitles
    // callout does so only where reportsWork() says yes.
    _subsButton->addEventListener(QString::fromLatin1(CalloutButtonAttendeeMobile::OPEN), this, [this](Event&) {
        if (reportsWork()) dispatchEvent(ControlBarConstants::SUBS_OPENED);
    });
    _subsButton->addEventListener(QString::fromLatin1(CalloutButtonAttendeeMobile::CLOSE), this, [this](Event&) {
        if (reportsWork()) dispatchEvent(ControlBarConstants::SUBS_CLOSED);
    });
    _subsList->addEventListener(QString::fromLatin1(List::ITEM_CLICK), this,
                                [this](Event& e) { tapSubtitle(static_cast<ListEvent&>(e).row); });
    _captionContainer = group(this, QStringLiteral("captionContainer"), _subsButton);
    // The state does not touch the subtitles button, so this container alone decides whether it
    // shows.
    _captionContainer->hide();
    _row->addWidget(_captionContainer);

    _multiBitrateDisplay = new MultiBitRateDisplay(this);
    _multiBitrateDisplay->setObjectName(QStringLiteral("multiBitrateDisplay"));
    _multiBitrateContainer = group(this, QStringLiteral("multiBitrateContainer"), _multiBitrateDisplay);
    _multiBitrateContainer->hide();
    _row->addWidget(_multiBitrateContainer);

    auto* fullscreen = new Button(this);
    fullscreen->setObjectName(QStringLiteral("fullscreenBtn"));
    fullscreen->setSkinClass(platform::runtime::RunningDevice::isPhone() ? SkinClass::of<FullScreenButtonSkin>()
                                                                        : SkinClass::of<MobileMaximizeScreenButtonSkin>());
    fullscreen->setFixedSize(st.button);
    _fullscreenBtn = fullscreen;
    _row->addWidget(fullscreen);

    // Comes after the fullscreen button, so what a subclass adds ends up at the end of the row.
    addTrailingParts(_row);
    // Applies a choice that may have been made before the progress bar existed, when
    // setBasicControlsVisible could only store it.
    setBasicControlsVisible(_basicControlsVisible);
    // Last, because stateChanged uses the play button, the chapters button and the divider made
    // above.
    setCurrentState(ControlBarConstants::NO_CONTROLS);
}

void ControlsBarBase::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background());
}

// Needs the child widgets, which is why setCurrentState builds them before it changes the state. A
// state other than NO_CONTROLS shows the controls; the divider also needs hasDivider().
void ControlsBarBase::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    const bool controls = newState != ControlBarConstants::NO_CONTROLS;
    _playPauseBtn->setVisible(controls);
    _chaptersBtn->setVisible(controls);
    _divider->setVisible(controls && hasDivider());
    // Leaving Playing or Paused gives the button back the skin it had.
    if (newState == ControlBarConstants::PLAYING)
        _playPauseBtn->setSkinClass(pauseSkin());
    else if (newState == ControlBarConstants::PAUSED)
        _playPauseBtn->setSkinClass(playSkin());
    else
        _playPauseBtn->setSkinClass(SkinClass());
}

// Builds the children first, since stateChanged uses them without a check. A state equal to the
// current one is dropped, so repeated playing or paused events do not set the skin again.
void ControlsBarBase::setCurrentState(const QString& state)
{
    initialize();
    if (state != Component::currentState()) Component::setCurrentState(state);
}

// Can be called before the children exist: the value is then only kept, and createChildren applies
// it.
void ControlsBarBase::setBasicControlsVisible(bool visible)
{
    _basicControlsVisible = visible;
    if (_progressBar) _progressBar->setVisible(visible);
}

// An index outside the list, -1 included, gives null. With three chapters, 2 gives the last one
// and 3 gives null.
TimeLineMarkDataObjectPtr ControlsBarBase::selectedChapterItem() const
{
    return _chapterIndex >= 0 && _chapterIndex < _chapters.size() ? _chapters.at(_chapterIndex) : nullptr;
}

SkinnableComponent* ControlsBarBase::fullscreenBtn()
{
    initialize();
    return _fullscreenBtn;
}

// Being const, this does not build the children as fullscreenBtn() does, so the bar has to be
// initialized before the result is used.
SkinnableComponent* ControlsBarBase::playPauseBtn() const
{
    return _playPauseBtn;
}

// As with playPauseBtn(), the bar has to be initialized first.
QWidget* ControlsBarBase::divider() const
{
    return _divider;
}

// Replaces the list and drops the selection without raising an event, so a caller that wants one
// selected has to set it again afterwards.
void ControlsBarBase::setSubtitles(const QList<SubtitlesItemPtr>& items)
{
    initialize();
    _subtitles = items;
    QStringList labels;
    // A null item still gets a row, with an empty text, so that the tapped row can serve as the
    // index into _subtitles.
    for (const auto& item : items) labels << (item ? item->displayName : QString());
    _subsModel->setStringList(labels);
    _subtitleIndex = -1;
    _subsList->setSelectedIndex(-1);
    // The list is the one already in place; it is passed again to give the callout the height for
    // the new number of rows.
    _subsButton->setCalloutContent(_subsList, calloutSize(int(items.size())));
}

// Not a plain getter: it closes the callout too, which on a bar that reports work raises
// SUBS_CLOSED. A pick therefore leaves the callout open until its listener reads the item here.
SubtitlesItemPtr ControlsBarBase::selectedSubtitleItem()
{
    if (_subsButton) _subsButton->closeDropDown();
    return _subtitleIndex >= 0 && _subtitleIndex < _subtitles.size() ? _subtitles.at(_subtitleIndex) : nullptr;
}

// For choices made by code: no event is raised. An index outside the list becomes -1, which clears
// the mark in the list as well.
void ControlsBarBase::setSelectedSubtitleIndex(int index)
{
    initialize();
    _subtitleIndex = index >= 0 && index < _subtitles.size() ? index : -1;
    _subsList->setSelectedIndex(_subtitleIndex);
}

// Unlike tapChapter, this ignores a press on the row already chosen, since picking the same
// subtitles again would change nothing.
void ControlsBarBase::tapSubtitle(int row)
{
    if (row < 0 || row >= _subtitles.size() || row == _subtitleIndex) return;
    // Stored before the event goes out, because the listener asks selectedSubtitleItem() for the
    // new choice.
    setSelectedSubtitleIndex(row);
    dispatchEvent(ControlBarConstants::SUBTITLES_SELECTED, true);
}

// Works as setSubtitles does: the old selection is dropped silently, and each chapter keeps its
// row even when chapterLabel leaves it blank.
void ControlsBarBase::setChapters(const QList<TimeLineMarkDataObjectPtr>& items)
{
    initialize();
    _chapters = items;
    QStringList labels;
    for (const auto& chapter : items) labels << chapterLabel(chapter);
    _chaptersModel->setStringList(labels);
    _chapterIndex = -1;
    _chaptersList->setSelectedIndex(-1);
    _chaptersBtn->setCalloutContent(_chaptersList, calloutSize(int(items.size())));
}

List* ControlsBarBase::chaptersList()
{
    initialize();
    return _chaptersList;
}

// Marks a chapter without raising CHAPTER_SELECTED, so code that moves the mark along does not set
// off a jump to it.
void ControlsBarBase::setSelectedChapterIndex(int index)
{
    initialize();
    _chapterIndex = index >= 0 && index < _chapters.size() ? index : -1;
    _chaptersList->setSelectedIndex(_chapterIndex);
}

void ControlsBarBase::tapChapter(int row)
{
    // The chapter already chosen is chosen again: a press on it goes back to
    // its start, as a press on any other goes to that one's.
    if (row < 0 || row >= _chapters.size()) return;
    // The index comes before the event, so that a listener finds the tapped chapter in
    // selectedChapterItem().
    setSelectedChapterIndex(row);
    dispatchEvent(ControlBarConstants::CHAPTER_SELECTED);
    // Closing last keeps the order of events fixed: CHAPTER_SELECTED first, CHAPTERS_CLOSED
    // second.
    _chaptersBtn->closeDropDown();
}

WebcastProgresBarInterface* ControlsBarBase::progressBar()
{
    initialize();
    return _progressBar;
}

// The setting goes straight to the skin now on the button and is not kept in the bar. With no skin
// there, or one of another class, the call does nothing.
void ControlsBarBase::setCaptionButtonON(bool on)
{
    initialize();
    if (auto* skin = qobject_cast<CaptionButtonSkin*>(_subsButton->skin())) skin->setSelected(on);
}

// This and the container getters below build the children first, so a caller can show a container
// before the bar itself has been shown.
QWidget* ControlsBarBase::chaptersContainer()
{
    initialize();
    return _chaptersContainer;
}

QWidget* ControlsBarBase::captionContainer()
{
    initialize();
    return _captionContainer;
}

QWidget* ControlsBarBase::multiBitrateContainer()
{
    initialize();
    return _multiBitrateContainer;
}

MultiBitRateDisplay* ControlsBarBase::multiBitrateDisplay()
{
    initialize();
    return _multiBitrateDisplay;
}

// --- tablet

MobileControlsBar::MobileControlsBar(QWidget* parent) : ControlsBarBase(parent)
{
    setObjectName(QStringLiteral("controlsBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Builds the tablet's menu. The parts that belong to one feature or another start hidden, and
// whoever sets up the webcast shows the ones it has through the getters below.
void MobileControlsBar::addTrailingParts(QHBoxLayout* row)
{
    const auto& st = ControlBarStyle::standard();
    auto* menu = new QWidget(this);
    menu->setObjectName(QStringLiteral("menuButtons"));
    auto* menuRow = new QHBoxLayout(menu);
    menuRow->setContentsMargins({});
    menuRow->setSpacing(st.spacing);
    auto& captions = infra::CaptionDictionary::instance();

    _qnaBtn = new ToggleButtonAttendee(menu);
    _qnaBtn->setObjectName(QStringLiteral("qnaBtn"));
    _qnaBtn->setLabel(captions.translate(QStringLiteral("lecture.qna.title"), QStringLiteral("Q&A")));
    // A minimum and not a fixed width, so that a longer translated label can widen the button.
    _qnaBtn->setMinimumWidth(st.toggleWidth);
    _qnaBtn->hide();
    menuRow->addWidget(_qnaBtn);

    _socialBtn = new ToggleButtonAttendee(menu);
    _socialBtn->setObjectName(QStringLiteral("socialBtn"));
    _socialBtn->setLabel(captions.translate(QStringLiteral("webcast.twitter.button"), QStringLiteral("Twitter")));
    _socialBtn->setMinimumWidth(st.toggleWidth);
    _socialBtn->hide();
    menuRow->addWidget(_socialBtn);

    _contentBtn = new CalloutButtonAttendeeMobile(menu);
    _contentBtn->setObjectName(QStringLiteral("contentBtn"));
    _contentBtn->setLabel(captions.translate(QStringLiteral("webcast.button.more"), QStringLiteral("More")));
    _contentBtn->setMinimumWidth(st.toggleWidth);
    // Owned by the bar and kept in a member, because setUserMenuDataProvider fills it later.
    _userMenuModel = new QStringListModel(this);
    auto* list = makeList(_userMenuModel);
    list->setObjectName(QStringLiteral("userMenuList"));
    _userMenuList = list;
    _contentBtn->setCalloutContent(list, calloutSize(0));
    list->addEventListener(QString::fromLatin1(List::ITEM_CLICK), this,
                           [this](Event& e) { tapUserMenu(static_cast<ListEvent&>(e).row); });
    // Boxed like the chapters button, so the menu button can be hidden as a group without touching
    // the button or its callout.
    _contentBtnGroup = group(menu, QStringLiteral("contentBtnGroup"), _contentBtn);
    _contentBtnGroup->hide();
    menuRow->addWidget(_contentBtnGroup);

    _contentOneOptionBtn = new ButtonAttendee(menu);
    _contentOneOptionBtn->setObjectName(QStringLiteral("contentOneOptionBtn"));
    _contentOneOptionBtn->setMinimumWidth(st.toggleWidth);
    _contentOneOptionBtn->hide();
    menuRow->addWidget(_contentOneOptionBtn);

    _menuButtons = menu;
    row->addWidget(menu);
}

ToggleButtonAttendee* MobileControlsBar::qnaBtn()
{
    initialize();
    return _qnaBtn;
}

ToggleButtonAttendee* MobileControlsBar::socialBtn()
{
    initialize();
    return _socialBtn;
}

void MobileControlsBar::setIsYammer(bool yammer)
{
    initialize();
    auto& captions = infra::CaptionDictionary::instance();
    if (yammer) {
        _socialBtn->setLabel(captions.translate(QStringLiteral("webcast.yammer.button"), QStringLiteral("Yammer")));
        _socialIcon = QStringLiteral("assets/attendee/yammer/yammer_icon_white.png");
    } else {
        _socialBtn->setLabel(captions.translate(QStringLiteral("webcast.twitter.button"), QStringLiteral("Twitter")));
    }
}

ButtonAttendee* MobileControlsBar::contentOneOptionBtn()
{
    initialize();
    return _contentOneOptionBtn;
}

QWidget* MobileControlsBar::contentBtnGroup()
{
    initialize();
    return _contentBtnGroup;
}

QWidget* MobileControlsBar::menuButtons()
{
    initialize();
    return _menuButtons;
}

// Gives an item only while USER_MENU_ACTION is being dispatched; before and after that the index
// is -1 and the result is empty. A listener that needs the item later has to keep the copy it gets
// here.
std::optional<UserMenuItem> MobileControlsBar::selectedContentMenuItem() const
{
    const auto items = userMenuDataProvider();
    if (_menuIndex < 0 || _menuIndex >= items.size()) return std::nullopt;
    return items.at(_menuIndex);
}

void MobileControlsBar::setUserMenuDataProvider(const QList<UserMenuItem>& items)
{
    initialize();
    // The base class has to get the items too: tapUserMenu and selectedContentMenuItem check and
    // read rows through userMenuDataProvider().
    ControlsBarBase::setUserMenuDataProvider(items);
    QStringList labels;
    for (const auto& item : items) labels << item.label;
    _userMenuModel->setStringList(labels);
    _contentBtn->setCalloutContent(_userMenuList, calloutSize(int(items.size())));
}

// A row outside the current items is ignored. Otherwise the order is index, event, closing,
// clearing; clearing any sooner would leave the listener with no item to read.
void MobileControlsBar::tapUserMenu(int row)
{
    if (row < 0 || row >= userMenuDataProvider().size()) return;
    _menuIndex = row;
    dispatchEvent(ControlBarConstants::USER_MENU_ACTION);
    _contentBtn->closeDropDown();
    // Cleared without a word, so the same row answers the next tap again.
    _menuIndex = -1;
    // The list's own mark goes as well, so the row is not painted as selected when the menu opens
    // again.
    _userMenuList->setSelectedIndex(-1);
}

SkinClass MobileControlsBar::playSkin() const
{
    return SkinClass::of<MobilePlayButtonSkin>();
}
SkinClass MobileControlsBar::pauseSkin() const
{
    return SkinClass::of<MobilePauseButtonSkin>();
}
SkinClass MobileControlsBar::captionSkin() const
{
    return SkinClass::of<MobileCaptionButtonSkin>();
}
QColor MobileControlsBar::background() const
{
    return ControlBarStyle::standard().background;
}

// --- phone

PhoneControlsBar::PhoneControlsBar(QWidget* parent) : ControlsBarBase(parent)
{
    // The height is fixed to the style's phoneHeight, and resizeGetHeight returns the same value;
    // the two have to change together.
    setObjectName(QStringLiteral("phoneControlsBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(ControlBarStyle::standard().phoneHeight);
}

// The width is ignored, since the phone bar is equally high at any width.
int PhoneControlsBar::resizeGetHeight(int)
{
    return ControlBarStyle::standard().phoneHeight;
}

// Taken from the phone namespace without asking for the device, unlike captionSkin() below.
SkinClass PhoneControlsBar::playSkin() const
{
    return SkinClass::of<phone::MobilePlayButtonSkin>();
}
SkinClass PhoneControlsBar::pauseSkin() const
{
    return SkinClass::of<phone::MobilePauseButtonSkin>();
}
// A phone bar on a device that is not a phone gets the tablet's caption skin. The value is read
// while the children are built, so the device has to be known by then.
SkinClass PhoneControlsBar::captionSkin() const
{
    return platform::runtime::RunningDevice::isPhone() ? SkinClass::of<PhoneCaptionButtonSkin>()
                                                       : SkinClass::of<MobileCaptionButtonSkin>();
}
QColor PhoneControlsBar::background() const
{
    return ControlBarStyle::standard().backgroundPhone;
}

} // namespace vx::attendee::webcast
