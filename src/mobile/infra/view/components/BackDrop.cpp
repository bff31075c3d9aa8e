/*
 * Builds the launcher screen and turns its taps into launches, page openings and panels.
 * createChildren() stacks the parts in one column and registers the view states, which
 * setCurrentState() and setRecents() then drive from outside. A tapped recent event becomes
 * _pendingInvokeParams; the access layer gets the first chance to reopen it, otherwise its web
 * page opens, and the ticket renewal answers work on that same record. Opening an event or update
 * page first arms an exit on deactivation, held by _exitGuard. The message panel floats over the
 * column and is placed by hand.
 */
#include "mobile/infra/view/components/BackDrop.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/RefusedLaunch.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/RecentEventsItemRenderer.h"
#include "mobile/infra/view/components/SelfTestView.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PaintedWidget.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <algorithm>
#include <QUrl>
#include <QBoxLayout>

namespace vx::mobile {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::ImageView;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::State;

namespace {

// A white panel with a thin border.
QWidget* panel(const LauncherStyle& st, QWidget* parent)
{
    return new platform::ui::PaintedWidget(
        [&st](QPainter& p, const QRect& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(st.panelBorder);
            p.setBrush(st.panelFill);
            // Half a pixel inwards on each side puts a one-pixel pen on whole pixels and keeps the
            // right and bottom lines inside: a 100-pixel width is stroked from 0.5 to 99.5.
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), st.panelRadius, st.panelRadius);
        },
        parent);
}

Label* styledLabel(QWidget* parent, const ShellTextStyle& st)
{
    auto* label = new Label(parent);
    label->setSkinClass(SkinClass::of<LabelSkin>(st.label));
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
QImage editionImage(const EditionBadgeStyle& st, const QString& name, bool selfTest)
{
    QColor colour = st.standard;
    QString letter = QStringLiteral("V");
    // The main and the self-test image of an edition share a name prefix, so one test covers both:
    // "iqwLogo" and "iqwSelfTestLogo" get the W badge. A name with neither prefix keeps the V set
    // above.
    if (name.startsWith(QLatin1String("iqw"))) {
        colour = st.webcast;
        letter = QStringLiteral("W");
    } else if (name.startsWith(QLatin1String("pv"))) {
        colour = st.quessa;
        letter = QStringLiteral("Q");
    }
    const QSize size = selfTest ? st.selfTestLogoSize : st.logoSize;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), size.height() / 4.0, size.height() / 4.0);
    p.setPen(st.letter);
    p.setFont(selfTest ? st.selfTestLogoFont : st.logoFont);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
               selfTest ? letter : letter + QStringLiteral("X"));
    return image;
}

} // namespace

// Only stores what it is given: the style is copied, while the settings and the edition are held
// by reference. The widgets stay null until createChildren() runs, so the public calls that touch
// them go through initialize() first.
BackDrop::BackDrop(const ShellSettings& shell, const EditionInfo& edition, QWidget* parent, const LauncherStyle& style)
    : Component(parent), _st(style), _shell(shell), _edition(edition)
{
}

BackDrop::~BackDrop() = default;

void BackDrop::createChildren()
{
    // Comes first, because the logo here and the one in createSelfTestBar() are drawn from the
    // names it sets.
    chooseLogos();
    QBoxLayout* page = platform::ui::Stack::column(this, _st.page).layout();
    _logo = new ImageView(this);
    _logo->setObjectName(QStringLiteral("logo"));
    _logo->setFillMode(ImageView::FillMode::Fit);
    _logo->setImage(editionImage(_st.badges, _logoName, false));
    _logo->setFixedSize(_st.badges.logoSize);
    page->addWidget(_logo, 0, Qt::AlignHCenter);
    // The list area and the self-test area both stretch, but only one is shown at a time and a
    // hidden widget takes no room, so the open one gets the spare height.
    page->addWidget(createRecent(), 1, Qt::AlignHCenter);
    page->addWidget(createSelfTestGroup(), 1, Qt::AlignHCenter);
    page->addWidget(createSelfTestBar(), 0, Qt::AlignHCenter);
    page->addWidget(createUpdatePanel(), 0, Qt::AlignHCenter);
    _supportButton = button(this, QStringLiteral("supportButton"), QStringLiteral("Support"));
    _supportButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        // The support page does not end the application.
        infra::NavigateToURL::call(supportAddress());
    });
    page->addWidget(_supportButton, 0, Qt::AlignHCenter);
    createSystemMessage();
    addStates();
    // Selected after addStates(), which registers it. The base version is called because the
    // override here starts with initialize(), and the screen is still being built.
    Component::setCurrentState(NO_RECENTS_STATE);

    _selfTestView->addEventListener(SelfTestView::CLOSE_EVENT, this, [this](Event&) { selfTestClosed(); });
    // One listener on the launcher itself serves whatever rows the list holds; the launch keys
    // come with the event, so no row index is needed. An event of another class under this name is
    // left to propagate.
    addEventListener(RecentClickedEvent::RECENT_CLICKED, this, [this](Event& event) {
        if (auto* clicked = dynamic_cast<RecentClickedEvent*>(&event)) {
            event.stopPropagation();
            recentClicked(clicked->invokeParams());
        }
    });
}

