#pragma once

#include "mobile/infra/view/components/SelfTest.h"
#include "mobile/infra/view/ShellStyle.h"
#include "platform/ui/Component.h"

#include <QPointer>

namespace vx::platform::ui {
class Button;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {


// The self-test's screen: one status icon per check, a try-again and an OK
// button. OK dispatches CLOSE_EVENT for the launcher.
class SelfTestView : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString CLOSE_EVENT = QStringLiteral("CLOSE_EVENT");
    static inline const QString RPC_PATH = QStringLiteral("/messagebroker/amf");

    // What a status icon shows.
    enum class Look { Busy, Tick, Cross };

    // The shell's settings give the web host the tests call; they outlive the view.
    explicit SelfTestView(const ShellSettings& shell, QWidget* parent = nullptr,
                          const SelfTestStyle& style = SelfTestStyle::standard());
    ~SelfTestView() override;

    // The address every new test calls: the path on the platform's web host
    // over plain HTTP, unless set.
    QString rpcUrl() const;
    void setRpcUrl(const QString& url) { _rpcUrl = url; }

    void runTest();
    Look blazeLook() const { return _blazeLook; }
    Look streamLook() const { return _streamLook; }
    SelfTest* currentTest() const { return _test.data(); }
    platform::ui::Button* tryAgainButton() const { return _tryAgain; }
    platform::ui::Button* okButton() const { return _ok; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const SelfTestStyle _st;
    class StatusIcon;
    void endTest();
    void stageReached(const QString& stage);
    void setLooks(Look blaze, Look stream);
    // The height of a row of that width: its text wrapped, never under the style's row.
    int rowHeight(const platform::ui::Label* text, int width) const;

    const ShellSettings& _shell;
    QString _rpcUrl;
    StatusIcon* _blazeIcon;
    StatusIcon* _streamIcon;
    platform::ui::Label* _blazeText;
    platform::ui::Label* _streamText;
    platform::ui::Button* _tryAgain;
    platform::ui::Button* _ok;
    QPointer<SelfTest> _test;
    Look _blazeLook = Look::Busy;
    Look _streamLook = Look::Busy;
};

} // namespace vx::mobile
