/*
 * Builds the exhibition hall's screen and drives the paging of its booth strip. createChildren
 * makes the widgets and the two states, lays them out and ends by starting the module's command.
 * From then on an UPDATE_COMPLETE of the strip leads to calculateTotalPages, which sets the dots
 * and arrows. An arrow or a dot changes currentPage and calls scroll, which moves the strip to the
 * page size times currentPage. place positions the children by hand from the style's sizes, on a
 * resize, after a page count and when the exhibitors window is shown.
 */
#include "attendee/exhibition/view/ExhibitionHallModule.h"

#include "attendee/exhibition/ExhibitionHallNotificationNames.h"
#include "attendee/exhibition/control/ExhibitionHallAttendeeCommand.h"
#include "attendee/exhibition/view/components/BoothStrip.h"
#include "attendee/exhibition/view/components/ExhibitorsList.h"
#include "attendee/exhibition/view/renderers/ExhibitionNavigationItemRenderer.h"
#include "attendee/exhibition/view/skins/ExhibitionArrowButtonSkins.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PaintedWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::exhibition {

using platform::ui::Button;
using platform::ui::Effect;
using platform::ui::Event;
using platform::ui::SkinClass;
using platform::ui::Stack;
using platform::ui::State;

namespace {

// The band behind the hall's name.
QWidget* titleBand(const QColor& colour, QWidget* parent)
{
    // The colour is captured by value, because the lambda paints long after this function has
    // returned.
    return new platform::ui::PaintedWidget(
        [colour](QPainter& p, const QRect& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            // The corner radius is a quarter of the height: a band 40 high gets corners of 10.
            p.drawRoundedRect(r, r.height() / 4.0, r.height() / 4.0);
        },
        parent);
}

} // namespace

