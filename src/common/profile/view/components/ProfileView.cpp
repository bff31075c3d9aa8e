/*
 * Shows a user's profile as a normal face, a personal-space face or a business card, chosen by the
 * component's current state. createChildren makes and lays out the parts, then sets the normal
 * state; stateChanged leads to applyFace, which shows, hides and stretches parts to suit. Setters
 * push data in, and taps leave as events dispatched by the view. flip swaps the normal and space
 * faces halfway through a turn of the enclosing popup window. Part pointers are null until
 * createChildren has run, so setters such as setUserStatus call initialize first.
 */
#include "common/profile/view/components/ProfileView.h"

#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/profile/view/components/ProfileDetailsGrid.h"
#include "common/profile/view/components/ProfileTaps.h"
#include "common/profile/view/renderers/ProfileViewCommunicationItemRenderer.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Turn.h"
#include "platform/ui/WidgetList.h"
#include "platform/ui/style/TextRamp.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QEasingCurve>
#include <QEvent>
#include <QModelIndex>
#include <QMouseEvent>

namespace vx::common::profile {

using namespace platform::ui;
using attendee::ButtonAttendee;

namespace {

using infra::caption;

QImage iconImage(const Icon& icon, int height)
{
    const QSize design = icon.designSize();
    // An empty design size gives a null image and also keeps the division below from dividing by
    // zero. Otherwise the width follows the design's proportions: a 24 by 16 design at height 20
    // gives 24 * 20 / 16 = 30 wide, with fractions dropped.
    if (design.isEmpty())
        return {};
    return icon.image(QSize(design.width() * height / design.height(), height));
}

// Hides a part and takes it out of the layout, or shows it.
void include(QWidget* part, bool shown)
{
    if (part)
        part->setVisible(shown);
}

} // namespace

const ProfileViewStyle& ProfileViewStyle::standard()
{
    // Built on the first call and shared from then on, so the scale, fonts and palette colours
    // read here stay as they were at that moment.
    static const ProfileViewStyle style = [] {
        const infra::AttendeePalette& p = infra::attendeePalette();
        const TextRamp& ramp = textRamp();
        ProfileViewStyle s;
        s.width = scaled(520);
        s.cardWidth = scaled(460);
        s.cardMaxHeight = scaled(360);
        s.imageSize = scaled(90);
        s.statusSize = scaled(12);
        s.badgeHeight = scaled(16);
        // Length of one half, so a whole turn takes about 500 ms plus the frame in which the face
        // is switched.
        s.flipHalfMs = 250;
        s.flipNarrowest = 0.9;
        s.blockRightOffset = scaled(10);
        s.spaceBottom = scaled(12);
        s.filesHeight = scaled(200);
        s.padding = scaled(QMargins(14, 10, 14, 12));
        s.spacing = scaled(8);
        s.name = LabelStyle::text(ramp.display(QFont::Bold), p.text);
        s.title = LabelStyle::text(ramp.subtitle(), p.text);
        s.company = LabelStyle::text(ramp.subtitle(), p.profileRowLabel);
        s.note = LabelStyle::text(ramp.body(), p.profileRowLabel);
        s.blockLink = LabelStyle::text(TextRamp::underlined(ramp.body()), p.profileBlock);
        s.blockedLink = LabelStyle::text(ramp.body(), p.profileBlocked);
        const auto file = [](const char* name) { return QStringLiteral(":/assets/common/profile/%1.svg").arg(QLatin1String(name)); };
        s.linkedIn = Icon(file("linkedin"));
        s.connections = Icon(file("connections"), p.profileRowLabel);
        s.close = Icon(QStringLiteral(":/assets/attendee/infra/close.svg"), p.closeMark);
        s.flip = Icon(file("flip"), p.link);
        s.linkedInDegrees = {Icon(file("linkedin_degree_1")), Icon(file("linkedin_degree_2")), Icon(file("linkedin_degree_3"))};
        return s;
    }();
    return style;
}

// The style is kept as a reference, not a copy, so a style passed in has to outlive the view. The
// standard one is static and does.
ProfileView::ProfileView(QWidget* parent, const ProfileViewStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("profileView"));
    // Style names of the popup that holds it, not a name of the view.
    setProperty("styleName", QStringLiteral("alternativeTitlePopup wideListPopup"));
    // A plain child widget does not paint its own background; this makes Qt fill it with the
    // palette's Window colour, set just below.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, infra::attendeePalette().profileCard);
    setPalette(ground);
    addState(State(NORMAL_STATE));
    addState(State(SPACE_STATE));
    addState(State(BUSINESS_CARD_STATE));
}

