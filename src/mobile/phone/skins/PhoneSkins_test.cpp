#include "mobile/phone/PhoneAssets.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/TriangleFacingRight.h"
#include "mobile/phone/skins/PhoneButtonBarSkins.h"
#include "mobile/phone/skins/PhoneButtonSkins.h"
#include "mobile/phone/skins/RadioButtonSkin.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBar.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QDir>
#include <QMouseEvent>
#include <QSet>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using platform::ui::Button;
using platform::ui::Event;
using platform::ui::SkinClass;

// Every entry gives a picture named after it, and the names are kept as
// written: look-alikes stay distinct.
TEST(PhoneAssets, EveryEntryHasItsOwnPicture)
{
    const QStringList names = PhoneAssets::entryNames();
    EXPECT_EQ(names.size(), 73);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 73);
    for (const QString& name : names) {
        const PictureClass picture = PhoneAssets::entry(name);
        EXPECT_EQ(picture.name(), QStringLiteral("PhoneAssets_") + name);
        EXPECT_FALSE(picture.image().isNull()) << name.toStdString();
    }
    EXPECT_EQ(PhoneAssets::qa_icon().name(), QStringLiteral("PhoneAssets_qa_icon"));
    EXPECT_NE(PhoneAssets::divide_line().image(), PhoneAssets::devide_line().image());
    EXPECT_FALSE(PhoneAssets::cancel_button_left_Pressed().isNull());
    EXPECT_TRUE(PhoneAssets::entry(QStringLiteral("cancel_button_left_pressed")).isNull());
    EXPECT_TRUE(PhoneAssets::entry(QStringLiteral("cancel_button_center")).isNull());
    EXPECT_FALSE(PhoneAssets::chevronX2().isNull());
    EXPECT_TRUE(PhoneAssets::entry(QStringLiteral("chevron_x2")).isNull());
}

// The triangle is drawn once and shown from its bitmap: it points right,
// filled at its base's middle and clear at the tip's corners.
TEST(TriangleFacingRight, DrawsOnceAndPointsRight)
{
    TriangleFacingRight triangle;
    const QImage& first = triangle.bitmap();
    EXPECT_EQ(&triangle.bitmap(), &first);
    ASSERT_FALSE(first.isNull());
    EXPECT_GT(qAlpha(first.pixel(first.width() / 4, first.height() / 2)), 200);
    EXPECT_EQ(qAlpha(first.pixel(first.width() - 2, 1)), 0);
    EXPECT_EQ(triangle.sizeHint(), first.size());
}

// A new picture sends one change with the old and the new value; the same
// picture sends none; instances keep their own listeners.
TEST(PhoneAssets, ChangesAreAnnouncedOnceOnTheCatalogueNotifier)
{
    EXPECT_EQ(&PhoneAssets::staticEventDispatcher(), &PhoneAssets::staticEventDispatcher());
    QList<PhoneAssetChange> changes;
    QObject owner;
    PhoneAssets::staticEventDispatcher().addEventListener(
        QString::fromLatin1(PhoneAssets::PROPERTY_CHANGE), &owner,
        [&](Event& e) { changes << e.dataAs<PhoneAssetChange>(); });
    PhoneAssets instance;
    int instanceHeard = 0;
    instance.addEventListener(QString::fromLatin1(PhoneAssets::PROPERTY_CHANGE), nullptr,
                              [&](Event&) { ++instanceHeard; });

    const PictureClass original = PhoneAssets::red_dot();
    PhoneAssets::setEntry(QStringLiteral("red_dot"), original);
    EXPECT_TRUE(changes.isEmpty());

    const PictureClass other = PhoneAssets::check_icon();
    PhoneAssets::setEntry(QStringLiteral("red_dot"), other);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].property, QStringLiteral("red_dot"));
    EXPECT_EQ(changes[0].oldValue, original);
    EXPECT_EQ(changes[0].newValue, other);
    EXPECT_EQ(PhoneAssets::red_dot(), other);
    EXPECT_EQ(instanceHeard, 0);

    instance.dispatchEvent(QString::fromLatin1(PhoneAssets::PROPERTY_CHANGE));
    EXPECT_EQ(instanceHeard, 1);
    EXPECT_EQ(changes.size(), 1);

    PhoneAssets::setEntry(QStringLiteral("red_dot"), original);
    EXPECT_EQ(changes.size(), 2);
}

