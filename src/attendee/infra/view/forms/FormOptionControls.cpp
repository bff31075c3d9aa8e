/*
 * Shows a form field's options as check boxes or radio buttons and writes the attendee's choices
 * straight into the shared option records. A check box list makes one row per wrapper, each row
 * passes its option to a check box, and a change there goes back into the same record. Radio rows
 * answer through their group, whose change event makes each row rewrite its own option. The text
 * display keeps such a list in a pop-up and shows a summary of the chosen values. Requirement and
 * first-option settings belong before the values, because setting the values may already choose an
 * option.
 */
#include "attendee/infra/view/forms/FormOptionControls.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/forms/FormStyle.h"
#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextWrapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Divider.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vx::attendee {

using flashproxy::exhibition::FieldOptionFDTO;

namespace {

constexpr int FADE_MS = 250;

// The layout belongs to its owner. Margins and spacing start at zero, and a caller that wants
// padding sets it afterwards.
QVBoxLayout* column(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The input is 99% as wide as the option.
OtherTextInput* makeInput(QWidget* owner, const std::shared_ptr<FieldOptionFDTO>& option)
{
    auto* input = new OtherTextInput(owner);
    input->setFixedHeight(FormStyle::standard().otherTextHeight);
    input->setObjectName(QStringLiteral("otherText"));
    // textEdited fires for typing but not for setText, so filling the input from the record does
    // not write back. The handler keeps its own hold on the option, which ties this input to that
    // one record for as long as it lives.
    QObject::connect(input, &QLineEdit::textEdited, input, [option](const QString& text) { option->userData = text; });
    // The cast holds because both kinds of owner, the check box and the radio button option, build
    // their layout with column() in the constructor.
    static_cast<QVBoxLayout*>(owner->layout())->addWidget(input);
    return input;
}

// Shows or hides an option's free-text input; a shown one may take the
// focus with its cursor at the end.
void showOtherInput(OtherTextInput* input, bool show, bool focus)
{
    // Inputs are made on first need, so null just means that this option has never shown its free
    // text.
    if (!input)
        return;
    input->setVisible(show);
    if (show && focus) {
        input->setFocus();
        input->end(false);
    }
}

} // namespace

QString optionLabelText(const FieldOptionFDTO& option)
{
    return option.optionLabel ? option.optionLabel->displayName : QString();
}

OtherTextInput::OtherTextInput(QWidget* parent) : QLineEdit(parent) {}

// QLineEdit leaves some keys unaccepted, such as Up and Down, and Qt would pass them on to the
// parents. Accepting every key keeps the surrounding list from moving its current row while the
// attendee types.
void OtherTextInput::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    event->accept();
}

// ---------------------------------------------------------------------------

BaseFieldOptionCheckBox::BaseFieldOptionCheckBox(QWidget* parent) : Component(parent), _checkBox(new CheckBoxAttendee(this))
{
    column(this)->addWidget(_checkBox);
    _checkBox->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), this,
                                [this](platform::ui::Event&) { changed(); });
}

// Needs _option to be set first, since the new input is bound to it.
void BaseFieldOptionCheckBox::ensureInput()
{
    if (!_input)
        _input = makeInput(this, _option);
}

void BaseFieldOptionCheckBox::showInput(bool show, bool focus)
{
    showOtherInput(_input, show, focus);
}

void BaseFieldOptionCheckBox::setChekBoxData(const std::shared_ptr<FieldOptionFDTO>& option)
{
    if (!option)
        return;
    // An existing input still writes into the option it was made for, so a different option needs
    // a new one. Data set again for the same option keeps the input.
    if (_input && _option != option) {
        delete _input;
        _input = nullptr;
    }
    // Stored before the check box is touched, so a change event raised by setSelected would write
    // to the new option and not to the one shown before.
    _option = option;
    _checkBox->setLabel(optionLabelText(*option));
    _checkBox->setSelected(option->selectedByUser);
    if (option->otherField && option->selectedByUser) {
        ensureInput();
        _input->setText(option->userData);
        showInput(true, false);
    } else {
        showInput(false, false);
    }
}

