/*
 * Builds the content of the reply popup: a column of labels and rich text in a scroll area, with a
 * margin around it. createChildren() makes the note, the reply and the sender line without text,
 * and whoever opens the popup fills them through the accessors, which return null until then. The
 * device is asked when the children are made and again for each size hint, so it must not change
 * in between.
 */
#include "attendee/webcast/qna/view/components/NoteAnswerView.h"

#include "attendee/webcast/qna/view/components/QandAStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QScrollArea>

namespace vx::attendee::webcast {

using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::LabelStyle;
using platform::ui::SkinClass;
using platform::ui::Stack;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// Texts that are known only later are left empty here; the captions are passed in at once.
Label* label(const LabelStyle& style, QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setSkinClass(SkinClass::of<LabelSkin>(style));
    return l;
}

} // namespace

NoteAnswerView::NoteAnswerView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("noteAnswerView"));
}

NoteAnswerView::~NoteAnswerView() = default;

// On phones the view fills its parent. Elsewhere the height follows the content up to the cap: at
// a scale of 1, content of 120 gives 120 + 2 * 10 = 140, and content of 650 gives 400 + 20 = 420.
QSize NoteAnswerView::sizeHint() const
{
    if (isPhone() && parentWidget())
        return parentWidget()->size();
    // Before createChildren() there is no scroller; the content then counts as 0 and the margins
    // remain.
    const int content = _scroller && _scroller->widget() ? _scroller->widget()->sizeHint().height() : 0;
    const auto& st = QandASizes::standard();
    return {st.noteMinimumWidth + 2 * st.noteMargin, qMin(content, st.noteMaximumScrollHeight) + 2 * st.noteMargin};
}

void NoteAnswerView::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setWidgetResizable(true);
    // The content is resized to the viewport's width, so there is nothing to scroll sideways.
    _scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    _subTitle = label(QandAStyle::standard().heading, content, QStringLiteral("_subTitle"));
    _questionHeading = label(QandAStyle::standard().heading, content, QStringLiteral("questionHeading"),
                             captions.translate(QStringLiteral("lecture.office.your.question"), QStringLiteral("Your question:")));
    _question = label(QandAStyle::standard().body, content, QStringLiteral("question"));
    _answerHeading = label(QandAStyle::standard().heading, content, QStringLiteral("answerHeading"),
                           captions.translate(QStringLiteral("lecture.office.answer"), QStringLiteral("Answer:")));
    _answerText = new infra::BaseHTMLText(content);
    _answerText->setObjectName(QStringLiteral("answerText"));
    _subTitle->setVisible(isPhone());
    const auto& st = QandASizes::standard();
    Stack::column(content, st.noteContent)
        .add(_subTitle)
        .add(_questionHeading)
        .add(_question)
        .gap(st.noteAnswerGap)
        .add(_answerHeading)
        .add(_answerText)
        .rest();
    // The content was made without a parent; the scroll area takes ownership here, once its layout
    // is in place.
    _scroller->setWidget(content);
    const int margin = isPhone() ? st.notePhoneMargin : st.noteMargin;
    Stack::column(this, {.padding = QMargins(margin, margin, margin, margin), .spacing = st.noteFrameSpacing, .align = {}})
        .fill(_scroller);
    // Phones get no limits, since there the size is the parent's. The scroller's limit is the same
    // value that caps the size hint.
    if (!isPhone()) {
        setMinimumWidth(st.noteMinimumWidth);
        setMaximumWidth(st.noteMaximumWidth);
        _scroller->setMaximumHeight(st.noteMaximumScrollHeight);
    }
}

} // namespace vx::attendee::webcast
