#include "attendee/infra/view/forms/DynamicRegForm.h"

#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/FormOptionControls.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileInput/MobileTextInput.h"
#include "common/mobileInput/MobileTextWrapper.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/Tap.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::exhibition::FieldOptionFDTO;
using flashproxy::exhibition::FormFieldFDTO;
using flashproxy::exhibition::FormQuestionAnswerFDTO;
using flashproxy::exhibition::RegFormFDTO;

std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

std::shared_ptr<FieldOptionFDTO> option(double id, const QString& label, bool chosen = false, bool other = false)
{
    auto o = std::make_shared<FieldOptionFDTO>();
    o->optionId = id;
    o->optionLabel = text(label);
    o->selectedByUser = chosen;
    o->otherField = other;
    return o;
}

std::shared_ptr<FormFieldFDTO> field(const QString& kind, const QString& label, bool mandatory = false,
                                     QList<std::shared_ptr<FieldOptionFDTO>> options = {})
{
    auto f = std::make_shared<FormFieldFDTO>();
    f->fieldType = kind;
    f->label = text(label);
    f->mandatory = mandatory;
    f->fieldOptions = std::move(options);
    return f;
}

DynamicRegForm::Forms forms(QList<QList<std::shared_ptr<FormFieldFDTO>>> perForm)
{
    DynamicRegForm::Forms out;
    for (auto& fields : perForm) {
        auto form = std::make_shared<RegFormFDTO>();
        form->formFields = fields;
        out << form;
    }
    return out;
}

std::shared_ptr<FormQuestionAnswerFDTO> answer(bool correct, QList<double> correctIds = {})
{
    auto a = std::make_shared<FormQuestionAnswerFDTO>();
    a->correct = correct;
    a->correctOptionIds = std::move(correctIds);
    return a;
}

// A form on the virtual clock: builds run on the next frame.
struct FormFixture : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    DynamicRegForm* form = new DynamicRegForm(&window);
    int mandatoryEvents = 0;

    void SetUp() override
    {
        window.resize(600, 900);
        form->resize(600, 900);
        form->addEventListener(DynamicRegForm::HAS_MANDATORY_EVENT, nullptr,
                               [this](platform::ui::Event&) { ++mandatoryEvents; });
    }
    void built()
    {
        form->initialize();
        clock.runPending();
    }
    template <typename T>
    T* control(int item) const
    {
        return form->items().at(item)->findChild<T*>();
    }
    bool validAll()
    {
        bool valid = true;
        for (const auto& v : form->validatorsArray) {
            v->enabled = true;
            valid = v->validate() == FormValidator::Result::VALID && valid;
        }
        return valid;
    }
};

// The loading text shows at once; the items come one frame later.
TEST_F(FormFixture, LoadingTextThenItemsOnTheNextFrame)
{
    form->initialize();
    auto records = forms({{field("TEXT", "First name", true)}, {}});
    form->showFormFields(records);
    ASSERT_TRUE(form->loadingLabel());
    EXPECT_EQ(form->loadingLabel()->text(), "Loading...");
    EXPECT_TRUE(form->items().isEmpty());
    clock.runPending();
    EXPECT_FALSE(form->isLoading());
    EXPECT_FALSE(form->loadingLabel());
    ASSERT_EQ(form->items().size(), 1);
    EXPECT_EQ(form->items()[0]->label(), "First name");
    EXPECT_TRUE(form->items()[0]->required());
    EXPECT_EQ(mandatoryEvents, 1);

    // An empty array of records shows nothing once the loading text is gone.
    form->showFormFields({});
    clock.runPending();
    EXPECT_TRUE(form->items().isEmpty());
    EXPECT_FALSE(form->loadingLabel());
}

// Numbering runs on across records; hidden kinds take a number, separators
// and label items take none; hidden kinds and the avatar show no item.
TEST_F(FormFixture, StackedNumberingAndHiddenKinds)
{
    auto avatar = field("USER_AVATAR", "Picture");
    avatar->userData = "avatars/me.png";
    auto records = forms({{field("TEXT", "Q one"), field("SEPARATOR", ""), field("PASSWORD", "Secret")},
                          {field("LABEL_TYPE", "Read this"), field("TEXTAREA", "Q three"), avatar}});
    form->showFormFields(records, true, false, true, true);
    EXPECT_EQ(form->userImageUrl, "avatars/me.png");
    built();
    const auto items = form->items();
    ASSERT_EQ(items.size(), 6);
    struct Row {
        QString sequence;
        bool hidden;
    };
    const Row rows[] = {{"1.", false}, {"", false}, {"2.", true}, {"", false}, {"3.", false}, {"4.", true}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i]->sequenceLabel(), rows[i].sequence) << i;
        EXPECT_EQ(items[i]->isHidden(), rows[i].hidden) << i;
    }
    EXPECT_EQ(items[1]->label(), "SEPARATOR");
    EXPECT_EQ(items[3]->label(), "LABEL_TYPE");
    EXPECT_EQ(qobject_cast<QLabel*>(items[3]->contents().value(0))->text(), "Read this");

    // The avatar field takes the picture back, possibly a new one.
    form->userImageUrl = "avatars/new.png";
    const auto back = form->updateRegFDTOArray();
    ASSERT_TRUE(back);
    EXPECT_EQ(avatar->userData, "avatars/new.png");
}

