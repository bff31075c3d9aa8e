#include "common/infra/view/components/search/SearchInput.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale.h"

#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vx::infra {

namespace {

// The search button keeps its pixel size on every screen.
constexpr QSize SEARCH_BUTTON_SIZE(82, 62);

struct SearchInputStyle {
    QColor background{0xFFFFFF};
    QColor border{0xC8C8C8};
    QColor shadow{0, 0, 0, 60};
    QColor clearMark{0x8A8A8A};
    int radius = platform::ui::scaled(4);
    int spacing = platform::ui::scaled(4);
    int clearSize = platform::ui::scaled(14);
    int shadowBlur = platform::ui::scaled(4);
    QFont font = platform::ui::scaledFont(14);
};

const SearchInputStyle& inputStyle()
{
    static const SearchInputStyle st;
    return st;
}

// The clear-search picture: a cross in a circle.
QImage clearPicture()
{
    const int size = inputStyle().clearSize;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(inputStyle().clearMark);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setPen(QPen(Qt::white, size / 7.0, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.32;
    const qreal b = size - a;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
    return image;
}

// The search button's picture: a magnifier.
QImage searchPicture()
{
    const int size = inputStyle().clearSize * 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(inputStyle().clearMark, size / 9.0, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(size * 0.12, size * 0.12, size * 0.52, size * 0.52));
    p.drawLine(QPointF(size * 0.58, size * 0.58), QPointF(size * 0.88, size * 0.88));
    return image;
}

QGraphicsDropShadowEffect* shadow(QObject* parent)
{
    auto* effect = new QGraphicsDropShadowEffect(parent);
    effect->setBlurRadius(inputStyle().shadowBlur);
    effect->setOffset(0, 1);
    effect->setColor(inputStyle().shadow);
    return effect;
}

} // namespace

SearchInput::SearchInput(QWidget* parent)
    : Component(parent), _field(new QLineEdit(this)), _searchButton(new platform::ui::Button(this)),
      _closeButton(new SparkClickableImage(this))
{
    _prompt = CaptionDictionary::instance().translate(QStringLiteral("search.input.prompt"), QStringLiteral("Search"));
    _field->setFrame(false);
    _field->setFont(inputStyle().font);
    _field->setPlaceholderText(_prompt);
    _field->installEventFilter(this);
    _field->setGraphicsEffect(shadow(_field));
    _searchButton->setIcon(QIcon(QPixmap::fromImage(searchPicture())));
    _searchButton->setToolTip(CaptionDictionary::instance().translate(QStringLiteral("search.button"), QStringLiteral("Search")));
    _searchButton->setFixedSize(SEARCH_BUTTON_SIZE);
    _searchButton->setGraphicsEffect(shadow(_searchButton));
    _closeButton->setImage(clearPicture());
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
    return {platform::ui::scaled(300), SEARCH_BUTTON_SIZE.height()};
}

void SearchInput::resizeEvent(QResizeEvent* event)
{
    const SearchInputStyle& st = inputStyle();
    const int h = height();
    const int buttonX = width() - SEARCH_BUTTON_SIZE.width();
    _searchButton->move(buttonX, (h - SEARCH_BUTTON_SIZE.height()) / 2);
    const int clearX = buttonX - st.spacing - st.clearSize;
    _closeButton->setGeometry(clearX, (h - st.clearSize) / 2, st.clearSize, st.clearSize);
    _field->setGeometry(st.spacing * 2, st.spacing, std::max(0, clearX - st.spacing * 3), h - st.spacing * 2);
    Component::resizeEvent(event);
}

void SearchInput::paintEvent(QPaintEvent*)
{
    const SearchInputStyle& st = inputStyle();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(st.border);
    p.setBrush(st.background);
    const QRectF box(0.5, 0.5, width() - SEARCH_BUTTON_SIZE.width() - st.spacing - 1, height() - 1);
    p.drawRoundedRect(box, st.radius, st.radius);
}

} // namespace vx::infra
