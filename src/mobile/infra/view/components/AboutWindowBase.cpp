/*
 * Builds the widgets the About windows share and fills their texts, leaving the layout to the
 * subclass. The constructor creates the elements up front; a subclass then calls addElements()
 * with its own layout and fillVersionElements() for the texts. The edition's name and logo come in
 * separately through showEdition(), and the hidden brand label and picture are handed out by
 * getters for others to fill.
 */
#include "mobile/infra/view/components/AboutWindowBase.h"

#include "common/infra/Version.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/RemoteMobileConfiguration.h"
#include "mobile/infra/view/EditionInfo.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace vx::mobile {

using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;

// The logo: a double tap shows the log view.
class AboutWindowBase::DoubleTapImage : public ImageView {
public:
    using ImageView::ImageView;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Accepting the event keeps Qt from passing the double click on to the parent widget.
        event->accept();
        MobileAccessLayer::manager().showLogger();
    }
};

namespace {

Label* styledLabel(QWidget* parent, const LabelStyle& st)
{
    auto* label = new Label(parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st));
    return label;
}

} // namespace

AboutWindowBase::AboutWindowBase(bool withRuntimeLine, QWidget* parent, const AboutStyle& style)
    : Component(parent), _st(style)
{
    _appLogo = new DoubleTapImage(this);
    _appLogo->setObjectName(QStringLiteral("appLogo"));
    _appLogo->setFillMode(ImageView::FillMode::Fit);
    _appLogo->setFixedSize(_st.logo, _st.logo);
    _applicationName = styledLabel(this, _st.name);
    _applicationName->setObjectName(QStringLiteral("applicationName"));
    _versionNumber = styledLabel(this, _st.line);
    _versionNumber->setObjectName(QStringLiteral("versionNumber"));
    _buildNumber = styledLabel(this, _st.line);
    _buildNumber->setObjectName(QStringLiteral("buildNumber"));
    // Without the flag _runtimeLine stays null, which is why addElements() and
    // fillVersionElements() test it first.
    if (withRuntimeLine) {
        _runtimeLine = styledLabel(this, _st.smallLine);
        _runtimeLine->setObjectName(QStringLiteral("runtimeLine"));
    }
    _wholesaleLable = styledLabel(this, _st.smallLine);
    _wholesaleLable->setObjectName(QStringLiteral("wholesaleLable"));
    // An empty label or picture would still take room in the column; hidden, neither does until it
    // is shown.
    _wholesaleLable->hide();
    _wholesaleImage = new ImageView(this);
    _wholesaleImage->setObjectName(QStringLiteral("wholesaleImage"));
    _wholesaleImage->setFillMode(ImageView::FillMode::Fit);
    _wholesaleImage->setFixedHeight(_st.wholesaleHeight);
    _wholesaleImage->hide();
}

AboutWindowBase::~AboutWindowBase() = default;

QString AboutWindowBase::versionText()
{
    QString version = MobileAccessLayer::manager().currentVersion();
    // When the access layer gives no version, the application descriptor's number stands in,
    // shortened by cutVersion().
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
    // qVersion() names the Qt library loaded at run time, not the one built against: 6.5.3 gives
    // "Runtime: 6.5 - 3".
    const QVersionNumber runtime = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    return QStringLiteral("Runtime: %1.%2 - %3").arg(runtime.majorVersion()).arg(runtime.minorVersion()).arg(runtime.microVersion());
}

void AboutWindowBase::addElements(QBoxLayout* column)
{
    // The logo and the brand picture are aligned, so they keep their own width; the labels get the
    // column's full width.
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
    if (_runtimeLine)
        _runtimeLine->setText(runtimeText());
}

void AboutWindowBase::showEdition(const EditionInfo& edition)
{
    // Both setters replace what was there, so a later call switches the edition.
    _applicationName->setText(edition.appName);
    _appLogo->setImage(edition.logo(_st.badges));
}

} // namespace vx::mobile
