// Pictures of the dynamic form for a look: the profile's ordinary layout with
// every field kind and every validator message, and a stacked quiz after an
// attempt with its marks and messages.
#include "attendee/infra/view/forms/DynamicRegForm.h"

#include "common/mobileInput/MobileTextWrapper.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::exhibition::FieldOptionFDTO;
using flashproxy::exhibition::FormFieldFDTO;
using flashproxy::exhibition::RegFormFDTO;

// The helpers below fill in the records the form reads. The multilingual text carries its display
// name, the string the pictures show as label, option or hint.
std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

std::shared_ptr<FieldOptionFDTO> option(double id, const QString& label, bool chosen = false)
{
    auto o = std::make_shared<FieldOptionFDTO>();
    o->optionId = id;
    o->optionLabel = text(label);
    o->selectedByUser = chosen;
    return o;
}

// The typed argument becomes the field's stored answer, so an item can start with a faulty value
// and be validated without simulated typing.
std::shared_ptr<FormFieldFDTO> field(const QString& kind, const QString& label, bool mandatory, const QString& typed = {},
                                     QList<std::shared_ptr<FieldOptionFDTO>> options = {})
{
    auto f = std::make_shared<FormFieldFDTO>();
    f->fieldType = kind;
    f->label = text(label);
    f->mandatory = mandatory;
    f->userData = typed;
    f->fieldOptions = std::move(options);
    return f;
}

// The member order matters. The clock is built before the window and form, so what they schedule
// lands on virtual time, and it is destroyed after them. The form is a child of the window, which
// deletes it.
struct Shot {
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    DynamicRegForm* form = new DynamicRegForm(&window);

    Shot(QSize size)
    {
        window.resize(size);
        // The window has no layout, so the form gets its size by hand and would not follow a later
        // resize.
        form->setGeometry(QRect(QPoint(), size));
        window.setStyleSheet(QStringLiteral("background: white"));
        window.show();
    }
    // Puts all fields in one record. The stacked flag drives three arguments at once: the third is
    // its opposite, while the fifth and seventh repeat it. The items are made one frame later, so
    // without the settle at the end validatorsArray and the picture would lag behind.
    void build(const QList<std::shared_ptr<FormFieldFDTO>>& fields, bool stacked, bool quiz)
    {
        auto record = std::make_shared<RegFormFDTO>();
        record->formFields = fields;
        form->showFormFields({record}, true, !stacked, quiz, stacked, false, stacked);
        settle();
    }
    // Every validator enabled and run, as on submit; the messages that came.
    QStringList submit()
    {
        // Messages are gathered in the order of validatorsArray, and valid fields add nothing. A
        // caller can therefore compare the list with its fields from top to bottom.
        QStringList messages;
        for (const auto& v : form->validatorsArray) {
            v->enabled = true;
            v->validate();
            if (!v->lastError().isEmpty())
                messages << v->lastError();
        }
        settle();
        return messages;
    }
    // Delivers waiting events, runs the work due on the virtual clock, takes running effects to
    // their end, then delivers what those two steps caused. Without the last pass a picture could
    // miss the final layout.
    void settle()
    {
        QCoreApplication::processEvents();
        clock.runPending();
        platform::ui::Effect::finishAll();
        QCoreApplication::processEvents();
    }
    void save(const QString& name)
    {
        const QImage image = window.grab().toImage();
        // A failed ASSERT returns from this method only, so the calling test goes on. The macro
        // also needs the method to return void.
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(test::galleryDirectory()).filePath(name + ".png")));
    }
};

