#include "attendee/infra/view/templates/BaseAdapter.h"

#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/infra/view/templates/TemplateToolTip.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

using namespace vx::attendee;

namespace {

// Opens the services that the base keeps for location adapters.
class OpenAdapter : public BaseAdapter {
public:
    using BaseAdapter::BaseAdapter;
    using BaseAdapter::centerToUIcomponent;
    using BaseAdapter::getMovieClipFromPath;
    using BaseAdapter::placeUIcomponent;
    using BaseAdapter::setBrandingColor;
    using BaseAdapter::showTemplateToolTip;
    using BaseAdapter::truncate;
    bool greeting() const { return _hasGreeting; }
    bool jumbotron() const { return _hasJumbotron; }
};

MovieClipBase* clip(QWidget* parent, const char* name, qreal x, qreal y, qreal width, qreal height)
{
    auto* c = new MovieClipBase(parent);
    c->setObjectName(QLatin1String(name));
    c->setX(x);
    c->setY(y);
    c->setWidth(width);
    c->setHeight(height);
    return c;
}

constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();

// A layer with the greeting and jumbotron parts a template may have.
struct Template {
    Template()
    {
        record->jumbotronPH = clip(&layer, "jumbotronPH", 100.4, 50.6, 300, 200);
        record->jumbotronGFX = clip(&layer, "jumbotronGFX", 0, 0, 10, 10);
        record->greetingPH = clip(&layer, "greetingPH", 7, 8, 90, 60);
        record->greetingBtnMC = clip(&layer, "greetingBtnMC", 1, 2, 3, 4);
        record->greetingBtnText = new QLabel(QStringLiteral("Hello"), &layer);
        layer.setRefData(record);
        layer.show();
    }
    TemplateLayer layer;
    std::shared_ptr<BaseRefData> record = std::make_shared<BaseRefData>();
};

} // namespace

// A text that fits is left alone; one that overflows loses characters from
// its end until it fits with the suffix; a field too narrow for the suffix
// ends with the suffix alone.
TEST(BaseAdapterTest, TruncateFitsTextIntoItsField)
{
    QLabel field;
    const QFontMetrics metrics(field.font());
    const QString text = QStringLiteral("Exhibitors");
    struct Case {
        const char* what;
        int width;
        QString suffix;
        bool shortened;
    };
    const Case cases[] = {
        {"fits", metrics.horizontalAdvance(text), "...", false},
        {"one character too long", metrics.horizontalAdvance(text.left(text.size() - 1)), "...", true},
        {"half as wide", metrics.horizontalAdvance(text) / 2, "...", true},
        {"no suffix", metrics.horizontalAdvance(text.left(4)), "", true},
        {"narrower than the suffix", 1, "...", true},
    };
    OpenAdapter adapter(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.setText(text);
        field.setFixedSize(c.width, 40);
        EXPECT_EQ(adapter.truncate(&field, true, c.suffix), c.shortened);
        const QString shown = field.text();
        if (!c.shortened) {
            EXPECT_EQ(shown, text);
            continue;
        }
        ASSERT_TRUE(shown.endsWith(c.suffix));
        const QString kept = shown.left(shown.size() - c.suffix.size());
        EXPECT_TRUE(text.startsWith(kept));
        EXPECT_LT(kept.size(), text.size());
        if (kept.isEmpty())
            continue;
        // The longest start of the text that fits with the suffix.
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width);
        EXPECT_GT(metrics.horizontalAdvance(text.left(kept.size() + 1) + c.suffix), c.width);
    }
}

// A wrapping field overflows by height: two lines in a one-line field.
TEST(BaseAdapterTest, TruncateMultiLineFieldByHeight)
{
    QLabel field;
    field.setWordWrap(true);
    const QFontMetrics metrics(field.font());
    const QString text = QStringLiteral("Visit our booth today");
    field.setFixedSize(metrics.horizontalAdvance(QStringLiteral("Visit our booth")), metrics.height());
    field.setText(text);
    OpenAdapter adapter(nullptr);
    EXPECT_TRUE(adapter.truncate(&field));
    EXPECT_TRUE(field.text().endsWith(QStringLiteral("...")));
    EXPECT_LE(metrics.boundingRect(QRect(0, 0, field.width(), 10000), Qt::TextWordWrap, field.text()).height(),
              field.height());

    field.setFixedSize(metrics.horizontalAdvance(QStringLiteral("Visit our booth")), metrics.height() * 4);
    field.setText(text);
    EXPECT_FALSE(adapter.truncate(&field));
    EXPECT_EQ(field.text(), text);
}

