// The controls that answer a form's choice questions straight into the
// server's option records: choosing an option sets its selectedByUser,
// typing its free text sets its userData, at once and in place.
#pragma once

#include "attendee/infra/view/forms/FormValidators.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Component.h"

#include <QColor>
#include <QList>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace vx::flashproxy::exhibition {
struct FieldOptionFDTO;
}
namespace vx::platform::ui {
class Effect;
}

namespace vx::attendee {

class ButtonAttendee;
class CheckBoxAttendee;
class RadioButtonAttendee;

// One option record with its correct-answer mark.
struct FieldOptionWrapperData {
    explicit FieldOptionWrapperData(std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO> option, bool mark = false)
        : fieldOption(std::move(option)), markCorrect(mark)
    {
    }
    std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO> fieldOption; // shared with the form record
    bool markCorrect = false;
};
using FieldOptionWrappers = QList<std::shared_ptr<FieldOptionWrapperData>>;

// The text an option shows: its label's displayName.
QString optionLabelText(const flashproxy::exhibition::FieldOptionFDTO& option);

// A one-line input whose keys stay with it, so that Space and Enter typed
// into it never reach the list around its row.
class OtherTextInput : public QLineEdit {
    Q_OBJECT
public:
    explicit OtherTextInput(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One option as a check box, with its free-text input made when first needed.
class BaseFieldOptionCheckBox : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BaseFieldOptionCheckBox(QWidget* parent = nullptr);

    void setChekBoxData(const std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO>& option);
    CheckBoxAttendee* checkBox() const { return _checkBox; }
    OtherTextInput* otherTextInput() const { return _input; }
    const std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO>& option() const { return _option; }

private:
    void changed();
    void ensureInput();
    void showInput(bool show, bool focus);

    CheckBoxAttendee* _checkBox;
    OtherTextInput* _input = nullptr;
    std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO> _option;
};

// The radio buttons of one question: one of them selected, or none.
class RadioButtonGroupAttendee : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
    // What the question's validator reads: the chosen button's label, "" for none.
    Q_PROPERTY(QString selectedValue READ selectedValue)
public:
    static constexpr const char* CHANGE = "change";

    explicit RadioButtonGroupAttendee(QObject* parent = nullptr);

    void add(RadioButtonAttendee* button);
    RadioButtonAttendee* selection() const { return _selection; }
    void setSelection(RadioButtonAttendee* button);
    QString selectedValue() const;

private:
    QList<QPointer<RadioButtonAttendee>> _buttons;
    QPointer<RadioButtonAttendee> _selection;
};

// One option as a radio button of its question's group.
class BaseFieldOptionRadioButton : public platform::ui::Component {
    Q_OBJECT
public:
    explicit BaseFieldOptionRadioButton(QWidget* parent = nullptr);

    void setRadioButtonData(const std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO>& option);
    void setGroup(RadioButtonGroupAttendee* group);
    RadioButtonAttendee* radioButton() const { return _radioButton; }
    OtherTextInput* otherTextInput() const { return _input; }
    const std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO>& option() const { return _option; }

private:
    void groupChanged();
    void showInput(bool show, bool focus);

    RadioButtonAttendee* _radioButton;
    OtherTextInput* _input = nullptr;
    QPointer<RadioButtonGroupAttendee> _group;
    std::shared_ptr<flashproxy::exhibition::FieldOptionFDTO> _option;
};

// A row of a check-box list: the selection background, the option's check
// box and a line under it; a row marked correct shows its label in green bold.
class BaseFieldOptionCheckBoxItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QRgb SELECTION_COLOR = infra::attendeePalette().formOptionSelection.rgb();
    static inline const QRgb CORRECT_FONT_COLOR = infra::attendeePalette().formOptionCorrect.rgb();

    explicit BaseFieldOptionCheckBoxItemRenderer(QWidget* parent = nullptr);

    void setData(const std::shared_ptr<FieldOptionWrapperData>& data);
    const std::shared_ptr<FieldOptionWrapperData>& data() const { return _data; }
    BaseFieldOptionCheckBox* checkBoxComponent() const { return _checkBoxComponent; }
    QWidget* bgRect() const { return _bgRect; }
    QWidget* separator() const { return _separator; }
    bool showsSeparator = true;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showData(const std::shared_ptr<FieldOptionWrapperData>& data);

