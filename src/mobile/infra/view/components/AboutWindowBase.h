#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "mobile/infra/view/AboutWindowInterface.h"
#include "mobile/infra/view/ShellStyle.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QBoxLayout;
QT_END_NAMESPACE

namespace vx::mobile {

struct EditionInfo;

// What the tablet and phone About windows share: the edition's logo and
// name, the version and build lines, and the brand text and picture. A
// double tap on the logo opens the on-device log view.
class AboutWindowBase : public platform::ui::Component, public infra::PopableComponentI, public AboutWindowInterface {
    Q_OBJECT
public:
    ~AboutWindowBase() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }
    platform::ui::Label* wholesaleLable() const override { return _wholesaleLable; }
    platform::ui::ImageView* wholesaleImage() const override { return _wholesaleImage; }

    platform::ui::ImageView* appLogo() const { return _appLogo; }
    platform::ui::Label* applicationName() const { return _applicationName; }
    platform::ui::Label* versionNumber() const { return _versionNumber; }
    platform::ui::Label* buildNumber() const { return _buildNumber; }
    // None on phones.
    platform::ui::Label* runtimeLine() const { return _runtimeLine; }

    // The edition's name and logo, which the mediator reads from the client's context.
    void showEdition(const EditionInfo& edition);

    // "Version: " and the installed version cut to major and minor.
    static QString versionText();
    static QString buildText();
    // The runtime's short name, ": ", its version, " - " and its patch level.
    static QString runtimeText();

protected:
    explicit AboutWindowBase(bool withRuntimeLine, QWidget* parent = nullptr,
                             const AboutStyle& style = AboutStyle::standard());

    // Puts the elements into the layout, in reading order.
    void addElements(QBoxLayout* column);
    // Fills the version, build and runtime elements.
    void fillVersionElements();

    const AboutStyle _st;

private:
    class DoubleTapImage;

    platform::ui::ImageView* _appLogo;
    platform::ui::Label* _applicationName;
    platform::ui::Label* _versionNumber;
    platform::ui::Label* _buildNumber;
    platform::ui::Label* _runtimeLine = nullptr;
    platform::ui::Label* _wholesaleLable;
    platform::ui::ImageView* _wholesaleImage;
};

} // namespace vx::mobile