void press(QWidget* w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct SliceCase {
    const char* name;
    SkinClass skin;
    QString plainLeft;
    QString pressedLeft;
    qreal disabledOpacity;
    int height; // 0: not set by the skin
};

// The three-slice skins: pressed slices only while held down, the host's
// icon never drawn, and the disabled look their own.
TEST(ThreeSliceButtonSkins, PressedSlicesAndDisabledLook)
{
    const SliceCase cases[] = {
        {"black", SkinClass::of<BlackButtonSkin>(), "cancel_button_left", "cancel_button_left_Pressed", 1.0, 62},
        {"vote", SkinClass::of<VoteButtonSkin>(), "vote_button_left", "vote_button_left_pressed", 0.5, 0},
        {"green", SkinClass::of<GreenButtonSkin>(), "green_left", "green_left_pressed", 0.5, 62},
    };
    for (const SliceCase& k : cases) {
        SCOPED_TRACE(k.name);
        Button host;
        host.setSkinClass(k.skin);
        host.setLabel(QStringLiteral("Send"));
        host.setIcon(QIcon(PhoneAssets::qa_icon().pixmap()));
        host.resize(200, 62);
        host.show();
        auto* skin = qobject_cast<ThreeSliceButtonSkin*>(host.skin());
        ASSERT_TRUE(skin);
        EXPECT_FALSE(skin->part(QStringLiteral("iconDisplay")));
        EXPECT_TRUE(skin->part(QStringLiteral("labelDisplay")));
        EXPECT_EQ(skin->skinState(), QStringLiteral("up"));
        EXPECT_EQ(skin->shownSlices().first(), k.plainLeft);
        press(&host);
        EXPECT_EQ(skin->shownSlices().first(), k.pressedLeft);
        EXPECT_EQ(skin->shownSlices().size(), 3);
        host.setEnabled(false);
        EXPECT_EQ(skin->shownSlices().first(), k.plainLeft);
        EXPECT_DOUBLE_EQ(skin->currentOpacity(), k.disabledOpacity);
        if (k.height > 0) {
            EXPECT_EQ(skin->sizeHint().height(), k.height);
        }
        host.setEnabled(true);
        EXPECT_DOUBLE_EQ(skin->currentOpacity(), 1.0);
    }
}

TEST(PictureButtonSkins, PressedPictureWhileHeldAndNoLabel)
{
    Button host;
    host.setSkinClass(SkinClass::of<PhonePopupBackButtonSkin>());
    host.setLabel(QStringLiteral("Back"));
    host.resize(60, 60);
    host.show();
    auto* skin = qobject_cast<PictureButtonSkin*>(host.skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->part(QStringLiteral("labelDisplay")));
    EXPECT_EQ(skin->shownPicture(), PhoneAssets::back());
    press(&host);
    EXPECT_EQ(skin->shownPicture(), PhoneAssets::back_pressed());
    host.setEnabled(false);
    EXPECT_EQ(skin->shownPicture(), PhoneAssets::back());
}

// Pressing a menu row lays the pressed strip over the strip; releasing
// takes only that strip away.
TEST(MainMenuButtonSkin, PressAddsTheSecondStrip)
{
    Button host;
    host.setSkinClass(SkinClass::of<MainMenuButtonSkin>());
    host.resize(640, 100);
    host.show();
    auto* skin = qobject_cast<MainMenuButtonSkin*>(host.skin());
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->part(QStringLiteral("iconDisplay")));
    EXPECT_EQ(skin->shownStrips(), QStringList{QStringLiteral("menu_strip")});
    press(&host);
    EXPECT_EQ(skin->shownStrips(), (QStringList{QStringLiteral("menu_strip"), QStringLiteral("pressed_side_menu_strip")}));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &release);
    EXPECT_EQ(skin->shownStrips(), QStringList{QStringLiteral("menu_strip")});
}

// The phone radio shows the catalogue's pair by selection, starting in
// "disabledAndSelected" until its host names a state.
TEST(RadioButtonSkin, DrawsTheCataloguePairBySelection)
{
    RadioButtonSkin bare;
    EXPECT_EQ(bare.skinState(), QStringLiteral("disabledAndSelected"));
    platform::ui::ToggleButton host;
    host.setSkinClass(SkinClass::of<RadioButtonSkin>());
    host.resize(200, 50);
    host.show();
    auto* skin = qobject_cast<RadioButtonSkin*>(host.skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->shownPicture(), QStringLiteral("radio_btn_off"));
    press(&host);
    EXPECT_EQ(skin->shownPicture(), QStringLiteral("radio_btn_off"));
    host.setSelected(true);
    EXPECT_EQ(skin->shownPicture(), QStringLiteral("radio_btn_on"));
    host.setEnabled(false);
    EXPECT_EQ(skin->shownPicture(), QStringLiteral("radio_btn_on"));
}

