#include "mobile/infra/view/components/BackDrop.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/RecentEventsItemRenderer.h"
#include "mobile/infra/view/components/SelfTestView.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>

namespace vx::mobile {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::State;
using platform::ui::scaled;

namespace {

constexpr int COLUMN_WIDTH = scaled(380);
constexpr int PANEL_WIDTH = scaled(340);

Label* styledLabel(QWidget* parent, int size, QFont::Weight weight = QFont::Normal, bool wrap = false,
                   QColor color = QColor(0x2b, 0x33, 0x3d))
{
    LabelStyle st = LabelStyle::standard();
    st.font = platform::ui::scaledFont(size, weight);
    st.color = color;
    st.alignment = Qt::AlignCenter;
    st.wordWrap = wrap;
    auto* label = new Label(parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st));
    return label;
}

Button* button(QWidget* parent, const QString& name, const QString& label)
{
    auto* b = new Button(parent);
    b->setObjectName(name);
    b->setLabel(label);
    return b;
}

// The edition images this client draws itself: a badge with a letter.
QImage editionImage(const QString& name, bool selfTest)
{
    QColor colour(0x1f, 0x6f, 0xb5);
    QString letter = QStringLiteral("V");
    if (name.startsWith(QLatin1String("iqw"))) {
        colour = QColor(0x7b, 0x3f, 0xa0);
        letter = QStringLiteral("W");
    } else if (name.startsWith(QLatin1String("pv"))) {
        colour = QColor(0x1c, 0x8c, 0x6e);
        letter = QStringLiteral("Q");
    }
    const QSize size = selfTest ? QSize(scaled(36), scaled(36)) : QSize(scaled(150), scaled(60));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), size.height() / 4.0, size.height() / 4.0);
    p.setPen(Qt::white);
    p.setFont(platform::ui::scaledFont(selfTest ? 16 : 28, QFont::Bold));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
               selfTest ? letter : letter + QStringLiteral("X"));
    return image;
}

// A white panel with a thin border.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xc8, 0xcf, 0xd8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), scaled(6), scaled(6));
    }
};

} // namespace

BackDrop::BackDrop(QWidget* parent) : Component(parent) {}

BackDrop::~BackDrop() = default;