    QWidget* _bgRect;
    BaseFieldOptionCheckBox* _checkBoxComponent;
    QWidget* _separator;
    std::shared_ptr<FieldOptionWrapperData> _data;
    std::optional<QColor> _ownColor;
    bool _rememberedColor = false;
};

// A list of check-box rows that can sum up the chosen options as one text.
class CheckBoxListAttendee : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* VALUE_COMMIT = "valueCommit";

    explicit CheckBoxListAttendee(QWidget* parent = nullptr);

    bool required = false;
    bool selectFirst = true;
    bool isQuiz() const { return _isQuiz; }
    void setIsQuiz(bool quiz);
    QColor selectionColor() const { return _selectionColor; }

    QString updateValuesLabel();
    QString setValuesArray(const FieldOptionWrappers& wrappers);
    FieldOptionWrappers getValuesArray() const { return _wrappers; }

    // Shows the row's data again, as a change of its item does.
    void itemUpdated(int row);
    // Lays out and redraws every row at once.
    void refreshRows();
    int currentRow() const { return _currentRow; }
    void setCurrentRow(int row) { _currentRow = row; }
    const QList<BaseFieldOptionCheckBoxItemRenderer*>& rows() const { return _rows; }

protected:
    virtual BaseFieldOptionCheckBoxItemRenderer* makeRow();
    void keyPressEvent(QKeyEvent* event) override;

private:
    FieldOptionWrappers _wrappers;
    QList<BaseFieldOptionCheckBoxItemRenderer*> _rows;
    int _currentRow = -1;
    bool _isQuiz = false;
    QColor _selectionColor;
};

// The validator of a required check-box list: one chosen option in its rows,
// whatever the list's own selection.
class AttendeeCheckboxListValidator : public FormValidator {
public:
    AttendeeCheckboxListValidator();

protected:
    QString check(const QVariant& value) const override;
    bool isEmpty(const QVariant& value) const override;
};

// A row of a stacked multiple-answer question: the full width of its list,
// its separator line hidden whatever row it shows.
class QuizCheckBoxItemRenderer : public BaseFieldOptionCheckBoxItemRenderer {
    Q_OBJECT
public:
    explicit QuizCheckBoxItemRenderer(QWidget* parent = nullptr);
};

// The check-box list of a stacked multiple-answer question: its rows are
// QuizCheckBoxItemRenderers.
class QuizCheckBoxListAttendee : public CheckBoxListAttendee {
    Q_OBJECT
public:
    using CheckBoxListAttendee::CheckBoxListAttendee;
    // A new validator at each read; it takes over the required check.
    std::shared_ptr<AttendeeCheckboxListValidator> validator();

protected:
    BaseFieldOptionCheckBoxItemRenderer* makeRow() override;
};

// A compact multiple choice: one line of the chosen values that opens the
// list in a pop-up over the window.
class CheckBoxListTextDisplay : public platform::ui::Component {
    Q_OBJECT
public:
    explicit CheckBoxListTextDisplay(QWidget* parent = nullptr);
    ~CheckBoxListTextDisplay() override;

    void setValuesArray(const FieldOptionWrappers& wrappers);
    FieldOptionWrappers valuesArray() const;
    void setRequireSelection(bool required);
    void setSelectFirst(bool selectFirst);
    void setPrompt(const QString& prompt);
    bool isQuiz() const { return _isQuiz; }
    void setIsQuiz(bool quiz);
    std::shared_ptr<AttendeeStringValidator> validator();

    void openPopup();
    void closePopup(bool takeFocus = false);
    bool isPopupOpen() const;

    QLineEdit* valuesLabel() const { return _valuesLabel; }
    QWidget* valuesLabelMobileWrapper() const { return _valuesLabelMobileWrapper; }
    QWidget* popupGroup() const { return _popupGroup; }
    CheckBoxListAttendee* popupList() const { return _popupList; }
    ButtonAttendee* selectBtn() const { return _selectBtn; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _valuesLabelMobileWrapper;
    QLineEdit* _valuesLabel;
    QWidget* _popupGroup;
    CheckBoxListAttendee* _popupList;
    ButtonAttendee* _selectBtn;
    QPointer<platform::ui::Effect> _fade;
    bool _selectFirst = true;
    bool _isQuiz = false;
};

} // namespace vx::attendee
