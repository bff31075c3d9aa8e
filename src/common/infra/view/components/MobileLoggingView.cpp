#include "common/infra/view/components/MobileLoggingView.h"

#include "common/infra/Version.h"
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/view/LoggingCategoryValidator.h"
#include "common/infra/view/TextLoggingTarget.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vx::infra {

using namespace platform::ui;
using platform::logging::LogLevel;

namespace {

struct LevelChoice {
    const char* name;
    LogLevel level;
};

// The levels the chooser offers, in rising order; debug comes first.
const LevelChoice LEVELS[] = {
    {"DEBUG", LogLevel::Debug}, {"INFO", LogLevel::Info}, {"WARN", LogLevel::Warn}, {"ERROR", LogLevel::Error}};

Button* makeButton(const QString& label, const QString& name, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setLabel(label);
    button->setObjectName(name);
    return button;
}

ToggleButton* makeTab(const QString& label, const QString& name, QWidget* parent)
{
    auto* tab = new ToggleButton(parent);
    tab->setLabel(label);
    tab->setObjectName(name);
    return tab;
}

} // namespace

MobileLoggingView::MobileLoggingView(ObjectsLogger& objects, QWidget* parent, const LogViewerStyle& style)
    : TitleWindowAttendee(parent), _lookSt(style), _objects(&objects), _logger(QUALIFIED_NAME)
{
    setObjectName(QStringLiteral("mobileLoggingView"));
    setTitle(QStringLiteral("Logger"));
}

MobileLoggingView::~MobileLoggingView()
{
    if (_textTarget)
        platform::logging::Log::removeTarget(_textTarget);
}

void MobileLoggingView::createChildren()
{
    TitleWindowAttendee::createChildren();

    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    auto* tabs = new QHBoxLayout;
    normalTab = makeTab(QStringLiteral("Log"), QStringLiteral("normalTab"), panel);
    objectsTab = makeTab(QStringLiteral("Objects"), QStringLiteral("objectsTab"), panel);
    tabs->addWidget(normalTab);
    tabs->addWidget(objectsTab);
    tabs->addStretch(1);
    column->addLayout(tabs);
    column->addWidget(createLogPage(panel), 1);
    column->addWidget(createObjectsPage(panel), 1);
    panel->resize(_lookSt.panelSize);

    addState(State(NORMAL_STATE)
                 .set(_logPage, "visible", true)
                 .set(_objectsPage, "visible", false)
                 .set(normalTab, "enabled", true));
    addState(State(OBJECTS_STATE).set(_logPage, "visible", false).set(_objectsPage, "visible", true));
    addElement(panel);
    showLogPage();
    listenToControls();

    _textTarget = std::make_shared<TextLoggingTarget>(loggerText);
    platform::logging::Log::addTarget(_textTarget);
    setTitle(title() + QStringLiteral("     Build Number: ") + Version::BUILD_NUMBER);
}

void MobileLoggingView::showEvent(QShowEvent* event)
{
    TitleWindowAttendee::showEvent(event);
    // At every showing, not only the first: a tablet builds the window
    // hidden, at the start. The place is taken again a frame later, over the
    // centring of whoever showed it.
    placeOnStage();
    callLater([this] { placeOnStage(); });
}

// The whole stage on a phone, the stage's left half on a tablet; the popup
// layer that shows it covers the stage.
void MobileLoggingView::placeOnStage()
{
    QWidget* stage = parentWidget();
    if (!stage || !isVisible())
        return;
    if (platform::runtime::RunningDevice::isPhone())
        setGeometry(stage->rect());
    else
        setGeometry(0, 0, stage->width() / 2, stage->height());
}

// The log with its level, category filter and buttons.
QWidget* MobileLoggingView::createLogPage(QWidget* panel)
{
    _logPage = new QWidget(panel);
    QBoxLayout* log = Stack::column(_logPage, _lookSt.page).layout();
    // The buttons that act on the whole text on a row of their own: in one
    // row with the rest they leave a phone's stage no room for their words
    // or the filter's.
    auto* logControls = new QHBoxLayout;
    auto* logButtons = new QHBoxLayout;
    _levelChooserWeb = new QComboBox(_logPage);
    _levelChooserWeb->setObjectName(QStringLiteral("_levelChooserWeb"));
    for (const LevelChoice& choice : LEVELS)
        _levelChooserWeb->addItem(QString::fromLatin1(choice.name));
    categoryFilter = new QLineEdit(_logPage);
    categoryFilter->setObjectName(QStringLiteral("categoryFilter"));
    categoryFilter->setText(QStringLiteral("com.kestrova.*"));
    changeCategoryBtn = makeButton(QStringLiteral("Apply"), QStringLiteral("changeCategoryBtn"), _logPage);
    copyToClipboardBtn = makeButton(QStringLiteral("Copy"), QStringLiteral("copyToClipboardBtn"), _logPage);
    clearLogBtn = makeButton(QStringLiteral("Clear"), QStringLiteral("clearLogBtn"), _logPage);
    logControls->addWidget(_levelChooserWeb);
    logControls->addWidget(categoryFilter, 1);
    logControls->addWidget(changeCategoryBtn);
    logButtons->addStretch(1);
    logButtons->addWidget(copyToClipboardBtn);
    logButtons->addWidget(clearLogBtn);
    log->addLayout(logControls);
    log->addLayout(logButtons);
    categoryFilterError = new QLabel(_logPage);
    categoryFilterError->setObjectName(QStringLiteral("categoryFilterError"));
    categoryFilterError->setStyleSheet(QStringLiteral("color: %1").arg(_lookSt.error.name()));
    categoryFilterError->hide();
    log->addWidget(categoryFilterError);
    loggerText = new QPlainTextEdit(_logPage);
    loggerText->setObjectName(QStringLiteral("loggerText"));
    loggerText->setReadOnly(true);
    log->addWidget(loggerText, 1);
    return _logPage;
}

