/*
 * Builds the room's widgets in code and keeps them fitted to the part of the module that its
 * holder shows. createChildren() makes the panels from back to front, lays them out, calls place()
 * for the first geometry and only then hands the finished module to init(), which gets the room's
 * start-up command. Content such as texts, pictures and speakers is not set here but comes in
 * through the accessors. Layouts arrange what is inside the room's window, while the window itself
 * and the backgrounds have no layout and depend on place(), which runs again on every resize.
 */
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "attendee/moderatedChat/control/ModeratedChatInitAllCommand.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>

namespace vx::attendee::moderatedChat {

namespace ui = platform::ui;

namespace {

using vx::infra::caption;

// Wraps a font and a colour as a skin, so that labels differing only in these two need no skin
// class of their own.
ui::SkinClass labelSkin(const QFont& font, const QColor& colour)
{
    ui::LabelStyle st;
    st.font = font;
    st.color = colour;
    return ui::SkinClass::of<ui::LabelSkin>(st);
}

// Makes a plain container that its parent owns. The name becomes the object name, by which the
// widget can be found, and must be Latin-1 text.
QWidget* group(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// The style is kept by reference and not copied, so the object passed in must outlive the module.
// No child exists yet: until createChildren() has run, the widget accessors return null.
ModeratedChatModule::ModeratedChatModule(QWidget* parent, const ModeratedChatStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

// Nothing is deleted by hand, because the child widgets belong to the Qt parent chain that begins
// at this module.
ModeratedChatModule::~ModeratedChatModule() = default;

// The order matters in three ways: siblings made later lie on top of earlier ones, a layout can
// only take widgets that exist, and init() needs the complete tree.
void ModeratedChatModule::createChildren()
{
    const auto& palette = infra::attendeePalette();
    // Created first, so that they stay under what follows.
    _backgroundImageLoader = new infra::BackgroundSwfLoader(this);
    _backgroundImageLoader->setObjectName(QStringLiteral("backgroundImageLoader"));
    _mainTitleWindow = group("mainTitleWindow", this);
    QPalette panel = _mainTitleWindow->palette();
    panel.setColor(QPalette::Window, palette.windowBackground);
    _mainTitleWindow->setPalette(panel);
    // Shown once the first page of the stream is there.
    _mainTitleWindow->hide();
    // The window's own background: a player design may change its colour and
    // opacity and lay a picture over it.
    _backgroundFill = new webcast::SolidColorFill(palette.windowBackground, _mainTitleWindow);
    _backgroundFill->setObjectName(QStringLiteral("backgroundFill"));
    // Neither this picture nor the colour fill joins the window's layout below. They lie behind
    // the content and get their size from place().
    _backgroundImage = new webcast::BitmapFill(_mainTitleWindow);
    _backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    _mainTitleWindowHeader = new ui::Label(_mainTitleWindow);
    _mainTitleWindowHeader->setObjectName(QStringLiteral("mainTitleWindowHeader"));
    _mainTitleWindowHeader->setSkinClass(labelSkin(_st.titleFont, palette.text));

    // The chat panel.
    _leftSideComponentsGroup = group("leftSideComponentsGroup", _mainTitleWindow);
    // Capitals are applied after the translation, so translators can write the caption in normal
    // case.
    _liveIndicator = new ui::Label(caption("attendee.moderatedChat.live", "Live").toUpper(), _leftSideComponentsGroup);
    _liveIndicator->setObjectName(QStringLiteral("liveIndicator"));
    _liveIndicator->setSkinClass(labelSkin(_st.liveFont, palette.liveNow));
    _streamScroller = new common::moderatedChat::ModeratedChatAttendeeStreamComponent(_leftSideComponentsGroup);
    // Has to run before the question row is laid out, since it creates both the field and the
    // button that the row takes.
    createQuestionField();
    ui::Stack chat = ui::Stack::column(_leftSideComponentsGroup, _st.chat);
    chat.add(_liveIndicator);
    chat.fill(_streamScroller);
    // The button stays level with the bottom edge of the taller question field.
    chat.row(_st.questionRow).fill(_question).add(_submitBtn, Qt::AlignBottom);

    // The pre/post panel.
    _leftContentPrePostGroup = group("leftContentPrePostGroup", _mainTitleWindow);
    _countDown = group("countDown", _leftContentPrePostGroup);
    _countDownRep = new webcast::CountDown(_countDown, webcast::CountDownStyle::onLight());
    _countDownRep->setObjectName(QStringLiteral("countDownRep"));
    _countDownRep->setIsModeratedChat(true);
    ui::Stack::column(_countDown, {}).add(_countDownRep, Qt::AlignHCenter);
    _prePostText = new infra::BaseHTMLText(_leftContentPrePostGroup);
    _prePostText->setObjectName(QStringLiteral("prePostText"));
    _contentImage = new ui::ImageView(_leftContentPrePostGroup);
    _contentImage->setObjectName(QStringLiteral("contentImage"));
    _contentImage->setMinimumHeight(_st.minimumImageHeight);
    ui::Stack::column(_leftContentPrePostGroup, _st.prePost)
        .add(_countDown)
        .add(_prePostText)
        .add(_contentImage)
        .rest();
    // This panel and the chat panel share one row of the window. A hidden widget takes no room in
    // a Qt layout, so at first the chat has the space to itself.
    _leftContentPrePostGroup->hide();

    // The right column.
    _rightSideComponentsGroup = group("rightSideComponentsGroup", _mainTitleWindow);
    _ratingComponent = new RatingComponent(_rightSideComponentsGroup);
    _ratingComponent->setObjectName(QStringLiteral("ratingComponent"));
    _filesSummaryButtonsGroup = group("filesSummaryButtonsGroup", _rightSideComponentsGroup);
    _filesBtn = new ButtonAttendee(_filesSummaryButtonsGroup);
    _filesBtn->setObjectName(QStringLiteral("filesBtn"));
    _filesBtn->setLabel(caption("attendee.moderatedChat.files", "Files"));
    _summaryBtn = new ButtonAttendee(_filesSummaryButtonsGroup);
    _summaryBtn->setObjectName(QStringLiteral("summaryBtn"));
    _summaryBtn->setLabel(caption("attendee.moderatedChat.summary", "Summary"));
    ui::Stack::row(_filesSummaryButtonsGroup, _st.buttons)
        .add(_filesBtn)
        .add(_summaryBtn);
    _speakersContainer = group("speakersContainer", _rightSideComponentsGroup);
    // The layout is created empty, ready for the speaker cards that are added later.
    ui::Stack::column(_speakersContainer, _st.speakers);
    _promoAd = new webcast::WebcastPromoAd(_rightSideComponentsGroup);
    _promoAd->setObjectName(QStringLiteral("promoAd"));
    _sponsorsPH = group("sponsorsPH", _rightSideComponentsGroup);
    ui::Stack::column(_sponsorsPH, {});
    ui::Stack::column(_rightSideComponentsGroup, _st.rightColumn)
        .add(_ratingComponent)
        .add(_filesSummaryButtonsGroup)
        .add(_speakersContainer)
        .add(_promoAd)
        .add(_sponsorsPH)
        .rest();
    // As wide as its buttons' captions and its speakers' names need.
    _rightSideComponentsGroup->setMinimumWidth(_st.rightColumnMinWidth);
    // Fixed holds the column at the width its content asks for, so any extra window width goes to
    // the panels on the left.
    _rightSideComponentsGroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    // Comes after the panels because it joins them: the header on top, then one row with both left
    // panels and the right column.
    ui::Stack window = ui::Stack::column(_mainTitleWindow, _st.window);
    window.add(_mainTitleWindowHeader);
    window.row(_st.columns)
        .fill(_leftSideComponentsGroup)
        .fill(_leftContentPrePostGroup)
        .add(_rightSideComponentsGroup);
    // Gives the window and the backgrounds their geometry before start-up begins, without waiting
    // for a resize event.
    place();
    // Must stay last. What it starts receives this module and reads its children through the
    // accessors, which would return null for anything not yet created.
    init(ModeratedChatAttendeeNotificationNames::START_UP, ModeratedChatAttendeeNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<ModeratedChatInitAllCommand>(), this);
}

// Submit follows the field's text: typing "a" enables it and deleting the letter disables it
// again. Only a document without any characters counts as empty, so a single space enables it too.
void ModeratedChatModule::createQuestionField()
{
    _question = new QPlainTextEdit(_leftSideComponentsGroup);
    _question->setObjectName(QStringLiteral("question"));
    _question->setFixedHeight(_st.questionHeight);
    _question->setFont(_st.questionFont);
    _submitBtn = new ButtonAttendee(_leftSideComponentsGroup);
    _submitBtn->setObjectName(QStringLiteral("submitBtn"));
    _submitBtn->setLabel(caption("attendee.moderatedChat.submit", "Submit"));
    // An empty field has no question to send.
    connect(_question, &QPlainTextEdit::textChanged, _submitBtn,
            [this] { _submitBtn->setEnabled(!_question->document()->isEmpty()); });
    restorePrompt();
    // The handler above runs only when the text changes, so the state for a field nobody has
    // touched is set directly.
    _submitBtn->setEnabled(false);
}

void ModeratedChatModule::restorePrompt()
{
    // Clearing typed text emits textChanged, which also disables Submit, so callers need not do
    // that themselves.
    _question->clear();
    // The prompt is a placeholder and not part of the document. The field therefore still counts
    // as empty while the prompt shows, and the prompt can't be read back as a question.
    _question->setPlaceholderText(caption("attendee.moderatedChat.question.prompt", "Type your question here"));
}

// The fill mode changes at once, the picture only when its load reports back; if that brings no
// image, the fill's source stays as it was. Call it after createChildren(), because the fill is
// used without a null test.
void ModeratedChatModule::setPlayerBackgroundImage(const QString& address, bool tiled)
{
    _backgroundImage->setFillMode(tiled ? webcast::BitmapFill::FillMode::Repeat : webcast::BitmapFill::FillMode::Scale);
    // The load may finish after the fill has been destroyed. The QPointer is null by then, and the
    // callback does nothing.
    QPointer<webcast::BitmapFill> target = _backgroundImage;
    ui::ImageLoader::shared().load(ui::ImageLoader::resolve(address), this,
                                   [target](std::shared_ptr<const ui::LoadedImage> image, const QString&) {
                                       if (image && target)
                                           target->setSource(image->image);
                                   });
}

// Works out the visible area and sets everything that no layout manages. For example, a module of
// 1200 by 800 in a holder of 1000 by 900 shows 1000 by 800, as each dimension takes the smaller
// value. With a margin of 10 the room's window then starts at 10, 10 and measures 980 by 780.
void ModeratedChatModule::place()
{
    // A resize event can arrive before createChildren() has made the window, and then there is
    // nothing to place.
    if (!_mainTitleWindow)
        return;
    // A tablet module is larger than most windows: the room stays in the part its holder shows.
    QSize shown = size();
    if (const QWidget* holder = parentWidget())
        shown = shown.boundedTo(holder->size());
    // The location's picture covers the whole visible area, including the margin that the room's
    // window leaves free.
    _backgroundImageLoader->setGeometry(QRect(QPoint(), shown));
    const int margin = _st.margin;
    _mainTitleWindow->setGeometry(QRect(QPoint(), shown).adjusted(margin, margin, -margin, -margin));
    // Both fills are children of the window, so their rectangle starts at 0, 0 in its coordinates
    // and does not include the margin again.
    const QRect window(QPoint(), _mainTitleWindow->size());
    _backgroundFill->setGeometry(window);
    _backgroundImage->setGeometry(window);
}

void ModeratedChatModule::resizeEvent(QResizeEvent* event)
{
    // The new size already applies when this event arrives, so place() can read it from size().
    place();
    BaseModule::resizeEvent(event);
}

} // namespace vx::attendee::moderatedChat