// The greeting flag hides the greeting button and caption when false; the
// jumbotron flag shows and hides the drawn jumbotron.
TEST(BaseAdapterTest, FlagsShowAndHideTemplateParts)
{
    Template t;
    OpenAdapter adapter(&t.layer);
    adapter.setHasGreeting(true);
    EXPECT_TRUE(t.record->greetingBtnMC->isVisible());
    adapter.setHasGreeting(false);
    EXPECT_FALSE(adapter.greeting());
    EXPECT_FALSE(t.record->greetingBtnMC->isVisible());
    EXPECT_FALSE(t.record->greetingBtnText->isVisible());

    adapter.setHasJumbotron(false);
    EXPECT_FALSE(t.record->jumbotronGFX->isVisible());
    adapter.setHasJumbotron(true);
    EXPECT_TRUE(adapter.jumbotron());
    EXPECT_TRUE(t.record->jumbotronGFX->isVisible());
}

// Without a record, or without a layer, only the flags change.
TEST(BaseAdapterTest, NoRecordOrNoLayerChangesOnlyFlags)
{
    TemplateLayer empty;
    for (TemplateLayer* layer : {&empty, static_cast<TemplateLayer*>(nullptr)}) {
        OpenAdapter adapter(layer);
        QWidget component;
        component.setGeometry(5, 6, 7, 8);
        adapter.setHasJumbotron(true);
        adapter.setHasGreeting(true);
        adapter.setJumbotronMeasurements(&component);
        adapter.setGreetingMeasurements(&component);
        adapter.setHasGreeting(false);
        EXPECT_TRUE(adapter.jumbotron());
        EXPECT_EQ(component.geometry(), QRect(5, 6, 7, 8));
    }
}

// The player and greeting are placed over their placeholders only once the
// location has them.
TEST(BaseAdapterTest, MeasurementsFollowTheFlags)
{
    Template t;
    OpenAdapter adapter(&t.layer);
    QWidget player;
    player.setGeometry(0, 0, 10, 10);
    adapter.setJumbotronMeasurements(&player);
    EXPECT_EQ(player.geometry(), QRect(0, 0, 10, 10));
    adapter.setHasJumbotron(true);
    adapter.setJumbotronMeasurements(&player);
    EXPECT_EQ(player.geometry(), QRect(100, 51, 300, 200));

    QWidget greeting;
    greeting.setGeometry(0, 0, 10, 10);
    adapter.setGreetingMeasurements(&greeting);
    EXPECT_EQ(greeting.geometry(), QRect(0, 0, 10, 10));
    adapter.setHasGreeting(true);
    adapter.setGreetingMeasurements(&greeting);
    EXPECT_EQ(greeting.geometry(), QRect(7, 8, 90, 60));
}

// Placing moves to the placeholder; its size is taken only when asked and
// wider than 0.
TEST(BaseAdapterTest, PlaceUIcomponentTakesSizeOnlyFromAWidth)
{
    struct Case {
        const char* what;
        qreal width, height;
        bool resize;
        QSize size;
    };
    const Case cases[] = {
        {"sized", 120, 40, true, {120, 40}},
        {"width 0", 0, 0, true, {10, 10}},
        {"width never set", NaN, NaN, true, {10, 10}},
        {"no resizing", 120, 40, false, {10, 10}},
    };
    OpenAdapter adapter(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateLayer layer;
        MovieClipBase* placeholder = clip(&layer, "ph", 652, 40.4, c.width, c.height);
        QWidget component;
        component.setGeometry(1, 1, 10, 10);
        adapter.placeUIcomponent(placeholder, &component, c.resize);
        EXPECT_EQ(component.geometry(), QRect(QPoint(652, 40), c.size));
    }
}

// Centring goes through screen coordinates into the component's parent.
TEST(BaseAdapterTest, CenterToUIcomponentAcrossContainers)
{
    QWidget window;
    window.resize(800, 600);
    auto* layer = new TemplateLayer(&window);
    layer->setGeometry(100, 50, 600, 400);
    MovieClipBase* placeholder = clip(layer, "ph", 20, 30, 200, 100);
    auto* container = new QWidget(&window);
    container->setGeometry(10, 10, 700, 500);
    auto* component = new QWidget(container);
    component->resize(40, 20);
    window.show();
    OpenAdapter adapter(layer);
    adapter.centerToUIcomponent(placeholder, component);
    // Placeholder origin in the window: (120, 80); centre (220, 130).
    EXPECT_EQ(component->pos(), QPoint(220 - 10 - 20, 130 - 10 - 10));
}

