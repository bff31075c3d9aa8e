#include "common/infra/view/popup/TitleWindowAttendee.h"

#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace vx::infra {

using namespace platform::ui;

namespace {
// The names of the skin's parts, for the part table and the look-ups.
namespace part {
const QString TITLE_DISPLAY = QStringLiteral("titleDisplay");
const QString ICON_DISPLAY = QStringLiteral("iconDisplay");
const QString TITLE_AND_ICON_WRAPPER = QStringLiteral("titleAndIconWrapper");
const QString CLOSE_BUTTON = QStringLiteral("closeButton");
const QString CONTRACT_ENLARGE_BUTTON = QStringLiteral("contractEnlargeButton");
const QString MOVE_AREA = QStringLiteral("moveArea");
const QString BACKGROUND_FILL = QStringLiteral("backgroundFill");
const QString SEPARATOR_LINE_GROUP = QStringLiteral("separatorLineGroup");
const QString CONTENT_GROUP = QStringLiteral("contentGroup");
const QString CONTROL_BAR_GROUP = QStringLiteral("controlBarGroup");
} // namespace part
} // namespace

// The resize grip at the right end of the control bar: dragging it resizes
// the window.
class TitleWindowAttendee::ResizeHandle : public QWidget {
public:
    ResizeHandle(TitleWindowAttendee* window, const TitleWindowStyle& st, QWidget* parent)
        : QWidget(parent), _window(window), _colour(st.resizeGrip), _stroke(st.resizeGripStroke)
    {
        setObjectName(QStringLiteral("resizeButton"));
        setFixedSize(st.resizeGripSize);
        setCursor(Qt::SizeFDiagCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(_colour, _stroke));
        for (int i = 1; i <= 3; ++i) {
            const int d = i * width() / 4;
            p.drawLine(width() - d, height(), width(), height() - d);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        _pressAt = event->globalPosition().toPoint();
        if (_window)
            _startSize = _window->size();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!_window || !(event->buttons() & Qt::LeftButton))
            return;
        const QPoint delta = event->globalPosition().toPoint() - _pressAt;
        _window->resize((_startSize + QSize(delta.x(), delta.y())).expandedTo(QSize(1, 1)));
    }

private:
    QPointer<TitleWindowAttendee> _window;
    QColor _colour;
    int _stroke;
    QPoint _pressAt;
    QSize _startSize;
};

TitleWindowAttendee::TitleWindowAttendee(QWidget* parent, const TitleWindowStyle& style)
    : SkinnableComponent(parent), _st(style)
{
    setObjectName(QStringLiteral("titleWindow"));
}

TitleWindowAttendee::~TitleWindowAttendee()
{
    // The layer announces its change while this window is being destroyed.
    if (auto* layer = qobject_cast<PopupLayer*>(_watchedLayer.data()))
        layer->removeEventListeners(this);
}

const QList<SkinPartRoute<TitleWindowAttendee>>& TitleWindowAttendee::partTable()
{
    using Self = TitleWindowAttendee;
    static const QList<SkinPartRoute<TitleWindowAttendee>> parts{
        {part::TITLE_DISPLAY, false, [](Self& self, QObject*) { self.applyTitle(); }},
        {part::ICON_DISPLAY, false, [](Self& self, QObject*) { self.applyIcon(); }},
        {part::TITLE_AND_ICON_WRAPPER, false, {}},
        {part::CLOSE_BUTTON, false,
         [](Self& self, QObject* part) {
             static_cast<Button*>(part)->addEventListener(QString::fromLatin1(Button::CLICK), &self,
                                                          [&self](Event&) { self.closeButtonClicked(); });
             self.applyCloseIcon();
         }},
        {part::CONTRACT_ENLARGE_BUTTON, false,
         [](Self& self, QObject* part) {
             static_cast<ToggleButton*>(part)->addEventListener(QString::fromLatin1(ToggleButton::CHANGE), &self,
                                                                [&self](Event&) {
                                                                    if (!self._hideMinimizeIcon)
                                                                        self.toggleChanged();
                                                                });
             self.applyMinimizeIcon();
         }},
        {part::MOVE_AREA, false, [](Self& self, QObject*) { self.applyDraggable(); }},
        {part::BACKGROUND_FILL, false, [](Self& self, QObject*) { self.applyTransparent(); }},
        {part::SEPARATOR_LINE_GROUP, false, [](Self& self, QObject*) { self.applySeparator(); }},
        {part::CONTENT_GROUP, false,
         [](Self& self, QObject* part) {
             if (self._content) {
                 self._content->setParent(static_cast<QWidget*>(part));
                 self._content->show();
             }
         }},
        {part::CONTROL_BAR_GROUP, false, [](Self& self, QObject*) { self.placeButtons(); }},
    };
    return parts;
}

