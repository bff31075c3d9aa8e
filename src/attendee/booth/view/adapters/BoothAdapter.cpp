/*
 * Fills a loaded booth template with its live parts: slogan, logo, ticker, information entries,
 * communication panel and forum submenu. The template's reference record says where most parts go,
 * the style supplies fixed sizes and offsets, and a part whose slot is missing is generally left
 * out. Several child widgets are made on first use under the template's widget and only updated by
 * later calls, so their listeners are added once. Clicks inside them are sent on as events of the
 * adapter itself. Some setters only store state that a later setter reads, so the order of calls
 * matters.
 */
#include "attendee/booth/view/adapters/BoothAdapter.h"

#include "attendee/booth/model/BoothMenuButtonEvent.h"
#include "attendee/booth/view/components/BoothInformationMenu.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/templates/MovieClipBase.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"

#include <QLabel>
#include <QRegion>
#include <cmath>

namespace vx::attendee::booth {

namespace {

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -10.5 gives -11. NaN and
// infinity give 0, because lround has no defined result for them.
int px(qreal value)
{
    return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

} // namespace

BoothAdapter::BoothAdapter(TemplateLayer* templateLayer, const BoothAdapterStyle& style, QObject* parent)
    : BaseAdapter(templateLayer, parent), _st(style)
{
    _hoverTimer = platform::runtime::scheduler().createTimer([this] { timerTick(); });
}

BoothAdapter::~BoothAdapter() = default;

// The cast gives null both when there is no record and when the record is of another type, so
// callers test the result before reading a slot.
std::shared_ptr<BoothRefData> BoothAdapter::boothRefData() const
{
    return std::dynamic_pointer_cast<BoothRefData>(BaseAdapter::refData());
}

std::shared_ptr<BaseRefData> BoothAdapter::refData() const
{
    return BaseAdapter::refData();
}

// Can be null, so the methods that create children test it first; a widget made with a null parent
// would become a separate top-level window.
QWidget* BoothAdapter::host() const
{
    return _template.data();
}

// A missing record reads the same as a flag that is off; the two queries below follow the same
// rule.
bool BoothAdapter::isInformationOnLeft() const
{
    const auto record = boothRefData();
    return record && record->isInformationOnLeft;
}

bool BoothAdapter::isInformationMenuOpen() const
{
    const auto record = boothRefData();
    return record && record->isInformationMenuOpen;
}

bool BoothAdapter::isWideMediaWall() const
{
    const auto record = boothRefData();
    return record && record->isWideMediaWall;
}

// --- Greeting -------------------------------------------------------------

void BoothAdapter::setGreetingButton(const QString&)
{
    // The template booth draws no greeting button of its own.
}

// Only announces the request: playback is left to whoever listens to the adapter for PLAY.
void BoothAdapter::greetingPlayClickHandler()
{
    dispatchEvent(PlayerComponentEventNames::PLAY);
}

// --- Slogan, logo, ticker -------------------------------------------------

void BoothAdapter::setSloganText(const QString& text)
{
    const auto record = boothRefData();
    // The label is made once, and only if the template has a slogan slot. Later calls skip this
    // block and change just the text, so geometry and style stay as first set.
    if (!_slogan) {
        if (!record || !record->sloganText || !host())
            return;
        _slogan = new platform::ui::Label(host());
        _slogan->setObjectName(QStringLiteral("slogan"));
        _slogan->setStyle(_st.slogan);
        _slogan->setGeometry(record->sloganText->geometry());
        _slogan->show();
        _slogan->raise();
    }
    _slogan->setText(text);
}

void BoothAdapter::setLogo(const QString& address, infra::UserImageSmartLoader* box)
{
    const auto record = boothRefData();
    if (!box || !record || !record->logoPH)
        return;
    box->resize(px(record->logoPH->width()), px(record->logoPH->height()));
    // The box takes the slot's size but sits logoAbove pixels higher: a slot at y 40 with
    // logoAbove 5 puts it at y 35.
    box->move(px(record->logoPH->x()), px(record->logoPH->y()) - _st.logoAbove);
    box->setSource(address);
    box->show();
    box->raise();
}

void BoothAdapter::setTicker(const Messages& messages, BoothTicker* ticker)
{
    const auto record = boothRefData();
    if (!ticker)
        return;
    // Without a slot the ticker keeps the geometry it already has, but it still gets its messages
    // and runs.
    if (record && record->tickerPH)
        placeUIcomponent(record->tickerPH, ticker);
    ticker->setColor(record ? record->tickerColor : QString());
    ticker->setMessages(messages);
    ticker->show();
    ticker->raise();
    ticker->start();
}

// --- Information ----------------------------------------------------------

void BoothAdapter::setInformationButtons(const Labels& labels, QWidget*)
{
    // Stored before the early return because setInformationBtn reads it: templates that don't use
    // the list menu still need to know whether there were any labels.
    _informationVisible = !labels.isEmpty();
    const auto record = boothRefData();
    if (!_informationVisible || _templateId != LIST_MENU_TEMPLATE || !host())
        return;
    // Made once, so repeated calls replace the labels without adding a second click listener.
    if (!_informationMenu) {
        _informationMenu = new BoothInformationMenu(host());
        _informationMenu->addEventListener(BoothMenuButtonEvent::CLICKED, this, [this](platform::ui::Event& event) {
            if (auto* clicked = dynamic_cast<BoothMenuButtonEvent*>(&event)) {
                // The menu's own event ends here, and the adapter sends one named by the clicked
                // row in its place.
                event.stopPropagation();
                dispatchEvent(clicked->eventName);
            }
        });
    }
    _informationMenu->setDataProvider(labels);
    if (record && record->informationBtn)
        _informationMenu->move(px(record->informationBtn->x()), px(record->informationBtn->y()));
    _informationMenu->show();
    _informationMenu->raise();
}

void BoothAdapter::setInformationBtn(const QString& caption)
{
    const auto record = boothRefData();
    // The button is made only when all of these hold: a slot in the record, labels already given,
    // a template other than the list menu one, and a host. If setInformationButtons has not run
    // with labels first, the caption is dropped.
    if (!_informationButton && record && record->informationBtn && _informationVisible
        && _templateId != LIST_MENU_TEMPLATE && host()) {
        auto* button = new ButtonAttendee(host());
        button->setObjectName(QStringLiteral("informationButton"));
        // Position comes from the template's slot, but size comes from the style, so the slot's
        // own width and height play no part.
        button->setGeometry(QRect(QPoint(px(record->informationBtn->x()), px(record->informationBtn->y())),
                                  _st.informationButton));
        button->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                 [this](platform::ui::Event& event) {
                                     event.stopPropagation();
                                     dispatchEvent(OPEN_KIOSK);
                                 });
        button->show();
        button->raise();
        _informationButton = button;
    }
    if (_informationButton)
        _informationButton->setLabel(caption);
}

// --- Communication panel --------------------------------------------------

CommunicationPanel* BoothAdapter::mobileCommunicationPanel()
{
    // Creates the panel on first use and returns the same one afterwards, or null while there is
    // no host. Its callers can therefore come in any order, but each must allow for null.
    if (!_panel && host()) {
        _holder = new QWidget(host());
        _holder->setObjectName(QStringLiteral("communicationPanelHolder"));
        // The holder covers the host at its size at this moment; setComStandButtons computes the
        // panel's place from the holder's size.
        _holder->setGeometry(QRect(QPoint(), host()->size()));
        _panel = new CommunicationPanel(_holder);
        _panel->setObjectName(QStringLiteral("mobileCommunicationPanel"));
        _panel->addEventListener(CommunicationPanelClickEvent::MOBILE_COMMNICATION_PANEL_CLICK_EVENT, this,
                                 [this](platform::ui::Event& event) {
                                     auto* click = dynamic_cast<CommunicationPanelClickEvent*>(&event);
                                     // A click without data is left to bubble on; only one that
                                     // can be turned into a BoothEvent is stopped.
                                     if (!click || !click->data)
                                         return;
                                     event.stopPropagation();
                                     BoothEvent booth(BoothEvent::CLICK, click->data);
                                     dispatchEvent(booth);
                                 });
        // Both stay hidden until setComStandButtons brings entries and a stand slot.
        _holder->hide();
        _panel->hide();
    }
    return _panel;
}

void BoothAdapter::setIsRepEnabled(bool enabled)
{
    mobileCommunicationPanel();
    // Only remembered here; the panel changes at the next setIsRepOnline call.
    _repsEnabled = enabled;
}

void BoothAdapter::setIsRepOnline(bool online)
{
    CommunicationPanel* panel = mobileCommunicationPanel();
    if (!panel)
        return;
    // When representatives are disabled, the online value is ignored and the panel gets offline
    // with empty captions.
    if (_repsEnabled)
        panel->isRepOnline(online, infra::caption("booth.repOnLine", "Rep Online"),
                           infra::caption("booth.repOffLine", "Rep Offline"), true, true);
    else
        panel->isRepOnline(false, QString(), QString(), false, false);
}

void BoothAdapter::repImage(const QString& address)
{
    if (CommunicationPanel* panel = mobileCommunicationPanel())
        panel->repImage(address);
}

void BoothAdapter::setComStandButtons(const Entries& entries, BoothMenu*)
{
    CommunicationPanel* panel = mobileCommunicationPanel();
    if (!panel)
        return;
    // Passed on before the empty check, so an empty list also replaces the previous entries.
    panel->setDataProvider(entries);
    const auto record = boothRefData();
    if (entries.isEmpty() || !record || !record->comStand) {
        panel->hide();
        _holder->hide();
        return;
    }
    // The representative's part over one row per entry, inside its border.
    const CommunicationPanelStyle& look = CommunicationPanelStyle::standard();
    // The size must be set before the position is worked out, since both the bottom alignment and
    // the centring use the panel's height and width.
    panel->resize(look.width, look.heightFor(int(entries.size())));
    const QSize holder = _holder->size();
    // A top-aligned stand uses its top directly; otherwise y is counted up from the holder's
    // bottom. With a holder 600 high, bottom 20, gap 10 and a panel 150 high, y is 600 - 30 - 150
    // = 420.
    const int y = record->commStandAlignTop
                      ? px(record->commStandTop)
                      : holder.height() - (px(record->commStandBottom) + _st.commStandBottomGap) - panel->height();
    // The slot's left value is an offset from the holder's middle, less a fixed shift. With a
    // holder 800 wide, left 50 and shift 30, the centre is 400 + 20 = 420, so a panel 200 wide
    // starts at x 320.
    const int centre = holder.width() / 2 + (px(record->commStandLeft) - _st.commStandCentreShift);
    // Moved before the mask is taken, because the mask is the panel's geometry in the holder's
    // coordinates; a mask from the old place would cut the panel off.
    panel->move(centre - panel->width() / 2, y);
    // A panel hidden for an empty list comes back when entries come. The
    // holder takes taps only where the panel is.
    _holder->setMask(QRegion(panel->geometry()));
    _holder->show();
    _holder->raise();
    panel->show();
    panel->raise();
}

// --- Forum sub-menu -------------------------------------------------------

void BoothAdapter::setForumButtons(const Entries& forums, QWidget* anchor)
{
    _forumAnchor = anchor;
    if (!anchor)
        return;
    // The submenu is rebuilt on each call with an anchor. Deletion is deferred to the event loop,
    // so a click still being delivered by one of the old buttons can finish.
    if (_forumSubmenu)
        _forumSubmenu->deleteLater();
    _forumSubmenu = new BoothSubmenuContainer(anchor);
    _forumSubmenu->setObjectName(QStringLiteral("forumSubmenu"));
    for (const auto& entry : forums) {
        if (!entry)
            continue;
        // Made from the template library's own symbol; a template laid out
        // from a descriptor carries none, so it has no forum buttons.
        QWidget* button = createButtonByLinkage(QStringLiteral("ForumButtonLinkage"), entry->label);
        if (!button)
            continue;
        button->setCursor(Qt::PointingHandCursor);
        // A button that is not an event dispatcher is still added below, but it sends no clicks.
        if (auto* source = dynamic_cast<platform::ui::EventDispatcher*>(button)) {
            source->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                     [this, entry](platform::ui::Event&) {
                                         // The entry is captured by copy, so the handler does not
                                         // depend on the loop or the list passed in.
                                         BoothEvent click(BoothEvent::CLICK, entry);
                                         dispatchEvent(click);
                                     });
        }
        _forumSubmenu->addChild(button);
    }
    // Starts hidden; timerTick is what shows it after a hover.
    _forumSubmenu->hide();
}

