/*
 * Lifts a text box out of its panel to lie over the application and gives it back later. Adding a
 * box reparents, places and shows it, then focuses its text in a later call; removing it undoes
 * this and returns it. The handler in use is a single pointer for the whole program.
 */
#include "attendee/webcast/infra/data/WebcastInterfaces.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/Scale.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace vx::attendee::webcast {

namespace {

// Returns a reference so that getter, setter and destructor share one pointer, which owns nothing.
AlternateTextHandlerInterface*& current()
{
    static AlternateTextHandlerInterface* handler = nullptr;
    return handler;
}

void focusAtEnd(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->moveCursor(QTextCursor::End);
    } else if (auto* rich = qobject_cast<QTextEdit*>(field)) {
        rich->moveCursor(QTextCursor::End);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setCursorPosition(int(line->text().size()));
        line->deselect();
    }
}

} // namespace

AlternateTextHandlerInterface* AlternateTextHandlerInterface::application() { return current(); }

void AlternateTextHandlerInterface::setApplication(AlternateTextHandlerInterface* handler) { current() = handler; }

AlternateTextHost::~AlternateTextHost()
{
    // A handler registered in this one's place stays registered.
    if (current() == this)
        current() = nullptr;
}

void AlternateTextHost::addAltTextElement(TransferableTextContainerI* box)
{
    auto* widget = dynamic_cast<QWidget*>(box);
    if (!widget || !_application)
        return;
    _box = widget;
    _container = box;
    const QSize size = _application->size();
    widget->setParent(_application);
    // An application 2560 wide gives x = 640 and width 1280.
    widget->setGeometry((size.width() - size.width() / 2) / 2, platform::ui::scaled(TOP), size.width() / 2,
                        qMax(0, size.height() / 2 - platform::ui::scaled(HEIGHT_LESS)));
    // Needed because setParent hides the widget.
    widget->show();
    widget->raise();
    box->setContainerVisible(true);
    const QPointer<QWidget> lifted(widget);
    platform::runtime::scheduler().callLater(
        [this, lifted, box] {
            // The box may be deleted or given back before this runs, so it is touched only after
            // this check.
            if (lifted && lifted == _box)
                if (QWidget* field = box->textField())
                    focusAtEnd(field);
        },
        _alive);
}

TransferableTextContainerI* AlternateTextHost::removeAltTextElement()
{
    if (!_box)
        return nullptr;
    TransferableTextContainerI* box = _container;
    QWidget* widget = _box;
    // Cleared first, so a nested call finds nothing to remove.
    _box = nullptr;
    _container = nullptr;
    box->setContainerVisible(false);
    widget->hide();
    widget->setParent(nullptr);
    return box;
}

} // namespace vx::attendee::webcast