// Bar buttons: selected pieces and a white label while selected, half
// opacity while disabled, pressing changes nothing; the first button has
// no left piece.
TEST(PhoneButtonBarButtonSkins, PiecesLabelAndDimmingFollowTheState)
{
    platform::ui::ToggleButton host;
    host.setSkinClass(SkinClass::of<PhoneButtonBarFirstButtonNewSkin>());
    host.resize(200, 90);
    host.show();
    auto* skin = qobject_cast<PhoneButtonBarButtonSkin*>(host.skin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->sizeHint().height(), 90);
    const QStringList regular{QStringLiteral("assets/mobile/phone/regular_center.jpg"),
                              QStringLiteral("assets/mobile/phone/regular_center.jpg"),
                              QStringLiteral("assets/mobile/phone/regular_right.jpg")};
    EXPECT_EQ(skin->shownPieces(), regular);
    press(&host);
    EXPECT_EQ(skin->shownPieces(), regular);
    host.setSelected(true);
    EXPECT_EQ(skin->shownPieces()[2], QStringLiteral("assets/mobile/phone/selected_right.jpg"));
    EXPECT_EQ(skin->currentLabelColour(), QColor(Qt::white));
    host.setEnabled(false);
    EXPECT_EQ(skin->skinState(), QStringLiteral("disabledAndSelected"));
    EXPECT_EQ(skin->currentLabelColour(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(skin->currentOpacity(), 0.5);
    host.setSelected(false);
    EXPECT_DOUBLE_EQ(skin->currentOpacity(), 0.5);
}

// The middle skin takes the host's icon into its own image once, at its
// creation; an icon given later is not copied.
TEST(PhoneButtonBarButtonSkins, MiddleSkinCopiesTheIconOnlyAtCreation)
{
    platform::ui::ToggleButton withIcon;
    withIcon.setIcon(QIcon(PhoneAssets::qa_icon().pixmap()));
    withIcon.setSkinClass(SkinClass::of<PhoneButtonBarMiddleButtonNewSkin>());
    auto* skin = qobject_cast<PhoneButtonBarMiddleButtonNewSkin*>(withIcon.skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->img().isNull());
    EXPECT_FALSE(skin->showsIconDisplay());
    EXPECT_EQ(skin->shownPieces()[0], QStringLiteral("assets/mobile/phone/regular_left.jpg"));

    platform::ui::ToggleButton later;
    later.setSkinClass(SkinClass::of<PhoneButtonBarMiddleButtonNewSkin>());
    auto* empty = qobject_cast<PhoneButtonBarMiddleButtonNewSkin*>(later.skin());
    ASSERT_TRUE(empty);
    later.setIcon(QIcon(PhoneAssets::qa_icon().pixmap()));
    later.setSelected(true);
    EXPECT_TRUE(empty->img().isNull());
}

TEST(PhoneSkinsGallery, ButtonsAndCatalogue)
{
    QWidget sheet;
    sheet.resize(700, 560);
    int y = 10;
    const std::pair<const char*, SkinClass> sliced[] = {{"Cancel", SkinClass::of<BlackButtonSkin>()},
                                                        {"Vote", SkinClass::of<VoteButtonSkin>()},
                                                        {"Send", SkinClass::of<GreenButtonSkin>()}};
    for (const auto& [label, skin] : sliced) {
        for (int i = 0; i < 3; ++i) {
            auto* b = new Button(&sheet);
            b->setSkinClass(skin);
            b->setLabel(QString::fromLatin1(label));
            b->setGeometry(10 + i * 230, y, 220, 62);
            b->setEnabled(i != 2);
            if (i == 1)
                press(b);
        }
        y += 72;
    }
    auto* menu = new Button(&sheet);
    menu->setSkinClass(SkinClass::of<MainMenuButtonSkin>());
    menu->setLabel(QStringLiteral("Main Hall"));
    menu->setIcon(QIcon(PhoneAssets::qa_white_icon().pixmap()));
    menu->setGeometry(10, y, 640, 100);
    y += 110;
    int x = 10;
    for (const SkinClass& skin : {SkinClass::of<PhonePopupBackButtonSkin>(), SkinClass::of<MenuButtonSkin>(),
                                  SkinClass::of<SettingsButtonSkin>()}) {
        auto* b = new Button(&sheet);
        b->setSkinClass(skin);
        b->setGeometry(x, y, 60, 60);
        x += 70;
    }
    // A bar of tabs, edge to edge, the second one selected.
    y += 80;
    const std::pair<const char*, SkinClass> bar[] = {{"About", SkinClass::of<PhoneButtonBarFirstButtonNewSkin>()},
                                                     {"Speakers", SkinClass::of<PhoneButtonBarMiddleButtonNewSkin>()},
                                                     {"", SkinClass::of<PhoneButtonBarMiddleButtonNewSkin>()}};
    x = 10;
    for (const auto& [label, skin] : bar) {
        auto* tab = new platform::ui::ToggleButton(&sheet);
        if (!*label)
            tab->setIcon(QIcon(PhoneAssets::qa_icon().pixmap()));
        tab->setSkinClass(skin);
        tab->setLabel(QString::fromLatin1(label));
        tab->setSelected(x > 10 && x < 400);
        tab->setGeometry(x, y, 213, 90);
        x += 213;
    }
    sheet.setStyleSheet(QStringLiteral("background: #202020"));
    sheet.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet.grab().toImage().save(QDir(test::galleryDirectory()).filePath(QStringLiteral("phone-buttons.png"))));
    EXPECT_EQ(test::shownTexts(&sheet).count(QStringLiteral("Vote")), 3);
}

// A phone bar: the first button takes the first skin, the middle and the
// last the middle skin; the buttons touch and fill the bar; a tap selects
// one item; a disabled bar is dimmed as a whole. A middle or last button
// shows its item's icon in its own image.
TEST(PhoneButtonBarSkin, ButtonsTouchTakeTheirPositionsSkinAndDimWithTheBar)
{
    QPixmap dot(8, 8);
    dot.fill(Qt::red);
    platform::ui::ButtonBar bar;
    bar.setSkinClass(SkinClass::of<PhoneButtonBarSkin>());
    bar.setItems({{QStringLiteral("About"), {}, {}},
                  {QStringLiteral("Speakers"), {}, {}},
                  {QString(), QIcon(dot), {}}});
    bar.resize(600, phoneLook().barButtonHeight);
    bar.show();
    QCoreApplication::processEvents();
    const auto buttons = bar.buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(qobject_cast<PhoneButtonBarFirstButtonNewSkin*>(buttons[0]->skin()));
    for (int i : {1, 2})
        EXPECT_TRUE(qobject_cast<PhoneButtonBarMiddleButtonNewSkin*>(buttons[i]->skin())) << i;
    EXPECT_EQ(buttons[0]->x(), 0);
    for (int i : {0, 1})
        EXPECT_EQ(buttons[i]->geometry().right() + 1, buttons[i + 1]->x()) << "no gap after " << i;
    EXPECT_EQ(buttons[2]->geometry().right(), bar.width() - 1);
    auto* last = qobject_cast<PhoneButtonBarMiddleButtonNewSkin*>(buttons[2]->skin());
    EXPECT_FALSE(last->img().isNull()) << "the last button shows its icon in its own image";

    int changes = 0;
    bar.addEventListener(QString::fromLatin1(platform::ui::ButtonBar::CHANGE), &bar, [&](Event&) { ++changes; });
    for (int tap : {1, 1}) {
        buttons[tap]->click();
        EXPECT_EQ(bar.selectedIndex(), 1) << "a tap on the selected button keeps it";
    }
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
    const auto* middle = qobject_cast<PhoneButtonBarButtonSkin*>(buttons[1]->skin());
    EXPECT_TRUE(middle->shownPieces().first().contains(QLatin1String("selected_")));
    const QImage shot = bar.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(test::galleryDirectory()).filePath(QStringLiteral("phone-button-bar.png"))));

    auto* skin = qobject_cast<PhoneButtonBarSkin*>(bar.skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->graphicsEffect());
    bar.setEnabled(false);
    EXPECT_DOUBLE_EQ(skin->currentOpacity(), phoneLook().barDisabledOpacity);
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(skin->graphicsEffect());
    ASSERT_TRUE(dim);
    EXPECT_DOUBLE_EQ(dim->opacity(), phoneLook().barDisabledOpacity);
    EXPECT_DOUBLE_EQ(middle->currentOpacity(), phoneLook().barDisabledOpacity) << "and each button dims too";
    bar.setEnabled(true);
    EXPECT_FALSE(skin->graphicsEffect());
}

} // namespace
} // namespace vx::mobile
