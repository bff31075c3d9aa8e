#pragma once

#include "common/infra/view/components/ComponentsStyle.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/logging/Log.h"

#include <QPointer>
#include <memory>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::platform::ui {
class Button;
class ToggleButton;
} // namespace vx::platform::ui

namespace vx::infra {

class LoggingCategoryValidator;
class ObjectsLogger;
class ObjectsLoggerEvent;
class TextLoggingTarget;

// The on-device log viewer: the client's log lines on one page, captured
// remote answers and pushed objects on the other. Closing it only takes it
// off the screen; it goes on collecting while closed. The objects page shows
// what the objects logger it is handed captures (its client context's).
class MobileLoggingView : public TitleWindowAttendee {
    Q_OBJECT
public:
    static inline const QString QUALIFIED_NAME =
        QStringLiteral("com.kestrova.common.infra.view.components.MobileLoggingView");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString OBJECTS_STATE = QStringLiteral("objects");
    static inline const QString FILTER_ERROR = QStringLiteral("filter has illegal characters");

    explicit MobileLoggingView(ObjectsLogger& objects, QWidget* parent = nullptr,
                               const LogViewerStyle& style = LogViewerStyle::standard());
    ~MobileLoggingView() override;

    // The target writing into loggerText, once the window has been created.
    const std::shared_ptr<TextLoggingTarget>& textTarget() const { return _textTarget; }

    platform::ui::ToggleButton* normalTab = nullptr;
    platform::ui::ToggleButton* objectsTab = nullptr;
    QComboBox* _levelChooserWeb = nullptr;
    QLineEdit* categoryFilter = nullptr;
    QLabel* categoryFilterError = nullptr;
    platform::ui::Button* changeCategoryBtn = nullptr;
    platform::ui::Button* copyToClipboardBtn = nullptr;
    platform::ui::Button* clearLogBtn = nullptr;
    QPlainTextEdit* loggerText = nullptr;
    QCheckBox* rpcCapture = nullptr;
    QCheckBox* notificationsCapture = nullptr;
    platform::ui::Button* clearObjectsBtn = nullptr;
    platform::ui::Button* copyObjectsBtn = nullptr;
    QPlainTextEdit* objectsText = nullptr;

    // Applies the category filter typed in categoryFilter; false when refused.
    bool applyCategoryFilter();
    void chooseLevel(const QString& levelName);
    void showObjectsPage();
    void showLogPage();
    QString objectsClipboardText() const;

protected:
    void createChildren() override;
    void showEvent(QShowEvent* event) override;
    void closeButtonClicked() override;

private:
    QWidget* createLogPage(QWidget* panel);
    QWidget* createObjectsPage(QWidget* panel);
    void listenToControls();
    void placeOnStage();
    const LogViewerStyle _lookSt;
    void appendObject(const ObjectsLoggerEvent& event);

    std::shared_ptr<TextLoggingTarget> _textTarget;
    std::unique_ptr<LoggingCategoryValidator> _validator;
    QWidget* _logPage = nullptr;
    QWidget* _objectsPage = nullptr;
    QPointer<ObjectsLogger> _objects;
    bool _listeningToObjects = false;
    platform::logging::Logger _logger;
};

} // namespace vx::infra
