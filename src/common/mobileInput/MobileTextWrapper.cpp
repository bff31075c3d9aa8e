/*
 * Swaps a label for an editable field on the first tap and keeps one stored text in step with
 * both. A click on the tap area runs fakeClickHandler(), which gets the field from the subclass,
 * fills it from _text and focuses it later. Typing comes back through fieldEdited() and focus-out
 * through eventFilter(); both end in setText(), which updates the label and signals a change.
 */
#include "common/mobileInput/MobileTextWrapper.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::common::mobileInput {

namespace ui = platform::ui;

const MobileTextWrapperStyle& MobileTextWrapperStyle::standard()
{
    // Built on the first call and kept, so the scaled sizes and palette colours are those in force
    // at that moment.
    static const MobileTextWrapperStyle style = [] {
        MobileTextWrapperStyle st;
        st.label = ui::LabelStyle::standard();
        st.label.padding = ui::scaled(QMargins(6, 0, 6, 0));
        st.label.alignment = Qt::AlignLeft | Qt::AlignTop;
        st.label.padding.setTop(ui::scaled(6));
        st.label.wordWrap = true;
        st.fieldFont = st.label.font;
        st.background = infra::attendeePalette().mobileTextBackground;
        st.border = ui::toolkitPalette().buttonStroke;
        st.inputHeight = ui::scaled(30);
        st.minimumWidth = ui::scaled(200);
        return st;
    }();
    return style;
}

namespace {

// The tap area: reports a click (a press and a release inside it).
class FakeClickGroup : public ui::Component {
public:
    FakeClickGroup(QWidget* parent, std::function<void()> clicked) : Component(parent), _clicked(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        _pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared before the callback, so a release without a new press cannot click again.
        _pressed = false;
        event->accept();
        if (click)
            _clicked();
    }

private:
    std::function<void()> _clicked;
    bool _pressed = false;
};

} // namespace

MobileTextWrapper::MobileTextWrapper(QWidget* parent, const MobileTextWrapperStyle& style)
    : Component(parent), _st(style), _fakeClickGroup(new FakeClickGroup(this, [this] { fakeClickHandler(); })),
      _label(new ui::Label(_fakeClickGroup))
{
    _label->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(_st.label));
    // The label covers the whole tap area; letting the mouse through it is what brings presses to
    // the area beneath.
    _label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

MobileTextWrapper::~MobileTextWrapper() = default;

void MobileTextWrapper::setText(const QString& text)
{
    // QString compares a null and an empty string as equal, so nullness is checked apart: going
    // from null to "" still emits textChanged().
    const bool changed = text != _text || text.isNull() != _text.isNull();
    _text = text;
    _label->setText(text);
    if (changed)
        emit textChanged(_text);
}

void MobileTextWrapper::fakeClickHandler()
{
    // The tap area hides with the first tap, so a second one reaches the field.
    if (_textInput)
        return;
    _fakeClickGroup->hide();
    // createField() has to come before setFieldText(), which writes into the field it makes.
    _textInput = createField();
    _textInput->setGeometry(rect());
    _textInput->installEventFilter(this);
    setFieldText(_text);
    _textInput->show();
    _textInput->raise();
    callLater([this] { mySetFocus(); });
}

void MobileTextWrapper::mySetFocus()
{
    if (_textInput)
        _textInput->setFocus(Qt::OtherFocusReason);
}

void MobileTextWrapper::fieldEdited()
{
    setText(fieldText());
}

void MobileTextWrapper::textInputFocusOuthandler()
{
    // Edits were already taken as they were made, so this usually finds the same text and emits
    // nothing.
    setText(fieldText());
}

bool MobileTextWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // The field stays where it is on focus-in: no nudge.
    if (watched == _textInput && event->type() == QEvent::FocusOut)
        textInputFocusOuthandler();
    return Component::eventFilter(watched, event);
}

QSize MobileTextWrapper::sizeHint() const
{
    return QSize(_st.minimumWidth, _st.inputHeight);
}

void MobileTextWrapper::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _fakeClickGroup->setGeometry(rect());
    _label->setGeometry(_fakeClickGroup->rect());
    if (_textInput)
        _textInput->setGeometry(rect());
}

void MobileTextWrapper::paintEvent(QPaintEvent*)
{
    if (_fakeClickGroup->isHidden())
        return;
    QPainter p(this);
    p.setPen(_st.border);
    p.setBrush(_st.background);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height: 200 by 30 is
    // passed as 199 by 29 to keep the right and bottom edges inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vx::common::mobileInput
