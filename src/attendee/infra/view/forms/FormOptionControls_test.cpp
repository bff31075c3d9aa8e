#include "attendee/infra/view/forms/FormOptionControls.h"

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::exhibition::FieldOptionFDTO;

std::shared_ptr<FieldOptionFDTO> option(const QString& label, bool chosen = false, bool other = false,
                                        const QString& typed = {})
{
    auto o = std::make_shared<FieldOptionFDTO>();
    o->optionLabel = std::make_shared<flashproxy::MultilingualTextFDTO>();
    o->optionLabel->displayName = label;
    o->selectedByUser = chosen;
    o->otherField = other;
    o->userData = typed;
    return o;
}

FieldOptionWrappers wrap(const QList<std::shared_ptr<FieldOptionFDTO>>& options)
{
    FieldOptionWrappers out;
    for (const auto& o : options)
        out << std::make_shared<FieldOptionWrapperData>(o);
    return out;
}

void key(QWidget* target, int code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

struct Controls : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    void SetUp() override
    {
        window.resize(400, 600);
        platform::ui::Effect::setZeroDuration(true);
    }
    void TearDown() override { platform::ui::Effect::setZeroDuration(false); }
};

// The summary of the chosen options, and the first option chosen for the
// attendee when a required list may choose it.
TEST_F(Controls, SummaryText)
{
    struct Case {
        const char* name;
        QList<std::shared_ptr<FieldOptionFDTO>> options;
        bool required;
        bool selectFirst;
        QString summary;
        bool firstChosen;
    };
    const Case cases[] = {
        {"two chosen, the second with a typed text",
         {option("Tea", true), option("Other", true, true, "mate")}, false, true, "Tea, mate", true},
        {"an other text never typed adds an empty text", {option("Tea", true), option("Other", true, true)}, false,
         true, "Tea, ", true},
        {"required and select first", {option("Tea"), option("Coffee")}, true, true, "Tea", true},
        {"required without select first", {option("Tea"), option("Coffee")}, true, false, "", false},
        {"not required", {option("Tea")}, false, true, "", false},
    };
    for (const auto& c : cases) {
        CheckBoxListAttendee list(&window);
        list.required = c.required;
        list.selectFirst = c.selectFirst;
        EXPECT_EQ(list.setValuesArray(wrap(c.options)), c.summary) << c.name;
        EXPECT_EQ(c.options.first()->selectedByUser, c.firstChosen) << c.name;
    }
}

// The pop-up multiple choice: a required one with select first shows its
// first option at once; the stacked one prompts and opens without a
// current row; keys in the pop-up turn options over and close it.
TEST_F(Controls, TextDisplayPopup)
{
    auto tea = option("Tea");
    auto other = option("Other", false, true);
    auto* display = new CheckBoxListTextDisplay(&window);
    display->setRequireSelection(true);
    display->setSelectFirst(true);
    display->setValuesArray(wrap({tea, other}));
    EXPECT_EQ(display->valuesLabel()->text(), "Tea");
    EXPECT_TRUE(tea->selectedByUser);

    auto* stacked = new CheckBoxListTextDisplay(&window);
    stacked->setRequireSelection(true);
    stacked->setSelectFirst(false);
    stacked->setPrompt("Please Select...");
    auto other2 = option("Other", false, true);
    stacked->setValuesArray(wrap({option("Tea"), other2}));
    EXPECT_EQ(stacked->valuesLabel()->text(), "");
    EXPECT_EQ(stacked->valuesLabel()->placeholderText(), "Please Select...");
    window.show();
    stacked->resize(200, 30);
    key(stacked, Qt::Key_Space);
    ASSERT_TRUE(stacked->isPopupOpen());
    EXPECT_EQ(stacked->popupList()->currentRow(), -1);
    EXPECT_EQ(stacked->popupList()->width(), std::max(0, stacked->width() - 10));

    // Turn the option with a free text on and off with the keyboard; its
    // input hides, the typed text stays in the record.
    CheckBoxListAttendee* list = stacked->popupList();
    list->setCurrentRow(1);
    key(list, Qt::Key_Space);
    EXPECT_TRUE(other2->selectedByUser);
    clock.runPending();
    BaseFieldOptionCheckBox* row = list->rows()[1]->checkBoxComponent();
    ASSERT_TRUE(row->otherTextInput());
    EXPECT_FALSE(row->otherTextInput()->isHidden());
    // Space typed into the free text stays there and keeps the option chosen.
    row->otherTextInput()->setFocus();
    key(row->otherTextInput(), Qt::Key_A, "a");
    key(row->otherTextInput(), Qt::Key_Space, " ");
    key(row->otherTextInput(), Qt::Key_Return);
    EXPECT_EQ(row->otherTextInput()->text(), "a ");
    EXPECT_TRUE(other2->selectedByUser);
    row->otherTextInput()->setText("kvass");
    emit row->otherTextInput()->textEdited("kvass");
    EXPECT_EQ(other2->userData, "kvass");
    key(list, Qt::Key_Enter);
    EXPECT_FALSE(other2->selectedByUser);
    EXPECT_TRUE(row->otherTextInput()->isHidden());
    EXPECT_EQ(other2->userData, "kvass");

    key(list, Qt::Key_Space);
    key(list, Qt::Key_Escape);
    EXPECT_FALSE(stacked->isPopupOpen());
    EXPECT_EQ(stacked->valuesLabel()->text(), "kvass");
}

