#include "mobile/infra/view/components/AboutWindowBase.h"

#include "common/infra/Version.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/RemoteMobileConfiguration.h"
#include "mobile/infra/view/EditionInfo.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace vx::mobile {

using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::scaled;

// The logo: a double tap shows the log view.
class AboutWindowBase::DoubleTapImage : public ImageView {
public:
    using ImageView::ImageView;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        event->accept();
        MobileAccessLayer::manager().showLogger();
    }
};

namespace {

LabelStyle lineStyle(int designSize, QFont::Weight weight)
{
    LabelStyle st = LabelStyle::standard();
    st.font = platform::ui::scaledFont(designSize, weight);
    st.color = QColor(0x33, 0x33, 0x33);
    st.alignment = Qt::AlignCenter;
    st.wordWrap = true;
    return st;
}

Label* styledLabel(QWidget* parent, int designSize, QFont::Weight weight = QFont::Normal)
{
    auto* label = new Label(parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(lineStyle(designSize, weight)));
    return label;
}

} // namespace

AboutWindowBase::AboutWindowBase(bool withRuntimeLine, QWidget* parent) : Component(parent)
{
    _appLogo = new DoubleTapImage(this);
    _appLogo->setObjectName(QStringLiteral("appLogo"));
    _appLogo->setFillMode(ImageView::FillMode::Fit);
    _appLogo->setFixedSize(scaled(64), scaled(64));
    _applicationName = styledLabel(this, 24, QFont::Bold);
    _applicationName->setObjectName(QStringLiteral("applicationName"));
    _versionNumber = styledLabel(this, 16);
    _versionNumber->setObjectName(QStringLiteral("versionNumber"));
    _buildNumber = styledLabel(this, 16);
    _buildNumber->setObjectName(QStringLiteral("buildNumber"));
    if (withRuntimeLine) {
        _runtimeLine = styledLabel(this, 14);
        _runtimeLine->setObjectName(QStringLiteral("runtimeLine"));
    }
    _wholesaleLable = styledLabel(this, 14);
    _wholesaleLable->setObjectName(QStringLiteral("wholesaleLable"));
    _wholesaleLable->hide();
    _wholesaleImage = new ImageView(this);
    _wholesaleImage->setObjectName(QStringLiteral("wholesaleImage"));
    _wholesaleImage->setFillMode(ImageView::FillMode::Fit);
    _wholesaleImage->setFixedHeight(scaled(40));
    _wholesaleImage->hide();
}

AboutWindowBase::~AboutWindowBase() = default;

QString AboutWindowBase::versionText()
{
    QString version = MobileAccessLayer::manager().currentVersion();
    if (version.isEmpty())
        version = RemoteMobileConfiguration::cutVersion(platform::runtime::ApplicationDescriptor::current().versionNumber);
    return QStringLiteral("Version: ") + version;
}

QString AboutWindowBase::buildText()
{
    return QStringLiteral("Build: ") + infra::Version::BUILD_NUMBER;
}

QString AboutWindowBase::runtimeText()
{
    const QVersionNumber runtime = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    return QStringLiteral("Runtime: %1.%2 - %3").arg(runtime.majorVersion()).arg(runtime.minorVersion()).arg(runtime.microVersion());
}

void AboutWindowBase::addElements(QVBoxLayout* column)
{
    column->addWidget(_appLogo, 0, Qt::AlignHCenter);
    column->addWidget(_applicationName);
    column->addWidget(_versionNumber);
    column->addWidget(_buildNumber);
    if (_runtimeLine)
        column->addWidget(_runtimeLine);
    column->addWidget(_wholesaleLable);
    column->addWidget(_wholesaleImage, 0, Qt::AlignHCenter);
}

void AboutWindowBase::fillVersionElements()
{
    _versionNumber->setText(versionText());
    _buildNumber->setText(buildText());
    const EditionInfo& edition = EditionInfo::current();
    _applicationName->setText(edition.appName);
    _appLogo->setImage(edition.logo());
    if (_runtimeLine)
        _runtimeLine->setText(runtimeText());
}

} // namespace vx::mobile