// The edition's logos, by the application's path.
void BackDrop::chooseLogos()
{
    const QString& appPath = _edition.appPath;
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
}

// The list area: heading, rows, hint.
QWidget* BackDrop::createRecent()
{
    _recent = new QWidget(this);
    _recent->setObjectName(QStringLiteral("_recent"));
    _recent->setFixedWidth(_st.columnWidth);
    QBoxLayout* recent = platform::ui::Stack::column(_recent, _st.recent).layout();
    auto* welcome = styledLabel(_recent, _st.welcome);
    welcome->setText(QStringLiteral("Open an event from its invitation link to join it."));
    recent->addWidget(welcome);
    _recentHeading = styledLabel(_recent, _st.heading);
    _recentHeading->setObjectName(QStringLiteral("recentText"));
    _recentHeading->setText(QStringLiteral("Recent events"));
    recent->addWidget(_recentHeading);
    _recentList = new platform::ui::WidgetList(_recent);
    _recentList->setObjectName(QStringLiteral("recentList"));
    _recentList->setSpacing(_st.recentSpacing);
    _recentList->setMinimumHeight(_st.recentMinimumHeight);
    _recentModel = new QStandardItemModel(this);
    // Row n of the model shows record n of _recents, so the two must be kept in step, as
    // setRecents() does. An index outside the list gives a row without data rather than a bad
    // read.
    _recentList->setRowFactory([this](const QModelIndex& index) -> QWidget* {
        auto* row = new RecentEventsItemRenderer;
        if (index.row() >= 0 && index.row() < _recents.size())
            row->setData(_recents.at(index.row()));
        return row;
    });
    _recentList->setModel(_recentModel);
    recent->addWidget(_recentList, 1);
    _orTapLabel = styledLabel(_recent, _st.hint);
    _orTapLabel->setObjectName(QStringLiteral("orTapLabel"));
    _orTapLabel->setText(QStringLiteral("or tap an event you opened before"));
    recent->addWidget(_orTapLabel);
    // The list is as tall as its rows (it scrolls only when the room is
    // short); what it leaves stays empty below the hint.
    _recentRest = new QWidget(_recent);
    _recentRest->setObjectName(QStringLiteral("recentRest"));
    _recentRest->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    _recentRest->hide();
    recent->addWidget(_recentRest, 1);
    return _recent;
}

// The self-test area replaces the list area while it is open.
QWidget* BackDrop::createSelfTestGroup()
{
    _selfTestGroup = new QWidget(this);
    _selfTestGroup->setObjectName(QStringLiteral("_selfTestGroup"));
    _selfTestView = new SelfTestView(_shell, _selfTestGroup);
    _selfTestView->setObjectName(QStringLiteral("_selfTestView"));
    _selfTestView->setFixedSize(_selfTestView->sizeHint());
    platform::ui::Stack::column(_selfTestGroup).centred(_selfTestView).rest();
    _selfTestGroup->hide();
    return _selfTestGroup;
}

QWidget* BackDrop::createSelfTestBar()
{
    _selfTestBar = new QWidget(this);
    _selfTestBar->setObjectName(QStringLiteral("selfTestBar"));
    _selfTestLogo = new ImageView(_selfTestBar);
    _selfTestLogo->setObjectName(QStringLiteral("selfTestLogo"));
    _selfTestLogo->setImage(editionImage(_st.badges, _selfTestLogoName, true));
    _selfTestLogo->setFixedSize(_st.badges.selfTestLogoSize);
    _runSelfText = button(_selfTestBar, QStringLiteral("_runSelfText"), QStringLiteral("Test my connection"));
    _runSelfText->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        runSelfTest();
    });
    platform::ui::Stack::row(_selfTestBar, _st.selfTestBar).add(_selfTestLogo).add(_runSelfText);
    return _selfTestBar;
}