// Runs on the check box's change event. Ticking an option with a free text shows its input and
// gives it the focus; unticking hides the input but leaves the text in the record.
void BaseFieldOptionCheckBox::changed()
{
    if (!_option)
        return;
    _option->selectedByUser = _checkBox->isSelected();
    if (_option->selectedByUser && _option->otherField)
        ensureInput();
    showInput(_option->otherField && _option->selectedByUser, true);
}

// ---------------------------------------------------------------------------

RadioButtonGroupAttendee::RadioButtonGroupAttendee(QObject* parent) : QObject(parent), EventDispatcher(this) {}

void RadioButtonGroupAttendee::add(RadioButtonAttendee* button)
{
    _buttons << button;
    button->addEventListener(QString::fromLatin1(platform::ui::ToggleButton::CHANGE), this,
                             [this, button](platform::ui::Event&) {
                                 // Buttons being turned off are ignored. Otherwise those that
                                 // setSelection clears could take part in deciding the selection.
                                 if (button->isSelected())
                                     setSelection(button);
                             });
}

// Turns on the given button and turns off the rest; null turns all off. The event goes out last,
// so a listener finds selection and buttons in agreement, and it goes out even when the same
// button is set again.
void RadioButtonGroupAttendee::setSelection(RadioButtonAttendee* button)
{
    _selection = button;
    for (const auto& other : _buttons)
        if (other)
            other->setSelected(other == button);
    dispatchEvent(QString::fromLatin1(CHANGE));
}

// This is the button's label, not an option id, so two options with equal labels give the same
// value. It is empty when nothing is selected.
QString RadioButtonGroupAttendee::selectedValue() const
{
    return _selection ? _selection->label() : QString();
}

BaseFieldOptionRadioButton::BaseFieldOptionRadioButton(QWidget* parent)
    : Component(parent), _radioButton(new RadioButtonAttendee(this))
{
    column(this)->addWidget(_radioButton);
}

void BaseFieldOptionRadioButton::setRadioButtonData(const std::shared_ptr<FieldOptionFDTO>& option)
{
    if (!option)
        return;
    _option = option;
    _radioButton->setLabel(optionLabelText(*option));
    _radioButton->setSelected(option->selectedByUser);
    if (option->otherField && option->selectedByUser) {
        if (!_input)
            _input = makeInput(this, _option);
        _input->setText(option->userData);
        showInput(true, false);
    } else {
        showInput(false, false);
    }
}

// Call this after setRadioButtonData, because the button's state decides whether it becomes the
// group's selection. If options A and B are both stored as chosen and join in that order, B takes
// the selection and A, already listening, clears its own flag: the last one wins.
void BaseFieldOptionRadioButton::setGroup(RadioButtonGroupAttendee* group)
{
    if (!group)
        return;
    _group = group;
    group->add(_radioButton);
    if (_radioButton->isSelected() && group->selection() != _radioButton)
        group->setSelection(_radioButton);
    group->addEventListener(QString::fromLatin1(RadioButtonGroupAttendee::CHANGE), this,
                            [this](platform::ui::Event&) { groupChanged(); });
}

void BaseFieldOptionRadioButton::groupChanged()
{
    if (!_option || !_group)
        return;
    const bool chosen = _group->selection() == _radioButton;
    // Read before the flag is overwritten. The input takes the focus only when the option is newly
    // chosen, so a repeated event for the same button does not pull the focus back.
    const bool was = _option->selectedByUser;
    _option->selectedByUser = chosen;
    if (chosen && _option->otherField && !_input)
        _input = makeInput(this, _option);
    showInput(_option->otherField && chosen, chosen && !was);
}

void BaseFieldOptionRadioButton::showInput(bool show, bool focus)
{
    showOtherInput(_input, show, focus);
}

// ---------------------------------------------------------------------------

