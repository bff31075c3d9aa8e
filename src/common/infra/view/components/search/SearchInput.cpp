#include "common/infra/view/components/search/SearchInput.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Scale.h"

#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace vx::infra {

namespace {

// The search button keeps its pixel size on every screen.
// The clear-search picture: a cross in a circle.
QImage clearPicture(const SearchInputStyle& st)
{
    return st.clear.image(QSize(st.clearSize, st.clearSize));
}

// The search button's picture: a magnifier.
QImage searchPicture(const SearchInputStyle& st)
{
    return st.magnifier.image(QSize(st.clearSize * 2, st.clearSize * 2));
}

QGraphicsDropShadowEffect* shadow(const SearchInputStyle& st, QObject* parent)
{
    auto* effect = new QGraphicsDropShadowEffect(parent);
    effect->setBlurRadius(st.shadowBlur);
    effect->setOffset(0, 1);
    effect->setColor(st.shadow);
    return effect;
}

} // namespace

SearchInput::SearchInput(QWidget* parent, const SearchInputStyle& style)
    : Component(parent), _st(style), _field(new QLineEdit(this)), _searchButton(new platform::ui::Button(this)),
      _closeButton(new SparkClickableImage(this))
{
    _prompt = CaptionDictionary::instance().translate(QStringLiteral("search.input.prompt"), QStringLiteral("Search"));
    _field->setFrame(false);
    _field->setFont(_st.font);
    _field->setPlaceholderText(_prompt);
    _field->installEventFilter(this);
    _field->setGraphicsEffect(shadow(_st, _field));
    _searchButton->setIcon(QIcon(QPixmap::fromImage(searchPicture(_st))));
    _searchButton->setToolTip(CaptionDictionary::instance().translate(QStringLiteral("search.button"), QStringLiteral("Search")));
    _searchButton->setFixedSize(_st.searchButton);
    _searchButton->setGraphicsEffect(shadow(_st, _searchButton));
    _closeButton->setImage(clearPicture(_st));
    _closeButton->hide();

    connect(_field, &QLineEdit::returnPressed, this, &SearchInput::triggerSearch);
    _searchButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                    [this](platform::ui::Event& event) {
                                        event.stopPropagation();
                                        triggerSearch();
                                    });
    _closeButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                   [this](platform::ui::Event& event) {
                                       event.stopPropagation();
                                       triggerClear();
                                   });
}

SearchInput::~SearchInput() = default;

void SearchInput::setSearchText(const QString& text)
{
    _field->setText(text);
}

void SearchInput::setCloseButtonVisibility(bool visible)
{
    _closeButton->setVisible(visible);
}

void SearchInput::triggerSearch()
{
    dispatchEvent(SearchConstants::SEARCH_CLICKED, true);
    setCloseButtonVisibility(true);
}

void SearchInput::triggerClear()
{
    // Owners read the text that is being cleared.
    dispatchEvent(SearchConstants::CLEAR_CLICKED, true);
    switchToClearState();
}

void SearchInput::switchToClearState()
{
    _field->clear();
    setCloseButtonVisibility(false);
}

void SearchInput::switchToSearchState()
{
    setCloseButtonVisibility(true);
}

bool SearchInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _field) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // The prompt does not show while the field has the focus.
            _field->setPlaceholderText({});
            break;
        case QEvent::FocusOut:
            _field->setPlaceholderText(_prompt);
            break;
        case QEvent::KeyRelease:
            emit keyReleased(static_cast<QKeyEvent*>(event)->key());
            break;
        default:
            break;
        }
    }
    return Component::eventFilter(watched, event);
}

QSize SearchInput::sizeHint() const
{
    return {_st.preferredWidth, _st.searchButton.height()};
}

void SearchInput::resizeEvent(QResizeEvent* event)
{
    const SearchInputStyle& st = _st;
    const int h = height();
    const int buttonX = width() - _st.searchButton.width();
    _searchButton->move(buttonX, (h - _st.searchButton.height()) / 2);
    const int clearX = buttonX - st.spacing - st.clearSize;
    _closeButton->setGeometry(clearX, (h - st.clearSize) / 2, st.clearSize, st.clearSize);
    _field->setGeometry(st.spacing * 2, st.spacing, std::max(0, clearX - st.spacing * 3), h - st.spacing * 2);
    Component::resizeEvent(event);
}

void SearchInput::paintEvent(QPaintEvent*)
{
    const SearchInputStyle& st = _st;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(st.border);
    p.setBrush(st.background);
    const QRectF box(0.5, 0.5, width() - _st.searchButton.width() - st.spacing - 1, height() - 1);
    p.drawRoundedRect(box, st.radius, st.radius);
}

} // namespace vx::infra
