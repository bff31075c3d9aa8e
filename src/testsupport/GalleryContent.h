#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace vx::test {

// What a gallery picture shows, read from the widget tree it was grabbed
// from: the texts of the labels, rich texts, buttons and fields that are
// visible inside the root, top to bottom, then left to right.
inline QStringList shownTexts(const QWidget* root)
{
    struct Shown {
        QPoint at;
        QString text;
    };
    QList<Shown> shown;
    const QRect area = root->rect();
    for (const QWidget* w : root->findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0)
            continue;
        const QRect inRoot(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!area.intersects(inRoot))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const platform::ui::Label*>(w))
            text = label->text();
        else if (const auto* rich = qobject_cast<const platform::ui::RichTextView*>(w))
            text = rich->toPlainText();
        else if (const auto* button = qobject_cast<const platform::ui::Button*>(w))
            text = button->label();
        else if (const auto* qlabel = qobject_cast<const QLabel*>(w))
            text = qlabel->text();
        else if (const auto* qbutton = qobject_cast<const QAbstractButton*>(w))
            text = qbutton->text();
        else if (const auto* field = qobject_cast<const QLineEdit*>(w))
            text = field->text();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            text = plain->toPlainText();
        text = text.trimmed();
        if (!text.isEmpty())
            shown.append({inRoot.topLeft(), text});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QStringList texts;
    for (const Shown& s : shown)
        texts << s.text;
    return texts;
}

// Whether some shown text holds the needle (rich text breaks lines with
// U+2028, so the needle is best one line).
inline bool showsText(const QWidget* root, const QString& needle)
{
    const QStringList texts = shownTexts(root);
    return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(needle); });
}

// Whether a descendant of that object name is visible inside the root.
inline bool showsPart(const QWidget* root, const QString& objectName)
{
    const auto* part = root->findChild<const QWidget*>(objectName);
    return part && part->isVisibleTo(root) && part->width() > 0 && part->height() > 0;
}

} // namespace vx::test