// Dotted paths step down named children; a missing step gives none.
TEST(BaseAdapterTest, GetMovieClipFromPath)
{
    TemplateLayer layer;
    MovieClipBase* bg = clip(&layer, "bg", 0, 0, 1, 1);
    MovieClipBase* buttons = clip(bg, "buttonsMC", 0, 0, 1, 1);
    MovieClipBase* button = clip(buttons, "button1", 0, 0, 1, 1);
    (new QWidget(&layer))->setObjectName(QStringLiteral("plain"));
    OpenAdapter adapter(&layer);
    struct Case {
        const char* path;
        MovieClipBase* found;
    };
    const Case cases[] = {
        {"bg", bg},
        {"bg.buttonsMC.button1", button},
        {"buttonsMC", nullptr}, // not a direct child
        {"bg.button1", nullptr},
        {"bg..button1", nullptr},
        {"", nullptr},
        {"plain", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adapter.getMovieClipFromPath(&layer, QString::fromLatin1(c.path)), c.found) << c.path;
    EXPECT_EQ(adapter.getMovieClipFromPath(nullptr, QStringLiteral("bg")), nullptr);
    TemplateLayer other;
    EXPECT_EQ(adapter.getMovieClipFromPath(&other, QStringLiteral("bg")), nullptr);
}

// A branding colour makes each clip a flat area of it, keeping the clip's
// own alpha multiplier.
TEST(BaseAdapterTest, SetBrandingColorFlattensKeepingAlpha)
{
    TemplateLayer layer;
    MovieClipBase* half = clip(&layer, "half", 0, 0, 1, 1);
    MovieClipBase* whole = clip(&layer, "whole", 0, 0, 1, 1);
    ColorTransform faded;
    faded.alphaMultiplier = 0.5;
    faded.alphaOffset = 20;
    faded.redOffset = 9;
    half->setColorTransform(faded);
    OpenAdapter adapter(&layer);
    adapter.setBrandingColor({half, nullptr, whole}, 0xFF8000);
    for (MovieClipBase* c : {half, whole}) {
        const ColorTransform& t = c->colorTransform();
        EXPECT_EQ(t.redMultiplier, 0);
        EXPECT_EQ(t.greenMultiplier, 0);
        EXPECT_EQ(t.blueMultiplier, 0);
        EXPECT_EQ(t.redOffset, 255);
        EXPECT_EQ(t.greenOffset, 128);
        EXPECT_EQ(t.blueOffset, 0);
        EXPECT_EQ(t.alphaOffset, 0);
    }
    EXPECT_EQ(half->colorTransform().alphaMultiplier, 0.5);
    EXPECT_EQ(whole->colorTransform().alphaMultiplier, 1);
}

// A tooltip that would pass the application's right edge is moved left to
// end there; only the tooltip shown last is kept, and it goes with the adapter.
TEST(BaseAdapterTest, ToolTipStaysInsideTheApplication)
{
    QWidget application;
    application.resize(2048, 1536);
    auto* layer = new TemplateLayer(&application);
    application.show();
    QPointer<TemplateToolTip> first;
    {
        OpenAdapter adapter(layer);
        const QString text = QStringLiteral("A caption much longer than the room left at the edge");
        first = adapter.showTemplateToolTip(text, 1900, 300);
        ASSERT_TRUE(first);
        ASSERT_GT(first->width(), 2048 - 1900);
        EXPECT_EQ(first->parentWidget(), &application);
        EXPECT_EQ(first->text(), text);
        EXPECT_EQ(first->geometry().right() + 1, 2048);
        EXPECT_EQ(first->y(), 300);
        EXPECT_TRUE(first->isVisible());

        QPointer<TemplateToolTip> second = adapter.showTemplateToolTip(QStringLiteral("Short"), 100, 40);
        EXPECT_TRUE(first.isNull());
        ASSERT_TRUE(second);
        EXPECT_EQ(second->pos(), QPoint(100, 40));
        first = second;
    }
    EXPECT_TRUE(first.isNull());
}

// Templates built from layout descriptors carry no definitions to build from.
TEST(BaseAdapterTest, ByLinkageGivesNoComponent)
{
    Template t;
    OpenAdapter adapter(&t.layer);
    EXPECT_EQ(adapter.createButtonByLinkage(QStringLiteral("ForumButton"), QStringLiteral("Forum")), nullptr);
    EXPECT_EQ(adapter.createMovieClipByLinkage(QStringLiteral("ForumButton")), nullptr);
}
