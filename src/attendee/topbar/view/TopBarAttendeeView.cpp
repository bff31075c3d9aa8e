/*
 * Builds and lays out the tablet's top bar: a logo on the left, a busy label in the middle and a
 * group of two button rows on the right. Button data goes through setButtons(), which makes one
 * control per entry, and the controls' events come out again as events of the bar, so a listener
 * needs to know only the bar. Opening the search switches the state and slides the hideable row
 * out of sight, and an animated width feeds each layout until it settles. Layout, mask and fade
 * share that state, so changes to it go through searchChanged().
 */
#include "attendee/topbar/view/TopBarAttendeeView.h"

#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "attendee/topbar/view/skins/TopBarSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>

namespace vx::attendee::topbar {

using namespace platform::ui;
using Events = TopBarAttendeeViewEvents;
using Types = TopBarButtonDataTypes;

namespace {

// The built-in icons, by the names the feature buttons give: one white
// glyph each, from ":/assets/attendee/topbar/". A name comes with the
// button's data, so only these are looked up.
QIcon builtInIconFile(const QString& name, int side)
{
    // A new built-in icon needs its name here as well as its picture, since the file path is put
    // together from the name.
    static const QStringList names = {QStringLiteral("WhatsNewIcon"), QStringLiteral("AnnouncementsIcon"),
                                      QStringLiteral("AgendaIcon"),   QStringLiteral("BriefCaseIcon"),
                                      QStringLiteral("BlogIcon"),     QStringLiteral("SupportIcon")};
    // An unknown or empty name gives a null icon, so the button is drawn with its label alone
    // instead of trying to load a file.
    if (!names.contains(name))
        return {};
    return Icon(QStringLiteral(":/assets/attendee/topbar/") + name + QStringLiteral(".svg"), infra::attendeePalette().topBarGlyph)
        .toQIcon(QSize(side, side));
}

} // namespace

TopBarAttendeeView::TopBarAttendeeView(const TopBarStyle& style, QWidget* parent)
    : Component(parent), _st(style), _fill(style.fill)
{
    setObjectName(QStringLiteral("topBar"));
}

TopBarAttendeeView::~TopBarAttendeeView() = default;

// The order of creation is also the stacking order: later siblings lie above earlier ones, so the
// background picture has to come first or it would cover the logo and the buttons.
void TopBarAttendeeView::createChildren()
{
    _backgroundImage = new ImageView(this);
    _backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    _backgroundImage->setFillMode(ImageView::FillMode::Stretch);
    // Clicks on the picture fall through to the bar instead of ending in a child that has no use
    // for them.
    _backgroundImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    _logoWrapper = new QWidget(this);
    _logoWrapper->setObjectName(QStringLiteral("logoWrapper"));
    _logoWrapper->hide();
    _logoImage = new ImageView(_logoWrapper);
    _logoImage->setObjectName(QStringLiteral("logoImage"));
    _logoImage->setFillMode(ImageView::FillMode::Fit);
    // The image raises no click event of its own here; eventFilter() turns a mouse release on it
    // into LOGO_CLICK.
    _logoImage->installEventFilter(this);
    auto* busy = new Label(infra::CaptionDictionary::instance().translate(QStringLiteral("common.loading"),
                                                                          QStringLiteral("Loading…")),
                           this);
    LabelStyle busyStyle = LabelStyle::text(_st.buttonFont, _st.buttonLabel);
    busy->setSkinClass(SkinClass::of<LabelSkin>(busyStyle));
    busy->setObjectName(QStringLiteral("preLoader"));
    _preLoader = busy;
    _allButtonsGroup = new QWidget(this);
    _allButtonsGroup->setObjectName(QStringLiteral("_allButtonsGroup"));
    _hideableButtons = new QWidget(_allButtonsGroup);
    _hideableButtons->setObjectName(QStringLiteral("_hideableButtons"));
    _buttonsBox = new QWidget(_allButtonsGroup);
    _buttonsBox->setObjectName(QStringLiteral("_buttonsBox"));
    // A button whose size changes (the briefcase's badge comes and goes) asks
    // its row for a new layout.
    _hideableButtons->installEventFilter(this);
    _buttonsBox->installEventFilter(this);
    layoutBar();
}

QSize TopBarAttendeeView::sizeHint() const
{
    return QSize(Component::sizeHint().width(), _st.height);
}

QIcon TopBarAttendeeView::builtInIcon(const QString& name) const
{
    return builtInIconFile(name, _st.iconSize);
}

void TopBarAttendeeView::setColorFill(const QColor& colour)
{
    _fill = colour;
    update();
}

// Adds to the rows and removes nothing, so a second call would put a second set of buttons beside
// the first. Data of an unknown type is skipped.
void TopBarAttendeeView::setButtons(const QList<TopBarButtonData>& buttons)
{
    // The rows must exist before a button can be given to them.
    initialize();
    for (const TopBarButtonData& data : buttons) {
        QWidget* control = makeButton(data);
        if (!control)
            continue;
        control->setParent(data.isHideable ? _hideableButtons : _buttonsBox);
        control->installEventFilter(this);
        // setParent() hides a widget, so each control has to be shown again; Now Live and What's
        // New then take their own visibility from the data.
        control->show();
        if (control == _nowLiveButton)
            control->setVisible(data.isVisible);
        if (control == _whatsNewButton)
            control->setVisible(data.isVisible);
    }
    layoutBar();
}

// Makes the control for one entry and remembers the special ones in members, which the swap, the
// search and the menu work with later. The new control belongs to the bar until setButtons() moves
// it to its row.
QWidget* TopBarAttendeeView::makeButton(const TopBarButtonData& data)
{
    const QString icon = data.imageUrl.toString();
    const auto redispatch = [this](TopBarAttendeeButton* button) {
        // The buttons' events do not bubble: the bar raises them as its own.
        if (!button->eventName().isEmpty())
            button->addEventListener(button->eventName(), this,
                                     [this](Event& event) { dispatchEvent(event.type()); });
    };
    const auto plain = [&](const SkinClass& skin) {
        auto* button = new TopBarAttendeeButton(this);
        button->setSkinClass(skin);
        button->setEventName(data.eventName);
        button->setLabel(data.label);
        button->setIcon(builtInIcon(icon));
        redispatch(button);
        return button;
    };
    if (data.type == Types::STANDARD)
        return plain(SkinClass::of<StandardTopBarButtonSkin>(_st));
    if (data.type == Types::NOW_LIVE) {
        _nowLiveButton = plain(SkinClass::of<NowLiveButtonSkin>(_st));
        _nowLiveButton->setObjectName(QStringLiteral("nowLiveButton"));
        return _nowLiveButton;
    }
    if (data.type == Types::WHATS_NEW) {
        _whatsNewButton = plain(SkinClass::of<StandardTopBarButtonSkin>(_st));
        _whatsNewButton->setObjectName(QStringLiteral("whatsNewButton"));
        return _whatsNewButton;
    }
    if (data.type == Types::BRIEFCASE) {
        _briefcaseButton = new BriefcaseTopBarButton(_st, this);
        _briefcaseButton->setObjectName(QStringLiteral("briefcaseButton"));
        _briefcaseButton->setEventName(data.eventName);
        _briefcaseButton->setLabel(data.label);
        _briefcaseButton->setIcon(builtInIcon(icon));
        // The briefcase control wraps a button and a counter. The event is raised by the inner
        // button and does not bubble, so the listener has to sit there.
        redispatch(_briefcaseButton->button());
        return _briefcaseButton;
    }
    if (data.type == Types::SEARCH) {
        _searchButton = new SearchTopBarButton(_st, this);
        // The same field carries a different type for each kind of button: a flag for the search,
        // a list of menu entries for the settings.
        _searchButton->setIsVisitorsSearchEnabled(data.additionalInfo.toBool());
        _searchButton->setExpandedWidth(_st.searchExpandedWidth);
        _searchButton->initialize();
        _searchButton->setLabel(infra::CaptionDictionary::instance().translate(
            QStringLiteral("networking.buttons.search"), QStringLiteral("Search")));
        _searchButton->addEventListener(QString::fromLatin1(SearchTopBarButton::CHANGE), this,
                                        [this](Event&) { searchChanged(); });
        return _searchButton;
    }
    if (data.type == Types::SETTINGS) {
        _settingsButton = new SettingsButtonList(_st, this);
        _settingsButton->setObjectName(QStringLiteral("settingsButton"));
        _settingsButton->setIcon(icon);
        _settingsButton->setEntries(data.additionalInfo.value<QList<SettingsMenuEntry>>());
        _settingsButton->addEventListener(QString::fromLatin1(SettingsButtonList::CHANGE), this,
                                          [this](Event&) { settingsChanged(); });
        return _settingsButton;
    }
    return nullptr;
}

void TopBarAttendeeView::setWhatsNewVisible(bool visible)
{
    // Does nothing when the venue has no What's New or when it already has the wanted state, which
    // saves a layout. The question is put relative to the row, so a row hidden by the search does
    // not count as a hidden button.
    if (!_whatsNewButton || _whatsNewButton->isVisibleTo(_hideableButtons) == visible)
        return;
    _whatsNewButton->setVisible(visible);
    layoutBar();
}

void TopBarAttendeeView::searchChanged()
{
    const QString state = _searchButton && _searchButton->selected() ? SEARCH_STATE : NORMAL_STATE;
    // The box folds again on every press beside it; only leaving the search
    // closes the people suggestions, so a press beside the folded box leaves
    // those of the networking area's search alone.
    const bool searchLeft = state == NORMAL_STATE && _state != NORMAL_STATE;
    if (state != _state) {
        // Taken before the state changes, because maskWidth() derives its target from the state.
        // Read afterwards, the slide would start from where it should end.
        _maskFrom = maskWidth();
        _state = state;
        resizeMask();
        fadeNowLive(_state == NORMAL_STATE);
    }
    layoutBar();
    // Raised last, when state and layout are settled, so a listener that asks the bar something
    // sees the folded search.
    if (searchLeft)
        dispatchEvent(CLOSE_SUGGESTIONS_POPUP);
}

void TopBarAttendeeView::settingsChanged()
{
    const SettingsMenuEntry* entry = _settingsButton ? _settingsButton->selectedItem() : nullptr;
    // A change to "nothing selected" ends here, including one raised by clearing the index below.
    if (!entry)
        return;
    // A copy, because the entry is still needed after the selection it was read from has been
    // cleared.
    const SettingsMenuEntry chosen = *entry;
    // Cleared so that the same entry can be chosen again at once.
    _settingsButton->setSelectedIndex(-1);
    if (chosen.data == Events::URL_LINK_EVENT)
        infra::NavigateToURL::call(chosen.url, QString());
    else
        dispatchEvent(chosen.data);
}

bool TopBarAttendeeView::eventFilter(QObject* watched, QEvent* event)
{
    // Applies to any watched widget: the two rows and the single controls all lead to one layout
    // of the whole bar.
    if (event->type() == QEvent::LayoutRequest)
        layoutBar();
    else if (watched == _logoImage && event->type() == QEvent::MouseButtonRelease)
        dispatchEvent(QString::fromLatin1(LOGO_CLICK));
    return Component::eventFilter(watched, event);
}

void TopBarAttendeeView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutBar();
}

