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
using platform::ui::scaled;
using platform::ui::SkinClass;
using platform::ui::Stack;

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

// Tablet bounds of the view.
constexpr int MIN_WIDTH = scaled(500);
constexpr int MAX_WIDTH = scaled(600);
constexpr int MAX_SCROLL_HEIGHT = scaled(400);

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

QSize NoteAnswerView::sizeHint() const
{
    if (isPhone() && parentWidget())
        return parentWidget()->size();
    const int content = _scroller && _scroller->widget() ? _scroller->widget()->sizeHint().height() : 0;
    const int margin = scaled(10);
    return {MIN_WIDTH + 2 * margin, qMin(content, MAX_SCROLL_HEIGHT) + 2 * margin};
}

void NoteAnswerView::createChildren()
{
    const auto& captions = infra::CaptionDictionary::instance();
    _scroller = new QScrollArea(this);
    _scroller->setObjectName(QStringLiteral("scroller"));
    _scroller->setFrameShape(QFrame::NoFrame);
    _scroller->setWidgetResizable(true);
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
    Stack::column(content, {.padding = {}, .spacing = scaled(4), .align = {}})
        .add(_subTitle)
        .add(_questionHeading)
        .add(_question)
        .gap(scaled(6))
        .add(_answerHeading)
        .add(_answerText)
        .rest();
    _scroller->setWidget(content);
    const int margin = isPhone() ? 20 : scaled(10);
    Stack::column(this, {.padding = QMargins(margin, margin, margin, margin), .spacing = 1, .align = {}}).fill(_scroller);
    if (!isPhone()) {
        setMinimumWidth(MIN_WIDTH);
        setMaximumWidth(MAX_WIDTH);
        _scroller->setMaximumHeight(MAX_SCROLL_HEIGHT);
    }
}

} // namespace vx::attendee::webcast
