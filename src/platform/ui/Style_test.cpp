#include "platform/runtime/DeviceProfile.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

#include <QBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vx::platform::ui;
using vx::platform::runtime::DeviceProfile;

namespace {

DeviceProfile device(int x, int y, int dpi)
{
    DeviceProfile profile;
    profile.screenResolutionX = x;
    profile.screenResolutionY = y;
    profile.screenDPI = dpi;
    return profile;
}

struct RowLook {
    int height = 0;
    int padding = 0;
    QMargins margins;
};

struct CheckedRowLook : RowLook {
    int checkWidth = 7; // its own default, kept when not overridden
    int other = 0;
};

// A child with a fixed size, so that the stack alone decides its place.
QWidget* block(QWidget* parent, int w, int h)
{
    auto* child = new QWidget(parent);
    child->setFixedSize(w, h);
    return child;
}

void place(QWidget& host, int w, int h)
{
    host.resize(w, h);
    host.layout()->setGeometry(host.rect());
}

} // namespace

// Design pixels double; sizes given "not multiplied" stay as written.
TEST(ScalingRule, DesignSizesAreMultipliedAndStageSizesAreNot)
{
    static_assert(scaled(10) == 20 && unscaled(20) == 20);
    EXPECT_EQ(scaled(QMargins(1, 2, 3, 4)), QMargins(2, 4, 6, 8));
    EXPECT_EQ(unscaled(QSize(500, 20)), QSize(500, 20));
    EXPECT_EQ(scaledFont(18).pixelSize(), 36);
    EXPECT_EQ(unscaledFont(36, QFont::Bold).pixelSize(), 36);
    EXPECT_EQ(unscaledFont(36, QFont::Bold).weight(), QFont::Bold);
}

// The device decides the kind and how many stage pixels a screen pixel is.
TEST(ScalingRule, FollowsTheDeviceKindAndDensity)
{
    struct Case {
        const char* name;
        DeviceProfile profile;
        bool phone;
        int densityClass;
        double stagePerScreenPixel;
    };
    const Case cases[] = {
        {"small phone at 160 dpi", device(480, 800, 160), true, 160, 2},
        {"phone at 240 dpi", device(720, 1280, 240), true, 240, 1.5},
        {"phone at 320 dpi", device(1080, 1920, 320), true, 320, 1},
        {"phone at 480 dpi draws the stage as it is", device(1440, 2560, 480), true, 480, 1},
        {"tablet under 240 dpi", device(1280, 800, 150), false, 160, 2},
        {"tablet at 264 dpi", device(2048, 1536, 264), false, 320, 1},
    };
    for (const Case& c : cases) {
        const Scaling rule = Scaling::of(c.profile, QStringLiteral("com.example.attendee"));
        EXPECT_EQ(rule.phone, c.phone) << c.name;
        EXPECT_EQ(rule.densityClass, c.densityClass) << c.name;
        EXPECT_EQ(rule.stagePerScreenPixel(), c.stagePerScreenPixel) << c.name;
        EXPECT_EQ(rule.toStage(100), 100 * c.stagePerScreenPixel) << c.name;
    }
}

// Padding, spacing and gaps put the children where the box says.
TEST(Stack, ColumnPlacesChildrenByPaddingSpacingAndGaps)
{
    QWidget host;
    QWidget* a = block(&host, 50, 10);
    QWidget* b = block(&host, 30, 20);
    Stack::column(&host, {.padding = QMargins(5, 7, 5, 0), .spacing = 3}).add(a).gap(11).add(b).rest();
    place(host, 200, 300);

    EXPECT_EQ(a->geometry(), QRect(5, 7, 50, 10));
    // 7 + 10, then the gap and one spacing: Qt spaces no empty room.
    EXPECT_EQ(b->geometry().topLeft(), QPoint(5, 7 + 10 + 11 + 3));
}

// A filling child takes what the fixed ones leave; centred ones sit mid-way.
TEST(Stack, RowFillsTheRestAndCentresAcross)
{
    QWidget host;
    QWidget* icon = block(&host, 40, 40);
    auto* text = new QWidget(&host);
    QWidget* tail = fixedWidth(block(&host, 20, 10), 24);
    Stack::row(&host, {.padding = QMargins(10, 0, 10, 0), .spacing = 4}).add(icon).fill(text).centred(tail);
    place(host, 300, 100);

    EXPECT_EQ(tail->width(), 24);
    EXPECT_EQ(tail->geometry().right(), 300 - 10 - 1);
    EXPECT_EQ(tail->geometry().center().y(), 49);
    EXPECT_EQ(text->geometry().left(), 10 + 40 + 4);
    EXPECT_EQ(text->geometry().right(), tail->geometry().left() - 4 - 1);
}

// A nested stack keeps its own box inside its parent's.
TEST(Stack, NestedStackKeepsItsOwnBox)
{
    QWidget host;
    QWidget* title = block(&host, 10, 10);
    QWidget* left = block(&host, 10, 10);
    QWidget* right = block(&host, 10, 10);
    Stack outer = Stack::column(&host, {.padding = QMargins(2, 2, 2, 2)});
    outer.add(title);
    outer.row({.spacing = 6, .align = Qt::AlignLeft}).add(left).add(right);
    outer.rest();
    place(host, 100, 100);

    EXPECT_EQ(left->geometry().top(), 2 + 10);
    EXPECT_EQ(right->geometry().left(), left->geometry().right() + 1 + 6);
}