// Places the widgets side by side at their preferred width and then fits the row to them: widths
// of 80, 100 and 60 land at x = 0, 80 and 180, and the row becomes 240 wide. isHidden() looks at
// the widget's own flag, so the buttons of a hidden row are still placed.
void TopBarAttendeeView::layoutRow(QWidget* row)
{
    int x = 0;
    for (QObject* child : row->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        // A hidden Now Live keeps its place; anything else hidden gives it up.
        if (w->isHidden() && w != _nowLiveButton)
            continue;
        const int width = w->sizeHint().width();
        w->setGeometry(x, 0, width, _st.height);
        x += width;
    }
    row->resize(x, _st.height);
}

void TopBarAttendeeView::layoutBar()
{
    // Resize events can come before the children exist; the group serves as the sign that they do.
    if (!_allButtonsGroup)
        return;
    _backgroundImage->setGeometry(rect());
    _logoWrapper->setGeometry(_st.padding, (height() - _st.logo.height()) / 2, _st.logo.width(), _st.logo.height());
    _logoImage->setGeometry(_logoWrapper->rect());
    // Both rows are sized first, since the mask and the group below are worked out from their
    // widths.
    layoutRow(_hideableButtons);
    layoutRow(_buttonsBox);
    // The search state masks the hideable row away: the row slides out to
    // the left of the group, which clips it.
    const int hideable = maskWidth();
    _hideableButtons->setVisible(_state == NORMAL_STATE || hideable > 0);
    const int all = hideable + _buttonsBox->width();
    // The group is held to the right edge and shrinks with the mask. With rows of 500 and 400 and
    // the mask at 200, the group is 600 wide, the first row starts at 200 - 500 = -300 and shows
    // its last 200, and the second row starts at 200.
    _allButtonsGroup->setGeometry(width() - _st.padding - all, 0, all, _st.height);
    _hideableButtons->move(hideable - _hideableButtons->width(), 0);
    _buttonsBox->move(hideable, 0);
    const int busy = _preLoader->sizeHint().width();
    _preLoader->setGeometry(width() / 2 - busy / 2, 0, busy, _st.height);
    update();
}

