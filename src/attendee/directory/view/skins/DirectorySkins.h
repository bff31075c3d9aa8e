#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Skin.h"

#include <QColor>
#include <QSize>

namespace vx::attendee::directory {

// Sizes and colours of the directory panel's buttons and carousel dots.
struct DirectorySkinsStyle {
    QSize buttonSize;
    QColor background;        // the buttons' background while up
    QColor backgroundActive;  // the arrows' background while over, down or disabled
    QColor picture;           // the Back, Home and pin pictures while up (or unselected)
    QColor pictureActive;     // ... in every other state (or selected)
    int strokeWidth = 0;      // the pictures' pen, which their files leave room for
    int inset = 0;            // between a button's edge and its picture
    QSize dotSize;
    QColor dotLight;          // a dot of an event not shown
    QColor dotDark;           // the dot of the shown event
    // The pictures: masks drawn in the colours above.
    platform::ui::Icon back, home, previous, next, pin, dot;

    static const DirectorySkinsStyle& standard();
};

// A button of the panel: a background and a picture; the picture's look
// changes between "up" and the other states (or with the selection).
class DirectoryPictureSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit DirectoryPictureSkin(const DirectorySkinsStyle& style, QWidget* parent = nullptr);

    QSize sizeHint() const override { return _st.buttonSize; }
    // What the current state shows.
    virtual QColor backgroundColour() const { return _st.background; }
    virtual QColor pictureColour() const;

protected:
    // The picture's file, a mask in the picture colour: the picture's box
    // with half a pen around it.
    virtual platform::ui::Icon picture() const = 0;
    void paintEvent(QPaintEvent* event) override;
    const DirectorySkinsStyle& style() const { return _st; }
    bool isUp() const;

private:
    DirectorySkinsStyle _st;
};

class BackDirectoryButtonSkin : public DirectoryPictureSkin {
    Q_OBJECT
public:
    explicit BackDirectoryButtonSkin(const DirectorySkinsStyle& style = DirectorySkinsStyle::standard(),
                                     QWidget* parent = nullptr)
        : DirectoryPictureSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

class HomeDirectoryButtonSkin : public DirectoryPictureSkin {
    Q_OBJECT
public:
    explicit HomeDirectoryButtonSkin(const DirectorySkinsStyle& style = DirectorySkinsStyle::standard(),
                                     QWidget* parent = nullptr)
        : DirectoryPictureSkin(style, parent)
    {
    }

protected:
    platform::ui::Icon picture() const override;
};

// The carousel's previous and next buttons: light while up, grey otherwise.
// The arrow points left on the host named "relatedEventsPreviousBtn".
class RelatedEventsArrowButton : public DirectoryPictureSkin {
    Q_OBJECT
public:
    explicit RelatedEventsArrowButton(const DirectorySkinsStyle& style = DirectorySkinsStyle::standard(),
                                      QWidget* parent = nullptr)
        : DirectoryPictureSkin(style, parent)
    {
    }

    QColor backgroundColour() const override;
    QColor pictureColour() const override { return style().picture; }

protected:
    platform::ui::Icon picture() const override;
};

// A pin toggle: one picture while unselected, another while selected.
class PinDirectoryButtonSkin : public DirectoryPictureSkin {
    Q_OBJECT
public:
    explicit PinDirectoryButtonSkin(const DirectorySkinsStyle& style = DirectorySkinsStyle::standard(),
                                    QWidget* parent = nullptr)
        : DirectoryPictureSkin(style, parent)
    {
    }

    QColor pictureColour() const override;

protected:
    platform::ui::Icon picture() const override;
};

// A carousel dot: light while unselected, dark while selected.
class RelatedEventsRadioButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit RelatedEventsRadioButtonSkin(const DirectorySkinsStyle& style = DirectorySkinsStyle::standard(),
                                          QWidget* parent = nullptr);

    QSize sizeHint() const override { return _st.dotSize; }
    QColor dotColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DirectorySkinsStyle _st;
};

} // namespace vx::attendee::directory