// The style is kept by reference, so one passed in must outlive the module. The default is a
// static and does.
ExhibitionHallModule::ExhibitionHallModule(QWidget* parent, const ExhibitionHallStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

ExhibitionHallModule::~ExhibitionHallModule() = default;

// The order matters: the states and the first place() use the child pointers as they stand, so the
// children come first, and init comes last so that the command is given a finished hall.
void ExhibitionHallModule::createChildren()
{
    // Made visible by the hall; it is given no picture.
    _backgroundImageLoader = new infra::BackgroundSwfLoader(this);
    _backgroundImageLoader->setObjectName(QStringLiteral("backgroundImageLoader"));
    _backgroundImageLoader->hide();
    _templateLoader = new infra::SmartMovieClipLoader(this);
    _templateLoader->setObjectName(QStringLiteral("templateLoader"));
    // The hall waits for its picture before it is shown: the holder loads now.
    _templateLoader->initialize();

    _titleGroup = titleBand(_st.titleBackdrop, this);
    _titleGroup->setObjectName(QStringLiteral("titleGroup"));
    _exhibitionTitleLabel = new platform::ui::Label(_titleGroup);
    _exhibitionTitleLabel->setObjectName(QStringLiteral("exhibitionTitleLabel"));
    _exhibitionTitleLabel->setStyle(_st.title);
    Stack::column(_titleGroup).fill(_exhibitionTitleLabel);

    _boothsList = new BoothStrip(this);
    _boothsList->setObjectName(QStringLiteral("boothsList"));
    // The beehive at the stands' own scale, so that its lines do not overlap.
    _boothsList->setLayout(std::make_unique<BeehiveLayout>(_st.boothGap, _st.backLineTop, _st.frontLineTop));
    _boothsList->setPopupHost(this);
    // The page count depends on the number of stands and the width of the strip's content, so it
    // is taken again whenever the strip has updated.
    _boothsList->addEventListener(QString::fromLatin1(BoothStrip::UPDATE_COMPLETE), this,
                                  [this](Event&) { calculateTotalPages(); });

    _navigationButtonsGroup = new QWidget(this);
    _navigationButtonsGroup->setObjectName(QStringLiteral("navigationButtonsGroup"));
    _prevBtn = new Button(_navigationButtonsGroup);
    _prevBtn->setObjectName(QStringLiteral("prevBtn"));
    _prevBtn->setSkinClass(SkinClass::of<ExhibitionPreviousArrowButtonSkin>());
    _prevBtn->setFixedSize(_st.arrow);
    _prevBtn->setToolTip(infra::caption("exhibition.hall.previous.page", "Previous page"));
    _nextBtn = new Button(_navigationButtonsGroup);
    _nextBtn->setObjectName(QStringLiteral("nextBtn"));
    _nextBtn->setSkinClass(SkinClass::of<ExhibitionNextArrowButtonSkin>());
    _nextBtn->setFixedSize(_st.arrow);
    _nextBtn->setToolTip(infra::caption("exhibition.hall.next.page", "Next page"));
    _navigationButtonsList = new ExhibitionNavigationList(_navigationButtonsGroup, _st.dotSpacing);
    _navigationButtonsList->setObjectName(QStringLiteral("navigationButtonsList"));
    Stack::row(_navigationButtonsGroup, {.padding = {}, .spacing = _st.dotSpacing, .align = Qt::AlignCenter})
        .add(_prevBtn, Qt::AlignVCenter)
        .add(_navigationButtonsList, Qt::AlignVCenter)
        .add(_nextBtn, Qt::AlignVCenter);
    // Stays hidden until calculateTotalPages finds a count above 0.
    _navigationButtonsGroup->hide();
    _prevBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) {
        // There is no range check here; the page stays in range because setArrows disables the
        // arrow when there is no page to go to. The page changes first, since both the dots and
        // scroll() work from the new value.
        --currentPage;
        _navigationButtonsList->setSelectedIndex(currentPage);
        scroll();
    });
    _nextBtn->addEventListener(QString::fromLatin1(Button::CLICK), this, [this](Event&) {
        ++currentPage;
        _navigationButtonsList->setSelectedIndex(currentPage);
        scroll();
    });
    _navigationButtonsList->addEventListener(QString::fromLatin1(ExhibitionNavigationList::CHANGE), this,
                                             [this](Event&) { navigationButtonsList_changeHandler(); });

    _mediaWall = new MediaWallComponent(this);
    _mediaWall->setObjectName(QStringLiteral("mediaWall"));

    _exhibitorsListWindow = new infra::TitleWindowAttendee(this);
    _exhibitorsListWindow->setObjectName(QStringLiteral("exhibitorsListWindow"));
    _exhibitorsListWindow->setShowCloseIcon(false);
    _exhibitorsListWindow->setIsDraggable(false);
    _exhibitorsListWindow->setTitle(
        infra::caption("exhibition.hall.booth.list.button.label", QStringLiteral("Exhibitors List")));
    auto* content = new platform::ui::Component;
    content->setObjectName(QStringLiteral("exhibitorsListContent"));
    _exhibitorsList = new ExhibitorsList(content);
    _exhibitorsList->setObjectName(QStringLiteral("exhibitorsList"));
    _exhibitorsListSponsorsGroup = new QWidget(content);
    _exhibitorsListSponsorsGroup->setObjectName(QStringLiteral("exhibitorsListSponsorsGroup"));
    _exhibitorsListSponsorsGroup->hide();
    Stack::column(content).fill(_exhibitorsList).add(_exhibitorsListSponsorsGroup);
    _exhibitorsListWindow->addElement(content);
    _exhibitorsListWindow->hide();
    // A child of the window, so it shows and hides with it, and its position in place() is in the
    // window's coordinates.
    _exhibitorsListChevron = new ExhibitorsChevron(_exhibitorsListWindow);
    _exhibitorsListChevron->setObjectName(QStringLiteral("exhibitorsListChevron"));
    _exhibitorsListChevron->setFixedSize(_st.chevron);
    _exhibitorsListChevron->setToolTip(
        infra::caption("exhibition.hall.booth.list.button.label", QStringLiteral("Exhibitors List")));

    // Never filled: the hall's sponsors show in the frame's strip.
    _sponsors = new QWidget(this);
    _sponsors->setObjectName(QStringLiteral("sponsors"));
    _sponsors->hide();

    addState(State(EXHIBITION_HALL).set(_mediaWall, "visible", false));
    addState(State(MEDIA_WALL)
                 .set(_boothsList, "visible", false)
                 .set(_navigationButtonsGroup, "visible", false)
                 .set(_exhibitorsListWindow, "visible", false));
    setCurrentState(EXHIBITION_HALL);
    // Called outright because place() repeats it only when the widths differ, and the strip needs
    // its height set as well.
    boothsList_creationCompleteHandler();
    place();
    init(ExhibitionHallNotificationNames::START_UP, ExhibitionHallNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<ExhibitionHallAttendeeCommand>(), this);
}