TEST(DynamicRegFormGallery, ProfileFormWithEveryKindAndMessage)
{
    Shot shot(QSize(760, 1900));
    // One address for each message the e-mail check can give here, in the order of the expected
    // list. The empty first one is for the missing value: it is the only one made mandatory in the
    // loop below.
    const QStringList emails{"",           "a b@example.com", "ada@example.c", "ada@[300.1.2.3]",
                             "ada@x..com", "ada.example.com", "ada@example",   "@example.com",
                             "a@b@example.com"};
    QList<std::shared_ptr<FormFieldFDTO>> fields{
        field("LABEL_TYPE", "Your registration details", false), field("TEXT", "First name", true),
        field("NUMBER", "Age", false, "12a"), field("TEXTAREA", "About you", true), field("SEPARATOR", "", false)};
    for (int i = 0; i < emails.size(); ++i)
        fields << field("EMAIL", QStringLiteral("E-mail %1").arg(i + 1), i == 0, emails[i]);
    // Country, Interests and Password are mandatory too, yet add no message: in the ordinary
    // layout these kinds get no validator. The last expected message therefore belongs to the
    // ninth address.
    fields << field("DROPDOWN", "Country", true, {}, {option(1, "Italy"), option(2, "Norway")})
           << field("RADIO", "Salutation", false, {}, {option(3, "Ms"), option(4, "Mr", true)})
           << field("COMBOBOX", "Interests", true, {}, {option(5, "Cloud"), option(6, "Security", true), option(7, "AI", true)})
           << field("PASSWORD", "Password", true);
    shot.build(fields, false, false);
    const QStringList messages = shot.submit();
    // The first three entries come from the empty First name, the Age "12a" and the empty About
    // you. The other nine follow the addresses.
    const QStringList expected{"This field is required.",
                               "This field must contain numbers only!",
                               "This field is required.",
                               "This field is required.",
                               "Your email address contains invalid characters.",
                               "The domain in your email address is incorrectly formatted.",
                               "The IP domain in your email address is incorrectly formatted.",
                               "The domain in your email address has continous periods.",
                               "An at sign (@) is missing in your email address.",
                               "The domain in your email address is missing a period.",
                               "The username in your email address is missing.",
                               "Your email address contains too many @ characters."};
    // Joined into one string each, so a mismatch prints both lists whole.
    EXPECT_EQ(messages.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    shot.save("registration_form");
}

TEST(DynamicRegFormGallery, QuizAfterAnAttempt)
{
    Shot shot(QSize(640, 900));
    // Mars and Venus are chosen and are also the listed correct ids 1 and 3, so this mandatory
    // question has an answer and gives no message.
    auto right = field("CHECKBOX", "Which are planets?", true, {}, {option(1, "Mars", true), option(2, "Moon"), option(3, "Venus", true)});
    right->quizAnswer = std::make_shared<flashproxy::exhibition::FormQuestionAnswerFDTO>();
    right->quizAnswer->correct = true;
    right->quizAnswer->correctOptionIds = {1, 3};
    // A wrong answer with no option chosen, so the same item shows its sign, its description and
    // the "required" message.
    auto wrong = field("RADIO", "The largest ocean?", true, {}, {option(4, "Atlantic"), option(5, "Pacific")});
    wrong->quizAnswer = std::make_shared<flashproxy::exhibition::FormQuestionAnswerFDTO>();
    wrong->quizAnswer->correct = false;
    wrong->description = text("Pick one.");
    shot.build({right, wrong, field("SEPARATOR", "", false),
                field("CHECKBOX", "Which do you use?", true, {}, {option(6, "Maps"), option(7, "Mail")}),
                field("DROPDOWN", "Your level", true, {}, {option(8, "New"), option(9, "Expert")}),
                field("COMBOBOX", "Topics", true, {}, {option(10, "Space"), option(11, "Sea")}),
                field("TEXT", "Anything else?", true)},
               true, true);
    // The build has already settled here, so the marks are applied to existing items, and a second
    // settle brings them into the picture.
    shot.form->setCorrectAnswers(true);
    shot.settle();
    const QStringList messages = shot.submit();
    // Of the seven fields, the separator takes no answer and the first question is answered. The
    // five left are mandatory and empty: radio, check boxes, drop-down, list of topics and text.
    EXPECT_EQ(messages.size(), 5) << messages.join(" | ").toStdString();
    shot.save("quiz_form");
}

} // namespace
} // namespace vx::attendee
