#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Label.h"

#include <QColor>
#include <QFont>

namespace vx::common::mobileInput {

struct MobileTextWrapperStyle {
    platform::ui::LabelStyle label; // the stored text, inside the tap area
    QFont fieldFont;                // the editable field's text
    QColor background;              // the tap area behind the label
    QColor border;                  // the tap area's outline
    int inputHeight = 0;            // the single-line wrapper's height, which its user does not set
    int minimumWidth = 0;

    static const MobileTextWrapperStyle& standard();
};

// A tap-to-edit text field for forms on touch screens: a label under a tap
// area until the first tap, which puts an editable field over the whole
// wrapper for the rest of its life, so that a long form holds labels only.
// MobileTextInput and MobileTextArea differ only in the field they build.
//
// text() is the caller's last write or the attendee's last edit, whichever
// came later: every edit is taken at once, so a form saved while a field
// still has the focus keeps what was typed last.
class MobileTextWrapper : public platform::ui::Component {
    Q_OBJECT
    // What a form validator reads.
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    ~MobileTextWrapper() override;

    // Null until first written or edited.
    const QString& text() const { return _text; }
    // Stores the text and shows it in the label; an editable field keeps its content.
    void setText(const QString& text);

    platform::ui::Component* fakeClickGroup() const { return _fakeClickGroup; }
    platform::ui::Label* label() const { return _label; }
    // The editable field, or null before the first tap.
    QWidget* textInput() const { return _textInput; }

    // What a click on the tap area runs: opens the editable field and gives
    // it the focus on the next frame.
    void fakeClickHandler();

    QSize sizeHint() const override;

signals:
    // After every write or edit that changed the text.
    void textChanged(const QString& text);

protected:
    explicit MobileTextWrapper(QWidget* parent, const MobileTextWrapperStyle& style);

    virtual QWidget* createField() = 0;
    virtual QString fieldText() const = 0;
    virtual void setFieldText(const QString& text) = 0;
    // Called by the subclass on each edit of the attendee.
    void fieldEdited();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    const MobileTextWrapperStyle _st;

private:
    void mySetFocus();
    void textInputFocusOuthandler();

    QString _text;
    platform::ui::Component* _fakeClickGroup;
    platform::ui::Label* _label;
    QWidget* _textInput = nullptr;
};

} // namespace vx::common::mobileInput