void ExhibitionHallModule::setTitle(const QString& name)
{
    _exhibitionTitleLabel->setStyle(_st.title);
    // fitTitle measures the text held by the label, so the new name must be set before it runs.
    _exhibitionTitleLabel->setText(name);
    fitTitle();
}

void ExhibitionHallModule::fitTitle()
{
    if (!_exhibitionTitleLabel)
        return;
    // Starts from the full style font each time, so a short name that follows a long one gets its
    // size back.
    platform::ui::LabelStyle look = _st.title;
    // The room comes from the style's band and not from the label's current size, so the result
    // does not depend on a layout having run.
    const int room = _st.titleBand.width() - _st.title.padding.left() - _st.title.padding.right();
    const QString text = _exhibitionTitleLabel->text();
    // Shown cut, the name gets a font 2 smaller, until it fits.
    while (QFontMetrics(look.font).horizontalAdvance(text) > room && look.font.pixelSize() - 2 >= _st.titleMinimumFont)
        look.font.setPixelSize(look.font.pixelSize() - 2);
    // The loop checks the next size before taking it, so it never goes below the minimum: with a
    // minimum of 8, a font of 11 may become 9, but 9 stays 9. A very long name can therefore still
    // be too wide here.
    _exhibitionTitleLabel->setStyle(look);
}

void ExhibitionHallModule::showExhibitorsWindow(int height)
{
    // Kept in a field so that later resizes use the same height; 0 or less makes place() fall back
    // to the hall's own height.
    _windowHeight = height;
    _exhibitorsListWindow->show();
    _exhibitorsListWindow->raise();
    place();
}

void ExhibitionHallModule::boothsList_creationCompleteHandler()
{
    if (!_boothsList)
        return;
    // Only the width follows the hall; the height is fixed by the style, and place() does the
    // moving.
    _boothsList->resize(width(), _st.stripHeight);
}

// An empty strip returns early and leaves the count, the dots and the arrows as they were.
void ExhibitionHallModule::calculateTotalPages()
{
    // The pass below completes an update of its own.
    if (_counting || !_boothsList || _boothsList->count() == 0)
        return;
    _counting = true;
    const int applicationWidth = width();
    // The flag must be set before the layout pass, and the pass must run before lastPage, which
    // reads the direction and content width that result from it.
    _boothsList->layout()->setIsLowResolution(ExhibitionPaging::isLowResolution(applicationWidth));
    _boothsList->invalidateLayout();
    _counting = false;
    _totalPages = ExhibitionPaging::lastPage(_boothsList->layout()->isHorizontal(), _boothsList->count(),
                                             applicationWidth, _boothsList->contentWidth());
    if (_totalPages > 0) {
        // Strip updates can also arrive while the media wall is showing, and the dots must not
        // appear over it.
        _navigationButtonsGroup->setVisible(currentState() == EXHIBITION_HALL);
        const QList<int> dots = ExhibitionPaging::dots(_totalPages);
        // The dots are replaced only when they differ, so an update with the same pages keeps the
        // existing ones. New dots need their selection set again.
        if (_navigationButtonsList->dataProvider() != dots) {
            _navigationButtonsList->setDataProvider(dots);
            _navigationButtonsList->setSelectedIndex(currentPage);
        }
        setArrows();
    } else {
        _navigationButtonsGroup->hide();
    }
    place();
}

void ExhibitionHallModule::navigationButtonsList_changeHandler()
{
    // A negative index, as when no dot is selected, counts as page 0.
    currentPage = std::max(0, _navigationButtonsList->selectedIndex());
    scroll();
}