QList<SkinPartInfo> TitleWindowAttendee::skinParts() const
{
    return skinPartsOf(partTable());
}

SkinClass TitleWindowAttendee::defaultSkinClass() const
{
    return SkinClass::of<TitleWindowAttendeeSkin>();
}

TitleWindowAttendeeSkin* TitleWindowAttendee::titleSkin()
{
    return qobject_cast<TitleWindowAttendeeSkin*>(skin());
}

bool TitleWindowAttendee::isFront() const
{
    const auto* layer = qobject_cast<const PopupLayer*>(parentWidget());
    return !layer || layer->topPopup() == this;
}

QString TitleWindowAttendee::getCurrentSkinState() const
{
    QString state = !isEnabled() ? TitleWindowAttendeeSkin::DISABLED
                    : isFront()  ? TitleWindowAttendeeSkin::NORMAL
                                 : TitleWindowAttendeeSkin::INACTIVE;
    if (!_buttons.isEmpty())
        state += QStringLiteral("WithControlBar");
    if (_isWithoutTitle)
        state += QStringLiteral("WithoutTitle");
    return state;
}

void TitleWindowAttendee::createChildren()
{
    SkinnableComponent::createChildren();
    watchLayer();
}

void TitleWindowAttendee::changeEvent(QEvent* event)
{
    SkinnableComponent::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        watchLayer();
}

bool TitleWindowAttendee::eventFilter(QObject* watched, QEvent* event)
{
    // The view's preferred size changed (rows that came with an answer, a
    // longer text): the window grows or shrinks with it, or the view's lower
    // part, its buttons among it, would be cut off.
    if (event->type() == QEvent::LayoutRequest && _content
        && (watched == _content.data() || watched == _content->parentWidget()))
        refit();
    return SkinnableComponent::eventFilter(watched, event);
}

void TitleWindowAttendee::refit()
{
    // Only a window still at the size it measured: one that its user, its
    // maker or a contraction sized keeps that size.
    if (!_measuredSize || _contentSize || size() != *_measuredSize || minimized() || _isFullWindow)
        return;
    const QRect before = geometry();
    measure();
    if (size() == before.size())
        return;
    if (auto* layer = qobject_cast<PopupLayer*>(parentWidget()))
        layer->refitPopup(this, before);
}

// The skin's inactive states follow the window's place on its layer.
void TitleWindowAttendee::watchLayer()
{
    auto* layer = qobject_cast<PopupLayer*>(parentWidget());
    if (layer == _watchedLayer.data()) {
        invalidateSkinState();
        return;
    }
    if (auto* old = qobject_cast<PopupLayer*>(_watchedLayer.data()))
        old->removeEventListeners(this);
    _watchedLayer = layer;
    if (layer)
        layer->addEventListener(QString::fromLatin1(PopupLayer::CHANGE), this, [this](Event&) {
            invalidateSkinState();
        });
    invalidateSkinState();
}

void TitleWindowAttendee::partAdded(const QString& name, QObject* part)
{
    routePartAdded(partTable(), *this, name, part);
}

void TitleWindowAttendee::applyOrDefer(std::function<void()> apply)
{
    if (isCreationComplete())
        apply();
    else
        callLater(std::move(apply));
}

void TitleWindowAttendee::addElement(QWidget* view)
{
    if (_content && _content != view)
        _content->deleteLater();
    _content = view;
    _contentSize.reset();
    if (!view)
        return;
    // A view its maker sized keeps that size; any other gets its preferred one.
    if (view->testAttribute(Qt::WA_Resized))
        _contentSize = view->size();
    if (auto* group = findPart<QWidget>(part::CONTENT_GROUP)) {
        view->setParent(group);
        view->move(0, 0);
        view->show();
        group->installEventFilter(this);
    }
    view->installEventFilter(this);
    // Views build their children when they complete their creation; the
    // window takes their size then.
    if (auto* component = qobject_cast<Component*>(view); component && !component->isCreationComplete())
        component->addEventListener(QString::fromLatin1(Component::CREATION_COMPLETE), this,
                                    [this, component](Event&) {
                                        if (component == _content)
                                            measure();
                                    });
    measure();
}

