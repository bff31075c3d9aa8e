#pragma once

#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "platform/ui/Component.h"

namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee::webcast {

// Two lines of subtitle text over a ground. The layout mediator hands it
// each cue's text; lines are read as simple HTML.
class SubtitleView : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int DEFAULT_MAX_CHARS_PER_LINE = 80;

    explicit SubtitleView(QWidget* parent = nullptr, const SubtitleStyle& style = SubtitleStyle::standard());
    ~SubtitleView() override;

    // The first two lines of the trimmed text, each cut to 80 characters.
    void showSubs(const QString& text);
    // Both lines become a single space.
    void hideSubs();

    // The texts the lines were last given.
    const QString& line0() const { return _line0; }
    const QString& line1() const { return _line1; }
    infra::BaseHTMLText* subLine0() const { return _subLine0; }
    infra::BaseHTMLText* subLine1() const { return _subLine1; }

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLines(const QString& first, const QString& second);
    QString styled(const QString& line) const;
    void placeLines();

    const SubtitleStyle _st;
    bool _phone = false;
    QString _line0;
    QString _line1;
    infra::BaseHTMLText* _subLine0;
    infra::BaseHTMLText* _subLine1;
};

} // namespace vx::attendee::webcast
