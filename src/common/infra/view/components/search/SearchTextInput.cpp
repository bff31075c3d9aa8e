#include "common/infra/view/components/search/SearchTextInput.h"

#include "common/infra/view/components/SparkClickableImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"

#include <QLineEdit>
#include <QPainter>

namespace vx::infra {

namespace {

QImage clearPicture(const SearchTextInputStyle& st)
{
    return st.clear.image(QSize(st.clearSize, st.clearSize));
}

} // namespace

SearchTextInput::SearchTextInput(QWidget* parent, const SearchTextInputStyle& style)
    : Component(parent), _st(style), _field(new QLineEdit(this)), _clear(new SparkClickableImage(this))
{
    _field->setFont(_st.font);
    _clear->setImage(clearPicture(_st));
    _clear->hide();
    connect(_field, &QLineEdit::textChanged, this, [this](const QString& text) { _clear->setVisible(!text.isEmpty()); });
    connect(_field, &QLineEdit::returnPressed, this, [this] { dispatchEvent(QString::fromLatin1(ENTER)); });
    _clear->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this, [this](platform::ui::Event& event) {
        event.stopPropagation();
        clearText();
    });
}

SearchTextInput::~SearchTextInput() = default;

QString SearchTextInput::text() const
{
    return _field->text();
}

void SearchTextInput::setText(const QString& text)
{
    _field->setText(text);
}

void SearchTextInput::setPrompt(const QString& prompt)
{
    _field->setPlaceholderText(prompt);
}

void SearchTextInput::clearText()
{
    _field->clear();
    dispatchEvent(QString::fromLatin1(ENTER));
    _clear->hide();
}

QSize SearchTextInput::sizeHint() const
{
    return {_st.preferredWidth, _field->sizeHint().height()};
}

void SearchTextInput::resizeEvent(QResizeEvent* event)
{
    _field->setGeometry(0, 0, width(), height());
    _field->setTextMargins(0, 0, _st.clearSize + _st.spacing, 0);
    _clear->setGeometry(width() - _st.clearSize - _st.spacing, (height() - _st.clearSize) / 2, _st.clearSize, _st.clearSize);
    Component::resizeEvent(event);
}

} // namespace vx::infra
