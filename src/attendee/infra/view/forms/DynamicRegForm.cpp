/*
 * Builds a column of form rows from server records at run time and ties each row to its record.
 * showFormFields() stores its arguments, shows a loading label and defers to build(), which makes
 * one item per field, lets makeControl() choose the control from the field's type, and keeps a
 * Built entry joining field, item and control. The records are shared with the caller: drop-down
 * choices and publish flags are written at once, while typed text is copied in only by
 * updateRegFDTOArray(). A validator's message travels through a property of its listener widget,
 * which the item watches and turns into its error line. setCorrectAnswers() works on the latest
 * Built entries and is held over while a build is pending.
 */
#include "attendee/infra/view/forms/DynamicRegForm.h"

#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/FormStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextArea.h"
#include "common/mobileInput/MobileTextInput.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Divider.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QChildEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx::attendee {

using flashproxy::FormFieldTypeConstants;
using flashproxy::exhibition::FieldOptionFDTO;
using flashproxy::exhibition::FormFieldFDTO;

namespace {

using vx::infra::caption;

// A missing text counts as an empty string, so optional members of a record, such as a description
// or a default value, can be passed without a check.
QString textOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(FormStyle::standard().labelFont);
    label->setWordWrap(true);
    return label;
}


} // namespace

// ---------------------------------------------------------------------------

ProfileCheckBox::ProfileCheckBox(QWidget* parent) : CheckBoxAttendee(parent) {}

// Serves both build(), which passes the record's own flag, and clicked(), so box, record and
// tooltip change together. relatedFormField has to be set first; without it only the box and the
// tooltip change.
void ProfileCheckBox::select(bool selected)
{
    setSelected(selected);
    if (relatedFormField)
        relatedFormField->publishToPersonalPage = selected;
    setToolTip(selected ? caption("common.profile.public.checkbox.tooltip",
                                  "Visible on your public profile for all attendees")
                        : QString());
}

void ProfileCheckBox::clicked()
{
    // The base class handles the click first, so isSelected() is read afterwards and select()
    // carries that state into the record.
    CheckBoxAttendee::clicked();
    select(isSelected());
}

// ---------------------------------------------------------------------------

BaseFormItemAttendee::BaseFormItemAttendee(QWidget* parent) : Component(parent) {}

void BaseFormItemAttendee::setLabel(const QString& label)
{
    _label = label;
    refresh();
}

void BaseFormItemAttendee::setSequenceLabel(const QString& sequence)
{
    _sequenceLabel = sequence;
    refresh();
}

void BaseFormItemAttendee::setRequired(bool required)
{
    _required = required;
    refresh();
}

// The subclass constructor must have created _contentLayout before this is called. With
// ninetyPercent the control gets 9 parts of the row and an empty stretch 1 part; otherwise it has
// the whole row.
void BaseFormItemAttendee::addContent(QWidget* control, bool ninetyPercent)
{
    // The control joins the list before refresh() runs, because a quiz item's refresh() sets the
    // visibility of its listed controls and may take its label text from the first one.
    _contents << control;
    control->installEventFilter(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(control, 9);
    if (ninetyPercent)
        row->addStretch(1);
    _contentLayout->addLayout(row);
    refresh();
}

bool BaseFormItemAttendee::eventFilter(QObject* watched, QEvent* event)
{
    // A validator shows its message on its listener, one of the controls.
    if (event->type() == QEvent::DynamicPropertyChange && _contents.contains(qobject_cast<QWidget*>(watched))) {
        // The event comes for any dynamic property of the control, so the message is compared with
        // the last one shown before the label is touched. A property that is unset reads as an
        // empty string, which hides the error line.
        const QString message = watched->property("errorString").toString();
        if (message != _errorString) {
            _errorString = message;
            _errorLabel->setText(message);
            _errorLabel->setVisible(!message.isEmpty());
        }
    }
    return Component::eventFilter(watched, event);
}

// An ordinary item has its input from the constructor and goes straight to the last two lines. A
// quiz item has only a placeholder and makes the input the first time show is true; until then a
// call with show false finds nothing to hide and returns.
void BaseFormItemAttendee::updateOtherText(bool show, const QString& otherText)
{
    if (_otherTextDisplayPlaceHolder && show && !_otherTextDisplay) {
        _otherTextDisplay = new QLineEdit(_otherTextDisplayPlaceHolder);
        _otherTextDisplay->setObjectName(QStringLiteral("otherTextDisplay"));
        _otherTextDisplayPlaceHolder->layout()->addWidget(_otherTextDisplay);
    }
    // With neither input nor placeholder the call is repeated later with the same arguments. With
    // a placeholder alone there is nothing to show, so it ends here.
    if (!_otherTextDisplay) {
        if (!_otherTextDisplayPlaceHolder)
            callLater([this, show, otherText] { updateOtherText(show, otherText); });
        return;
    }
    _otherTextDisplay->setVisible(show);
    _otherTextDisplay->setText(otherText);
}

FormItemAttendee::FormItemAttendee(QWidget* parent) : BaseFormItemAttendee(parent), _labelDisplay(plainLabel(this, "label"))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(FormStyle::standard().itemPadding);
    _labelDisplay->setFixedWidth(FormStyle::standard().labelColumn);
    _labelDisplay->setAlignment(Qt::AlignRight | Qt::AlignTop);
    row->addWidget(_labelDisplay, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // addContent() puts its rows into this layout, so it must exist before the first control
    // arrives. Being first in the column, it keeps the controls above the free-text input and the
    // error line.
    _contentLayout = new QVBoxLayout;
    _contentLayout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_contentLayout);
    // The look offers the free-text input itself.
    _otherTextDisplay = new QLineEdit(this);
    _otherTextDisplay->setObjectName(QStringLiteral("otherTextDisplay"));
    _otherTextDisplay->hide();
    column->addWidget(_otherTextDisplay);
    _errorLabel = plainLabel(this, "errorText");
    _errorLabel->setStyleSheet(
        QStringLiteral("color: %1").arg(infra::styleSheetColour(infra::attendeePalette().formError)));
    _errorLabel->hide();
    column->addWidget(_errorLabel);
    row->addLayout(column, 1);
}

