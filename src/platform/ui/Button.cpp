/*
 * Feeds hover, mouse and enabled changes into a press tracker, whose state names the skin state. A
 * release that counts as a click and a call from code both go through click(), which dispatches
 * the event first and runs the clicked() hook after it. The button itself keeps its label and icon
 * and copies them into the skin's parts, so both can be set before a part exists.
 */
#include "platform/ui/Button.h"

#include "platform/ui/ButtonSkin.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>

namespace vx::platform::ui {

Button::Button(QWidget* parent) : SkinnableComponent(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

Button::~Button() = default;

void Button::setLabel(const QString& label)
{
    _label = label;
    if (auto* part = findPart<TextPart>(QStringLiteral("labelDisplay")))
        part->setText(label);
    updateGeometry();
}

void Button::setIcon(const QIcon& icon)
{
    _icon = icon;
    if (auto* part = findPart<IconPart>(QStringLiteral("iconDisplay")))
        part->setIcon(icon);
    updateGeometry();
}

void Button::click()
{
    if (!isEnabled())
        return;
    // A listener may delete the button during the dispatch. The guarded pointer is null then, and
    // the hook is not called on a dead object.
    QPointer<Button> self(this);
    dispatchEvent(QString::fromLatin1(CLICK), true);
    if (self)
        clicked();
}

void Button::clicked() {}

const QList<SkinPartRoute<Button>>& Button::partTable()
{
    // The setters reach only a part that is already there; these routes give a part that arrives
    // later the stored label or icon.
    static const QList<SkinPartRoute<Button>> parts{
        {QStringLiteral("labelDisplay"), false,
         [](Button& button, QObject* part) {
             if (auto* text = qobject_cast<TextPart*>(part))
                 text->setText(button._label);
         }},
        {QStringLiteral("iconDisplay"), false,
         [](Button& button, QObject* part) {
             if (auto* icon = qobject_cast<IconPart*>(part))
                 icon->setIcon(button._icon);
         }},
    };
    return parts;
}

QList<SkinPartInfo> Button::skinParts() const
{
    return skinPartsOf(partTable());
}

SkinClass Button::defaultSkinClass() const
{
    return SkinClass::of<ButtonSkin>();
}

QString Button::getCurrentSkinState() const
{
    return _press.state();
}

void Button::partAdded(const QString& name, QObject* part)
{
    routePartAdded(partTable(), *this, name, part);
}

void Button::enterEvent(QEnterEvent* event)
{
    _press.enter();
    SkinnableComponent::enterEvent(event);
}

void Button::leaveEvent(QEvent* event)
{
    _press.leave();
    SkinnableComponent::leaveEvent(event);
}

void Button::mousePressEvent(QMouseEvent* event)
{
    // A press the tracker declines leaves the event unaccepted, so Qt offers it to the parent
    // widget.
    event->setAccepted(_press.press(*event));
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    _press.move(*event);
    event->accept();
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    const PressTracker::Release release = _press.release(*event);
    event->setAccepted(release != PressTracker::Release::Ignored);
    // This stays last: a listener may delete the button inside click(), so no member may be
    // touched after it.
    if (release == PressTracker::Release::Click)
        click();
}

void Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        _press.drop();
    SkinnableComponent::changeEvent(event);
}

// --- ToggleButton

ToggleButton::ToggleButton(QWidget* parent) : Button(parent) {}

void ToggleButton::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    invalidateSkinState();
}

QString ToggleButton::getCurrentSkinState() const
{
    const QString base = Button::getCurrentSkinState();
    return _selected ? base + QStringLiteral("AndSelected") : base;
}

void ToggleButton::clicked()
{
    // The flag flips before the event goes out, so a listener that asks isSelected() gets the new
    // value.
    setSelected(!_selected);
    dispatchEvent(QString::fromLatin1(CHANGE));
}

} // namespace vx::platform::ui