// The captured remote answers and pushed objects.
QWidget* MobileLoggingView::createObjectsPage(QWidget* panel)
{
    _objectsPage = new QWidget(panel);
    QBoxLayout* objects = Stack::column(_objectsPage, _lookSt.page).layout();
    // As on the log page, the buttons below the boxes.
    auto* objectControls = new QHBoxLayout;
    auto* objectButtons = new QHBoxLayout;
    rpcCapture = new QCheckBox(QStringLiteral("Capture remote answers"), _objectsPage);
    rpcCapture->setObjectName(QStringLiteral("rpcCapture"));
    rpcCapture->setChecked(ObjectsLogger::isCaptureRPC);
    notificationsCapture = new QCheckBox(QStringLiteral("Capture pushed objects"), _objectsPage);
    notificationsCapture->setObjectName(QStringLiteral("notificationsCapture"));
    notificationsCapture->setChecked(ObjectsLogger::isCaptureNotifications);
    clearObjectsBtn = makeButton(QStringLiteral("Clear"), QStringLiteral("clearObjectsBtn"), _objectsPage);
    copyObjectsBtn = makeButton(QStringLiteral("Copy"), QStringLiteral("copyObjectsBtn"), _objectsPage);
    objectControls->addWidget(rpcCapture);
    objectControls->addWidget(notificationsCapture);
    objectControls->addStretch(1);
    objectButtons->addStretch(1);
    objectButtons->addWidget(clearObjectsBtn);
    objectButtons->addWidget(copyObjectsBtn);
    objects->addLayout(objectControls);
    objects->addLayout(objectButtons);
    objectsText = new QPlainTextEdit(_objectsPage);
    objectsText->setObjectName(QStringLiteral("objectsText"));
    objectsText->setReadOnly(true);
    objects->addWidget(objectsText, 1);
    return _objectsPage;
}

void MobileLoggingView::listenToControls()
{
    const QString change = QString::fromLatin1(ToggleButton::CHANGE);
    const QString click = QString::fromLatin1(Button::CLICK);
    normalTab->addEventListener(change, this, [this](Event&) { showLogPage(); });
    objectsTab->addEventListener(change, this, [this](Event&) { showObjectsPage(); });
    connect(_levelChooserWeb, &QComboBox::textActivated, this, &MobileLoggingView::chooseLevel);
    connect(categoryFilter, &QLineEdit::returnPressed, this, [this] { applyCategoryFilter(); });
    changeCategoryBtn->addEventListener(click, this, [this](Event&) { applyCategoryFilter(); });
    copyToClipboardBtn->addEventListener(click, this, [this](Event&) {
        QApplication::clipboard()->setText(loggerText->toPlainText());
    });
    clearLogBtn->addEventListener(click, this, [this](Event&) { loggerText->clear(); });
    connect(rpcCapture, &QCheckBox::toggled, this, [](bool on) { ObjectsLogger::isCaptureRPC = on; });
    connect(notificationsCapture, &QCheckBox::toggled, this,
            [](bool on) { ObjectsLogger::isCaptureNotifications = on; });
    clearObjectsBtn->addEventListener(click, this, [this](Event&) { objectsText->clear(); });
    copyObjectsBtn->addEventListener(click, this, [this](Event&) {
        QApplication::clipboard()->setText(objectsClipboardText());
    });
}

void MobileLoggingView::showLogPage()
{
    normalTab->setSelected(true);
    objectsTab->setSelected(false);
    setCurrentState(NORMAL_STATE);
}

void MobileLoggingView::showObjectsPage()
{
    normalTab->setSelected(false);
    objectsTab->setSelected(true);
    setCurrentState(OBJECTS_STATE);
    if (!_listeningToObjects && _objects) {
        _listeningToObjects = true;
        connect(_objects, &ObjectsLogger::logEntry, this, &MobileLoggingView::appendObject);
    }
}

void MobileLoggingView::appendObject(const ObjectsLoggerEvent& event)
{
    QTextCursor cursor(objectsText->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(event.data + QLatin1Char('\n'));
}

QString MobileLoggingView::objectsClipboardText() const
{
    return QStringLiteral("<root>") + (objectsText ? objectsText->toPlainText() : QString()) + QStringLiteral("</root>");
}

void MobileLoggingView::chooseLevel(const QString& levelName)
{
    if (!_textTarget)
        return;
    for (const LevelChoice& choice : LEVELS) {
        if (levelName == QLatin1String(choice.name)) {
            _textTarget->setLevel(choice.level);
            _logger.log(choice.level, QStringLiteral("Logger switched to ") + levelName + QStringLiteral(" level."));
            return;
        }
    }
}

bool MobileLoggingView::applyCategoryFilter()
{
    if (!_validator)
        _validator = std::make_unique<LoggingCategoryValidator>();
    const QString text = categoryFilter->text();
    const auto errors = _validator->validate(text);
    if (!errors.isEmpty()) {
        categoryFilterError->setText(errors.first().message);
        categoryFilterError->show();
        return false;
    }
    categoryFilterError->hide();
    if (_textTarget)
        _textTarget->setFilters(text.isEmpty() ? QStringList() : QStringList{text});
    return true;
}

void MobileLoggingView::closeButtonClicked()
{
    takeOffScreen();
}

} // namespace vx::infra