void BackDrop::createChildren()
{
    const QString& appPath = EditionInfo::current().appPath;
    if (appPath == QLatin1String("webcast")) {
        _logoName = QStringLiteral("iqwLogo");
        _selfTestLogoName = QStringLiteral("iqwSelfTestLogo");
    } else if (appPath == QLatin1String("quessa")) {
        _logoName = QStringLiteral("pvLogo");
        _selfTestLogoName = QStringLiteral("pvSelfTestLogo");
    } else {
        _logoName = QStringLiteral("vxLogo");
        _selfTestLogoName = QStringLiteral("vxSelfTestLogo");
    }

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(scaled(20), scaled(30), scaled(20), scaled(20));
    page->setSpacing(scaled(14));
    page->setAlignment(Qt::AlignHCenter);

    _logo = new ImageView(this);
    _logo->setObjectName(QStringLiteral("logo"));
    _logo->setFillMode(ImageView::FillMode::Fit);
    _logo->setImage(editionImage(_logoName, false));
    _logo->setFixedSize(scaled(150), scaled(60));
    page->addWidget(_logo, 0, Qt::AlignHCenter);

    // The list area: heading, rows, hint.
    _recent = new QWidget(this);
    _recent->setObjectName(QStringLiteral("_recent"));
    _recent->setFixedWidth(COLUMN_WIDTH);
    auto* recent = new QVBoxLayout(_recent);
    recent->setContentsMargins(0, 0, 0, 0);
    recent->setSpacing(scaled(8));
    auto* welcome = styledLabel(_recent, 15, QFont::Normal, true);
    welcome->setText(QStringLiteral("Open an event from its invitation link to join it."));
    recent->addWidget(welcome);
    _recentHeading = styledLabel(_recent, 17, QFont::Bold);
    _recentHeading->setObjectName(QStringLiteral("recentText"));
    _recentHeading->setText(QStringLiteral("Recent events"));
    recent->addWidget(_recentHeading);
    _recentList = new platform::ui::WidgetList(_recent);
    _recentList->setObjectName(QStringLiteral("recentList"));
    _recentList->setSpacing(scaled(6));
    _recentList->setMinimumHeight(scaled(60));
    _recentModel = new QStandardItemModel(this);
    _recentList->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        auto* row = new RecentEventsItemRenderer;
        if (index.row() >= 0 && index.row() < _recents.size())
            row->setData(_recents.at(index.row()));
        return row;
    });
    _recentList->setModel(_recentModel);
    recent->addWidget(_recentList, 1);
    _orTapLabel = styledLabel(_recent, 14, QFont::Normal, true, QColor(0x5b, 0x66, 0x73));
    _orTapLabel->setObjectName(QStringLiteral("orTapLabel"));
    _orTapLabel->setText(QStringLiteral("or tap an event you opened before"));
    recent->addWidget(_orTapLabel);
    page->addWidget(_recent, 1, Qt::AlignHCenter);

    // The self-test area replaces the list area while it is open.
    _selfTestGroup = new QWidget(this);
    _selfTestGroup->setObjectName(QStringLiteral("_selfTestGroup"));
    auto* selfTestColumn = new QVBoxLayout(_selfTestGroup);
    selfTestColumn->setContentsMargins(0, 0, 0, 0);
    _selfTestView = new SelfTestView(_selfTestGroup);
    _selfTestView->setObjectName(QStringLiteral("_selfTestView"));
    _selfTestView->setFixedSize(_selfTestView->sizeHint());
    selfTestColumn->addWidget(_selfTestView, 0, Qt::AlignHCenter);
    selfTestColumn->addStretch(1);
    _selfTestGroup->hide();
    page->addWidget(_selfTestGroup, 1, Qt::AlignHCenter);

    _selfTestBar = new QWidget(this);
    _selfTestBar->setObjectName(QStringLiteral("selfTestBar"));
    auto* bar = new QHBoxLayout(_selfTestBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(scaled(8));
    _selfTestLogo = new ImageView(_selfTestBar);
    _selfTestLogo->setObjectName(QStringLiteral("selfTestLogo"));
    _selfTestLogo->setImage(editionImage(_selfTestLogoName, true));
    _selfTestLogo->setFixedSize(scaled(36), scaled(36));
    bar->addWidget(_selfTestLogo);
    _runSelfText = button(_selfTestBar, QStringLiteral("_runSelfText"), QStringLiteral("Test my connection"));
    _runSelfText->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        runSelfTest();
    });
    bar->addWidget(_runSelfText);
    page->addWidget(_selfTestBar, 0, Qt::AlignHCenter);

    // The forced-update offer, after the self-test bar.
    _updatePanel = new Panel(this);
    _updatePanel->setObjectName(QStringLiteral("updatePanel"));
    _updatePanel->setFixedWidth(COLUMN_WIDTH);
    auto* update = new QVBoxLayout(_updatePanel);
    update->setContentsMargins(scaled(12), scaled(12), scaled(12), scaled(12));
    auto* prompt = styledLabel(_updatePanel, 15, QFont::Normal, true);
    prompt->setText(QStringLiteral("A newer version of the application is required to join events. Please update it."));
    update->addWidget(prompt);
    _updateButton = button(_updatePanel, QStringLiteral("updateButton"), QStringLiteral("Update"));
    _updateButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        openUpdatePage();
    });
    update->addWidget(_updateButton, 0, Qt::AlignHCenter);
    _updatePanel->hide();
    page->addWidget(_updatePanel, 0, Qt::AlignHCenter);

    _supportButton = button(this, QStringLiteral("supportButton"), QStringLiteral("Support"));
    _supportButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [](Event& event) {
        event.stopPropagation();
        // The support page does not end the application.
        infra::NavigateToURL::call(supportAddress());
    });
    page->addWidget(_supportButton, 0, Qt::AlignHCenter);

    // The general-error panel, over everything, until it is closed.
    _systemMessageContainer = new Panel(this);
    _systemMessageContainer->setObjectName(QStringLiteral("systemMessageContainer"));
    auto* panel = new QVBoxLayout(_systemMessageContainer);
    panel->setContentsMargins(scaled(14), scaled(10), scaled(14), scaled(14));
    panel->setSpacing(scaled(10));
    auto* titleRow = new QHBoxLayout;
    _titleDisplay = new platform::ui::RichTextView(_systemMessageContainer);
    _titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    titleRow->addWidget(_titleDisplay, 1);
    _closeButton = button(_systemMessageContainer, QStringLiteral("closeButton"), QStringLiteral("\u00D7"));
    _closeButton->setFixedSize(scaled(28), scaled(28));
    titleRow->addWidget(_closeButton);
    panel->addLayout(titleRow);
    _systemMessage = styledLabel(_systemMessageContainer, 14, QFont::Normal, true);
    _systemMessage->setObjectName(QStringLiteral("systemMessage"));
    panel->addWidget(_systemMessage);
    _okButton = button(_systemMessageContainer, QStringLiteral("okButton"), QStringLiteral("OK"));
    panel->addWidget(_okButton, 0, Qt::AlignHCenter);
    for (Button* closing : {_closeButton, _okButton})
        closing->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
            event.stopPropagation();
            _systemMessageContainer->hide();
        });
    _systemMessageContainer->hide();

    // The states; only what differs from the base layout is written.
    State noRecents(NO_RECENTS_STATE);
    noRecents.set(_recentHeading, "visible", false).set(_recentList, "visible", false).set(_orTapLabel, "visible", false);
    addState(noRecents);
    State hasRecents(HAS_RECENTS_STATE);
    hasRecents.set(_recentHeading, "visible", true).set(_recentList, "visible", true).set(_orTapLabel, "visible", true);
    addState(hasRecents);
    State forceUpdate(FORCE_UPDATE_STATE);
    forceUpdate.set(_recentHeading, "visible", false)
        .set(_recentList, "visible", false)
        .set(_orTapLabel, "visible", false)
        .set(_updatePanel, "visible", true);
    addState(forceUpdate);
    Component::setCurrentState(NO_RECENTS_STATE);

    _selfTestView->addEventListener(SelfTestView::CLOSE_EVENT, this, [this](Event&) { selfTestClosed(); });
    addEventListener(RecentClickedEvent::RECENT_CLICKED, this, [this](Event& event) {
        if (auto* clicked = dynamic_cast<RecentClickedEvent*>(&event)) {
            event.stopPropagation();
            recentClicked(clicked->invokeParams());
        }
    });
}