ProfileView::~ProfileView() = default;

void ProfileView::createChildren()
{
    // The order matters: createIdentity makes _moveArea, the parent of the LinkedIn marks, and
    // placeIdentity lays out parts from both of those steps. The layouts further down need the
    // remaining parts to exist.
    createIdentity();
    createLinkedInMarks();
    createActions();
    placeIdentity();
    createDetails();
    createFunctionality();
    createFlipButton();

    auto* header = new QWidget(this);
    auto* buttons = new QWidget(header);
    Stack::column(buttons, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignTop | Qt::AlignRight})
        .add(_closeButton, Qt::AlignRight)
        .add(_chatBtn)
        .add(_businessBtn)
        .rest();
    Stack::row(header, {.padding = {}, .spacing = _st.spacing, .align = {}}).fill(_moveArea).add(buttons);

    Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing, .align = {}})
        .add(header)
        .add(_detailsListGroup)
        .add(_functionalityGroup)
        .add(_flipButtonGroup);
    // Comes last because applyFace reaches into the details, functionality and flip parts, and
    // reads the layout of _detailsListGroup.
    setCurrentState(NORMAL_STATE);
}

// The picture, the name, title and company, and the block link.
void ProfileView::createIdentity()
{
    _moveArea = new QWidget(this);
    _moveArea->setObjectName(QStringLiteral("moveArea"));

    _profileImage = new infra::UserImageSmartLoader(_moveArea);
    _profileImage->setObjectName(QStringLiteral("profileImage"));
    _profileImage->setFixedSize(_st.imageSize, _st.imageSize);
    _statusIcon = new ImageView(_moveArea);
    _statusIcon->setObjectName(QStringLiteral("statusIcon"));
    _statusIcon->setFixedSize(_st.statusSize, _st.statusSize);
    _nameLabel = new Label(_moveArea);
    _nameLabel->setObjectName(QStringLiteral("nameLabel"));
    _nameLabel->setStyle(_st.name);
    _titleLabel = new Label(_moveArea);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setStyle(_st.title);
    _companyLabel = new Label(_moveArea);
    _companyLabel->setObjectName(QStringLiteral("companyLabel"));
    _companyLabel->setStyle(_st.company);
    _blockBtn = new Label(_moveArea);
    _blockBtn->setObjectName(QStringLiteral("blockBtn"));
    _blockBtn->hide();
    // The flag is read at the time of the tap, so one handler serves both looks of the label: once
    // the user is blocked, a tap sends nothing.
    onTap(_blockBtn, [this] {
        if (!_isBlocked)
            dispatchEvent(BLOCK_CLICKED);
    });
    setIsBlocked(false);
}