// Which validators a build makes, by kind, requirement, layout and the validate switch.
TEST_F(FormFixture, ValidatorsByKind)
{
    struct Case {
        QString kind;
        bool mandatory;
        bool stacked;
        bool validate;
        int validators;
    };
    const Case cases[] = {
        {"TEXT", false, false, true, 0},     {"TEXT", true, false, true, 1},      {"TEXT", true, false, false, 0},
        {"EMAIL", false, false, true, 1},    {"NUMBER", false, false, true, 1},   {"FLOAT", true, false, true, 1},
        {"TEXTAREA", true, false, true, 1},  {"COMBOBOX", true, false, true, 0},  {"COMBOBOX", true, true, true, 1},
        {"CHECKBOX", true, true, true, 1},   {"CHECKBOX", false, true, true, 0},  {"RADIO", true, true, true, 1},
        {"RADIO", true, false, true, 0},     {"DROPDOWN", true, true, true, 1},   {"DROPDOWN", true, false, true, 0},
        {"PASSWORD", true, false, true, 0},
    };
    for (const auto& c : cases) {
        form->showFormFields(forms({{field(c.kind, "F", c.mandatory, {option(1, "A"), option(2, "B")})}}), c.validate,
                             false, false, c.stacked);
        built();
        EXPECT_EQ(form->validatorsArray.size(), c.validators)
            << c.kind.toStdString() << " mandatory " << c.mandatory << " stacked " << c.stacked;
    }
}

// Texts: the starting value, read back as typed, "" for a control never
// edited; the validators' verdicts show as the item's error text.
TEST_F(FormFixture, TextsReadBackAndShowTheirMessages)
{
    EXPECT_FALSE(form->updateRegFDTOArray());
    auto name = field("TEXT", "Name", true);
    auto mail = field("EMAIL", "Mail");
    mail->defaultValue = text("a@@example.com");
    auto note = field("TEXTAREA", "Note");
    auto records = forms({{name, mail, note}});
    form->showFormFields(records);
    built();
    EXPECT_FALSE(validAll());
    EXPECT_EQ(form->items()[0]->errorString(), "This field is required.");
    EXPECT_EQ(form->items()[1]->errorString(), "Your email address contains too many @ characters.");
    EXPECT_EQ(form->items()[2]->errorString(), "");

    control<common::mobileInput::MobileTextInput>(0)->setText("Ada");
    control<common::mobileInput::MobileTextInput>(1)->setText("ada@example.com");
    EXPECT_TRUE(validAll());
    EXPECT_EQ(form->items()[0]->errorString(), "");
    const auto back = form->updateRegFDTOArray();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first(), records.first()); // the caller's own records
    EXPECT_EQ(name->userData, "Ada");
    EXPECT_EQ(mail->userData, "ada@example.com");
    EXPECT_EQ(note->userData, "");
}

// A mandatory drop-down: the ordinary layout chooses the first option for
// the attendee; the stacked one prompts and stays empty until a choice.
TEST_F(FormFixture, DropDownChoiceFollowsTheOptions)
{
    auto a = option(1, "Red");
    auto b = option(2, "Other", false, true);
    b->userData = "teal";
    form->showFormFields(forms({{field("DROPDOWN", "Colour", true, {a, b})}}));
    built();
    auto* list = control<DropDownListAttendee>(0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_TRUE(a->selectedByUser);

    // The attendee picks the option with a free text: the old one loses the
    // choice, the item shows the free text.
    list->setSelectedIndex(1);
    list->dispatchEvent(QString::fromLatin1(DropDownListAttendee::CHANGE));
    EXPECT_FALSE(a->selectedByUser);
    EXPECT_TRUE(b->selectedByUser);
    QLineEdit* other = form->items()[0]->otherTextDisplay();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->isHidden());
    EXPECT_EQ(other->text(), "teal");
    other->setText("navy");
    form->updateRegFDTOArray();
    EXPECT_EQ(b->userData, "navy");

    auto c = option(3, "Blue");
    form->showFormFields(forms({{field("DROPDOWN", "Colour", true, {c})}}), true, false, true, true);
    built();
    list = control<DropDownListAttendee>(0);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->prompt(), "Please Select...");
    EXPECT_FALSE(c->selectedByUser);
    EXPECT_FALSE(validAll());
    EXPECT_EQ(form->items()[0]->errorString(), "This field is required.");
}

