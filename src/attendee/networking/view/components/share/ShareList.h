#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <optional>

namespace vx::platform::ui {
class ToggleButton;
}

namespace vx::attendee::networking {

// One share row: its caption, its picture and the type of the event a tap
// on it dispatches.
struct ShareListDataObject {
    QString label;
    platform::ui::Icon image;
    QString eventName;

    bool operator==(const ShareListDataObject& other) const
    {
        return label == other.label && image == other.image && eventName == other.eventName;
    }
};

// Which networks the venue lets the attendee share on; every one is off
// until the owner sets it.
struct ShareSettings {
    bool isShareFacebookEnabled = false;
    bool isShareTwitterEnabled = false;
    bool isShareLinkedInEnabled = false;
    bool isShareGooglePlusInEnabled = false;
    bool isShareWeiboEnabled = false;
    bool isShareMailButtonEnabled = false;
    // Carried with the others; no row reads it.
    bool isShareWechatEnabled = false;

    bool any() const
    {
        return isShareFacebookEnabled || isShareTwitterEnabled || isShareLinkedInEnabled ||
               isShareGooglePlusInEnabled || isShareWeiboEnabled || isShareMailButtonEnabled;
    }
};

// The rows of the enabled networks, always Facebook, Twitter, LinkedIn,
// Google+, Weibo, e-mail, captions from the dictionary.
QList<ShareListDataObject> shareRows(const ShareSettings& settings);
// The six share events the list passes on (WeChat has no row).
const QStringList& shareEventTypes();

struct ShareListItemRendererStyle {
    int height = 0;
    int contentLeft = 0;     // where the picture starts
    QMargins labelPadding;   // free room around the caption
    QSize iconSize;
    int cornerRadius = 0;    // of the list's outer corners
    QFont font;
    QColor text;
    QColor normal;
    QColor hovered;
    QColor selected;
    // The networks' marks, each in its brand colours.
    platform::ui::Icon facebook, twitter, linkedIn, googlePlus, weibo, mail;

    static const ShareListItemRendererStyle& standard();
};

// A share row as wide as its list: a solid background, the picture and the
// caption. A tap dispatches a bubbling event of the row's eventName.
class ShareListItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString HOVERED_STATE = QStringLiteral("hovered");
    static inline const QString SELECTED_STATE = QStringLiteral("selected");

    explicit ShareListItemRenderer(QWidget* parent = nullptr,
                                   const ShareListItemRendererStyle& style = ShareListItemRendererStyle::standard());
    ~ShareListItemRenderer() override;

    // Empty data changes nothing.
    void setData(const std::optional<ShareListDataObject>& data);
    const std::optional<ShareListDataObject>& data() const { return _data; }
    // Which outer corners of the list this row carries: the first row the
    // two top ones, the last the two bottom ones, a single row all four.
    void setPlace(bool first, bool last);
    bool roundsTop() const { return _first; }
    bool roundsBottom() const { return _last; }
    // The row's look now: normal, hovered or selected (held down).
    QString rowState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const ShareListItemRendererStyle& _st;
    std::optional<ShareListDataObject> _data;
    bool _first = false;
    bool _last = false;
    bool _over = false;
    bool _down = false;
};

// The list of share rows. It never holds a selection: a tap dispatches the
// row's event and nothing stays selected.
class ShareList : public platform::ui::Component {
    Q_OBJECT
public:
    explicit ShareList(QWidget* parent = nullptr);
    ~ShareList() override;

    void setDataProvider(const QList<ShareListDataObject>& rows);
    const QList<ShareListDataObject>& dataProvider() const { return _rows; }
    QList<ShareListItemRenderer*> renderers() const { return _renderers; }
    // Always -1: every change of the selection is cancelled.
    int selectedIndex() const { return -1; }

    QSize sizeHint() const override;

private:
    QList<ShareListDataObject> _rows;
    QList<ShareListItemRenderer*> _renderers;
};

// The share popup's anchor: shows the popup (the panel holding the share
// list) above the share button exactly while the button is selected,
// rebuilds the rows from the settings on every tap, closes on a press
// outside the popup (a press on the button itself is the button's), and
// passes the rows' six events on from the owner with the same type,
// bubbling, since the popup may stand outside the owner's children.
class SharePopupAnchor : public QObject {
    Q_OBJECT
public:
    // popup: the panel that holds the list (it is re-parented to the
    // popup host, or the button's window, while shown); owner: whom the
    // events come from.
    SharePopupAnchor(QWidget* popup, ShareList* list, platform::ui::ToggleButton* shareButton,
                     platform::ui::Component* owner);
    ~SharePopupAnchor() override;

    void setSettings(const ShareSettings& settings) { _settings = settings; }
    const ShareSettings& settings() const { return _settings; }

    // The share button's click (its selection already flipped).
    void shareButtonClicked();
    bool isDisplayed() const;
    // Puts the popup above the button, right edges together, inside the window.
    void placePopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressedOutside();

    QPointer<QWidget> _popup;
    QPointer<ShareList> _list;
    QPointer<platform::ui::ToggleButton> _button;
    QPointer<platform::ui::Component> _owner;
    ShareSettings _settings;
    bool _filtering = false;
};

} // namespace vx::attendee::networking