// The width of the hideable row that is in view now: its end value when nothing is playing,
// otherwise a point on the way there. Opening the search from 600 gives 600 + (0 - 600) * 0.25 =
// 450 at a quarter of the progress.
int TopBarAttendeeView::maskWidth() const
{
    const int target = _state == SEARCH_STATE || !_hideableButtons ? 0 : _hideableButtons->width();
    if (!_a_mask || !_a_mask->isPlaying())
        return target;
    return qRound(_maskFrom + (target - _maskFrom) * _maskProgress);
}

// Starts the slide anew from _maskFrom, which the caller has to set first. A slide interrupted at
// 300 therefore turns back from 300 instead of jumping to one end.
void TopBarAttendeeView::resizeMask()
{
    if (_a_mask)
        _a_mask->stop();
    delete _a_mask;
    _maskProgress = 0.0;
    _a_mask = platform::ui::Effect::value(0.0, 1.0, _st.transitionMs, [this](qreal progress) {
        _maskProgress = progress;
        layoutBar();
    }, this);
    _a_mask->setEasing(QEasingCurve::InOutQuad);
    connect(_a_mask, &platform::ui::Effect::finished, this, [this] {
        // At 1.0 the formula in maskWidth() gives the target itself, so the last layout is right
        // whether or not the effect still counts as playing.
        _maskProgress = 1.0;
        // Deleted later, because the effect is still in the middle of sending this signal.
        _a_mask->deleteLater();
        layoutBar();
    });
    _a_mask->play();
}