QWidget* TitleWindowAttendee::content() const
{
    return _content.data();
}

void TitleWindowAttendee::measure()
{
    TitleWindowAttendeeSkin* s = titleSkin();
    if (!s)
        return;
    s->setSkinState(getCurrentSkinState());
    const QMargins frame = s->chrome();
    QSize inner;
    if (_content && _contentSize) {
        inner = *_contentSize;
    } else if (_content) {
        inner = _content->sizeHint().expandedTo(_content->minimumSizeHint());
        inner = inner.expandedTo(_content->minimumSize()).boundedTo(_content->maximumSize());
        if (_content->hasHeightForWidth())
            inner.setHeight(qMax(inner.height(), _content->heightForWidth(inner.width())));
    }
    int width = inner.width() + frame.left() + frame.right();
    if (auto* bar = findPart<QWidget>(part::CONTROL_BAR_GROUP); bar && !_buttons.isEmpty() && bar->layout())
        width = qMax(width, bar->layout()->sizeHint().width() + frame.left() + frame.right());
    // The title row takes the title's width, up to the skin's limit, beside
    // the top buttons the window means to show.
    if (auto* display = findPart<RichTextView>(part::TITLE_DISPLAY); display && !_isWithoutTitle) {
        const TitleWindowStyle& st = s->style();
        int row = qMin(display->sizeHint().width(), st.titleMaxWidth) + st.titlePadding * 2;
        if (_showCloseIcon)
            row += st.topButtonSize + st.titlePadding / 2;
        if (!_hideMinimizeIcon)
            row += st.topButtonSize + st.titlePadding / 2;
        width = qMax(width, row + frame.left() + frame.right());
    }
    _measuredSize = QSize(qMax(width, 1), qMax(inner.height() + frame.top() + frame.bottom(), 1));
    resize(*_measuredSize);
    // A hidden window hears of its new size only when it shows: the skin
    // takes it now, so that the content is laid out at the measured size.
    s->setGeometry(rect());
    s->relayout();
}

QSize TitleWindowAttendee::sizeHint() const
{
    return _measuredSize ? *_measuredSize : SkinnableComponent::sizeHint();
}

void TitleWindowAttendee::setTitle(const QString& title)
{
    _title = title;
    applyTitle();
}

void TitleWindowAttendee::applyTitle()
{
    auto* display = findPart<RichTextView>(part::TITLE_DISPLAY);
    if (!display)
        return;
    if (Qt::mightBeRichText(_title))
        display->setHtml(_title);
    else
        display->setPlainText(_title);
}

QList<QWidget*> TitleWindowAttendee::buttons() const
{
    QList<QWidget*> list;
    for (const auto& button : _buttons) {
        if (button)
            list << button.data();
    }
    if (_resizeHandle)
        list << _resizeHandle.data();
    return list;
}

void TitleWindowAttendee::setButtons(const QList<TitleWindowButtonObject>& objects)
{
    if (objects.isEmpty())
        return;
    for (const auto& old : _buttons)
        delete old.data();
    _buttons.clear();
    for (const TitleWindowButtonObject& object : objects) {
        auto* button = new Button;
        button->setLabel(object.label);
        if (!object.icon.isNull())
            button->setIcon(object.icon);
        if (!object.id.isEmpty())
            button->setObjectName(object.id);
        if (object.skinConstant == TitleWindowButtonObject::GREEN
            || object.skinConstant == TitleWindowButtonObject::WHITE)
            button->setSkinClass(SkinClass::of<ButtonSkin>(_st.controlButton));
        if (object.clickHandler) {
            const auto handler = object.clickHandler;
            button->addEventListener(QString::fromLatin1(Button::CLICK), button, [handler](Event& event) {
                handler(event);
            });
        }
        _buttons << button;
    }
    placeButtons();
    invalidateSkinState();
    measure();
}

