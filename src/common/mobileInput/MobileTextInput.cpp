/*
 * Backs the wrapper with a QLineEdit, through which the base class fills and reads the editable
 * text.
 */
#include "common/mobileInput/MobileTextInput.h"

#include <QLineEdit>

namespace vx::common::mobileInput {

MobileTextInput::MobileTextInput(QWidget* parent, const MobileTextWrapperStyle& style)
    : MobileTextWrapper(parent, style)
{
    resize(sizeHint());
}

MobileTextInput::~MobileTextInput() = default;

QWidget* MobileTextInput::createField()
{
    _field = new QLineEdit(this);
    _field->setFont(_st.fieldFont);
    // textEdited is emitted for the user's typing but not for setText(), so filling the field does
    // not count as an edit.
    connect(_field, &QLineEdit::textEdited, this, [this] { fieldEdited(); });
    return _field;
}

QString MobileTextInput::fieldText() const
{
    return _field->text();
}

void MobileTextInput::setFieldText(const QString& text)
{
    _field->setText(text);
}

} // namespace vx::common::mobileInput