// A row marked correct shows its label in green bold, and its own look
// again when the mark goes; the background follows the choice.
TEST_F(Controls, RowShowsTheCorrectMark)
{
    auto wrapper = std::make_shared<FieldOptionWrapperData>(option("Paris", true), true);
    BaseFieldOptionCheckBoxItemRenderer row(&window);
    row.initialize();
    row.setData(wrapper);
    CheckBoxAttendee* box = row.checkBoxComponent()->checkBox();
    EXPECT_EQ(box->labelColor(), QColor(BaseFieldOptionCheckBoxItemRenderer::CORRECT_FONT_COLOR));
    EXPECT_TRUE(box->labelBold());
    EXPECT_FALSE(row.bgRect()->isHidden());
    wrapper->markCorrect = false;
    wrapper->fieldOption->selectedByUser = false;
    row.setData(wrapper);
    EXPECT_EQ(box->labelColor(), std::nullopt);
    EXPECT_FALSE(box->labelBold());
    EXPECT_TRUE(row.bgRect()->isHidden());
}

// The list validator counts the options chosen in its rows.
TEST_F(Controls, CheckboxListValidatorCountsChosenOptions)
{
    QuizCheckBoxListAttendee list(&window);
    auto a = option("A");
    list.setValuesArray(wrap({a, option("B")}));
    auto validator = list.validator();
    EXPECT_FALSE(list.required);
    EXPECT_EQ(validator->validate(), FormValidator::Result::INVALID);
    EXPECT_EQ(validator->lastError(), "This field is required.");
    a->selectedByUser = true;
    EXPECT_EQ(validator->validate(), FormValidator::Result::VALID);
}

// Choosing another radio button of a question moves the choice in the records.
TEST_F(Controls, RadioChoiceMovesBetweenOptions)
{
    auto first = option("Small", true);
    auto second = option("Other", false, true);
    RadioButtonGroupAttendee group;
    BaseFieldOptionRadioButton a(&window), b(&window);
    a.setRadioButtonData(first);
    a.setGroup(&group);
    b.setRadioButtonData(second);
    b.setGroup(&group);
    EXPECT_EQ(group.selectedValue(), "Small");
    b.radioButton()->click();
    EXPECT_FALSE(first->selectedByUser);
    EXPECT_TRUE(second->selectedByUser);
    EXPECT_FALSE(a.radioButton()->isSelected());
    EXPECT_EQ(group.selectedValue(), "Other");
    ASSERT_TRUE(b.otherTextInput());
    EXPECT_FALSE(b.otherTextInput()->isHidden());
    a.radioButton()->click();
    EXPECT_TRUE(first->selectedByUser);
    EXPECT_FALSE(second->selectedByUser);
    EXPECT_TRUE(b.otherTextInput()->isHidden());
}

} // namespace
} // namespace vx::attendee