// Ends both fades before starting one, since two of them running together would pull the opacity
// of the same button in opposite directions.
void TopBarAttendeeView::fadeNowLive(bool in)
{
    for (Effect* fade : {_nowLiveFadeIn.data(), _nowLiveFadeOut.data()}) {
        if (fade)
            fade->stop();
        delete fade;
    }
    if (!_nowLiveButton)
        return;
    const bool shown = _nowLiveButton->isVisibleTo(_hideableButtons);
    if (in && !shown) {
        // Hidden while the search was open, the button missed its fade in:
        // it must not come back invisible when live locations show it again.
        _nowLiveButton->setGraphicsEffect(nullptr);
        return;
    }
    // A hidden button needs no fade out; the fade in for the way back is covered by the branch
    // above.
    if (!shown)
        return;
    QPointer<Effect>& fade = in ? _nowLiveFadeIn : _nowLiveFadeOut;
    fade = Effect::fade(_nowLiveButton, std::nullopt, in ? 1.0 : 0.0, _st.transitionMs, this);
    fade->play();
}

void TopBarAttendeeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _fill);
    // The band behind the buttons follows the group, so it narrows with the slide; this is why
    // layoutBar() ends with update(). Without buttons there is no band.
    if (_allButtonsGroup && _allButtonsGroup->width() > 0)
        p.fillRect(_allButtonsGroup->geometry(), _st.band);
}

} // namespace vx::attendee::topbar