BaseFieldOptionCheckBoxItemRenderer::BaseFieldOptionCheckBoxItemRenderer(QWidget* parent)
    : Component(parent), _bgRect(new QWidget(this)), _checkBoxComponent(new BaseFieldOptionCheckBox(this)),
      _separator(new platform::ui::Divider(infra::attendeePalette().formOptionRule, this))
{
    // The background stays out of the layout and is lowered, so it lies behind the check box and
    // takes no room. For the same reason resizeEvent has to give it the row's size.
    _bgRect->setObjectName(QStringLiteral("bgRect"));
    _bgRect->setAutoFillBackground(true);
    QPalette palette = _bgRect->palette();
    palette.setColor(QPalette::Window, QColor(SELECTION_COLOR));
    _bgRect->setPalette(palette);
    _bgRect->hide();
    _bgRect->lower();
    _separator->setObjectName(QStringLiteral("separator"));
    auto* layout = column(this);
    layout->setContentsMargins(FormStyle::standard().optionRowPadding);
    layout->addWidget(_checkBoxComponent);
    layout->addWidget(_separator);
    setMinimumHeight(FormStyle::standard().optionRowHeight);
}

void BaseFieldOptionCheckBoxItemRenderer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _bgRect->setGeometry(rect());
}

// Data that comes before the component is created waits for a later call. That call carries its
// own data, because _data may have been replaced by then.
void BaseFieldOptionCheckBoxItemRenderer::setData(const std::shared_ptr<FieldOptionWrapperData>& data)
{
    _data = data;
    if (!data)
        return;
    if (isCreationComplete())
        showData(data);
    else
        callLater([this, data] { showData(data); });
}

void BaseFieldOptionCheckBoxItemRenderer::showData(const std::shared_ptr<FieldOptionWrapperData>& data)
{
    // Drops a delayed call whose data is no longer the row's current one.
    if (!data || data != _data)
        return;
    _separator->setVisible(showsSeparator);
    CheckBoxAttendee* box = _checkBoxComponent->checkBox();
    if (data->markCorrect) {
        // The plain label colour is saved once, before the first mark. Were it saved on each pass,
        // showing a marked row twice would store the mark's colour as the plain one, and unmarking
        // could not bring the old colour back.
        if (!_rememberedColor) {
            _ownColor = box->labelColor();
            _rememberedColor = true;
        }
        box->setLabelColor(QColor(CORRECT_FONT_COLOR));
        box->setLabelBold(true);
    } else {
        box->setLabelColor(_rememberedColor ? _ownColor : box->labelColor());
        box->setLabelBold(false);
    }
    _bgRect->setVisible(data->fieldOption && data->fieldOption->selectedByUser);
    _checkBoxComponent->setChekBoxData(data->fieldOption);
}

// ---------------------------------------------------------------------------