void BackDrop::setCurrentState(const QString& state)
{
    initialize();
    QString name = state;
    if (state == BackDropI::HAS_RECENTS)
        name = HAS_RECENTS_STATE;
    else if (state == BackDropI::NO_RECENTS)
        name = NO_RECENTS_STATE;
    else if (state == BackDropI::FORCE_UPDATE)
        name = FORCE_UPDATE_STATE;
    Component::setCurrentState(name);
}

void BackDrop::setRecents(const QList<LaunchKeysPtr>& recents)
{
    initialize();
    _recents.clear();
    for (const LaunchKeysPtr& record : recents) {
        if (record)
            _recents << record;
    }
    _recentModel->clear();
    for (qsizetype i = 0; i < _recents.size(); ++i)
        _recentModel->appendRow(new QStandardItem(_recents.at(i)->value(QStringLiteral("eventName"))));
}

void BackDrop::setSupportDialog(const QString& errorCode)
{
    initialize();
    const auto& captions = infra::CaptionDictionary::instance();
    const QString title =
        captions.translate(QStringLiteral("common.infra.general.error.title"), QStringLiteral("General Error"));
    const QString message = captions.translate(
        QStringLiteral("common.infra.general.error"),
        QStringLiteral("Sorry, an error has occured, please try again.\n\nHelp improve our product by sending us this "
                       "error code, using the support link.\n\n\"{0}\"."),
        {errorCode});
    showPanel(title, message);
}