// The forced-update offer, after the self-test bar.
QWidget* BackDrop::createUpdatePanel()
{
    _updatePanel = panel(_st, this);
    _updatePanel->setObjectName(QStringLiteral("updatePanel"));
    _updatePanel->setFixedWidth(_st.columnWidth);
    QBoxLayout* update = platform::ui::Stack::column(_updatePanel, _st.updatePanel).layout();
    auto* prompt = styledLabel(_updatePanel, _st.prompt);
    prompt->setText(QStringLiteral("A newer version of the application is required to join events. Please update it."));
    update->addWidget(prompt);
    _updateButton = button(_updatePanel, QStringLiteral("updateButton"), QStringLiteral("Update"));
    _updateButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
        event.stopPropagation();
        openUpdatePage();
    });
    update->addWidget(_updateButton, 0, Qt::AlignHCenter);
    _updatePanel->hide();
    return _updatePanel;
}

// The general-error panel, over everything, until it is closed.
void BackDrop::createSystemMessage()
{
    // Not added to the page's layout, so it can lie over the other parts; placeMessagePanel() sets
    // its width and position instead.
    _systemMessageContainer = panel(_st, this);
    _systemMessageContainer->setObjectName(QStringLiteral("systemMessageContainer"));
    _titleDisplay = new platform::ui::RichTextView(_systemMessageContainer);
    _titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    _closeButton = button(_systemMessageContainer, QStringLiteral("closeButton"), QStringLiteral("\u00D7"));
    _closeButton->setFixedSize(_st.closeButton);
    _systemMessage = styledLabel(_systemMessageContainer, _st.message);
    _systemMessage->setObjectName(QStringLiteral("systemMessage"));
    _okButton = button(_systemMessageContainer, QStringLiteral("okButton"), QStringLiteral("OK"));
    platform::ui::Stack panel = platform::ui::Stack::column(_systemMessageContainer, _st.messagePanel);
    panel.row(_st.messageTitle).fill(_titleDisplay).add(_closeButton);
    panel.add(_systemMessage).centred(_okButton);
    for (Button* closing : {_closeButton, _okButton})
        closing->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& event) {
            event.stopPropagation();
            _systemMessageContainer->hide();
        });
    _systemMessageContainer->hide();
}

// The states; only what differs from the base layout is written.
void BackDrop::addStates()
{
    State noRecents(NO_RECENTS_STATE);
    noRecents.set(_recentHeading, "visible", false).set(_recentList, "visible", false).set(_orTapLabel, "visible", false);
    addState(noRecents);
    State hasRecents(HAS_RECENTS_STATE);
    hasRecents.set(_recentHeading, "visible", true).set(_recentList, "visible", true).set(_orTapLabel, "visible", true);
    hasRecents.set(_recentRest, "visible", true);
    addState(hasRecents);
    State forceUpdate(FORCE_UPDATE_STATE);
    forceUpdate.set(_recentHeading, "visible", false)
        .set(_recentList, "visible", false)
        .set(_orTapLabel, "visible", false)
        .set(_updatePanel, "visible", true);
    addState(forceUpdate);
}

void BackDrop::setCurrentState(const QString& state)
{
    initialize();
    // BackDropI's names are mapped to the view's own; any other name passes through unchanged, so
    // a view state name works too.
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
    // Null records are dropped here, so each index left points to a real one: of three records
    // with the middle one null, two rows remain and row 1 shows the third.
    for (const LaunchKeysPtr& record : recents) {
        if (record)
            _recents << record;
    }
    // _recents is already complete at this point, because the row factory looks records up in it
    // by index as rows are made.
    _recentModel->clear();
    for (qsizetype i = 0; i < _recents.size(); ++i)
        _recentModel->appendRow(new QStandardItem(_recents.at(i)->value(QStringLiteral("eventName"))));
    fitRecentList();
}

