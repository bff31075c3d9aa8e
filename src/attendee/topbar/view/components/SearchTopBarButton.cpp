/*
 * Runs the search box, which is either a narrow button with icon and caption or a wide field with
 * a kind list. _selected holds the state; expand() and collapse() change it, and animateWidth()
 * then moves _shownWidth towards the new width, which sizeHint() reports to the layout around the
 * box. When the effect finishes, showParts() shows the parts that belong to the state. An
 * application-wide event filter brings in key releases from the field and the list, and presses
 * elsewhere that fold the box. search() announces a search by event and then folds the box.
 */
#include "attendee/topbar/view/components/SearchTopBarButton.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace vx::attendee::topbar {

using namespace platform::ui;

namespace {

// The magnifier of the search icon, drawn over the whole button.
class SearchIconSkin : public Skin {
public:
    explicit SearchIconSkin(Icon icon) : _icon(std::move(icon)) {}
    // Square, so the width follows whatever height the button is given.
    QSize sizeHint() const override { return QSize(height(), height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        _icon.paint(p, QRectF(rect()));
    }

private:
    Icon _icon;
};

} // namespace

// ---- SearchTopBarButton ---------------------------------------------------

SearchTopBarButton::SearchTopBarButton(const TopBarStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("searchButton"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

SearchTopBarButton::~SearchTopBarButton()
{
    // qApp is null once the application object is gone, and then there is no filter to take off.
    if (qApp)
        qApp->removeEventFilter(this);
}

void SearchTopBarButton::createChildren()
{
    _searchIcon = new Button(this);
    _searchIcon->setObjectName(QStringLiteral("searchIcon"));
    _searchIcon->setSkinClass(SkinClass::of<SearchIconSkin>(_st.magnifier));
    _searchIcon->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) {
        if (_selected)
            search();
    });
    _caption = new Label(_pendingLabel, this);
    LabelStyle caption = LabelStyle::text(_st.buttonFont, _st.buttonLabel);
    _caption->setSkinClass(SkinClass::of<LabelSkin>(caption));
    // Lets a press on the caption through to the box, whose mousePressEvent() opens it.
    _caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    _searchInput = new QLineEdit(this);
    _searchInput->setObjectName(QStringLiteral("searchInput"));
    _searchInput->setFrame(false);
    _searchInput->setFont(_st.menuFont);
    connect(_searchInput, &QLineEdit::returnPressed, this, [this] { search(); });
    _searchSelection = new DropDownListAttendee(this, TopBarStyle::kindList(_visitorsEnabled));
    _searchSelection->setObjectName(QStringLiteral("searchSelection"));
    _searchSelection->setCursor(Qt::PointingHandCursor);
    _searchSelection->setMinimumWidth(_st.kindListWidth);
    const auto& captions = infra::CaptionDictionary::instance();
    // The order matters: search() and keyReleased() compare the selected index with CONTENT and
    // VISITORS, so each kind must stand at the position its constant names.
    QStringList kinds{captions.translate(QStringLiteral("attendee.topbar.search.content"), QStringLiteral("Content"))};
    if (_visitorsEnabled)
        kinds << captions.translate(QStringLiteral("attendee.topbar.search.visitors"), QStringLiteral("Visitors"));
    _searchSelection->setItems(kinds);
    _searchSelection->setSelectedIndex(CONTENT);
    // Content is then the only kind.
    _searchSelection->setEnabled(_visitorsEnabled);
    showParts();
    // Clicks on the stage are heard by the box itself, and by the mediator;
    // the field's and the kind list's keys come through the same filter, once.
    qApp->installEventFilter(this);
}

// Before createChildren() the text only waits in _pendingLabel, from which the caption is then
// made. Afterwards the layout is told as well, because the caption's width counts in the collapsed
// size.
void SearchTopBarButton::setLabel(const QString& label)
{
    _pendingLabel = label;
    if (_caption) {
        _caption->setText(label);
        updateGeometry();
    }
}

QString SearchTopBarButton::label() const
{
    return _caption ? _caption->text() : _pendingLabel;
}

void SearchTopBarButton::setExpandedWidth(int width)
{
    // Narrower requests are raised to the minimum. A width set while the box is widening is taken
    // up when the effect finishes, as the effect's target is already fixed.
    _expandedWidth = std::max(width, _st.minSearchExpandedWidth);
    updateGeometry();
}

QString SearchTopBarButton::searchString() const
{
    return _searchInput ? _searchInput->text() : QString();
}

QSize SearchTopBarButton::sizeHint() const
{
    // A negative _shownWidth means that no transition is under way and the state alone decides the
    // size.
    if (_shownWidth >= 0)
        return QSize(_shownWidth, _st.height);
    return stateSize();
}

// The size at rest. Collapsed, with padding 6, height 30 and a caption 40 wide, the content needs
// 12 + 30 + 40 = 82 and beats the minimum of 70; a caption 20 wide needs 62, so 70 stands.
QSize SearchTopBarButton::stateSize() const
{
    if (_selected)
        return QSize(_expandedWidth > 0 ? _expandedWidth : _st.minSearchExpandedWidth, _st.height);
    const int caption = _caption ? _caption->sizeHint().width() : 0;
    return QSize(std::max(_st.searchCollapsedWidth, 2 * _st.buttonPadding + _st.height + caption), _st.height);
}

void SearchTopBarButton::expand()
{
    // The highlight exists only while collapsed.
    if (_a_highlight)
        _a_highlight->stop();
    _highlight = 0.0;
    // Set before animateWidth(), which takes its target from stateSize() and so from this flag.
    _selected = true;
    animateWidth();
    dispatchEvent(QString::fromLatin1(CHANGE));
}

void SearchTopBarButton::collapse()
{
    // A collapsed box is told again on every click outside: it reports the
    // change but has nothing to animate.
    const bool narrowing = _selected || isResizing();
    // Cleared only after narrowing was worked out from it, and before animateWidth() reads the
    // target. The field is merely hidden below, so its text is still there at the next opening.
    _selected = false;
    // The field and the kind list go at once; the rest when the box has narrowed.
    if (_searchInput) {
        _searchInput->hide();
        _searchSelection->close();
        _searchSelection->hide();
    }
    if (narrowing)
        animateWidth();
    dispatchEvent(QString::fromLatin1(CHANGE));
}

// Starts from the width now shown, so a change of mind midway causes no jump: a box on its way
// from 70 to 500 that is folded at 285 runs from 285 back to 70, over the full transition time.
// Both directions show the field's background, without caption or separator, until showParts()
// settles the look.
void SearchTopBarButton::animateWidth()
{
    const int from = _shownWidth >= 0 ? _shownWidth : width();
    if (_a_width)
        _a_width->stop();
    delete _a_width;
    _fieldBackground = true;
    _separatorShown = false;
    if (_caption)
        _caption->hide();
    _shownWidth = from;
    _a_width = platform::ui::Effect::value(from, stateSize().width(), _st.transitionMs, [this](qreal w) {
        _shownWidth = qRound(w);
        // Makes the surrounding layout ask for sizeHint() again, which now answers with this
        // step's width.
        updateGeometry();
    }, this);
    _a_width->setEasing(QEasingCurve::InOutQuad);
    connect(_a_width, &platform::ui::Effect::finished, this, [this] {
        // Reset before updateGeometry(), so that the layout gets the resting size. The effect is
        // still emitting its signal here, hence deleteLater() instead of delete.
        _shownWidth = -1;
        _a_width->deleteLater();
        updateGeometry();
        showParts();
    });
    update();
    _a_width->play();
}

bool SearchTopBarButton::isResizing() const
{
    return _a_width && _a_width->isPlaying();
}

void SearchTopBarButton::finishAnimating()
{
    if (_a_width)
        _a_width->end();
    if (_a_highlight)
        _a_highlight->end();
    Component::finishAnimating();
}

void SearchTopBarButton::showParts()
{
    // The box can be opened or folded before its children exist, and the finished effect then
    // arrives here with nothing to show; createChildren() calls this itself once they do.
    if (!_searchInput)
        return;
    _searchInput->setVisible(_selected);
    _searchSelection->setVisible(_selected);
    _caption->setVisible(!_selected);
    _fieldBackground = _selected;
    _separatorShown = true;
    layoutParts();
    update();
}

void SearchTopBarButton::search()
{
    const QString text = searchString();
    // Without a list the kind is -1, and nothing is searched, just as with text made of blanks
    // alone.
    const int kind = _searchSelection ? _searchSelection->selectedIndex() : -1;
    // The trim decides only whether to search; the text goes on as typed.
    if (text.trimmed().isEmpty() || kind < 0)
        return;
    dispatchEvent(kind == VISITORS ? SEARCH_VISITORS_EVENT : SEARCH_CONTENT_EVENT, true);
    // The call may come from the field's own returnPressed signal, and folding hides that field,
    // so it is put off instead of being done inside the signal.
    callLater([this] { collapse(); });
}

// Escape folds the box whatever the kind. Any other key asks for suggestions, but only while
// visitors are the chosen kind.
void SearchTopBarButton::keyReleased(int key)
{
    if (key == Qt::Key_Escape) {
        collapse();
        return;
    }
    if (_searchSelection && _searchSelection->selectedIndex() == VISITORS)
        dispatchEvent(SEARCH_USER_SUGGESTIONS_EVENT, true);
}

void SearchTopBarButton::stageClickHandler(const QPoint& globalPosition)
{
    const QRect bounds(mapToGlobal(QPoint(0, 0)), size());
    // The open kind list may reach beyond the box, so while it is open no click folds the box.
    // Otherwise the bounds decide: for a box at x = 100 and 500 wide, 599 is inside and 600 is
    // outside.
    if (!bounds.contains(globalPosition) && !(_searchSelection && _searchSelection->isOpen()))
        collapse();
}

// Climbs from the pressed widget through its parents. A popup need not be a descendant of the box,
// but one whose focus proxy is the box or a widget inside it, such as the search field, counts as
// the box's own.
bool SearchTopBarButton::ownsPress(const QWidget* target) const
{
    for (const QWidget* w = target; w; w = w->parentWidget()) {
        if (w == this)
            return true;
        const QWidget* proxy = w->focusProxy();
        if (proxy && (proxy == this || isAncestorOf(proxy)))
            return true;
    }
    return false;
}

void SearchTopBarButton::enterEvent(QEnterEvent* event)
{
    Component::enterEvent(event);
    if (!_selected)
        fadeHighlight(1.0);
}

void SearchTopBarButton::leaveEvent(QEvent* event)
{
    Component::leaveEvent(event);
    // While the box is open there is nothing to fade, since expand() has already set the highlight
    // to zero.
    if (!_selected)
        fadeHighlight(0.0);
}

void SearchTopBarButton::fadeHighlight(qreal to)
{
    if (_a_highlight)
        _a_highlight->stop();
    delete _a_highlight;
    // Begins at the present level, so a pointer that leaves at 0.4 fades from 0.4 to 0 without a
    // jump.
    _a_highlight = platform::ui::Effect::value(_highlight, to, _st.highlightFadeMs, [this](qreal value) {
        _highlight = value;
        update();
    }, this);
    connect(_a_highlight, &platform::ui::Effect::finished, _a_highlight, &QObject::deleteLater);
    _a_highlight->play();
}

void SearchTopBarButton::mousePressEvent(QMouseEvent* event)
{
    // The box opens on the press; the release of that press searches nothing.
    if (!_selected && event->button() == Qt::LeftButton)
        expand();
}

// Sees the events of the whole application, so the type is tested first. Presses also pass here
// for window objects that are not widgets, and isWidgetType() keeps those from the cast below. A
// press that a widget ignores comes by again for its parent, so one press can reach
// stageClickHandler() more than once.
bool SearchTopBarButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && (watched == _searchInput || watched == _searchSelection))
        keyReleased(static_cast<QKeyEvent*>(event)->key());
    else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && isVisible()
             && !platform::ui::StageHost::isHostSurface(watched)) {
        if (!ownsPress(static_cast<QWidget*>(watched)))
            stageClickHandler(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    return Component::eventFilter(watched, event);
}

void SearchTopBarButton::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutParts();
}