void BackDrop::showRefusedRemoteAddress(const QString& address)
{
    initialize();
    // Only the host: the address may carry more than the attendee should see.
    const QString host = QUrl(address).host();
    const auto& captions = infra::CaptionDictionary::instance();
    showPanel(captions.translate(QStringLiteral("mobile.launcher.refused.address.title"),
                                 QStringLiteral("Event not opened")),
              captions.translate(QStringLiteral("mobile.launcher.refused.address"),
                                 QStringLiteral("This event link names a server that is not part of the platform "
                                                "({0}), so the event was not opened."),
                                 {host.isEmpty() ? QStringLiteral("unknown") : host}));
}

void BackDrop::showPanel(const QString& title, const QString& message)
{
    _titleDisplay->setPlainText(title);
    _systemMessage->setText(message);
    _systemMessageContainer->show();
    _systemMessageContainer->raise();
    placeMessagePanel();
}

void BackDrop::renewMobileClientTicketHandleReturn(const QString& ticket)
{
    if (!_pendingInvokeParams)
        return;
    _pendingInvokeParams->insert(QStringLiteral("ticket"), ticket);
    MobileAccessLayer::manager().checkVersionAndLoad(_pendingInvokeParams);
}

void BackDrop::renewMobileClientTicketHandleRenewTicketException()
{
    openEventPage();
}

void BackDrop::renewMobileClientTicketHandleSystemException()
{
    openEventPage();
}

void BackDrop::renewMobileClientTicketHandleOperationNotAuthorizedException()
{
    openEventPage();
}

QString BackDrop::supportAddress()
{
    QUrl address(ShellSettings::current().webHost);
    address.setScheme(QStringLiteral("https"));
    address.setPath(SUPPORT_PATH);
    return address.toString();
}

void BackDrop::recentClicked(const LaunchKeysPtr& record)
{
    if (!record)
        return;
    _pendingInvokeParams = record;
    openEventPage();
}

void BackDrop::openEventPage()
{
    if (!_pendingInvokeParams)
        return;
    armExit();
    const double random = QRandomGenerator::global()->generateDouble();
    // The stored address may be encoded whole; the gate decodes it, once.
    const QString address = _pendingInvokeParams->value(QStringLiteral("eventUrl")) + QStringLiteral("&rand=")
        + QString::number(random, 'f', 16);
    infra::NavigateToURL::call(address, QStringLiteral("_new"));
}

void BackDrop::armExit()
{
    // Never withdrawn: any later deactivation ends the application. The
    // registration lives as long as the launcher, which lives as long as the
    // application.
    if (_exitGuard)
        return;
    _exitGuard = std::make_shared<int>(0);
    platform::runtime::ApplicationLifecycle::instance().onDeactivate(
        [] { platform::runtime::ApplicationLifecycle::instance().exit(); }, _exitGuard);
}

void BackDrop::openUpdatePage()
{
    armExit();
    infra::NavigateToURL::call(MobileAccessLayer::manager().versionUrl(), QStringLiteral("_new"));
}

void BackDrop::runSelfTest()
{
    _recent->hide();
    _selfTestGroup->show();
    _selfTestView->runTest();
}

void BackDrop::selfTestClosed()
{
    _recent->show();
    _selfTestGroup->hide();
}

void BackDrop::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    placeMessagePanel();
}

void BackDrop::placeMessagePanel()
{
    if (!_systemMessageContainer)
        return;
    _systemMessageContainer->setFixedWidth(PANEL_WIDTH);
    _systemMessageContainer->adjustSize();
    const QSize size = _systemMessageContainer->size();
    _systemMessageContainer->move((width() - size.width()) / 2, (height() - size.height()) / 3);
}

void BackDrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xf7, 0xf9, 0xfb));
    fill.setColorAt(1, QColor(0xdc, 0xe4, 0xee));
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