void TitleWindowAttendee::placeButtons()
{
    auto* bar = findPart<QWidget>(part::CONTROL_BAR_GROUP);
    if (!bar || !bar->layout())
        return;
    auto* row = static_cast<QHBoxLayout*>(bar->layout());
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    row->addStretch(1);
    for (const auto& button : _buttons) {
        if (!button)
            continue;
        button->setParent(bar);
        row->addWidget(button);
        button->show();
    }
    row->addStretch(1);
    if (_resizeHandle) {
        _resizeHandle->setParent(bar);
        row->addWidget(_resizeHandle, 0, Qt::AlignBottom);
        _resizeHandle->show();
    }
}

bool TitleWindowAttendee::resizeEnabled() const
{
    auto* self = const_cast<TitleWindowAttendee*>(this);
    return _resizeHandle && self->findPart<QWidget>(part::CONTROL_BAR_GROUP);
}

void TitleWindowAttendee::setResizeEnabled(bool enabled)
{
    _resizeEnabled = enabled;
    callLater([this] { applyResizeEnabled(); });
}

void TitleWindowAttendee::applyResizeEnabled()
{
    auto* bar = findPart<QWidget>(part::CONTROL_BAR_GROUP);
    if (!bar || !bar->layout())
        return;
    QMargins margins = bar->layout()->contentsMargins();
    if (_resizeEnabled && !_resizeHandle) {
        _resizeHandle = new ResizeHandle(this, _st, bar);
        margins.setRight(0);
        bar->layout()->setContentsMargins(margins);
        placeButtons();
    } else if (!_resizeEnabled && _resizeHandle) {
        delete _resizeHandle.data();
        _resizeHandle = nullptr;
        if (auto* s = titleSkin())
            margins.setRight(s->style().controlBarPadding.right());
        bar->layout()->setContentsMargins(margins);
        placeButtons();
    }
}

QWidget* TitleWindowAttendee::resizeButton() const
{
    return _resizeHandle.data();
}

bool TitleWindowAttendee::minimized() const
{
    auto* toggle = const_cast<TitleWindowAttendee*>(this)->findPart<ToggleButton>(part::CONTRACT_ENLARGE_BUTTON);
    return toggle && toggle->isSelected();
}

void TitleWindowAttendee::setMinimized(bool value)
{
    auto* toggle = findPart<ToggleButton>(part::CONTRACT_ENLARGE_BUTTON);
    if (!toggle || toggle->isSelected() == value)
        return;
    toggle->setSelected(value);
    toggleChanged();
}

void TitleWindowAttendee::minimizeHandler()
{
    auto* toggle = findPart<ToggleButton>(part::CONTRACT_ENLARGE_BUTTON);
    if (!toggle || _hideMinimizeIcon || !toggle->isSelected())
        return;
    toggle->setSelected(false);
    enlarge();
}

void TitleWindowAttendee::toggleChanged()
{
    auto* toggle = findPart<ToggleButton>(part::CONTRACT_ENLARGE_BUTTON);
    if (!toggle)
        return;
    if (toggle->isSelected())
        contract();
    else
        enlarge();
}

int TitleWindowAttendee::applicationWidth() const
{
    if (QWidget* host = PopupCommand::popupHost())
        return host->width();
    return parentWidget() ? parentWidget()->width() : width();
}

void TitleWindowAttendee::contract()
{
    if (auto* view = qobject_cast<Component*>(_content.data()))
        view->dispatchEvent(attendee::CONTRACT_EVENT);
    _rememberedSize = size();
    resize(attendee::REDUCED_WINDOW_WIDTH, attendee::REDUCED_WINDOW_HEIGHT);
    move(0, attendee::DOMINANT_WINDOW_Y);
}

void TitleWindowAttendee::enlarge()
{
    if (auto* view = qobject_cast<Component*>(_content.data()))
        view->dispatchEvent(attendee::ENLARGE_EVENT);
    if (_rememberedSize)
        resize(*_rememberedSize);
    move(attendee::DOMINANT_WINDOW_X(applicationWidth()), attendee::DOMINANT_WINDOW_Y);
}

void TitleWindowAttendee::setShowMinimizeIcon(bool hide)
{
    _hideMinimizeIcon = hide;
    applyOrDefer([this] { applyMinimizeIcon(); });
}