CheckBoxListAttendee::CheckBoxListAttendee(QWidget* parent) : Component(parent)
{
    column(this)->setAlignment(Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
}

void CheckBoxListAttendee::setIsQuiz(bool quiz)
{
    _isQuiz = quiz;
    _selectionColor = infra::attendeePalette().formOptionSelection;
}

// The quiz list overrides this to supply its own kind of row. It is called while values are set,
// not in the constructor, so the override takes effect.
BaseFieldOptionCheckBoxItemRenderer* CheckBoxListAttendee::makeRow()
{
    return new BaseFieldOptionCheckBoxItemRenderer(this);
}

// Replaces all rows and returns the summary of the chosen values for the caller to show. The
// records are shared, not copied, so rows and caller see the same choices.
QString CheckBoxListAttendee::setValuesArray(const FieldOptionWrappers& wrappers)
{
    _wrappers = wrappers;
    // Worked out before the rows show the data, so a first option chosen
    // for the attendee shows as chosen.
    const QString summary = updateValuesLabel();
    qDeleteAll(_rows);
    _rows.clear();
    // No row is current after a rebuild, so Space changes nothing until Down has moved to row 0.
    _currentRow = -1;
    for (const auto& wrapper : _wrappers) {
        auto* row = makeRow();
        layout()->addWidget(row);
        row->setData(wrapper);
        _rows << row;
    }
    return summary;
}

// With Cloud not chosen and Security and AI chosen, the result is "Security, AI". Besides building
// the text it may also change a record, by the first-option rule further down.
QString CheckBoxListAttendee::updateValuesLabel()
{
    QStringList taken;
    for (const auto& wrapper : _wrappers) {
        const auto& option = wrapper ? wrapper->fieldOption : nullptr;
        if (!option || !option->selectedByUser)
            continue;
        // An option with a free text adds that text in place of its label. An empty text still
        // counts as an entry, so the first option is not chosen on top of it.
        taken << (option->otherField ? option->userData : optionLabelText(*option));
    }
    if (!taken.isEmpty())
        return taken.join(QStringLiteral(", "));
    // With nothing chosen, a required list takes its first option in the record itself, not just
    // on screen. For Cloud and AI, both open, Cloud becomes chosen and "Cloud" is returned. This
    // also applies when the attendee clears the last choice and closes the pop-up.
    if (required && selectFirst && !_wrappers.isEmpty() && _wrappers.first() && _wrappers.first()->fieldOption) {
        _wrappers.first()->fieldOption->selectedByUser = true;
        if (!_rows.isEmpty())
            itemUpdated(0);
        return optionLabelText(*_wrappers.first()->fieldOption);
    }
    return {};
}

void CheckBoxListAttendee::itemUpdated(int row)
{
    if (row >= 0 && row < _rows.size())
        _rows.at(row)->setData(_wrappers.value(row));
}

// Rows do not watch their records, so a change made to the wrappers from outside shows only after
// this. The layout is activated at once instead of on a later event.
void CheckBoxListAttendee::refreshRows()
{
    for (int i = 0; i < _rows.size(); ++i)
        itemUpdated(i);
    if (layout())
        layout()->activate();
    update();
}

void CheckBoxListAttendee::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // value() gives null for row -1, so the key then changes nothing, though it is still
        // accepted and goes no further.
        const auto wrapper = _wrappers.value(_currentRow);
        if (wrapper && wrapper->fieldOption) {
            wrapper->fieldOption->selectedByUser = !wrapper->fieldOption->selectedByUser;
            itemUpdated(_currentRow);
        }
        event->accept();
        return;
    }
    // Down starts from -1 and stops at the last row, Up stops at row 0. At either end the key
    // falls through to the base class.
    if (event->key() == Qt::Key_Down && _currentRow + 1 < _rows.size()) {
        ++_currentRow;
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up && _currentRow > 0) {
        --_currentRow;
        event->accept();
        return;
    }
    Component::keyPressEvent(event);
}

AttendeeCheckboxListValidator::AttendeeCheckboxListValidator()
{
    property = QStringLiteral("selectedItems");
    requiredFieldError = infra::CaptionDictionary::instance().translate(
        QStringLiteral("qvr.emailvalidator.requiredfielderror"), QStringLiteral("This field is required."));
}

bool AttendeeCheckboxListValidator::isEmpty(const QVariant&) const
{
    // The verdict reads the rows' options, never the list's own selection.
    return false;
}

// One chosen option is enough. If the source is gone or is not a check box list, no choice can be
// found and a required field gets its message.
QString AttendeeCheckboxListValidator::check(const QVariant&) const
{
    const auto* list = qobject_cast<const CheckBoxListAttendee*>(source.data());
    if (list)
        for (const auto& wrapper : list->getValuesArray())
            if (wrapper && wrapper->fieldOption && wrapper->fieldOption->selectedByUser)
                return {};
    return required ? requiredFieldError : QString();
}

std::shared_ptr<AttendeeCheckboxListValidator> QuizCheckBoxListAttendee::validator()
{
    // Turns off the rule that chooses the first option for the attendee. With it on, an unanswered
    // question could be filled in by setValuesArray and this validator would have nothing to
    // report, so ask for the validator before setting the values.
    required = false;
    auto made = std::make_shared<AttendeeCheckboxListValidator>();
    made->source = this;
    made->property = QStringLiteral("selectedItems");
    made->required = true;
    return made;
}

