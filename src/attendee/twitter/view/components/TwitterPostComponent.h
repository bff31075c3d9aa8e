#pragma once

#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
QT_END_NAMESPACE

namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::twitter {

// The tweet box of the webcast's Twitter panel: a text area with Tweet and
// Cancel. It raises the bubbling FOCUSIN, CANCEL and TWEET of
// TwitterConstants and checks nothing; the application can lift it over the
// screen while the attendee types.
class TwitterPostComponent : public platform::ui::Component, public webcast::TransferableTextContainerI {
    Q_OBJECT
public:
    explicit TwitterPostComponent(QWidget* parent = nullptr);
    ~TwitterPostComponent() override;

    QString text() const;
    void setText(const QString& text);
    // Both buttons and the text area follow.
    void setBoxEnabled(bool enabled);

    QPlainTextEdit* twitterPostText() const { return _text; }
    ButtonAttendee* postBtn() const { return _postBtn; }
    ButtonAttendee* cancelBtn() const { return _cancelBtn; }
    bool isContainerVisible() const { return _frame; }

    QWidget* textField() override;
    void setContainerVisible(bool visible) override;

protected:
    void createChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* _text = nullptr;
    ButtonAttendee* _postBtn = nullptr;
    ButtonAttendee* _cancelBtn = nullptr;
    bool _frame = false;
};

} // namespace vx::attendee::twitter