// With padding 6, height 30, width 500 and a list 90 wide, the parts start at x = 36, the field
// gets 500 - 36 - 90 - 12 = 362, and the list runs from 404 to 494, leaving the right padding. At
// a collapsed width of 70 the field's sum is negative and is held at 0.
void SearchTopBarButton::layoutParts()
{
    if (!_searchIcon)
        return;
    const int h = height();
    _searchIcon->setGeometry(_st.buttonPadding, 0, h, h);
    int x = _st.buttonPadding + h;
    _caption->setGeometry(x, 0, std::max(0, width() - x - _st.buttonPadding), h);
    const int kind = _st.kindListWidth;
    const int fieldWidth = std::max(0, width() - x - kind - 2 * _st.buttonPadding);
    _searchInput->setGeometry(x, h / 6, fieldWidth, h * 2 / 3);
    _searchSelection->setGeometry(x + fieldWidth + _st.buttonPadding, h / 6, kind, h * 2 / 3);
}

void SearchTopBarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill spans the field, the gap and the kind list as layoutParts() places them. It also
    // goes before the highlight: a fade begun while the box narrows stays unseen until showParts()
    // clears _fieldBackground.
    if (_fieldBackground) {
        p.fillRect(QRect(_st.buttonPadding + height(), height() / 6, width() - _st.buttonPadding * 2 - height(),
                         height() * 2 / 3),
                   _st.fieldBackground);
    } else if (!_selected && _highlight > 0.0) {
        p.setOpacity(_highlight);
        p.fillRect(rect(), _st.buttonHighlight);
        p.setOpacity(1.0);
    }
    if (_separatorShown)
        p.fillRect(QRect(width() - _st.separatorWidth, height() / 6, _st.separatorWidth, height() * 2 / 3),
                   _st.separator);
}

} // namespace vx::attendee::topbar
