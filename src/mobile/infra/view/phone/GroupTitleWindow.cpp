/*
 * Builds a phone window out of a title bar, a content area and a bottom bar for buttons, and
 * slides it into place. addElement puts a view into the content area, but the view stays hidden
 * until playOpening's slide finishes and opened runs. Changes to the icon, the buttons, the view
 * or the size end in layoutParts, which places the parts by hand according to which of them are
 * hidden. paintEvent fills the bars behind them from the same measures.
 */
#include "mobile/infra/view/phone/GroupTitleWindow.h"

#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupManager.h"
#include "platform/ui/RichTextSanitizer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>

namespace vx::mobile {

using platform::ui::Button;
using platform::ui::ButtonSkin;
using platform::ui::ButtonStyle;
using platform::ui::Effect;
using platform::ui::Event;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::scaled;

namespace {

struct PhoneWindowStyle {
    QColor background = infra::attendeePalette().groupTitleBackground;
    QColor titleBar = infra::attendeePalette().groupTitleBar;
    QColor bottomBar = infra::attendeePalette().groupTitleBottomBar;
    int titleBarHeight = scaled(44);
    int bottomBarHeight = scaled(50);
    int padding = scaled(8);
    int iconSize = scaled(28);
    int closeSize = scaled(36);
};

const PhoneWindowStyle& phoneStyle()
{
    // Built at the first call and kept, so the palette's colours and the scale are read once and
    // later changes to them do not show here.
    static const PhoneWindowStyle st;
    return st;
}

LabelStyle titleStyle()
{
    return LabelStyle::text(platform::ui::textRamp().display(QFont::Bold), infra::attendeePalette().phoneTopBarText,
                            false, Qt::AlignCenter);
}

} // namespace

GroupTitleWindow::GroupTitleWindow(QWidget* parent) : Component(parent)
{
    _icon = new platform::ui::ImageView(this);
    _icon->setFillMode(platform::ui::ImageView::FillMode::Fit);
    // Hidden until setIconSource brings a source; layoutParts then leaves no gap for it.
    _icon->hide();
    _titleLabel = new platform::ui::Label(this);
    _titleLabel->setSkinClass(SkinClass::of<LabelSkin>(titleStyle()));
    _closeButton = new Button(this);
    _closeButton->setLabel(QStringLiteral("\u00D7"));
    _closeButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        closeClicked();
    });
    _contentArea = new QWidget(this);
    _bottomBar = new QWidget(this);
    auto* bar = new QHBoxLayout(_bottomBar);
    bar->setContentsMargins(phoneStyle().padding, phoneStyle().padding / 2, phoneStyle().padding, phoneStyle().padding / 2);
    bar->setSpacing(phoneStyle().padding);
    _bottomBar->hide();
}

GroupTitleWindow::~GroupTitleWindow() = default;

// Replaces the content: a different earlier view is scheduled for deletion, while adding the same
// one again keeps it. Null leaves the window empty.
void GroupTitleWindow::addElement(QWidget* view)
{
    if (_view && _view != view)
        _view->deleteLater();
    _view = view;
    if (!view)
        return;
    // Inside the window from now on, so that its mediator finds the window;
    // shown only once the window stands in place.
    view->setParent(_contentArea);
    // Needed after setParent, which hides a widget. Before the opening ends this keeps the view
    // hidden; afterwards a new view shows at once.
    view->setVisible(_opened);
    layoutParts();
}

void GroupTitleWindow::playOpening()
{
    // Slides from wherever the window stands now to its parent's top left corner. As a child of
    // the window, the effect can be found by finishAnimating.
    Effect* slide = Effect::move(this, pos(), QPoint(0, 0), OPENING_MS, this);
    connect(slide, &Effect::finished, this, [this, slide] {
        // Deferred, since the effect is still emitting its signal here.
        slide->deleteLater();
        opened();
    });
    slide->play();
}

void GroupTitleWindow::opened()
{
    _opened = true;
    if (_view)
        _view->show();
    layoutParts();
}

void GroupTitleWindow::finishAnimating()
{
    Component::finishAnimating();
    // The search goes through all descendants, so effects inside the content are ended too.
    for (Effect* effect : findChildren<Effect*>())
        effect->end();
}

QString GroupTitleWindow::shownTitle() const
{
    return _titleLabel->text();
}

QWidget* GroupTitleWindow::content() const
{
    // Null while the window is still sliding in, even if a view has been added.
    return _opened ? _view.data() : nullptr;
}

