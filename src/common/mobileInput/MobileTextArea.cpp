#include "common/mobileInput/MobileTextArea.h"

#include <QPlainTextEdit>

namespace vx::common::mobileInput {

MobileTextArea::MobileTextArea(QWidget* parent, const MobileTextWrapperStyle& style) : MobileTextWrapper(parent, style)
{
    resize(sizeHint());
}

MobileTextArea::~MobileTextArea() = default;

QWidget* MobileTextArea::createField()
{
    _field = new QPlainTextEdit(this);
    _field->setFont(_st.fieldFont);
    // Only the attendee's typing counts as an edit, not the text the wrapper seeds.
    connect(_field, &QPlainTextEdit::textChanged, this, [this] {
        if (!_seeding)
            fieldEdited();
    });
    return _field;
}

QString MobileTextArea::fieldText() const
{
    return _field->toPlainText();
}

void MobileTextArea::setFieldText(const QString& text)
{
    _seeding = true;
    _field->setPlainText(text);
    // Typing goes on after the text, as in the single-line field.
    _field->moveCursor(QTextCursor::End);
    _seeding = false;
}

} // namespace vx::common::mobileInput