QuizCheckBoxItemRenderer::QuizCheckBoxItemRenderer(QWidget* parent) : BaseFieldOptionCheckBoxItemRenderer(parent)
{
    // Set in the constructor because showData reads the flag each time it shows data.
    showsSeparator = false;
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

BaseFieldOptionCheckBoxItemRenderer* QuizCheckBoxListAttendee::makeRow()
{
    return new QuizCheckBoxItemRenderer(this);
}

// ---------------------------------------------------------------------------

CheckBoxListTextDisplay::CheckBoxListTextDisplay(QWidget* parent)
    : Component(parent), _valuesLabelMobileWrapper(new QWidget(this)), _valuesLabel(new QLineEdit(_valuesLabelMobileWrapper)),
      _popupGroup(new QWidget), _popupList(new CheckBoxListAttendee(_popupGroup)), _selectBtn(new ButtonAttendee(_popupGroup))
{
    setFocusPolicy(Qt::StrongFocus);
    _valuesLabelMobileWrapper->setObjectName(QStringLiteral("valuesLabelMobileWrapper"));
    _valuesLabel->setObjectName(QStringLiteral("valuesLabel"));
    _valuesLabel->setReadOnly(true);
    // The label never takes the focus; the control around it does and handles the keys that open
    // the pop-up.
    _valuesLabel->setFocusPolicy(Qt::NoFocus);
    // It stands in a form beside text fields: their text and their height.
    const auto& field = common::mobileInput::MobileTextWrapperStyle::standard();
    _valuesLabel->setFont(field.fieldFont);
    _valuesLabel->setMinimumHeight(field.inputHeight);
    // Mouse releases go to these inner widgets and not to the control itself, so it has to watch
    // them.
    _valuesLabel->installEventFilter(this);
    _valuesLabelMobileWrapper->installEventFilter(this);
    auto* wrap = column(_valuesLabelMobileWrapper);
    wrap->addWidget(_valuesLabel);

    _popupGroup->setObjectName(QStringLiteral("popupGroup"));
    _popupGroup->setAutoFillBackground(true);
    auto* popup = column(_popupGroup);
    popup->addWidget(_popupList);
    popup->addWidget(_selectBtn);
    _selectBtn->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.infra.select"),
                                                                      QStringLiteral("Select")));
    _selectBtn->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                 [this](platform::ui::Event&) { closePopup(); });
    _popupList->installEventFilter(this);
    _popupGroup->hide();
}

CheckBoxListTextDisplay::~CheckBoxListTextDisplay()
{
    // The control may be destroyed while its pop-up is open and the application-wide filter still
    // set.
    qApp->removeEventFilter(this);
    // Shown over the window, not inside this control.
    delete _popupGroup;
}

QSize CheckBoxListTextDisplay::sizeHint() const
{
    // The label's own hint may be smaller than the text field height set in the constructor, so
    // the larger of the two counts.
    return QSize(FormStyle::standard().listMinimumWidth,
                 std::max(_valuesLabel->sizeHint().height(), _valuesLabel->minimumHeight()));
}

void CheckBoxListTextDisplay::setValuesArray(const FieldOptionWrappers& wrappers)
{
    _valuesLabel->setText(_popupList->setValuesArray(wrappers));
}

FieldOptionWrappers CheckBoxListTextDisplay::valuesArray() const
{
    return _popupList->getValuesArray();
}

// Takes effect when the summary is next worked out: as values are set or as the pop-up closes.
void CheckBoxListTextDisplay::setRequireSelection(bool required)
{
    _popupList->required = required;
}

void CheckBoxListTextDisplay::setSelectFirst(bool selectFirst)
{
    _selectFirst = selectFirst;
    _popupList->selectFirst = selectFirst;
}

void CheckBoxListTextDisplay::setPrompt(const QString& prompt)
{
    if (!prompt.isEmpty())
        _valuesLabel->setPlaceholderText(prompt);
}

void CheckBoxListTextDisplay::setIsQuiz(bool quiz)
{
    _isQuiz = quiz;
    _popupList->setIsQuiz(quiz);
}