void GroupTitleWindow::setTitle(const QString& title)
{
    // A title given as markup (a name escaped inside a span, as the tablet's
    // rich title takes it) shows as the text it stands for, never as tags.
    if (Qt::mightBeRichText(title)) {
        // The document resolves tags and entities: "<span>Tom &amp; Ann</span>" ends up as "Tom &
        // Ann". Trimming takes off line breaks that block tags leave at the ends.
        QTextDocument document;
        document.setHtml(platform::ui::RichTextSanitizer::sanitize(title));
        _titleLabel->setText(document.toPlainText().trimmed());
        return;
    }
    _titleLabel->setText(title);
}

QList<QWidget*> GroupTitleWindow::buttons() const
{
    QList<QWidget*> list;
    for (const auto& button : _buttons) {
        if (button)
            list << button.data();
    }
    return list;
}

// Replaces the whole row; an empty list removes the bar and gives its height to the content.
void GroupTitleWindow::setButtons(const QList<infra::TitleWindowButtonObject>& objects)
{
    for (const auto& button : _buttons) {
        // Deferred, because a button's own click handler may be what sets the new row.
        if (button)
            button->deleteLater();
    }
    _buttons.clear();
    auto* bar = static_cast<QHBoxLayout*>(_bottomBar->layout());
    for (const infra::TitleWindowButtonObject& object : objects) {
        auto* button = new Button(_bottomBar);
        button->setSkinClass(SkinClass::of<ButtonSkin>(ButtonStyle::standard()));
        button->setLabel(object.label);
        button->setIcon(object.icon);
        button->setObjectName(object.id);
        button->setEnabled(object.enabled);
        if (object.clickHandler) {
            // A copy of its own for the listener, which outlives the caller's list.
            const auto handler = object.clickHandler;
            button->addEventListener(QString::fromLatin1(Button::CLICK), button, [handler](Event& event) {
                handler(event);
            });
        }
        // The equal stretch lets the buttons share the bar's width.
        bar->addWidget(button, 1);
        _buttons << button;
    }
    // Must come before the layout, which reads whether the bar is hidden; setIconSource keeps the
    // same order for the icon.
    _bottomBar->setVisible(!_buttons.isEmpty());
    layoutParts();
}

void GroupTitleWindow::setIconSource(const QString& source)
{
    _iconSource = source;
    _icon->setSource(source);
    _icon->setVisible(!source.isEmpty());
    layoutParts();
}

void GroupTitleWindow::closeClicked()
{
    if (GC) {
        if (QWidget* host = infra::PopupCommand::popupHost())
            platform::ui::PopupManager::of(host)->removePopup(this);
    }
    // Sent last and in every case, also when no popup was removed above.
    dispatchEvent(CLOSE_EVENT);
}

void GroupTitleWindow::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutParts();
}

void GroupTitleWindow::layoutParts()
{
    const PhoneWindowStyle& st = phoneStyle();
    const int w = width();
    const int bar = st.titleBarHeight;
    int left = st.padding;
    // Asks isHidden and not isVisible: the latter is also false while the window itself is not
    // shown, and a layout made then would leave the icon out.
    if (!_icon->isHidden()) {
        _icon->setGeometry(left, (bar - st.iconSize) / 2, st.iconSize, st.iconSize);
        left += st.iconSize + st.padding;
    }
    _closeButton->setGeometry(w - st.padding - st.closeSize, (bar - st.closeSize) / 2, st.closeSize, st.closeSize);
    // The same margin on both sides keeps the title centred in the window. Before scaling, the
    // close button needs 36 + 16 = 52 and the icon 8 + 28 + 8 = 44, so 52 wins and a width of 320
    // leaves the title 216.
    const int side = qMax(left, st.closeSize + 2 * st.padding);
    _titleLabel->setGeometry(side, 0, qMax(0, w - 2 * side), bar);
    const int bottom = _bottomBar->isHidden() ? 0 : st.bottomBarHeight;
    // Never negative, even in a window lower than its bars. Before scaling, a height of 640 gives
    // 640 - 44 - 50 = 546 with buttons and 596 without.
    _contentArea->setGeometry(0, bar, w, qMax(0, height() - bar - bottom));
    _bottomBar->setGeometry(0, height() - bottom, w, bottom);
    // The view is a child of the content area, so it takes that area's rect, which starts at 0,0,
    // and not its geometry in the window.
    if (_view)
        _view->setGeometry(_contentArea->rect());
}

void GroupTitleWindow::paintEvent(QPaintEvent*)
{
    const PhoneWindowStyle& st = phoneStyle();
    QPainter p(this);
    // Drawn first, since the bars are painted over it.
    p.fillRect(rect(), st.background);
    p.fillRect(QRect(0, 0, width(), st.titleBarHeight), st.titleBar);
    if (!_bottomBar->isHidden())
        p.fillRect(_bottomBar->geometry(), st.bottomBar);
}

} // namespace vx::mobile