// A list of choices in a profile form stands as tall as a text field beside
// it, and its chosen values are written as large as the field's text.
TEST_F(FormFixture, ChoiceListIsAsTallAsATextField)
{
    form->showFormFields(forms({{field("TEXT", "Job title"),
                                 field("COMBOBOX", "Interests", false, {option(1, "Security", true), option(2, "Cloud", true)})}}));
    built();
    window.show();
    QCoreApplication::processEvents();
    auto* text = form->items().at(0)->findChild<common::mobileInput::MobileTextWrapper*>();
    auto* list = control<CheckBoxListTextDisplay>(1);
    ASSERT_TRUE(text && list);
    QLineEdit* values = list->valuesLabel();
    ASSERT_TRUE(values);
    EXPECT_GE(list->height(), text->height());
    EXPECT_EQ(values->font().pixelSize(), common::mobileInput::MobileTextWrapperStyle::standard().fieldFont.pixelSize());
    EXPECT_GE(values->height(), QFontMetrics(values->font()).height());
}

// Stacked choices answer into the options as the attendee acts.
TEST_F(FormFixture, StackedChoicesAnswerIntoTheOptions)
{
    auto r1 = option(1, "Yes");
    auto r2 = option(2, "Other", false, true);
    auto c1 = option(3, "Tea");
    auto c2 = option(4, "Coffee");
    form->showFormFields(forms({{field("RADIO", "Come?", true, {r1, r2}), field("CHECKBOX", "Drinks", true, {c1, c2})}}),
                         true, false, true, true);
    built();
    EXPECT_FALSE(validAll());
    EXPECT_EQ(form->items()[0]->errorString(), "This field is required.");
    EXPECT_EQ(form->items()[1]->errorString(), "This field is required.");

    auto radios = form->items()[0]->findChildren<BaseFieldOptionRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    radios[1]->radioButton()->click();
    EXPECT_TRUE(r2->selectedByUser);
    ASSERT_TRUE(radios[1]->otherTextInput());
    EXPECT_FALSE(radios[1]->otherTextInput()->isHidden());
    radios[0]->radioButton()->click();
    EXPECT_TRUE(r1->selectedByUser);
    EXPECT_FALSE(r2->selectedByUser);
    EXPECT_TRUE(radios[1]->otherTextInput()->isHidden());

    auto* list = control<QuizCheckBoxListAttendee>(1);
    ASSERT_TRUE(list);
    clock.runPending();
    list->rows()[1]->checkBoxComponent()->checkBox()->click();
    EXPECT_TRUE(c2->selectedByUser);
    EXPECT_TRUE(validAll());
}

// A question's "required" message goes once the attendee answers it, by a
// press on its choice; a question still unanswered keeps its own.
TEST_F(FormFixture, AnsweringAQuestionTakesItsErrorAway)
{
    form->showFormFields(forms({{field("RADIO", "Come?", true, {option(1, "Yes"), option(2, "No")}),
                                 field("CHECKBOX", "Drinks", true, {option(3, "Tea"), option(4, "Coffee")})}}),
                         true, false, true, true);
    built();
    window.show();
    clock.runPending();
    QCoreApplication::processEvents();
    EXPECT_FALSE(validAll());
    auto radios = form->items()[0]->findChildren<BaseFieldOptionRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    vx::test::tap(radios[1]->radioButton());
    clock.runPending();
    EXPECT_EQ(form->items()[0]->errorString(), "");
    EXPECT_EQ(form->items()[1]->errorString(), "This field is required.");
    auto* list = control<QuizCheckBoxListAttendee>(1);
    ASSERT_TRUE(list);
    vx::test::tap(list->rows()[0]->checkBoxComponent()->checkBox());
    clock.runPending();
    EXPECT_EQ(form->items()[1]->errorString(), "");
}

