#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/skins/AttendeeButtonSkins.h"
#include "attendee/infra/view/skins/MarkButtonSkins.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using platform::ui::SkinClass;

QImage render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void pressAndRelease(QWidget* w)
{
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                       std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}

// At initialisation a check box takes the attendee skin unless the green one
// was chosen; a skin set afterwards stays. A radio button always takes its.
TEST(MarkButtonHosts, ChooseTheirSkinsWhenTheyInitialise)
{
    struct Case {
        const char* name;
        SkinClass before;
        const QMetaObject* expected;
    } cases[] = {
        {"none", SkinClass(), &MobileCheckBoxAttendeeSkin::staticMetaObject},
        {"other", SkinClass::of<GreenButtonAttendeeSkin>(), &MobileCheckBoxAttendeeSkin::staticMetaObject},
        {"green", SkinClass::of<MobileCheckBoxAttendeeGreenSkin>(), &MobileCheckBoxAttendeeGreenSkin::staticMetaObject},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CheckBoxAttendee box;
        if (!k.before.isNull())
            box.setSkinClass(k.before);
        box.initialize();
        EXPECT_EQ(box.skin()->metaObject(), k.expected);
    }
    CheckBoxAttendee later;
    later.initialize();
    later.setSkinClass(SkinClass::of<MobileCheckBoxAttendeeGreenSkin>());
    EXPECT_EQ(later.skin()->metaObject(), &MobileCheckBoxAttendeeGreenSkin::staticMetaObject);

    RadioButtonAttendee radio;
    radio.setSkinClass(SkinClass::of<MobileCheckBoxAttendeeSkin>());
    radio.initialize();
    EXPECT_EQ(radio.skin()->metaObject(), &RadioButtonAttendeeSkinMobile::staticMetaObject);
}

// Hovering and pressing never change the picture; only the radio button
// fades when disabled, and it still shows whether it is selected.
TEST(MarkButtonSkins, SelectionShowsAndOnlyTheRadioFades)
{
    CheckBoxAttendee box;
    box.resize(200, 44);
    box.setLabel(QStringLiteral("I agree"));
    box.show();
    auto* boxSkin = qobject_cast<MarkButtonSkin*>(box.skin());
    ASSERT_TRUE(boxSkin);
    boxSkin->setSkinState(QStringLiteral("up"));
    const QImage plain = render(box);
    for (const QString state : {"over", "down", "disabled"}) {
        boxSkin->setSkinState(state);
        EXPECT_EQ(render(box), plain) << state.toStdString();
    }
    boxSkin->setSkinState(QStringLiteral("upAndSelected"));
    EXPECT_TRUE(boxSkin->showsSelectedMark());
    const QImage selected = render(box);
    EXPECT_NE(selected, plain);
    boxSkin->setSkinState(QStringLiteral("disabledAndSelected"));
    EXPECT_EQ(render(box), selected);

    RadioButtonAttendee radio;
    radio.resize(200, 44);
    radio.show();
    auto* radioSkin = qobject_cast<MarkButtonSkin*>(radio.skin());
    ASSERT_TRUE(radioSkin);
    radio.setSelected(true);
    radio.setEnabled(false);
    EXPECT_EQ(radioSkin->skinState(), QStringLiteral("disabledAndSelected"));
    EXPECT_TRUE(radioSkin->showsSelectedMark());
    EXPECT_DOUBLE_EQ(radioSkin->currentOpacity(), 0.5);
    EXPECT_NEAR(qAlpha(render(radio).pixel(2, 22)), 128, 3);
}

// A small check box or radio button is drawn at half its size.
TEST(MarkButtonHosts, SmallSizeHalvesTheControl)
{
    CheckBoxAttendee box;
    box.initialize();
    EXPECT_FALSE(box.size());
    const QSize full = box.sizeHint();
    box.setSize(CheckBoxAttendee::SMALL_SIZE);
    EXPECT_EQ(box.size(), 0.5);
    EXPECT_EQ(box.sizeHint(), full * 0.5);

    RadioButtonAttendee radio;
    radio.resize(40, 40);
    radio.show();
    radio.setSelected(true);
    const QImage large = render(radio);
    radio.setSize(RadioButtonAttendee::SMALL_SIZE);
    const QImage small = render(radio);
    // The mark's middle moves from the picture's centre to half of it.
    EXPECT_GT(qAlpha(large.pixel(20, 20)), 200);
    EXPECT_GT(qAlpha(small.pixel(10, 10)), 200);
    EXPECT_EQ(qAlpha(small.pixel(30, 30)), 0);
}

// Selecting a radio button clears the others of its group only.
TEST(RadioButtonAttendee, SelectingOneClearsItsGroup)
{
    QWidget parent;
    auto* a = new RadioButtonAttendee(&parent);
    auto* b = new RadioButtonAttendee(&parent);
    auto* other = new RadioButtonAttendee(&parent);
    for (auto* r : {a, b})
        r->setGroupName(QStringLiteral("answer"));
    other->setGroupName(QStringLiteral("else"));
    parent.show();
    other->setSelected(true);
    pressAndRelease(a);
    EXPECT_TRUE(a->isSelected());
    pressAndRelease(b);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(other->isSelected());
    pressAndRelease(b);
    EXPECT_TRUE(b->isSelected()) << "a click on the selected one keeps it";
}

} // namespace
} // namespace vx::attendee