void ProfileView::createLinkedInMarks()
{
    _linkedInLoader = new ImageView(_moveArea);
    _linkedInLoader->setObjectName(QStringLiteral("linkedInLoader"));
    _linkedInLoader->setImage(iconImage(_st.linkedIn, _st.badgeHeight));
    _linkedInLoader->setFixedSize(_st.badgeHeight, _st.badgeHeight);
    _linkedInLoader->hide();
    _firstLinkedIn = new ImageView(_moveArea);
    _firstLinkedIn->setObjectName(QStringLiteral("firstLinkedIn"));
    // Multiplying before dividing keeps the 26 to 16 proportion in whole pixels: a height of 16
    // gives a width of 26, and a height of 24 gives 39. Only the size is set here; the image has
    // to come through firstLinkedIn().
    _firstLinkedIn->setFixedSize(_st.badgeHeight * 26 / 16, _st.badgeHeight);
    _firstLinkedIn->hide();
    _linkedInConnectionsBox = new QWidget(_moveArea);
    _linkedInConnectionsBox->setObjectName(QStringLiteral("linkedInConnectionsBox"));
    auto* connectionsIcon = new ImageView(_linkedInConnectionsBox);
    connectionsIcon->setImage(_st.connections.image(QSize(_st.badgeHeight * 20 / 16, _st.badgeHeight)));
    connectionsIcon->setFixedSize(_st.badgeHeight * 20 / 16, _st.badgeHeight);
    _linkedInConnectionsLabel = new Label(_linkedInConnectionsBox);
    _linkedInConnectionsLabel->setObjectName(QStringLiteral("linkedInConnectionsLabel"));
    _linkedInConnectionsLabel->setStyle(_st.note);
    Stack::row(_linkedInConnectionsBox, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignVCenter})
        .add(connectionsIcon)
        .add(_linkedInConnectionsLabel);
    _linkedInConnectionsBox->hide();
}

// Close, chat and business card, in the header's right column.
void ProfileView::createActions()
{
    _closeButton = new Button(this);
    _closeButton->setObjectName(QStringLiteral("closeButton"));
    _closeButton->setIcon(_st.close.toQIcon(QSize(_st.badgeHeight, _st.badgeHeight)));
    _closeButton->setFixedSize(_st.badgeHeight * 3 / 2, _st.badgeHeight * 3 / 2);

    _chatBtn = new ButtonAttendee(this);
    _chatBtn->setObjectName(QStringLiteral("chatBtn"));
    _chatBtn->setLabel(caption("common.profile.chat", "Chat"));
    _chatBtn->hide();
    // The button's own click stops here and the view dispatches CHAT_CLICKED in its place, so a
    // listener needs to know the view's event and not which button raised it. The business card
    // button below works the same way.
    _chatBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(CHAT_CLICKED);
    });
    _businessBtn = new ButtonAttendee(this);
    _businessBtn->setObjectName(QStringLiteral("businessBtn"));
    _businessBtn->setLabel(caption("common.profile.business.card", "Business Card"));
    _businessBtn->hide();
    _businessBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        dispatchEvent(BUSINESS_CLICKED);
    });
}

// The picture beside the texts with their marks.
void ProfileView::placeIdentity()
{
    // Only the plain holders are new here; the labels and images were made earlier and are now put
    // into rows.
    auto* texts = new QWidget(_moveArea);
    auto* nameRow = new QWidget(texts);
    Stack::row(nameRow, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignVCenter})
        .add(_statusIcon)
        .fill(_nameLabel);
    auto* linkedInRow = new QWidget(texts);
    Stack::row(linkedInRow, {.padding = {}, .spacing = _st.spacing / 2, .align = Qt::AlignVCenter})
        .add(_linkedInLoader)
        .add(_firstLinkedIn)
        .add(_linkedInConnectionsBox)
        .rest();
    Stack::column(texts, {.padding = {}, .spacing = _st.spacing / 3, .align = Qt::AlignTop})
        .add(nameRow)
        .add(_titleLabel)
        .add(_companyLabel)
        .add(linkedInRow)
        .add(_blockBtn)
        .rest();
    Stack::row(_moveArea, {.padding = {}, .spacing = _st.spacing, .align = Qt::AlignTop})
        .add(_profileImage)
        .fill(texts);
}