bool BoothAdapter::isForumSubmenuShown() const
{
    // isHidden reports the submenu's own state, so one that was shown inside a hidden parent still
    // counts as shown, which isVisible would deny.
    return _forumSubmenu && !_forumSubmenu->isHidden();
}

void BoothAdapter::rollOverTimerHandler()
{
    // Any pending change is cancelled first. If the pointer enters and leaves before hoverDelayMs
    // has passed, the leave stops the timer and, with the submenu still hidden, starts none, so
    // nothing appears.
    _hoverTimer->stop();
    if (!isForumSubmenuShown())
        _hoverTimer->start(_st.hoverDelayMs, false);
}

// The mirror of rollOverTimerHandler: a delay is started only when there is a shown submenu to
// hide, and coming back in time cancels it.
void BoothAdapter::rollOutTimerHandler()
{
    _hoverTimer->stop();
    if (isForumSubmenuShown())
        _hoverTimer->start(_st.hoverDelayMs, false);
}

void BoothAdapter::timerTick()
{
    // Flips the state instead of setting it. That gives the right result because the two handlers
    // start the timer only when the submenu is in the state to be left.
    if (_forumSubmenu)
        _forumSubmenu->setVisible(_forumSubmenu->isHidden());
    // Stopping here makes each start good for one flip; a repeating timer would keep toggling the
    // submenu.
    _hoverTimer->stop();
}

void BoothAdapter::setForumButtonsBrandingColors(const QString& primary, const QString&)
{
    // Colours only the buttons present at the time of the call, so it has to follow
    // setForumButtons, which replaces the container. An empty colour leaves the frames as they
    // are.
    if (primary.isEmpty() || !_forumSubmenu)
        return;
    QList<MovieClipBase*> frames;
    // The search goes through all levels below the submenu and picks the clips named "frameMC", so
    // other parts of a button keep their colours.
    for (auto* frame : _forumSubmenu->findChildren<MovieClipBase*>(QStringLiteral("frameMC")))
        frames << frame;
    if (!frames.isEmpty())
        setBrandingColor(frames, infra::NumberUtils::getColorFromString(primary));
}

} // namespace vx::attendee::booth