// The label doubles as a marker: makeControl() replaces the label of separator and label fields
// with their field type, and that is what is compared here. Other labels get " *" when required,
// so "Name" becomes "Name *".
void FormItemAttendee::refresh()
{
    // Separators and label items show only their control here.
    if (label() == QLatin1String("SEPARATOR") || label() == QLatin1String("LABEL_TYPE")) {
        _labelDisplay->clear();
        return;
    }
    _labelDisplay->setText(required() ? label() + QStringLiteral(" *") : label());
}

QuizItemAttendee::QuizItemAttendee(QWidget* parent)
    : BaseFormItemAttendee(parent), _sequence(plainLabel(this, "sequenceLabel")),
      _requiredMark(plainLabel(this, "requiredMark")), _sign(plainLabel(this, "answerSign")),
      _labelDisplay(plainLabel(this, "label")), _descriptionDisplay(plainLabel(this, "description")),
      _separatorLine(new platform::ui::Divider(infra::attendeePalette().formSeparator, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(FormStyle::standard().quizItemPadding);
    row->addWidget(_sequence, 0, Qt::AlignTop);
    row->addWidget(_requiredMark, 0, Qt::AlignTop);
    row->addWidget(_sign, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_labelDisplay);
    column->addWidget(_descriptionDisplay);
    _separatorLine->setObjectName(QStringLiteral("separatorLine"));
    column->addWidget(_separatorLine);
    _contentLayout = new QVBoxLayout;
    _contentLayout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_contentLayout);
    _otherTextDisplayPlaceHolder = new QWidget(this);
    _otherTextDisplayPlaceHolder->setObjectName(QStringLiteral("otherTextDisplayPlaceHolder"));
    // updateOtherText() adds the input through the placeholder's layout(), so the placeholder
    // needs this layout from the start.
    auto* holder = new QVBoxLayout(_otherTextDisplayPlaceHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_otherTextDisplayPlaceHolder);
    _errorLabel = plainLabel(this, "errorText");
    _errorLabel->setStyleSheet(
        QStringLiteral("color: %1").arg(infra::styleSheetColour(infra::attendeePalette().formError)));
    _errorLabel->hide();
    column->addWidget(_errorLabel);
    row->addLayout(column, 1);
    // Runs last because refresh() touches every label made above. It also hides the separator
    // line, which stays hidden until the label marks the item as a separator.
    refresh();
}

// refresh() only asks whether this is empty; the picture it draws comes from FormStyle, chosen by
// the same isCorrect flag.
QString QuizItemAttendee::answerSign() const
{
    if (!showAnswerSign || label() == QLatin1String("SEPARATOR") || label() == QLatin1String("LABEL_TYPE"))
        return {};
    return isCorrect ? QStringLiteral("assets/common/infra/correct_answer.png")
                     : QStringLiteral("assets/common/infra/wrong_answer.png");
}

// Works out the whole look afresh from the label, the flags and the controls, so the setters can
// call it in any order. The public flags and the description do not trigger it by themselves.
void QuizItemAttendee::refresh()
{
    const bool separator = label() == QLatin1String("SEPARATOR");
    const bool plainText = label() == QLatin1String("LABEL_TYPE");
    const bool question = !separator && !plainText;
    _sequence->setText(sequenceLabel());
    _sequence->setVisible(question);
    _requiredMark->setText(required() && question ? QStringLiteral("*") : QString());
    const FormStyle& st = FormStyle::standard();
    // The column keeps its width with or without a picture, so showing a sign does not shift the
    // label beside it.
    _sign->setFixedWidth(isQuiz ? st.quizSignWidth : st.formSignWidth);
    if (answerSign().isEmpty())
        _sign->setPixmap(QPixmap());
    else
        _sign->setPixmap((isCorrect ? st.correctSign : st.wrongSign).pixmap(st.signSize, _sign->devicePixelRatioF()));
    // A label item shows its first control's text in place of label and content.
    QString shown = label();
    if (plainText)
        if (auto* text = qobject_cast<QLabel*>(contents().value(0)))
            shown = text->text();
    _labelDisplay->setText(shown);
    _labelDisplay->setVisible(!separator);
    _descriptionDisplay->setText(description);
    _descriptionDisplay->setVisible(question && !description.isEmpty());
    _separatorLine->setVisible(separator);
    // For separators and label items the controls are hidden, since the line or the label display
    // above stands in for them.
    for (QWidget* control : contents())
        control->setVisible(question);
}

// ---------------------------------------------------------------------------

// One field's item and the controls the form reads back or marks.
struct DynamicRegForm::Built {
    // This is the caller's own record, so whatever is written to it shows up in the forms given to
    // showFormFields().
    std::shared_ptr<FormFieldFDTO> field;
    // The widget pointers here do not own anything: Qt's parent widgets do. An entry must
    // therefore not be used once its widgets are deleted.
    BaseFormItemAttendee* item = nullptr;
    common::mobileInput::MobileTextWrapper* text = nullptr;
    QuizCheckBoxListAttendee* checkList = nullptr;
    CheckBoxListTextDisplay* textDisplay = nullptr;
    DropDownListAttendee* dropDown = nullptr;
    RadioButtonGroupAttendee* radioGroup = nullptr;
    QList<BaseFieldOptionRadioButton*> radios;
    // The drop-down's entries: wrappers in the stacked layout, else the options.
    FieldOptionWrappers wrappers;
    QList<std::shared_ptr<FieldOptionFDTO>> options;
    // Holds the choice before the current one while a change is handled, so the old option can be
    // deselected. -1 means no choice.
    int dropDownIndex = -1;

    // Gives null for a negative index, one past the end or an empty entry, so callers test the
    // result instead of the index. With three options and index 3, both branches return null.
    std::shared_ptr<FieldOptionFDTO> optionAt(int index) const
    {
        if (index < 0)
            return nullptr;
        if (!wrappers.isEmpty())
            return index < wrappers.size() && wrappers.at(index) ? wrappers.at(index)->fieldOption : nullptr;
        return options.value(index);
    }
};

DynamicRegForm::DynamicRegForm(QWidget* parent) : Component(parent), _layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("DynamicRegForm"));
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setAlignment(Qt::AlignTop);
}

// Defined here, where Built is a complete type, because destroying the vector of unique_ptr<Built>
// needs its full definition.
DynamicRegForm::~DynamicRegForm() = default;

QList<BaseFormItemAttendee*> DynamicRegForm::items() const
{
    QList<BaseFormItemAttendee*> out;
    for (const auto& built : _built)
        out << built->item;
    return out;
}

void DynamicRegForm::showFormFields(const Forms& forms, bool validate, bool publishBoxes, bool isQuiz, bool stacked,
                                    bool showCorrectIndication, bool showAnswerSign)
{
    // Replaces any arguments still waiting, so of several calls made before the build only the
    // last one counts. The list is copied, but its records stay shared.
    _pending = Arguments{forms, validate, publishBoxes, isQuiz, stacked, showCorrectIndication, showAnswerSign};
    auto* loading = new QLabel(caption("attendee.infra.loading", "Loading..."), this);
    loading->setObjectName(QStringLiteral("loadingLabel"));
    loading->setAlignment(Qt::AlignCenter);
    loading->setContentsMargins(FormStyle::standard().loadingPadding);
    loading->setStyleSheet(
        QStringLiteral("color: %1").arg(infra::styleSheetColour(infra::attendeePalette().formLoading)));
    // Added below whatever the form already shows; the earlier items stay until build() empties
    // the layout, and this label goes with them.
    _layout->addWidget(loading);
    _loadingLabel = loading;
    _loading = true;
    // The avatar address is taken at once instead of in build(), so it can be read while the form
    // is still loading. If several fields are avatars, the last one wins.
    for (const auto& form : forms)
        for (const auto& field : form ? form->formFields : QList<std::shared_ptr<FormFieldFDTO>>{})
            if (field && field->fieldType == FormFieldTypeConstants::USER_AVATAR)
                userImageUrl = field->userData;
    // Each call gets its own number, and a deferred call builds only if its number is still the
    // newest. After two quick calls, numbered 1 and 2, the first callback compares 1 with 2 and
    // does nothing, and the second builds once.
    const int generation = ++_generation;
    callLater([this, generation] {
        if (generation == _generation)
            build();
    });
}

void DynamicRegForm::build()
{
    if (!_pending)
        return;
    // Copied out before the reset, as the arguments are needed to the end of the build. Once
    // _pending is empty, setCorrectAnswers() no longer holds its request back.
    const Arguments args = *_pending;
    _pending.reset();
    _stacked = args.stacked;
    _isQuiz = args.isQuiz;
    _forms = args.forms;
    // The entries go before the widgets, since they hold plain pointers to them.
    _built.clear();
    // takeAt() hands over the layout item, and deleting that does not delete its widget, so both
    // are deleted here. _loadingLabel is a QPointer and turns null when the loading label goes.
    while (QLayoutItem* child = _layout->takeAt(0)) {
        if (QWidget* widget = child->widget())
            delete widget;
        delete child;
    }
    _loading = false;
    // These validators were tied to the widgets just deleted. Code that keeps its own copy of the
    // array has to take it again after each build.
    validatorsArray.clear();
    // Numbers run on across all forms, and separators and labels take none: a text field, a
    // separator and a radio field get "1.", nothing and "2.".
    int counter = 0;
    for (const auto& form : args.forms) {
        if (!form)
            continue;
        for (const auto& field : form->formFields) {
            if (!field)
                continue;
            // Allocated on its own so that its address stays the same when it moves into _built;
            // the drop-down's change listener keeps a plain pointer to it.
            auto built = std::make_unique<Built>();
            built->field = field;
            const bool separatorOrLabel =
                field->fieldType == FormFieldTypeConstants::SEPARATOR || field->fieldType == FormFieldTypeConstants::LABEL_TYPE;
            if (args.stacked) {
                auto* quiz = new QuizItemAttendee(this);
                // Setting these members redraws nothing. The setLabel() and setRequired() calls
                // further down refresh the item, so the members are filled in first.
                quiz->isQuiz = args.isQuiz;
                quiz->showAnswerSign = args.showAnswerSign;
                quiz->showCorrectIndication = args.showCorrectIndication;
                quiz->description = textOf(field->description);
                if ((args.showCorrectIndication || args.showAnswerSign) && field->quizAnswer)
                    quiz->isCorrect = field->quizAnswer->correct;
                if (!separatorOrLabel)
                    quiz->setSequenceLabel(QString::number(++counter) + QLatin1Char('.'));
                // A question answered right can no longer be changed.
                if (field->quizAnswer && field->quizAnswer->correct && args.showAnswerSign)
                    quiz->setEnabled(false);
                built->item = quiz;
            } else {
                built->item = new FormItemAttendee(this);
            }
            built->item->setLabel(textOf(field->label));
            built->item->setRequired(field->mandatory);
            // Sent once for each mandatory field, while the form is still being put together and
            // before this field has a control.
            if (field->mandatory) {
                platform::ui::Event mandatory(HAS_MANDATORY_EVENT, true);
                dispatchEvent(mandatory);
            }
            makeControl(*built, args);
            // A field type without a control leaves the contents empty, and its row is hidden.
            // Separators and label items keep their row because makeControl() gives them a text
            // label.
            if (built->item->contents().isEmpty())
                built->item->hide();
            if (args.publishBoxes) {
                auto* publish = new ProfileCheckBox(built->item);
                publish->setObjectName(QStringLiteral("publishBox"));
                publish->relatedFormField = field;
                publish->select(field->publishToPersonalPage);
                // The box goes into the item's outermost row, beside the content column. It is not
                // one of the item's contents, so refresh() does not hide it.
                built->item->layout()->addWidget(publish);
            }
            _layout->addWidget(built->item);
            // Comes after the control and the publish box are in place, so one pass covers them
            // all; parts made later are caught by the ChildAdded case.
            watchAnswers(built->item);
            _built.push_back(std::move(built));
        }
    }
    if (_pendingCorrect) {
        const bool showCorrect = *_pendingCorrect;
        _pendingCorrect.reset();
        setCorrectAnswers(showCorrect);
    }
}

// Installing the same filter on an object again only moves it to the front, so going over a widget
// twice does not make events arrive twice.
void DynamicRegForm::watchAnswers(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* part : widget->findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool DynamicRegForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // The child may still be under construction at this point, so only its being a widget is
    // relied on, not its final class. Since it is watched in turn, its own later children are
    // found as well.
    case QEvent::ChildAdded:
        // Rows that a list makes later are answers too.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            watchAnswers(static_cast<QWidget*>(child));
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        // The control takes the answer after this event: the check comes later.
        for (QObject* o = watched; o && o != this; o = o->parent()) {
            // Climbs from the part that got the event to the item around it. An item without an
            // error is passed over, so answering a question does not bring up a first error before
            // the form is validated.
            auto* item = qobject_cast<BaseFormItemAttendee*>(o);
            if (!item || item->errorString().isEmpty())
                continue;
            // A rebuild may delete the item before the deferred call runs; the guarded pointer is
            // then null and the check is dropped.
            QPointer<BaseFormItemAttendee> guard(item);
            callLater([this, guard] {
                if (guard)
                    revalidate(guard);
            });
            break;
        }
        break;
    default:
        break;
    }
    return Component::eventFilter(watched, event);
}

// Its enabled validators only: a form that checks nothing yet shows nothing.
void DynamicRegForm::revalidate(BaseFormItemAttendee* item)
{
    // A validator belongs to the item when its listener is the item or lies inside it. The outcome
    // comes back through the listener's errorString property, which the item's own event filter
    // reads.
    for (const auto& validator : std::as_const(validatorsArray))
        if (validator && validator->enabled && validator->listener
            && (validator->listener == item || item->isAncestorOf(validator->listener)))
            validator->validate();
}

// The field type and the layout together decide the control, and the order of the tests matters:
// the stacked cases for CHECKBOX and RADIO return first, and what is left falls through to the
// compact controls.
void DynamicRegForm::makeControl(Built& built, const Arguments& args)
{
    const QString& kind = built.field->fieldType;
    const bool oneLine = kind == FormFieldTypeConstants::TEXT || kind == FormFieldTypeConstants::NUMBER
                         || kind == FormFieldTypeConstants::FLOAT || kind == FormFieldTypeConstants::DATE_TYPE
                         || kind == FormFieldTypeConstants::EMAIL;
    if (oneLine || kind == FormFieldTypeConstants::TEXTAREA) {
        makeTextInput(built, args, oneLine);
        return;
    }
    if (kind == FormFieldTypeConstants::CHECKBOX && args.stacked) {
        makeCheckBoxList(built, args);
        return;
    }
    // Reached by CHECKBOX only in the ordinary layout, but by COMBOBOX in both.
    if (kind == FormFieldTypeConstants::CHECKBOX || kind == FormFieldTypeConstants::COMBOBOX) {
        makeChoiceDisplay(built, args);
        return;
    }
    if (kind == FormFieldTypeConstants::RADIO && args.stacked) {
        makeRadioGroup(built, args);
        return;
    }
    // In the ordinary layout a RADIO field is shown as a drop-down list; in the stacked one it has
    // already become a radio group above.
    if (kind == FormFieldTypeConstants::RADIO || kind == FormFieldTypeConstants::DROPDOWN) {
        makeDropDown(built, args);
        return;
    }
    // The picture has no control here. Its address is kept in userImageUrl and written back by
    // updateRegFDTOArray().
    if (kind == FormFieldTypeConstants::USER_AVATAR)
        return;
    if (kind == FormFieldTypeConstants::SEPARATOR || kind == FormFieldTypeConstants::LABEL_TYPE) {
        // A separator gets an empty label, for without any content build() would hide its row.
        auto* text = new QLabel(kind == FormFieldTypeConstants::LABEL_TYPE ? textOf(built.field->label) : QString(),
                                built.item);
        text->setObjectName(QStringLiteral("plainText"));
        text->setWordWrap(true);
        built.item->addContent(text);
        // Must follow addContent(): the new label makes a quiz item refresh, and that refresh
        // takes the text to show from the first control.
        built.item->setLabel(kind);
        return;
    }
    // EXTERNAL_TYPE, SINGLE_CHECKBOX_TYPE, LOCALE_TYPE, PASSWORD, INVITE_FRIENDS
    // and unknown kinds: no control, so the item stays hidden.
}

// The source is the object whose value is checked and the listener the widget that gets the
// message. They are mostly the same, but a radio group checks its button group and reports on the
// container.
void DynamicRegForm::addValidator(std::shared_ptr<FormValidator> validator, QObject* source, QWidget* listener,
                                  bool required)
{
    validator->source = source;
    validator->listener = listener;
    validator->required = required;
    validatorsArray << std::move(validator);
}

// A line or an area of text, checked by its kind when the form validates.
void DynamicRegForm::makeTextInput(Built& built, const Arguments& args, bool oneLine)
{
    const auto& field = built.field;
    const QString& kind = field->fieldType;
    BaseFormItemAttendee* item = built.item;
    common::mobileInput::MobileTextWrapper* input = nullptr;
    if (oneLine) {
        input = new common::mobileInput::MobileTextInput(item);
    } else {
        input = new common::mobileInput::MobileTextArea(item);
        input->setFixedHeight(FormStyle::standard().textAreaHeight);
    }
    input->setObjectName(QStringLiteral("textInput"));
    // The attendee's earlier answer goes before the default: with "7" stored and "5" as default
    // the input starts with "7", and with nothing stored it starts with "5".
    const QString start = !field->userData.isEmpty() ? field->userData : textOf(field->defaultValue);
    if (!start.isEmpty())
        input->setText(start);
    built.text = input;
    item->addContent(input);
    if (!args.validate)
        return;
    // EMAIL and NUMBER are checked for their format even when optional, with required set to
    // false. The other text types, FLOAT and DATE_TYPE among them, get only the string validator,
    // and only when mandatory.
    if (kind == FormFieldTypeConstants::EMAIL)
        addValidator(std::make_shared<AttendeeEmailValidator>(), input, input, field->mandatory);
    else if (kind == FormFieldTypeConstants::NUMBER)
        addValidator(std::make_shared<AttendeeNumberValidator>(), input, input, field->mandatory);
    else if (field->mandatory)
        addValidator(std::make_shared<AttendeeStringValidator>(), input, input, true);
}

// A quiz's check boxes, one per option, stacked.
void DynamicRegForm::makeCheckBoxList(Built& built, const Arguments& args)
{
    const auto& field = built.field;
    auto* list = new QuizCheckBoxListAttendee(built.item);
    list->setObjectName(QStringLiteral("checkBoxList"));
    list->selectFirst = false;
    FieldOptionWrappers wrappers;
    // Each wrapper points to the caller's option and carries the markCorrect flag, so marking an
    // answer leaves the record itself alone.
    for (const auto& option : field->fieldOptions)
        wrappers << std::make_shared<FieldOptionWrapperData>(option);
    list->setValuesArray(wrappers);
    built.checkList = list;
    built.item->addContent(list);
    if (args.validate && field->mandatory) {
        list->required = true;
        addValidator(list->validator(), list, list, true);
    }
}

// Check boxes or a combo box shown as the text of what is chosen.
void DynamicRegForm::makeChoiceDisplay(Built& built, const Arguments& args)
{
    const auto& field = built.field;
    auto* display = new CheckBoxListTextDisplay(built.item);
    display->setObjectName(QStringLiteral("checkBoxListTextDisplay"));
    display->setRequireSelection(field->mandatory);
    if (args.stacked)
        display->setPrompt(caption("attendee.infra.prompt", "Please Select..."));
    display->setSelectFirst(!args.stacked);
    display->setIsQuiz(args.stacked);
    FieldOptionWrappers wrappers;
    for (const auto& option : field->fieldOptions)
        wrappers << std::make_shared<FieldOptionWrapperData>(option);
    display->setValuesArray(wrappers);
    built.textDisplay = display;
    built.item->addContent(display);
    // Only the stacked layout checks this control. The validator comes from the display itself, so
    // no source or listener is set here.
    if (args.validate && field->mandatory && args.stacked) {
        auto validator = display->validator();
        validatorsArray << validator;
    }
}

// A quiz's radio buttons, one per option, stacked in one group.
void DynamicRegForm::makeRadioGroup(Built& built, const Arguments& args)
{
    const auto& field = built.field;
    auto* group = new platform::ui::Component(built.item);
    group->setObjectName(QStringLiteral("radioGroup"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    built.radioGroup = new RadioButtonGroupAttendee(group);
    for (const auto& option : field->fieldOptions) {
        auto* row = new BaseFieldOptionRadioButton(group);
        row->setRadioButtonData(option);
        row->setGroup(built.radioGroup);
        column->addWidget(row);
        // The rows are kept because markCorrectRadios() colours them directly; they have no
        // wrappers that could carry a mark.
        built.radios << row;
    }
    built.item->addContent(group);
    if (args.validate && field->mandatory) {
        auto validator = std::make_shared<AttendeeStringValidator>();
        // The value checked is the button group's selectedValue property. The message goes to the
        // container, because the item listens only to widgets passed to addContent().
        validator->property = QStringLiteral("selectedValue");
        addValidator(std::move(validator), built.radioGroup, group, true);
    }
}

void DynamicRegForm::makeDropDown(Built& built, const Arguments& args)
{
    const auto& field = built.field;
    auto* list = new DropDownListAttendee(built.item);
    list->setObjectName(QStringLiteral("dropDown"));
    built.dropDown = list;
    built.item->addContent(list);
    QStringList labels;
    int index = -1;
    for (int i = 0; i < field->fieldOptions.size(); ++i) {
        const auto& option = field->fieldOptions.at(i);
        // Only one of the two lists is filled, depending on the layout, and optionAt() relies on
        // that when it looks at the wrappers first.
        if (args.stacked) {
            built.wrappers << std::make_shared<FieldOptionWrapperData>(option);
            labels << getOptionLabel(built.wrappers.last());
        } else {
            built.options << option;
            labels << getOptionLabel(option);
        }
        // The first option already chosen wins: with flags false, true, true the index is 1.
        if (index < 0 && option && option->selectedByUser)
            index = i;
    }
    list->setItems(labels);
    if (args.stacked)
        list->setPrompt(caption("attendee.infra.prompt", "Please Select..."));
    if (index < 0 && field->mandatory && !args.stacked && !field->fieldOptions.isEmpty() && field->fieldOptions.first()) {
        // The list shows its first option, which is chosen for the attendee.
        field->fieldOptions.first()->selectedByUser = true;
        index = 0;
    }
    // Set before the listener is added, so the starting choice does not run through
    // dropDownChanged().
    list->setSelectedIndex(index);
    built.dropDownIndex = index;
    if (const auto option = built.optionAt(index))
        built.item->updateOtherText(option->otherField, option->userData);
    // The entry lives in _built until the next build, which clears it and then deletes this list
    // in the same pass.
    Built* holder = &built;
    list->addEventListener(QString::fromLatin1(DropDownListAttendee::CHANGE), this, [this, holder](platform::ui::Event&) {
        // dropDownIndex still has the old position here; dropDownChanged() moves it on.
        dropDownChanged(*holder, holder->dropDownIndex, holder->dropDown->selectedIndex());
    });
    // The ordinary layout needs no check, as a mandatory list there starts on its first option.
    if (args.stacked && args.validate && field->mandatory) {
        auto validator = std::make_shared<AttendeeDropDownListValidator>();
        validator->source = list;
        validator->listener = list;
        validatorsArray << validator;
    }
}

// Going from 1 to 3 clears option 1 and sets option 3. The old one is cleared first, so if both
// indexes are equal the option ends up chosen. With -1 as the new index nothing is chosen
// afterwards.
void DynamicRegForm::dropDownChanged(Built& built, int oldIndex, int newIndex)
{
    built.dropDownIndex = newIndex;
    if (const auto old = built.optionAt(oldIndex))
        old->selectedByUser = false;
    if (const auto chosen = built.optionAt(newIndex)) {
        chosen->selectedByUser = true;
        built.item->updateOtherText(chosen->otherField, chosen->userData);
    }
}

// This overload serves the stacked layout and the next one the ordinary layout; both give an empty
// label for a missing option.
QString DynamicRegForm::getOptionLabel(const std::shared_ptr<FieldOptionWrapperData>& item) const
{
    return item && item->fieldOption ? optionLabelText(*item->fieldOption) : QString();
}

QString DynamicRegForm::getOptionLabel(const std::shared_ptr<FieldOptionFDTO>& item) const
{
    return item ? optionLabelText(*item) : QString();
}

std::optional<DynamicRegForm::Forms> DynamicRegForm::updateRegFDTOArray()
{
    // Empty until the first build() has run. While a later build is still pending, the result is
    // the forms now on display, not the new ones.
    if (!_forms)
        return std::nullopt;
    for (const auto& built : _built) {
        const auto& field = built->field;
        if (built->item->isHidden()) {
            if (field->fieldType == FormFieldTypeConstants::USER_AVATAR)
                field->userData = userImageUrl;
            continue;
        }
        if (built->text) {
            field->userData = built->text->text();
        } else if (built->dropDown) {
            // The choice itself is already in the record, so only the free text is copied, and
            // only if the chosen option takes one. In the stacked layout the input may never have
            // been made, hence the check for it.
            const auto option = built->optionAt(built->dropDown->selectedIndex());
            if (option && option->otherField && built->item->otherTextDisplay())
                option->userData = built->item->otherTextDisplay()->text();
        }
    }
    return _forms;
}

void DynamicRegForm::setCorrectAnswers(bool showCorrect)
{
    if (_pending) {
        // Carried out on the items of the build that is on its way.
        _pendingCorrect = showCorrect;
        return;
    }
    if (!_stacked || !_isQuiz)
        return;
    // Fields without a quizAnswer are left out here, which lets markCorrect() and
    // markCorrectRadios() use the answer without testing it for null.
    for (const auto& built : _built)
        if (!built->item->isHidden() && built->field->quizAnswer)
            markCorrect(*built, showCorrect);
}

void DynamicRegForm::markCorrectRadios(const Built& built, bool showCorrect) const
{
    // The stacked radio rows hold their option records directly: the mark is
    // the row's label, green and bold.
    const auto& answer = built.field->quizAnswer;
    // The listed ids are used only when they are asked for and present. With ids {4}, option 4 is
    // marked even if the attendee chose 3; otherwise the attendee's own choice is marked, provided
    // the answer was correct.
    const bool byIds = showCorrect && !answer->correctOptionIds.isEmpty();
    for (BaseFieldOptionRadioButton* row : built.radios) {
        const auto& option = row->option();
        const bool marked = option
                            && (byIds ? answer->correctOptionIds.contains(option->optionId)
                                      : answer->correct && option->selectedByUser);
        // An empty colour and normal weight are set on unmarked rows too, so marks from an earlier
        // call go away.
        row->radioButton()->setLabelColor(
            marked ? std::optional<QColor>(QColor(BaseFieldOptionCheckBoxItemRenderer::CORRECT_FONT_COLOR)) : std::nullopt);
        row->radioButton()->setLabelBold(marked);
    }
}

void DynamicRegForm::markCorrect(const Built& built, bool showCorrect) const
{
    // The list holds shared pointers, so flags set through this copy reach the wrappers that the
    // control uses.
    FieldOptionWrappers wrappers;
    const QString& kind = built.field->fieldType;
    if (kind == FormFieldTypeConstants::RADIO && !built.radios.isEmpty()) {
        markCorrectRadios(built, showCorrect);
        return;
    }
    if (kind == FormFieldTypeConstants::CHECKBOX && built.checkList)
        wrappers = built.checkList->getValuesArray();
    else if (kind == FormFieldTypeConstants::COMBOBOX && built.textDisplay)
        wrappers = built.textDisplay->valuesArray();
    else if (kind == FormFieldTypeConstants::DROPDOWN && built.dropDown)
        wrappers = built.wrappers;
    else
        return;
    const auto& answer = built.field->quizAnswer;
    // All marks are cleared first; otherwise a second call with another showCorrect would add to
    // the earlier ones. The choice below follows the same rule as for radio rows.
    for (const auto& wrapper : wrappers)
        if (wrapper)
            wrapper->markCorrect = false;
    if (showCorrect && !answer->correctOptionIds.isEmpty()) {
        for (const auto& wrapper : wrappers)
            if (wrapper && wrapper->fieldOption && answer->correctOptionIds.contains(wrapper->fieldOption->optionId))
                wrapper->markCorrect = true;
    } else if (answer->correct) {
        for (const auto& wrapper : wrappers)
            if (wrapper && wrapper->fieldOption && wrapper->fieldOption->selectedByUser)
                wrapper->markCorrect = true;
    }
    // markCorrect is a plain flag that the controls do not notice by themselves, so the one that
    // shows these wrappers is told to redraw.
    if (built.checkList)
        built.checkList->refreshRows();
    else if (built.textDisplay)
        built.textDisplay->popupList()->refreshRows();
    else if (built.dropDown)
        built.dropDown->update();
}

} // namespace vx::attendee
