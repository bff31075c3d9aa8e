#include "attendee/directory/view/components/DirectoryView.h"

#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"
#include "attendee/header/view/skins/HeaderButtonSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"

#include <QEvent>
#include <QPainter>

namespace vx::attendee::directory {

using namespace platform::ui;

namespace {

QString caption(const char* key, const char* text)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text));
}

constexpr int BUTTON_ROW = 48;
constexpr int TITLE_ROW = 40;

} // namespace

DirectoryView::DirectoryView(QWidget* parent) : DirectoryViewInterface(parent)
{
    setObjectName(QStringLiteral("directoryView"));
    resize(sizeHint());
}

DirectoryView::~DirectoryView() = default;

QSize DirectoryView::sizeHint() const
{
    return scaled(QSize(320, 600));
}

void DirectoryView::createChildren()
{
    _backBtn = new Button(this);
    _backBtn->setObjectName(QStringLiteral("backBtn"));
    _backBtn->setSkinClass(SkinClass::of<header::BackButtonSkin>());
    _homeBtn = new Button(this);
    _homeBtn->setObjectName(QStringLiteral("homeBtn"));
    _homeBtn->setSkinClass(SkinClass::of<header::HomeButtonSkin>());
    _personalMapButtonGroup = new QWidget(this);
    _personalMapButtonGroup->setObjectName(QStringLiteral("personalMapButtonGroup"));
    _personalMapButton = new Button(_personalMapButtonGroup);
    _personalMapButton->setObjectName(QStringLiteral("personalMapButton"));
    _personalMapButton->setLabel(caption("directory.personalMap", "My Personal Map"));
    // Shown once the venue says it has the personal map.
    _personalMapButtonGroup->hide();
    _personalMapButtonGroup->installEventFilter(this);
    // Closed: out of the way of the location; open: in place.
    addState(State(TABLET_MINIMIZED).set(this, "visible", false));
    addState(State(TABLET_NORMAL));
    setCurrentState(TABLET_MINIMIZED);
    layoutParts();
}

std::shared_ptr<DirectoryMobileItemRenderer> DirectoryView::makeRenderer(infra::FlatTreeArrayList* list) const
{
    return std::make_shared<DirectoryMobileItemRenderer>(list);
}

void DirectoryView::resizeEvent(QResizeEvent* event)
{
    DirectoryViewInterface::resizeEvent(event);
    layoutParts();
}

bool DirectoryView::eventFilter(QObject* watched, QEvent* event)
{
    // The group takes layout space only while shown.
    if (watched == _personalMapButtonGroup
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        layoutParts();
    return DirectoryViewInterface::eventFilter(watched, event);
}

void DirectoryView::layoutParts()
{
    const int row = scaled(BUTTON_ROW);
    int bottom = height();
    if (_personalMapButtonGroup && !_personalMapButtonGroup->isHidden()) {
        bottom -= row;
        _personalMapButtonGroup->setGeometry(0, bottom, width(), row);
        _personalMapButton->setGeometry(_personalMapButtonGroup->rect());
    }
    if (_backBtn) {
        bottom -= row;
        _backBtn->setGeometry(0, bottom, width() / 2, row);
        _homeBtn->setGeometry(width() / 2, bottom, width() - width() / 2, row);
    }
    _tree->setGeometry(0, 0, width(), qMax(0, bottom));
}

PhoneDirectoryView::PhoneDirectoryView(QWidget* parent) : DirectoryViewInterface(parent)
{
    setObjectName(QStringLiteral("phoneDirectoryView"));
    resize(scaled(QSize(320, 560)));
}

PhoneDirectoryView::~PhoneDirectoryView() = default;

void PhoneDirectoryView::createChildren()
{
    auto* title = new Label(this);
    title->setObjectName(QStringLiteral("title"));
    title->setText(caption("directory.title", "Locations"));
    _title = title;
}

std::shared_ptr<DirectoryMobileItemRenderer> PhoneDirectoryView::makeRenderer(infra::FlatTreeArrayList* list) const
{
    if (platform::runtime::RunningDevice::isPhone())
        return std::make_shared<DirectoryMobilePhoneItemRenderer>(list);
    return std::make_shared<DirectoryMobileItemRenderer>(list);
}

void PhoneDirectoryView::resizeEvent(QResizeEvent* event)
{
    DirectoryViewInterface::resizeEvent(event);
    const int title = scaled(TITLE_ROW);
    if (_title)
        _title->setGeometry(scaled(12), 0, width() - scaled(12), title);
    _tree->setGeometry(0, title, width(), qMax(0, height() - title));
}

void PhoneDirectoryView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toolkitPalette().buttonTop);
}

} // namespace vx::attendee::directory