// The details grid and, on the card's back, the files.
void ProfileView::createDetails()
{
    // The grid and the files share this one group, and applyFace shows one of the two at a time.
    // Hiding the group therefore hides whichever is up.
    _detailsListGroup = new QWidget(this);
    _detailsListGroup->setObjectName(QStringLiteral("detailsListGroup"));
    _detailsList = new ProfileDetailsGrid(_detailsListGroup);
    _filesList = new WidgetList(_detailsListGroup);
    _filesList->setObjectName(QStringLiteral("filesList"));
    _filesList->setMinimumHeight(_st.filesHeight);
    _filesList->setRowFactory([](const QModelIndex& index) -> QWidget* {
        auto* row = new attendee::FileViewItemRenderer;
        // The item is unwrapped as ContentListRecord, the same type showFiles casts each file to
        // before wrapping it. Change one and the other must follow.
        row->initialize();
        row->setListData(platform::collections::itemObject<attendee::ContentListRecord>(
            index.data(platform::collections::ListCollectionModel::ItemRole)));
        return row;
    });
    _filesList->hide();
    auto* gridBox = new QHBoxLayout(_detailsListGroup);
    gridBox->setContentsMargins(0, 0, 0, 0);
    gridBox->setSpacing(0);
    // applyFace sets stretch factors by index, so the order of these three has to stay: 0 is the
    // empty space, 1 the grid, 2 the files.
    gridBox->addStretch(0);
    gridBox->addWidget(_detailsList, 1);
    gridBox->addWidget(_filesList, 1);
}

void ProfileView::createFunctionality()
{
    _functionalityGroup = new QWidget(this);
    _functionalityGroup->setObjectName(QStringLiteral("functionalityGroup"));
    _communicationList = new QWidget(_functionalityGroup);
    _communicationList->setObjectName(QStringLiteral("communicationList"));
    // An empty column for now; setCommunicationMenu fetches this layout and adds its rows to it.
    Stack::column(_communicationList, {});
    _communicationList->hide();
    _spaceLabel = new Label(caption("common.profile.personal.space", "Personal space"), _functionalityGroup);
    _spaceLabel->setStyle(_st.note);
    _spaceLabel->hide();
    Stack::column(_functionalityGroup, {}).add(_communicationList).add(_spaceLabel);
}

void ProfileView::createFlipButton()
{
    _flipButtonGroup = new QWidget(this);
    _flipButtonGroup->setObjectName(QStringLiteral("flipButtonGroup"));
    _flipButton = new ButtonAttendee(_flipButtonGroup);
    _flipButton->setObjectName(QStringLiteral("flipButton"));
    _flipButton->setIcon(_st.flip.toQIcon(QSize(_st.badgeHeight, _st.badgeHeight)));
    _flipButton->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event& e) {
        e.stopPropagation();
        flip();
    });
    Stack::row(_flipButtonGroup, {}).rest().add(_flipButton);
}

QSize ProfileView::sizeHint() const
{
    // The hint depends on the state: the card has its own width and a height limit, while the
    // other faces take the height their content needs.
    const int width = currentState() == BUSINESS_CARD_STATE ? _st.cardWidth : _st.width;
    const int height = layout() ? layout()->heightForWidth(width) : 0;
    // heightForWidth gives -1 when nothing in the layout depends on the width, so the layout's
    // plain hint stands in, or 0 before there is a layout. With a limit of 360, content of 500
    // gives 360 on the card and 500 on the other faces.
    const int content = height > 0 ? height : (layout() ? layout()->sizeHint().height() : 0);
    return {width, currentState() == BUSINESS_CARD_STATE ? qMin(content, _st.cardMaxHeight) : content};
}

void ProfileView::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    applyFace();
}