// A derived style is its base with the overridden fields only; the base stays as it was,
// and a derived struct starts from the base's values with its own fields at their defaults.
TEST(DerivedStyle, KeepsTheBaseButForItsOverrides)
{
    const RowLook base{.height = 56, .padding = 8, .margins = QMargins(1, 2, 3, 4)};

    const RowLook phone = derive(base, [](RowLook& st) { st.height = 88; });
    EXPECT_EQ(phone.height, 88);
    EXPECT_EQ(phone.padding, 8);
    EXPECT_EQ(phone.margins, QMargins(1, 2, 3, 4));
    EXPECT_EQ(base.height, 56);

    const CheckedRowLook checked = derive<CheckedRowLook>(base, [](CheckedRowLook& st) {
        st.other = st.padding * 2; // an override may be computed from what the base gives
        st.padding = 4;
    });
    EXPECT_EQ(checked.height, 56);
    EXPECT_EQ(checked.padding, 4);
    EXPECT_EQ(checked.margins, QMargins(1, 2, 3, 4));
    EXPECT_EQ(checked.checkWidth, 7);
    EXPECT_EQ(checked.other, 16);
}

// Each role of the ramp is the base a fixed number of design pixels larger or
// smaller, in the weight asked for; the standard ramp's base is body text of
// 12 design pixels, so the roles are the sizes the looks were drawn in.
TEST(TextRamp, RolesAreStepsFromOneBase)
{
    const TextRamp& ramp = textRamp();
    struct Case {
        const char* role;
        QFont font;
        int designSize;
        QFont::Weight weight;
    };
    const Case cases[] = {
        {"tiny", ramp.tiny(QFont::Bold), 9, QFont::Bold},
        {"footnote", ramp.footnote(), 10, QFont::Normal},
        {"caption", ramp.caption(QFont::Bold), 11, QFont::Bold},
        {"body", ramp.body(), 12, QFont::Normal},
        {"bold", ramp.bold(), 12, QFont::Bold},
        {"subtitle", ramp.subtitle(QFont::DemiBold), 13, QFont::DemiBold},
        {"title", ramp.title(), 14, QFont::Normal},
        {"heading", ramp.heading(QFont::Bold), 15, QFont::Bold},
        {"callout", ramp.callout(), 16, QFont::Normal},
        {"headline", ramp.headline(QFont::Bold), 17, QFont::Bold},
        {"display", ramp.display(), 18, QFont::Normal},
        {"poster", ramp.poster(QFont::DemiBold), 20, QFont::DemiBold},
        {"banner", ramp.banner(QFont::Bold), 24, QFont::Bold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(c.font, scaledFont(c.designSize, c.weight));
    }

    // Another base moves every role with it and lends them its family.
    QFont larger = scaledFont(14);
    larger.setFamily(QStringLiteral("Serif"));
    const TextRamp moved(larger);
    EXPECT_EQ(moved.caption().pixelSize(), scaled(13));
    EXPECT_EQ(moved.display(QFont::Bold).pixelSize(), scaled(20));
    EXPECT_EQ(moved.title().family(), QStringLiteral("Serif"));
    EXPECT_FALSE(moved.body().underline());
    EXPECT_TRUE(TextRamp::underlined(moved.body()).underline());
    EXPECT_EQ(TextRamp::underlined(moved.body()).pixelSize(), scaled(14));

    // A text with a size of its own is a role moved by design pixels; the
    // rest of the role stays.
    const QFont logo = TextRamp::shifted(moved.banner(QFont::Bold), 4);
    EXPECT_EQ(logo.pixelSize(), scaled(30));
    EXPECT_EQ(logo.weight(), QFont::Bold);
    EXPECT_EQ(logo.family(), QStringLiteral("Serif"));
    EXPECT_EQ(TextRamp::shifted(ramp.tiny(), -3), scaledFont(6));
}

// A label style is the standard one in a role of the ramp, a colour, and the
// wrapping and alignment asked for; what it does not name stays standard.
TEST(TextRamp, LabelStyleTakesARoleAndKeepsTheStandardRest)
{
    const LabelStyle& standard = LabelStyle::standard();
    EXPECT_EQ(standard.font, textRamp().title());

    const LabelStyle plain = LabelStyle::text(textRamp().caption(), QColor(0x112233));
    EXPECT_EQ(plain.font, scaledFont(11));
    EXPECT_EQ(plain.color, QColor(0x112233));
    EXPECT_FALSE(plain.wordWrap);
    EXPECT_EQ(plain.alignment, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(plain.disabledOpacity, standard.disabledOpacity);
    EXPECT_EQ(plain.padding, standard.padding);

    const LabelStyle centred = LabelStyle::text(textRamp().bold(), QColor(0x445566), true, Qt::AlignCenter);
    EXPECT_EQ(centred.font, scaledFont(12, QFont::Bold));
    EXPECT_TRUE(centred.wordWrap);
    EXPECT_EQ(centred.alignment, Qt::AlignCenter);
}