// Correct-answer marks by the answer and the showCorrect switch.
TEST_F(FormFixture, CorrectAnswerMarks)
{
    struct Case {
        bool showCorrect;
        bool correct;
        QList<double> correctIds;
        QList<bool> marks; // per option; the attendee chose the second
    };
    const Case cases[] = {
        {false, true, {1}, {false, true}},   // off: the attendee's options of a right answer
        {false, false, {1}, {false, false}}, // off and wrong: nothing
        {true, false, {1}, {true, false}},   // on: the listed correct options
        {true, true, {}, {false, true}},     // on, none listed: the attendee's of a right answer
    };
    for (const auto& c : cases) {
        auto f = field("CHECKBOX", "Pick", false, {option(1, "A"), option(2, "B", true)});
        f->quizAnswer = answer(c.correct, c.correctIds);
        auto radio = field("RADIO", "One", false, {option(1, "X"), option(2, "Y", true)});
        radio->quizAnswer = answer(c.correct, c.correctIds);
        form->showFormFields(forms({{f, radio}}), true, false, true, true);
        // Asked before the build: carried out right after it.
        form->setCorrectAnswers(c.showCorrect);
        built();
        const auto wrappers = control<QuizCheckBoxListAttendee>(0)->getValuesArray();
        ASSERT_EQ(wrappers.size(), 2);
        EXPECT_EQ(QList<bool>({wrappers[0]->markCorrect, wrappers[1]->markCorrect}), c.marks)
            << "showCorrect " << c.showCorrect << " correct " << c.correct;
        // Radio rows are marked by the same rule, on their labels; the choice stays.
        const auto rows = form->items()[1]->findChildren<BaseFieldOptionRadioButton*>();
        ASSERT_EQ(rows.size(), 2);
        QList<bool> radioMarks;
        for (auto* row : rows) {
            radioMarks << row->radioButton()->labelBold();
            EXPECT_EQ(row->radioButton()->labelColor().has_value(), row->radioButton()->labelBold());
        }
        EXPECT_EQ(radioMarks, c.marks) << "radio, showCorrect " << c.showCorrect << " correct " << c.correct;
        EXPECT_TRUE(radio->fieldOptions[1]->selectedByUser);
    }

    // An ordinary form and a survey get no marks.
    for (const bool quiz : {true, false}) {
        auto f = field("CHECKBOX", "Pick", false, {option(1, "A", true)});
        f->quizAnswer = answer(true, {1});
        form->showFormFields(forms({{f}}), true, false, quiz, !quiz);
        built();
        form->setCorrectAnswers(true);
        for (auto* display : form->findChildren<CheckBoxListTextDisplay*>())
            for (const auto& w : display->valuesArray())
                EXPECT_FALSE(w->markCorrect);
        for (auto* list : form->findChildren<QuizCheckBoxListAttendee*>())
            for (const auto& w : list->getValuesArray())
                EXPECT_FALSE(w->markCorrect);
    }
}

// A question answered right is closed to changes when its sign shows.
TEST_F(FormFixture, RightAnswerDisablesItsQuestionUnderAnswerSigns)
{
    auto right = field("RADIO", "Right", false, {option(1, "A", true)});
    right->quizAnswer = answer(true);
    auto wrong = field("RADIO", "Wrong", false, {option(1, "A", true)});
    wrong->quizAnswer = answer(false);
    form->showFormFields(forms({{right, wrong}}), true, false, true, true, false, true);
    built();
    auto* first = qobject_cast<QuizItemAttendee*>(form->items()[0]);
    auto* second = qobject_cast<QuizItemAttendee*>(form->items()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(first->answerSign(), "assets/common/infra/correct_answer.png");
    EXPECT_EQ(second->answerSign(), "assets/common/infra/wrong_answer.png");
    // The sign is a picture: a badge in the answer's colour with a light mark.
    const auto& palette = infra::attendeePalette();
    for (const auto& [item, badge] : {std::pair{first, palette.formAnswerCorrect}, {second, palette.formAnswerWrong}}) {
        auto* sign = item->findChild<QLabel*>(QStringLiteral("answerSign"));
        ASSERT_TRUE(sign);
        EXPECT_TRUE(sign->text().isEmpty()) << qPrintable(sign->text());
        const QImage picture = sign->pixmap().toImage();
        ASSERT_FALSE(picture.isNull()) << item->label().toStdString();
        EXPECT_EQ(picture.pixelColor(picture.width() / 8, picture.height() / 2).rgb(), badge.rgb());
        int light = 0;
        for (int x = 0; x < picture.width(); ++x)
            light += picture.pixelColor(x, picture.height() / 2).lightness() > 200;
        EXPECT_GT(light, 0) << "the mark crosses the badge's middle";
    }
}

// Publish boxes go on every item, hidden ones included, and write the field.
TEST_F(FormFixture, PublishBoxesWriteTheField)
{
    auto name = field("TEXT", "Name");
    name->publishToPersonalPage = true;
    auto secret = field("PASSWORD", "Secret");
    form->showFormFields(forms({{name, field("SEPARATOR", ""), secret}}));
    built();
    const auto items = form->items();
    for (auto* item : items)
        EXPECT_TRUE(item->findChild<ProfileCheckBox*>()) << item->label().toStdString();
    EXPECT_TRUE(items[2]->isHidden());
    auto* box = items[0]->findChild<ProfileCheckBox*>();
    EXPECT_TRUE(box->isSelected());
    EXPECT_FALSE(box->toolTip().isEmpty());
    box->click();
    EXPECT_FALSE(name->publishToPersonalPage);
    EXPECT_TRUE(box->toolTip().isEmpty());
}

} // namespace
} // namespace vx::attendee
