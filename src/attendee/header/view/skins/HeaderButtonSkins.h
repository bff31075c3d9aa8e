#pragma once

#include "attendee/header/view/HeaderStyle.h"
#include "platform/ui/Skin.h"

#include <QPainter>

namespace vx::attendee::header {

// A picture button of the header: its picture in every state, the pressed
// picture laid over it while held down, the whole button dimmed while
// disabled; "over" looks like "up".
class HeaderButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit HeaderButtonSkin(const HeaderButtonStyle& style, QWidget* parent = nullptr);

    bool showsPressedPicture() const { return skinState() == QLatin1String("down"); }
    qreal currentOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return _st.minimumSize; }

protected:
    // The picture, a mask drawn in the glyph colours of the style.
    virtual platform::ui::Icon picture() const = 0;
    void paintEvent(QPaintEvent* event) override;
    const HeaderButtonStyle& style() const { return _st; }
    // The Directory button also shows its host's label.
    void showLabel();

private:
    HeaderButtonStyle _st;
    platform::ui::TextPart* _label = nullptr;
};

class BackButtonSkin : public HeaderButtonSkin {
    Q_OBJECT
public:
    explicit BackButtonSkin(const HeaderButtonStyle& style = HeaderButtonStyle::standard(), QWidget* parent = nullptr)
        : HeaderButtonSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

class HomeButtonSkin : public HeaderButtonSkin {
    Q_OBJECT
public:
    explicit HomeButtonSkin(const HeaderButtonStyle& style = HeaderButtonStyle::standard(), QWidget* parent = nullptr)
        : HeaderButtonSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

class DirectoryButtonSkin : public HeaderButtonSkin {
    Q_OBJECT
public:
    explicit DirectoryButtonSkin(const HeaderButtonStyle& style = HeaderButtonStyle::standard(),
                                 QWidget* parent = nullptr)
        : HeaderButtonSkin(style, parent)
    {
        showLabel();
    }

protected:
    platform::ui::Icon picture() const override;
};

class PlayIntroButtonSkin : public HeaderButtonSkin {
    Q_OBJECT
public:
    explicit PlayIntroButtonSkin(const HeaderButtonStyle& style = HeaderButtonStyle::standard(),
                                 QWidget* parent = nullptr)
        : HeaderButtonSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

class StopIntroButtonSkin : public HeaderButtonSkin {
    Q_OBJECT
public:
    explicit StopIntroButtonSkin(const HeaderButtonStyle& style = HeaderButtonStyle::stopIntro(),
                                 QWidget* parent = nullptr)
        : HeaderButtonSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

} // namespace vx::attendee::header