void ExhibitionHallModule::setArrows()
{
    _nextBtn->setEnabled(ExhibitionPaging::nextEnabled(currentPage, _totalPages));
    _prevBtn->setEnabled(ExhibitionPaging::previousEnabled(currentPage));
}

void ExhibitionHallModule::scroll()
{
    setArrows();
    const qreal from = _boothsList->horizontalScrollPosition();
    // The target is an offset in the strip: with a page size of 900, page 2 scrolls to 1800.
    _scrollTarget = _boothsList->layout()->customPageSize() * currentPage;
    // A tap while it plays starts it again, from where the strip stands.
    delete _scrollAnimation;
    // The animation could outlast the strip while the module is torn down; the QPointer turns null
    // then and the step does nothing.
    QPointer<BoothStrip> strip = _boothsList;
    _scrollAnimation = Effect::value(from, _scrollTarget, _st.scrollMs, [strip](qreal value) {
        if (strip)
            strip->setHorizontalScrollPosition(value);
    }, this);
    connect(_scrollAnimation, &Effect::finished, this, [this] { setArrows(); });
    _scrollAnimation->play();
}

void ExhibitionHallModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

void ExhibitionHallModule::place()
{
    // A resize can arrive before createChildren has run. The loader is the first child made, so
    // its pointer stands for all of them.
    if (!_backgroundImageLoader)
        return;
    const QRect all(QPoint(), size());
    _backgroundImageLoader->setGeometry(all);
    _templateLoader->setGeometry(all);
    _mediaWall->setGeometry(all);
    _titleGroup->setGeometry((width() - _st.titleBand.width()) / 2, _st.titleTop, _st.titleBand.width(),
                             _st.titleBand.height());
    // Counts up from the bottom: in a hall 700 high with a stripBottom of 158 and a
    // navigationHeight of 22, the dots start at 520, and a strip 205 high starts at 315.
    const int navigationTop = height() - _st.stripBottom - _st.navigationHeight;
    // place() also runs after each page count, so the strip is resized only when the hall's width
    // has really changed.
    if (_boothsList->width() != width())
        boothsList_creationCompleteHandler();
    _boothsList->move(0, navigationTop - _st.stripHeight);
    _navigationButtonsGroup->setGeometry(0, navigationTop, width(), _st.navigationHeight);
    // Without a given height the window leaves windowTop free above and below: 700 high with a
    // windowTop of 20 gives 660.
    const int windowHeight = _windowHeight > 0 ? _windowHeight : height() - 2 * _st.windowTop;
    _exhibitorsListWindow->setGeometry(width() - _st.windowRight - _st.windowWidth, _st.windowTop, _st.windowWidth,
                                       windowHeight);
    // Measured from the window's right edge: a width of 300, an inset of 34 and a chevron of 16
    // put it at x 250.
    _exhibitorsListChevron->move(_st.windowWidth - _st.chevronInset.right() - _st.chevron.width(),
                                 _st.chevronInset.top());
    _exhibitorsListChevron->raise();
    // Each raise goes above the one before, so the strip lies over the dots and the exhibitors
    // window over everything raised here.
    _titleGroup->raise();
    _navigationButtonsGroup->raise();
    _boothsList->raise();
    _exhibitorsListWindow->raise();
}

ExhibitorsChevron::ExhibitorsChevron(QWidget* parent) : Component(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ExhibitorsChevron::setAlpha(qreal alpha)
{
    _alpha = alpha;
    update();
}

void ExhibitorsChevron::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(_alpha);
    // The icon comes from the standard style, even when the hall was made with another one.
    ExhibitionHallStyle::standard().chevronIcon.paint(p, QRectF(rect()));
}

void ExhibitorsChevron::enterEvent(QEnterEvent*) { setAlpha(0.85); }

void ExhibitorsChevron::leaveEvent(QEvent*) { setAlpha(1.0); }

void ExhibitorsChevron::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the picture, so pressing and then dragging off it cancels the
    // tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dispatchEvent(CLICK);
}

} // namespace vx::attendee::exhibition
