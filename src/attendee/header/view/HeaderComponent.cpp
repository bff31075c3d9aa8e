/*
 * Places the header's buttons and intro label by hand in one row above a rule. The row is laid out
 * again on a resize, on a caption change, and when the event filter sees a child shown, hidden or
 * asking for layout. Hidden children take no room, so the rest close up.
 */
#include "attendee/header/view/HeaderComponent.h"

#include "attendee/header/view/skins/HeaderButtonSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QEvent>
#include <QPainter>

namespace vx::attendee::header {

using namespace platform::ui;

HeaderComponent::HeaderComponent(const HeaderStyle& style, QWidget* parent) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("headerComponent"));
}

HeaderComponent::~HeaderComponent() = default;

void HeaderComponent::showCaptions()
{
    // A call before the children exist loses nothing, since createChildren ends by calling this
    // method itself.
    if (!_directory)
        return;
    _directory->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("headerComponent.directory"),
                                                                        QStringLiteral("Directory")));
    // The row makes room for the caption as it reads now.
    layoutRow();
}

void HeaderComponent::createChildren()
{
    const auto button = [this](const SkinClass& skin, const char* name) {
        auto* b = new Button(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setSkinClass(skin);
        b->installEventFilter(this);
        return b;
    };
    _back = button(SkinClass::of<BackButtonSkin>(), "_back");
    _home = button(SkinClass::of<HomeButtonSkin>(), "_home");
    _directory = button(SkinClass::of<DirectoryButtonSkin>(), "_directory");
    _playIntro = button(SkinClass::of<PlayIntroButtonSkin>(), "_playIntro");
    _stopIntro = button(SkinClass::of<StopIntroButtonSkin>(), "_stopIntro");
    _playStopIntroLable = new Label(this);
    _playStopIntroLable->setObjectName(QStringLiteral("_playStopIntroLable"));
    _playStopIntroLable->setSkinClass(SkinClass::of<LabelSkin>(_st.introLabel));
    _playStopIntroLable->installEventFilter(this);
    // Nothing is known of the location's greeting before its first change.
    _playIntro->hide();
    _stopIntro->hide();
    _playStopIntroLable->hide();
    showCaptions();
}

QSize HeaderComponent::sizeHint() const
{
    return QSize(Component::sizeHint().width(), _st.height);
}

void HeaderComponent::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutRow();
}

void HeaderComponent::layoutRow()
{
    // _back is created first, so while it is null there is no row yet. The loop uses the other
    // pointers unchecked, so each of them must be set before anything can trigger a layout; the
    // hide calls in createChildren therefore come after the last child.
    if (!_back)
        return;
    int x = _st.padding;
    const int rowHeight = height() - _st.ruleWidth;
    for (QWidget* w : std::initializer_list<QWidget*>{_back, _home, _directory, _playIntro, _stopIntro,
                                                      _playStopIntroLable}) {
        // isHidden reports a child's own hidden state, unlike isVisible, so the row is also laid
        // out while the header itself is off screen.
        if (w->isHidden())
            continue;
        const QSize hint = w->sizeHint();
        // With a height of 61 and a rule of 1, the row is 60 high: a child 40 high sits at y = 10,
        // and one 80 high is cut to 60 at y = 0.
        const int h = std::min(hint.height(), rowHeight);
        w->setGeometry(x, (rowHeight - h) / 2, hint.width(), h);
        x += hint.width() + _st.spacing;
    }
}

bool HeaderComponent::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches: the event goes on to the base class, whose answer is returned.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
        || event->type() == QEvent::LayoutRequest)
        layoutRow();
    return Component::eventFilter(watched, event);
}

void HeaderComponent::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _st.background);
    // Drawn after the background, over the bottom strip that layoutRow keeps free of children.
    p.fillRect(QRect(0, height() - _st.ruleWidth, width(), _st.ruleWidth), _st.rule);
}

} // namespace vx::attendee::header
