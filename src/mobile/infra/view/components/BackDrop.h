#pragma once

#include "mobile/infra/interfaces/BackDropI.h"
#include "mobile/infra/view/ShellStyle.h"
#include "platform/ui/Component.h"

#include <memory>

QT_BEGIN_NAMESPACE
class QStandardItemModel;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
class ImageView;
class Label;
class RichTextView;
class WidgetList;
} // namespace vx::platform::ui

namespace vx::mobile {

class SelfTestView;
struct EditionInfo;
struct ShellSettings;

// The launcher screen shown while no event runs: the edition's logo, the
// recent events (a tap reopens the event's web page, which starts the client
// again with a fresh launch link; a client that restarts itself loads the
// event again from its keys), the self-test, the forced-update offer,
// the general-error panel and the support page. Only the access layer
// switches its states and fills its list.
class BackDrop : public platform::ui::Component, public BackDropI {
    Q_OBJECT
public:
    // The view states.
    static inline const QString HAS_RECENTS_STATE = QStringLiteral("hasRecents");
    static inline const QString NO_RECENTS_STATE = QStringLiteral("noRecents");
    static inline const QString FORCE_UPDATE_STATE = QStringLiteral("forceUpdate");
    static inline const QString SUPPORT_PATH = QStringLiteral("/microsite/ext/configMail.html");

    // The shell's settings (web host, self-test) and the edition (its logos)
    // come from the client's context through the application; they outlive the screen.
    BackDrop(const ShellSettings& shell, const EditionInfo& edition, QWidget* parent = nullptr,
             const LauncherStyle& style = LauncherStyle::standard());
    ~BackDrop() override;

    // BackDropI. The state is one of BackDropI's names or a view state name.
    QWidget* view() override { return this; }
    void setCurrentState(const QString& state) override;
    void setRecents(const QList<LaunchKeysPtr>& recents) override;
    void setSupportDialog(const QString& errorCode) override;
    void showRefusedRemoteAddress(const QString& address) override;

    // Answers of the connection service's ticket renewal.
    void renewMobileClientTicketHandleReturn(const QString& ticket);
    void renewMobileClientTicketHandleRenewTicketException();
    void renewMobileClientTicketHandleSystemException();
    void renewMobileClientTicketHandleOperationNotAuthorizedException();

    // The support page's address on the platform's web host, over HTTPS.
    QString supportAddress() const;

    // Which of the edition images the logos are ("vxLogo", "vxSelfTestLogo" ...).
    const QString& logoName() const { return _logoName; }
    const QString& selfTestLogoName() const { return _selfTestLogoName; }
    const QList<LaunchKeysPtr>& recents() const { return _recents; }
    const LaunchKeysPtr& pendingInvokeParams() const { return _pendingInvokeParams; }
    bool exitArmed() const { return static_cast<bool>(_exitGuard); }

    platform::ui::WidgetList* recentList() const { return _recentList; }
    QWidget* recentArea() const { return _recent; }
    platform::ui::Label* orTapLabel() const { return _orTapLabel; }
    platform::ui::Button* runSelfTestLink() const { return _runSelfText; }
    QWidget* selfTestGroup() const { return _selfTestGroup; }
    SelfTestView* selfTestView() const { return _selfTestView; }
    QWidget* updatePanel() const { return _updatePanel; }
    platform::ui::Button* updateButton() const { return _updateButton; }
    platform::ui::Button* supportButton() const { return _supportButton; }
    QWidget* systemMessageContainer() const { return _systemMessageContainer; }
    platform::ui::RichTextView* titleDisplay() const { return _titleDisplay; }
    platform::ui::Label* systemMessage() const { return _systemMessage; }
    platform::ui::Button* closeButton() const { return _closeButton; }
    platform::ui::Button* okButton() const { return _okButton; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The screen's parts, top to bottom.
    void chooseLogos();
    QWidget* createRecent();
    QWidget* createSelfTestGroup();
    QWidget* createSelfTestBar();
    QWidget* createUpdatePanel();
    void createSystemMessage();
    void addStates();
    const LauncherStyle _st;
    const ShellSettings& _shell;
    const EditionInfo& _edition;
    void recentClicked(const LaunchKeysPtr& record);
    void fitRecentList();
    void openEventPage();
    void armExit();
    void openUpdatePage();
    void runSelfTest();
    void selfTestClosed();
    void showPanel(const QString& title, const QString& message);
    void placeMessagePanel();
    // The width the page leaves its columns.
    int roomWidth() const;

    QString _logoName;
    QString _selfTestLogoName;
    QList<LaunchKeysPtr> _recents;
    LaunchKeysPtr _pendingInvokeParams;
    std::shared_ptr<int> _exitGuard;

    platform::ui::ImageView* _logo = nullptr;
    platform::ui::ImageView* _selfTestLogo = nullptr;
    QWidget* _recent = nullptr;
    platform::ui::Label* _recentHeading = nullptr;
    platform::ui::WidgetList* _recentList = nullptr;
    QStandardItemModel* _recentModel = nullptr;
    platform::ui::Label* _orTapLabel = nullptr;
    QWidget* _recentRest = nullptr; // the room the list leaves, below the hint
    QWidget* _selfTestBar = nullptr;
    platform::ui::Button* _runSelfText = nullptr;
    QWidget* _selfTestGroup = nullptr;
    SelfTestView* _selfTestView = nullptr;
    QWidget* _updatePanel = nullptr;
    platform::ui::Button* _updateButton = nullptr;
    platform::ui::Button* _supportButton = nullptr;
    QWidget* _systemMessageContainer = nullptr;
    platform::ui::RichTextView* _titleDisplay = nullptr;
    platform::ui::Label* _systemMessage = nullptr;
    platform::ui::Button* _closeButton = nullptr;
    platform::ui::Button* _okButton = nullptr;
};

} // namespace vx::mobile
