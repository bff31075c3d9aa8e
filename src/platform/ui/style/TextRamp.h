#pragma once

#include <QFont>

namespace vx::platform::ui {

// The sizes text comes in, named by role and each derived from one base
// font: a role is the base a fixed number of design pixels larger or smaller,
// in the weight asked for. A style takes its fonts from the ramp, so a look
// names a role, never a font size, and moving the base moves every role.
//
//   .title = LabelStyle::text(textRamp().title(QFont::Bold), p.text)
class TextRamp {
public:
    // The base is body text; its family and other properties carry over to
    // every role.
    explicit TextRamp(QFont base);

    QFont tiny(QFont::Weight weight = QFont::Normal) const { return step(-3, weight); }     // badges, a date beside a heading
    QFont footnote(QFont::Weight weight = QFont::Normal) const { return step(-2, weight); } // times, counts, fine print
    QFont caption(QFont::Weight weight = QFont::Normal) const { return step(-1, weight); }  // second lines, hints
    QFont body(QFont::Weight weight = QFont::Normal) const { return step(0, weight); }      // running text
    QFont bold() const { return body(QFont::Bold); }                                         // names, emphasis
    QFont subtitle(QFont::Weight weight = QFont::Normal) const { return step(1, weight); }  // panel titles, rows
    QFont title(QFont::Weight weight = QFont::Normal) const { return step(2, weight); }     // the toolkit's labels
    QFont heading(QFont::Weight weight = QFont::Normal) const { return step(3, weight); }   // section headings
    QFont callout(QFont::Weight weight = QFont::Normal) const { return step(4, weight); }   // lines on a start screen
    QFont headline(QFont::Weight weight = QFont::Normal) const { return step(5, weight); }  // a screen's heading
    QFont display(QFont::Weight weight = QFont::Normal) const { return step(6, weight); }   // a person's name, a phone title
    QFont poster(QFont::Weight weight = QFont::Normal) const { return step(8, weight); }    // a template's title, a slogan
    QFont banner(QFont::Weight weight = QFont::Normal) const { return step(12, weight); }   // the event's name

    // A role as a link that reads as one without a pointer over it.
    static QFont underlined(QFont font);
    // A role designSteps design pixels larger (smaller when negative), for
    // the rare text whose size is its own; the style names the step.
    static QFont shifted(QFont font, int designSteps);

private:
    // The base, designSteps design pixels larger (smaller when negative).
    QFont step(int designSteps, QFont::Weight weight) const;

    QFont _base;
};

// The ramp the toolkit's and the views' styles draw from: body text of 12
// design pixels.
const TextRamp& textRamp();

} // namespace vx::platform::ui