void TitleWindowAttendee::applyMinimizeIcon()
{
    if (auto* toggle = findPart<ToggleButton>(part::CONTRACT_ENLARGE_BUTTON)) {
        toggle->setVisible(!_hideMinimizeIcon);
        if (auto* s = titleSkin())
            s->relayout();
    }
}

bool TitleWindowAttendee::showCloseIcon() const
{
    // The intent counts, also before it is applied on the next frame.
    return _showCloseIcon && const_cast<TitleWindowAttendee*>(this)->findPart<Button>(part::CLOSE_BUTTON);
}

void TitleWindowAttendee::setShowCloseIcon(bool show)
{
    _showCloseIcon = show;
    applyOrDefer([this] { applyCloseIcon(); });
}

void TitleWindowAttendee::applyCloseIcon()
{
    if (auto* close = findPart<Button>(part::CLOSE_BUTTON)) {
        close->setVisible(_showCloseIcon);
        if (auto* s = titleSkin())
            s->relayout();
    }
}

QString TitleWindowAttendee::iconSource() const
{
    return const_cast<TitleWindowAttendee*>(this)->findPart<ImageView>(part::ICON_DISPLAY) ? _iconSource
                                                                                                     : QString();
}

void TitleWindowAttendee::setIconSource(const QString& source)
{
    _iconSource = source;
    applyOrDefer([this] { applyIcon(); });
}

void TitleWindowAttendee::applyIcon()
{
    auto* icon = findPart<ImageView>(part::ICON_DISPLAY);
    if (!icon)
        return;
    icon->setVisible(!_iconSource.isEmpty());
    icon->setSource(_iconSource);
}

void TitleWindowAttendee::setIsWithoutTitle(bool withoutTitle)
{
    _isWithoutTitle = withoutTitle;
    invalidateSkinState();
}

void TitleWindowAttendee::setIsDraggable(bool draggable)
{
    _isDraggable = draggable;
    _draggableWritten = draggable;
    applyOrDefer([this] { applyDraggable(); });
}

void TitleWindowAttendee::applyDraggable()
{
    if (!_draggableWritten)
        return;
    if (auto* area = findPart<QWidget>(part::MOVE_AREA))
        area->setVisible(*_draggableWritten);
}

void TitleWindowAttendee::setIsTransparent(bool transparent)
{
    _isTransparent = transparent;
    applyOrDefer([this] { applyTransparent(); });
}

void TitleWindowAttendee::applyTransparent()
{
    if (auto* fill = findPart<FillPart>(part::BACKGROUND_FILL))
        fill->setAlpha(_isTransparent ? 0.85 : 1.0);
}

void TitleWindowAttendee::setHasTitleSeparatorLine(bool has)
{
    if (has == _hasTitleSeparatorLine)
        return;
    _hasTitleSeparatorLine = has;
    emit hasTitleSeparatorLineChanged(has);
    applyOrDefer([this] { applySeparator(); });
}

void TitleWindowAttendee::applySeparator()
{
    if (auto* line = findPart<QWidget>(part::SEPARATOR_LINE_GROUP)) {
        line->setVisible(_hasTitleSeparatorLine);
        if (auto* s = titleSkin())
            s->relayout();
    }
}

void TitleWindowAttendee::setIsFullWindow(bool fullWindow)
{
    _isFullWindow = fullWindow;
    if (auto* s = titleSkin())
        s->relayout();
}

void TitleWindowAttendee::setStyle(const QString& name, const WindowStyle& value)
{
    _styles.insert(name, value);
    if (name == SKIN_CLASS_STYLE) {
        if (const auto* skinClass = std::get_if<SkinClass>(&value))
            setSkinClass(*skinClass);
    }
}

WindowStyle TitleWindowAttendee::getStyle(const QString& name) const
{
    return _styles.value(name);
}

void TitleWindowAttendee::closeButtonClicked()
{
    dispatchEvent(CLOSE_EVENT);
}

void TitleWindowAttendee::takeOffScreen()
{
    if (auto* layer = qobject_cast<PopupLayer*>(parentWidget())) {
        layer->takePopup(this);
    } else {
        hide();
        setParent(nullptr);
    }
}

void TitleWindowAttendee::finishAnimating()
{
    SkinnableComponent::finishAnimating();
}

} // namespace vx::infra