void ProfileView::applyFace()
{
    // Lets the call through as soon as the grid exists, even if creation is not yet complete, so
    // the state set at the end of createChildren already arranges the face. Before that there is
    // nothing to arrange.
    if (!isCreationComplete() && !_detailsList)
        return;
    const QString& state = currentState();
    const bool card = state == BUSINESS_CARD_STATE;
    const bool space = state == SPACE_STATE;
    // The cast relies on createDetails having given the group a QHBoxLayout.
    auto* box = static_cast<QHBoxLayout*>(_detailsListGroup->layout());
    // The card's grid takes 78 % of the width, against the right edge.
    box->setStretch(0, card ? 100 - _st.cardGridPercent : 0);
    // Factors are relative shares. With 78 for the grid the empty space gets 22, so of 400 pixels
    // the grid takes 312 on the right. On the normal face 0 and 1 leave the whole width to the
    // grid.
    box->setStretch(1, card ? _st.cardGridPercent : 1);
    // The cast gives the conditional the base pointer type, to which the second arm then converts.
    _detailsList->setSkin(card ? std::shared_ptr<const ProfileDataGridSkin>(std::make_shared<BusinessCardDataGridSkin>())
                               : std::make_shared<MobileProfileDataGridSkin>());
    include(_detailsList, !space);
    include(_filesList, space);
    box->setContentsMargins(0, 0, 0, space ? _st.spaceBottom : 0);
    // Contact rows belong to the normal face alone, and an empty list stays hidden there too.
    // setCommunicationMenu ends with the same test, so the two must be kept in step.
    include(_communicationList, !card && !space && !_communicationRows.isEmpty());
    include(_spaceLabel, space);
    include(_functionalityGroup, !card);
    // These parts are only turned off for the card. No branch here turns them on again, so their
    // visibility on the other faces is decided elsewhere.
    if (card) {
        include(_statusIcon, false);
        include(_chatBtn, false);
        include(_flipButtonGroup, false);
    }
    // sizeHint depends on the state, so the parent layout has to be told that the old hint no
    // longer holds.
    updateGeometry();
}

void ProfileView::setCommunicationMenu(const QList<std::shared_ptr<flashproxy::user::UserCommunicationOptionFDTO>>& options)
{
    // Makes sure the parts exist, as _communicationList is used below without a null check.
    initialize();
    if (currentState() == BUSINESS_CARD_STATE)
        return;
    // Deleting a widget also takes it out of its layout, so the column is empty afterwards. The
    // list is cleared at once because its pointers are now dead, as are those in a copy taken
    // earlier from communicationRows().
    qDeleteAll(_communicationRows);
    _communicationRows.clear();
    auto* box = static_cast<QBoxLayout*>(_communicationList->layout());
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto* row = new ProfileViewCommunicationItemRenderer(_communicationList);
        // The second argument is true for the last row only: with three options, i = 2 gives 3 ==
        // 3.
        row->setData(options.at(i), i + 1 == options.size());
        box->addWidget(row);
        _communicationRows << row;
    }
    // Rows set while the space face is up stay hidden; applyFace shows them when the normal face
    // returns.
    include(_communicationList, !_communicationRows.isEmpty() && currentState() == NORMAL_STATE);
}

void ProfileView::setFiles(const QList<std::shared_ptr<attendee::FileWrapperData>>& files)
{
    _files = files;
    // Off the space face the files are just stored, since flip calls showFiles on its way in. If
    // that face is already up, the list is rebuilt right away.
    if (_filesList && currentState() == SPACE_STATE)
        showFiles();
}

void ProfileView::showFiles()
{
    QVariantList rows;
    for (const auto& file : _files)
        rows << platform::collections::objectItem(std::static_pointer_cast<attendee::ContentListRecord>(file));
    // The model is built on the collection, so it is deleted first. On the first call both
    // pointers are null and deleting them does nothing.
    delete _filesModel;
    delete _filesCollection;
    _filesCollection = new platform::collections::ListCollection(rows, this);
    _filesModel = new platform::collections::ListCollectionModel(_filesCollection, this);
    _filesList->setModel(_filesModel);
}

void ProfileView::setUserStatus(bool online)
{
    initialize();
    _online = online;
    _statusIcon->setImage(Icon(Icon::assetPath(online ? PATH_ONLINE : PATH_OFFLINE)).image(QSize(_st.statusSize, _st.statusSize)));
}

void ProfileView::setTypicalItem(const std::optional<ProfileAttendeeData>& item)
{
    initialize();
    // No item leaves the typical row as it was; it does not clear it.
    if (!item)
        return;
    _detailsList->typicalItem().name = item->name;
    _detailsList->typicalItem().value = item->value;
}