// Judges the summary text, which is refreshed when values are set and when the pop-up closes, not
// at each tick inside it. The control is named as listener, so the verdict goes to it and not to
// the inner label.
std::shared_ptr<AttendeeStringValidator> CheckBoxListTextDisplay::validator()
{
    _valuesLabel->setFrame(false);
    auto made = std::make_shared<AttendeeStringValidator>();
    made->source = _valuesLabel;
    made->property = QStringLiteral("text");
    made->required = true;
    made->listener = this;
    return made;
}

bool CheckBoxListTextDisplay::isPopupOpen() const
{
    return _popupGroup->isVisible();
}

void CheckBoxListTextDisplay::openPopup()
{
    QWidget* host = window();
    if (!host || isPopupOpen())
        return;
    // As a child of the window the pop-up can lie over the rest of the form and is not cut off at
    // this control's edges. Its position is therefore in window coordinates.
    _popupGroup->setParent(host);
    const QPoint below = mapTo(host, QPoint(0, height()));
    // The list keeps free room below itself, and is a little narrower.
    const int free = std::max(0, host->height() - below.y() - FormStyle::standard().listFreeBelow);
    const int wanted = _popupGroup->sizeHint().height();
    _popupGroup->setGeometry(below.x(), below.y(), std::max(0, width() - FormStyle::standard().listNarrower), std::min(wanted, free));
    _popupGroup->show();
    _popupGroup->raise();
    // Watches the whole application, but only while open, to notice presses outside the pop-up.
    qApp->installEventFilter(this);
    _fade = platform::ui::Effect::fade(_popupGroup, 0.0, 1.0, FADE_MS, this);
    // The list gets the focus once the fade has ended. Row 0 becomes current only under the
    // first-option setting; otherwise the attendee starts with Down.
    connect(_fade.data(), &platform::ui::Effect::finished, this, [this] {
        _popupList->setFocus();
        _popupList->setCurrentRow(_selectFirst && !_popupList->rows().isEmpty() ? 0 : -1);
    });
    _fade->play();
}

void CheckBoxListTextDisplay::closePopup(bool takeFocus)
{
    if (!isPopupOpen())
        return;
    qApp->removeEventFilter(this);
    _valuesLabel->setText(_popupList->updateValuesLabel());
    auto* fade = platform::ui::Effect::fade(_popupGroup, std::nullopt, 0.0, FADE_MS, this);
    // The pop-up stays visible until the fade ends, and isPopupOpen reads that visibility. An
    // openPopup call during the fade therefore does nothing.
    connect(fade, &platform::ui::Effect::finished, this, [this, fade] {
        _popupGroup->hide();
        fade->deleteLater();
    });
    fade->play();
    if (takeFocus)
        setFocus();
}

void CheckBoxListTextDisplay::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        openPopup();
        event->accept();
        return;
    }
    if (key == Qt::Key_Tab && isPopupOpen()) {
        _popupList->setFocus();
        event->accept();
        return;
    }
    Component::keyPressEvent(event);
}

void CheckBoxListTextDisplay::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // Neither the label's wrapper nor the pop-up is in a layout of this control, so both widths
    // are set here. The pop-up keeps its height.
    _valuesLabelMobileWrapper->setGeometry(rect());
    if (isPopupOpen())
        _popupGroup->resize(std::max(0, width() - FormStyle::standard().listNarrower), _popupGroup->height());
}

bool CheckBoxListTextDisplay::eventFilter(QObject* watched, QEvent* event)
{
    // With the pop-up open, a press on the label closes it by the rule below. If the release comes
    // during the fade, it finds the pop-up still visible and does not open it again.
    if ((watched == _valuesLabel || watched == _valuesLabelMobileWrapper) && event->type() == QEvent::MouseButtonRelease) {
        openPopup();
        return true;
    }
    // Caught before the list sees it, because Qt would otherwise use Tab to move the focus on.
    // Both keys close the pop-up and return the focus to this control.
    if (watched == _popupList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Escape) {
            closePopup(true);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && isPopupOpen()) {
        // A press outside the pop-up closes it.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget != _popupGroup && !_popupGroup->isAncestorOf(widget) && widget->window() == window())
            closePopup();
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee
