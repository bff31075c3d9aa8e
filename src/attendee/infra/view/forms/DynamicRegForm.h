// A form built at run time from the server's form records: one item per
// field with the control of its kind, required marks, validators and publish
// boxes; the attendee's answers end up in the caller's own records.
#pragma once

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/forms/FormOptionControls.h"
#include "platform/ui/Component.h"

#include <QLabel>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::flashproxy::exhibition {
struct FormFieldFDTO;
struct RegFormFDTO;
} // namespace vx::flashproxy::exhibition

namespace vx::attendee {

class DropDownListAttendee;

// The check box that publishes one answer on the attendee's public profile.
class ProfileCheckBox : public CheckBoxAttendee {
    Q_OBJECT
public:
    explicit ProfileCheckBox(QWidget* parent = nullptr);

    std::shared_ptr<flashproxy::exhibition::FormFieldFDTO> relatedFormField;
    // Also writes the state into the field and sets the tooltip.
    void select(bool selected);

protected:
    void clicked() override;
};

// The row of one field: label, required mark, the control, its error text
// and, for options that take one, the free-text input.
class BaseFormItemAttendee : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BaseFormItemAttendee(QWidget* parent = nullptr);

    QString label() const { return _label; }
    void setLabel(const QString& label);
    QString sequenceLabel() const { return _sequenceLabel; }
    void setSequenceLabel(const QString& sequence);
    bool required() const { return _required; }
    void setRequired(bool required);
    QString errorString() const { return _errorString; }

    // The item's controls, in order; the first is its main control.
    void addContent(QWidget* control, bool ninetyPercent = true);
    QList<QWidget*> contents() const { return _contents; }

    void updateOtherText(bool show = false, const QString& otherText = {});
    QLineEdit* otherTextDisplay() const { return _otherTextDisplay; }
    QWidget* otherTextDisplayPlaceHolder() const { return _otherTextDisplayPlaceHolder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void refresh() = 0;

    QVBoxLayout* _contentLayout = nullptr;
    QLineEdit* _otherTextDisplay = nullptr;
    QWidget* _otherTextDisplayPlaceHolder = nullptr;
    QLabel* _errorLabel = nullptr;

private:
    QString _label;
    QString _sequenceLabel;
    bool _required = false;
    QString _errorString;
    QList<QWidget*> _contents;
};

// The item of the ordinary layout: the label column, the content in a row
// and the error under it.
class FormItemAttendee : public BaseFormItemAttendee {
    Q_OBJECT
public:
    explicit FormItemAttendee(QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QLabel* _labelDisplay;
};

// The item of the stacked layout: sequence number, required mark, answer
// sign, label, description, content and error, one under the other.
class QuizItemAttendee : public BaseFormItemAttendee {
    Q_OBJECT
public:
    explicit QuizItemAttendee(QWidget* parent = nullptr);

    bool isQuiz = false;
    bool isCorrect = false;
    bool showAnswerSign = false;
    bool showCorrectIndication = false;
    QString description;

    // The answer sign's picture, or "" for none.
    QString answerSign() const;
    void refresh() override;

private:
    QLabel* _sequence;
    QLabel* _requiredMark;
    QLabel* _sign;
    QLabel* _labelDisplay;
    QLabel* _descriptionDisplay;
    QWidget* _separatorLine;
};

class DynamicRegForm : public platform::ui::Component {
    Q_OBJECT
public:
    using Forms = QList<std::shared_ptr<flashproxy::exhibition::RegFormFDTO>>;
    static inline const QString HAS_MANDATORY_EVENT =
        QStringLiteral("has_mandatory_event_com.kestrova.attendee.infra.view.components.DynamicRegForm");

    explicit DynamicRegForm(QWidget* parent = nullptr);
    ~DynamicRegForm() override;

    QList<std::shared_ptr<FormValidator>> validatorsArray;
    QString userImageUrl;

    void showFormFields(const Forms& forms, bool validate = true, bool publishBoxes = true, bool isQuiz = false,
                        bool stacked = false, bool showCorrectIndication = false, bool showAnswerSign = false);
    // The latest build's records, the typed answers copied in; none before a build.
    std::optional<Forms> updateRegFDTOArray();
    void setCorrectAnswers(bool showCorrect = false);

    QString getOptionLabel(const std::shared_ptr<FieldOptionWrapperData>& item) const;
    QString getOptionLabel(const std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO>& item) const;

    bool isLoading() const { return _loading; }
    QLabel* loadingLabel() const { return _loadingLabel; }
    // The items of the latest build, in field order.
    QList<BaseFormItemAttendee*> items() const;

private:
    struct Arguments {
        Forms forms;
        bool validate = true;
        bool publishBoxes = true;
        bool isQuiz = false;
        bool stacked = false;
        bool showCorrectIndication = false;
        bool showAnswerSign = false;
    };
    struct Built;

    void build();
    void makeControl(Built& built, const Arguments& args);
    void makeDropDown(Built& built, const Arguments& args);
    void makeTextInput(Built& built, const Arguments& args, bool oneLine);
    void makeCheckBoxList(Built& built, const Arguments& args);
    void makeChoiceDisplay(Built& built, const Arguments& args);
    void makeRadioGroup(Built& built, const Arguments& args);
    // Checks the source's value for the listener when the form validates.
    void addValidator(std::shared_ptr<FormValidator> validator, QObject* source, QWidget* listener, bool required);
    void dropDownChanged(Built& built, int oldIndex, int newIndex);
    void markCorrect(const Built& built, bool showCorrect) const;
    void markCorrectRadios(const Built& built, bool showCorrect) const;
    // An item's answers are watched: once the attendee answers a question
    // that shows an error, its validators run again.
    void watchAnswers(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void revalidate(BaseFormItemAttendee* item);

    QVBoxLayout* _layout;
    QPointer<QLabel> _loadingLabel;
    bool _loading = false;
    std::optional<Arguments> _pending;
    std::optional<bool> _pendingCorrect;
    int _generation = 0;
    std::optional<Forms> _forms;
    bool _stacked = false;
    bool _isQuiz = false;
    std::vector<std::unique_ptr<Built>> _built;
};

} // namespace vx::attendee