void ProfileView::setIsBlocked(bool blocked)
{
    _isBlocked = blocked;
    if (!_blockBtn)
        return;
    _blockBtn->setText(blocked ? caption("common.profile.view.blocked", "Blocked") : caption("common.profile.view.block", "Block"));
    _blockBtn->setStyle(blocked ? _st.blockedLink : _st.blockLink);
    // The cursor matches the tap handler in createIdentity: a hand while a tap sends the event, an
    // arrow once it no longer does.
    _blockBtn->setCursor(blocked ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QWidget* ProfileView::flipTarget() const
{
    // Starts at the parent, so the view itself is not considered, and stops at the nearest
    // ancestor that implements the window interface. The result is null when there is none.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (dynamic_cast<infra::BaseTitleWindowI*>(w))
            return w;
    }
    return nullptr;
}

void ProfileView::flip()
{
    // The disabled button doubles as the lock: flip turns it off at the start and done turns it on
    // at the end, so a call made during a turn returns here, even one that does not come from the
    // button.
    if (!_flipButton || !_flipButton->isEnabled())
        return;
    const QString& state = currentState();
    // The business card has no other face to turn to.
    if (state != NORMAL_STATE && state != SPACE_STATE)
        return;
    _flipButton->setEnabled(false);
    const auto switchFace = [this] {
        // Read before setCurrentState changes it. The state is looked up when the switch runs,
        // which is later than the call to flip.
        const bool toSpace = currentState() == NORMAL_STATE;
        setCurrentState(toSpace ? SPACE_STATE : NORMAL_STATE);
        if (toSpace) {
            // The list is refilled from _files on entering the space face, and the group is shown
            // again because the branch below may have hidden it.
            showFiles();
            include(_detailsListGroup, true);
        } else if (_detailsList->rowCount() == 0) {
            include(_detailsListGroup, false);
        }
    };
    const auto done = [this] {
        // Put off to a later frame, so the new face can be laid out before its scroll bar is
        // refreshed.
        callLater([this] {
            _flipButton->setEnabled(true);
            _detailsList->refreshScrollBar();
        });
    };
    // The whole window turns: to its edge with the old face, then back from
    // the other edge with the new one. A window that cannot turn (not on
    // screen) switches its face on the next frame all the same.
    QPointer<TurnOverlay> turn = TurnOverlay::over(flipTarget());
    if (!turn) {
        callLater([switchFace, done] {
            switchFace();
            done();
        });
        return;
    }
    const qreal narrowest = _st.flipNarrowest;
    // The value t drives angle and scale together, from 0 degrees at full size to 90 degrees at
    // the narrowest. With 0.9 as narrowest, t = 0.5 gives 45 degrees and a scale of 0.95. The
    // overlay is held by a QPointer and checked, as it may be gone by the time a step runs.
    auto* toEdge = Effect::value(0, 1, _st.flipHalfMs, [turn, narrowest](qreal t) {
        if (turn)
            turn->setTurn(90 * t, 1 - (1 - narrowest) * t);
    }, turn);
    // Speeds up towards the edge, while the second half slows down from it, so the two halves read
    // as one movement.
    toEdge->setEasing(QEasingCurve(QEasingCurve::InQuad));
    // Mirrors the first half: from -90 degrees at the narrowest to 0 at full size. With 0.9, t =
    // 0.5 gives -45 degrees and a scale of 0.95.
    auto* back = Effect::value(0, 1, _st.flipHalfMs, [turn, narrowest](qreal t) {
        if (turn)
            turn->setTurn(-90 * (1 - t), narrowest + (1 - narrowest) * t);
    }, turn);
    back->setEasing(QEasingCurve(QEasingCurve::OutQuad));
    connect(toEdge, &Effect::finished, this, [this, turn, back, switchFace] {
        // The face switches on the next frame, as the first half ends.
        callLater([turn, back, switchFace] {
            // The switch does not depend on the overlay, so the state changes even if the overlay
            // has gone. retake has to follow it, or the second half would turn the old face.
            switchFace();
            if (turn) {
                turn->retake();
                back->play();
            }
        });
    });
    // Only when the second half ends is the overlay finished and the button, through done,
    // released for the next flip.
    connect(back, &Effect::finished, this, [turn, done] {
        if (turn)
            turn->finish();
        done();
    });
    // Started after both finished handlers are connected, so the end of a half cannot be missed.
    toEdge->play();
}

} // namespace vx::common::profile
