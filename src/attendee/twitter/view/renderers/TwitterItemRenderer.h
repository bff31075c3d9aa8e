#pragma once

#include "attendee/twitter/model/Tweet.h"
#include "platform/ui/Component.h"

namespace vx::platform::ui {
class ImageView;
class Label;
class RichTextView;
} // namespace vx::platform::ui

namespace vx::attendee::twitter {

// One tweet of a roll: the author's picture beside the author line, the
// linked text and the age. A tapped link opens its address outside the app.
class TwitterItemRenderer : public platform::ui::Component {
    Q_OBJECT
public:
    explicit TwitterItemRenderer(QWidget* parent = nullptr);
    ~TwitterItemRenderer() override;

    // Shows the tweet (a reused row forgets the one before); none changes nothing.
    void setData(const TweetPtr& tweet);
    const TweetPtr& data() const { return _data; }

    platform::ui::RichTextView* tweetAuthor() const { return _tweetAuthor; }
    platform::ui::RichTextView* content() const { return _content; }
    platform::ui::Label* creation() const { return _creation; }
    // None in a row without a picture (TweetTile).
    platform::ui::ImageView* image() const { return _image; }

    // The markup a row shows for a "title" whose targets are "event:" + address.
    static QString displayMarkup(const QString& title);

protected:
    void createChildren() override;
    void paintEvent(QPaintEvent* event) override;
    // The picture's address for a tweet's.
    virtual QString pictureAddress(const QString& image) const { return image; }
    virtual QSize pictureSize() const;
    virtual bool opaque() const { return false; }
    virtual bool showsPicture() const { return true; }

private:
    void fill();

    TweetPtr _data;
    platform::ui::ImageView* _image = nullptr;
    platform::ui::RichTextView* _tweetAuthor = nullptr;
    platform::ui::RichTextView* _content = nullptr;
    platform::ui::Label* _creation = nullptr;
};

// The phone row: the larger picture variant, on an opaque white ground.
class TwitterPhoneItemRenderer : public TwitterItemRenderer {
    Q_OBJECT
public:
    using TwitterItemRenderer::TwitterItemRenderer;

protected:
    QString pictureAddress(const QString& image) const override;
    QSize pictureSize() const override;
    bool opaque() const override { return true; }
};

} // namespace vx::attendee::twitter
