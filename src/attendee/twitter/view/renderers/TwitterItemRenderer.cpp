/*
 * Builds a tweet row and refills it as tweets come and go. The widgets are made once in
 * createChildren and fill writes the current tweet into them, whichever of the tweet and the
 * widgets arrives first. Subclasses change the picture, its size and the ground through virtual
 * methods, and taps on links in either text come back to the row as one event.
 */
#include "attendee/twitter/view/renderers/TwitterItemRenderer.h"

#include "attendee/twitter/view/components/TwitterStyle.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QPainter>
#include <QUrl>

namespace vx::attendee::twitter {

using platform::ui::SkinClass;

TwitterItemRenderer::TwitterItemRenderer(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("TwitterItemRenderer"));
}

TwitterItemRenderer::~TwitterItemRenderer() = default;

QString TwitterItemRenderer::displayMarkup(const QString& title)
{
    // The links' targets carry "event:" before the address to open.
    QString markup = title;
    return markup.replace(QStringLiteral("href=\"event:"), QStringLiteral("href=\""));
}

QSize TwitterItemRenderer::pictureSize() const { return TwitterStyle::standard().picture; }

QString TwitterPhoneItemRenderer::pictureAddress(const QString& image) const
{
    // Only the first "_normal" is replaced, and 7 is its length: "cat_normal.png" becomes
    // "cat_bigger.png". An address without that part is returned unchanged.
    QString address = image;
    const qsizetype at = address.indexOf(QStringLiteral("_normal"));
    if (at >= 0)
        address.replace(at, 7, QStringLiteral("_bigger"));
    return address;
}

QSize TwitterPhoneItemRenderer::pictureSize() const { return TwitterStyle::standard().phonePicture; }

void TwitterItemRenderer::createChildren()
{
    const auto& st = TwitterStyle::standard();
    // Asked here and not in the constructor, where a virtual call would not reach a subclass's
    // override and TweetTile would still get a picture.
    if (showsPicture()) {
        _image = new platform::ui::ImageView(this);
        _image->setObjectName(QStringLiteral("image"));
        _image->setFixedSize(pictureSize());
    }
    auto* textGroup = new QWidget(this);
    textGroup->setObjectName(QStringLiteral("textGroup"));
    _tweetAuthor = new platform::ui::RichTextView(textGroup, st.author);
    _tweetAuthor->setObjectName(QStringLiteral("tweetAuthor"));
    _content = new platform::ui::RichTextView(textGroup, st.text);
    _content->setObjectName(QStringLiteral("content"));
    _creation = new platform::ui::Label(textGroup);
    _creation->setObjectName(QStringLiteral("creation"));
    _creation->setSkinClass(SkinClass::of<platform::ui::LabelSkin>(st.age));
    platform::ui::Stack::column(textGroup, st.rowTexts).add(_tweetAuthor).add(_content).add(_creation);
    auto row = platform::ui::Stack::row(this, st.row);
    if (_image)
        row.add(_image, Qt::AlignTop);
    row.fill(textGroup);
    const QPointer<TwitterItemRenderer> self(this);
    addEventListener(QString::fromLatin1(platform::ui::RichTextView::LINK), this, [self](platform::ui::Event& event) {
        // Every address goes out through the one gate for opened addresses.
        if (self && event.data().type() == typeid(QUrl))
            infra::NavigateToURL::call(event.dataAs<QUrl>().toString(), QStringLiteral("_blank"));
    });
    // Shows a tweet that was set before the widgets existed; without one, fill returns at once.
    fill();
}

void TwitterItemRenderer::setData(const TweetPtr& tweet)
{
    if (!tweet)
        return;
    _data = tweet;
    // Before createChildren has run there is nothing to write into, so the filling is put off, and
    // fill checks again for the widgets.
    if (_content)
        fill();
    else
        callLater([this] { fill(); });
}

void TwitterItemRenderer::fill()
{
    if (!_data || !_content)
        return;
    // The author's name and address are plain text put into HTML, so both are escaped: an
    // ampersand in a name would otherwise be read as markup. The tweet's own text is already
    // markup and goes through displayMarkup instead.
    _tweetAuthor->setHtml(QStringLiteral("<a href=\"") + _data->authorURL.toHtmlEscaped() + QStringLiteral("\">")
                          + _data->author.toHtmlEscaped() + QStringLiteral("</a>"));
    _content->setHtml(displayMarkup(_data->markup()));
    _creation->setText(_data->time);
    // A reused row shows no picture of the tweet before.
    if (_image)
        _image->setSource(_data->image.isEmpty() ? QString() : pictureAddress(_data->image));
    updateGeometry();
}

void TwitterItemRenderer::paintEvent(QPaintEvent*)
{
    const auto& p = infra::attendeePalette();
    QPainter painter(this);
    if (opaque())
        painter.fillRect(rect(), p.windowBackground);
    // The separator is drawn after the ground, which would cover it in an opaque row.
    painter.setPen(p.separator);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace vx::attendee::twitter