void BackDrop::fitRecentList()
{
    // Adds up the rows with a gap before each but the first: three rows of 60 with a spacing of 8
    // come to 60 + 68 + 68 = 196. An empty list comes to 0.
    int rows = 0;
    for (int i = 0; i < _recentList->rowCount(); ++i) {
        if (QWidget* row = _recentList->rowWidget(i))
            rows += (i > 0 ? _st.recentSpacing : 0) + std::max(row->sizeHint().height(), row->minimumHeight());
    }
    // Squeezed, it keeps the style's least height, never more than its rows.
    _recentList->setMinimumHeight(std::min(_st.recentMinimumHeight, rows));
    // The maximum stops the list from stretching past its rows, so _recentRest gets the leftover
    // height. With a style minimum of 120, rows of 196 give a range of 120 to 196, while a single
    // row of 60 fixes the height at 60.
    _recentList->setMaximumHeight(rows);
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
    showPanel(RefusedLaunch::title(), RefusedLaunch::message(address));
}

void BackDrop::showPanel(const QString& title, const QString& message)
{
    _titleDisplay->setPlainText(title);
    _systemMessage->setText(message);
    _systemMessageContainer->show();
    // raise() puts the panel above its siblings; the placing comes last because the panel's height
    // depends on the texts just set.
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

// The three failed answers to a ticket renewal end alike: the event's web page opens in place of a
// direct load. With no event pending, openEventPage() returns without doing anything.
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

QString BackDrop::supportAddress() const
{
    // Host and port come from webHost, as does a query if it has one; scheme and path are
    // overwritten, so the page is asked for over HTTPS even where webHost says http.
    QUrl address(_shell.webHost);
    address.setScheme(QStringLiteral("https"));
    address.setPath(SUPPORT_PATH);
    return address.toString();
}

void BackDrop::recentClicked(const LaunchKeysPtr& record)
{
    if (!record)
        return;
    // Kept before anything is tried, because openEventPage() and the ticket renewal answers take
    // the record from here and not as an argument.
    _pendingInvokeParams = record;
    // A client that restarts itself reloads the event: no event page would
    // start it again.
    if (MobileAccessLayer::manager().reopenRecent(record))
        return;
    openEventPage();
}

void BackDrop::openEventPage()
{
    if (!_pendingInvokeParams)
        return;
    // Armed before the page opens, since opening it may bring the browser to the front and
    // deactivate the application at once.
    armExit();
    // Lies from 0 up to but not including 1 and is written with 16 decimals and no exponent: 0.5
    // becomes "0.5000000000000000". The changing number keeps a page cached under an earlier
    // address from being reused.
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
    // Serves twice: as the mark that the handler is registered, which the test above and
    // exitArmed() read, and as the token handed to onDeactivate(). The number inside is not used.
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
    // Hides the whole list area, not its parts, so the visibility the current state gave them is
    // still there when selfTestClosed() shows it again.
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
    // A resize can arrive before createChildren() has run, which is why each part is tested for
    // null before it is touched.
    Component::resizeEvent(event);
    // The columns keep their width where the stage has room for it and
    // narrow to the room on a narrower stage (a phone's).
    const int room = roomWidth();
    if (_recent)
        _recent->setFixedWidth(std::min(_st.columnWidth, room));
    if (_updatePanel)
        _updatePanel->setFixedWidth(std::min(_st.columnWidth, room));
    if (_selfTestView) {
        // Narrower, its texts wrap: it grows as tall as they need.
        const int width = std::min(_selfTestView->sizeHint().width(), room);
        _selfTestView->setFixedSize(width, _selfTestView->heightForWidth(width));
    }
    placeMessagePanel();
}

int BackDrop::roomWidth() const
{
    // Kept from going below 0, as a widget cannot take a negative width: a width of 20 with 32 of
    // padding gives 0, not -12.
    return std::max(0, width() - _st.page.padding.left() - _st.page.padding.right());
}

void BackDrop::placeMessagePanel()
{
    if (!_systemMessageContainer)
        return;
    // The width is fixed first, so adjustSize() works out the height the texts need at that width;
    // the size is read only after that.
    _systemMessageContainer->setFixedWidth(std::min(_st.panelWidth, roomWidth()));
    _systemMessageContainer->adjustSize();
    const QSize size = _systemMessageContainer->size();
    // Centred across, with a third of the free height above: a 100-high panel on a 700-high stage
    // sits at 200, with 400 below it.
    _systemMessageContainer->move((width() - size.width()) / 2, (height() - size.height()) / 3);
}

void BackDrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, _st.backdropTop);
    fill.setColorAt(1, _st.backdropBottom);
    p.fillRect(rect(), fill);
}

} // namespace vx::mobile
