#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/windows/WindowsStyle.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class ImageView;
class RichTextView;
} // namespace vx::platform::ui

namespace vx::infra {

// The dialog view: a text with an optional picture; its buttons, chosen by
// the sender, go into the window's control bar.
class DialogWindow : public platform::ui::Component, public PopableComponentI {
    Q_OBJECT
public:
    explicit DialogWindow(QWidget* parent = nullptr, const DialogWindowStyle& style = DialogWindowStyle::standard());
    ~DialogWindow() override;

    QList<TitleWindowButtonObject> popupButtons() const override { return _popupButtons; }
    void setPopupButtons(QList<TitleWindowButtonObject> buttons) { _popupButtons = std::move(buttons); }

    // The size the view asks for; negative: not set.
    void setPreferredWidth(int width);
    void setPreferredHeight(int height);
    int preferredWidth() const { return _preferredWidth; }
    int preferredHeight() const { return _preferredHeight; }

    // HTML; empty leaves the text area empty.
    void setContent(const QString& html);
    QString contentText() const;
    // A picture address or an embedded picture (":/..."); empty shows none.
    void setImage(const QString& source);
    void setImageSize(int width, int height);

    platform::ui::ImageView* imageDisplay() const { return _imageDisplay; }
    platform::ui::RichTextView* content() const { return _content; }
    QWidget* phoneUI() const { return _phoneUI; }
    QWidget* contentGroup() const { return _contentGroup; }

    QSize sizeHint() const override;
    // At its preferred width the text wraps as sizeHint says: the layout's own
    // minimum wraps it at no width, a pillar as tall as the text is long.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const DialogWindowStyle _st;
    platform::ui::ImageView* _imageDisplay = nullptr;
    platform::ui::RichTextView* _content = nullptr;
    QWidget* _phoneUI = nullptr;
    QWidget* _contentGroup = nullptr;
    QList<TitleWindowButtonObject> _popupButtons;
    int _preferredWidth = -1;
    int _preferredHeight = -1;
    QString _html;
    QString _image;
    int _imageWidth = -1;
    int _imageHeight = -1;
};

} // namespace vx::infra
