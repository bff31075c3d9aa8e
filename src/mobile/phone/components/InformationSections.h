#pragma once

#include "mobile/phone/VO/LabelIconEventVO.h"
#include "platform/ui/Component.h"

#include <QList>
#include <QPointer>
#include <any>
#include <memory>

QT_BEGIN_NAMESPACE
class QVBoxLayout;
QT_END_NAMESPACE

namespace vx::attendee::webcast {
class CountDown;
class KestrovaWebcastProxyInterface;
} // namespace vx::attendee::webcast
namespace vx::infra {
class BaseHTMLText;
class FlashVarsProxyI;
} // namespace vx::infra
namespace vx::flashproxy::event {
struct SpeakerFDTO;
}
namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::flashproxy::files {
struct FileFDTO;
}
namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::mobile {

class SocialItemRenderer;
class SpeakerItemRenderer;
class SponsorsItemRenderer;

using WebcastModelPtr = std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface>;
using SessionVariablesPtr = std::shared_ptr<infra::FlashVarsProxyI>;

// The sections of the phone webcast's information area. Each only shows
// what it is handed; taps end in bubbling events.

// Before the webcast: the countdown, the pre-webcast text and picture.
class PreWebcastComponent : public platform::ui::Component {
    Q_OBJECT
public:
    explicit PreWebcastComponent(QWidget* parent = nullptr);
    void setData(WebcastModelPtr model, SessionVariablesPtr vars);
    // The text the panel builds from the lecture's summary.
    static QString preTextOf(const attendee::webcast::KestrovaWebcastProxyInterface& model);

    attendee::webcast::CountDown* countDown() const { return _countDown; }
    infra::BaseHTMLText* preText() const { return _preText; }
    QWidget* groupImage() const { return _groupImage; }
    platform::ui::ImageView* image() const { return _img; }

private:
    WebcastModelPtr _model;
    SessionVariablesPtr _vars;
    attendee::webcast::CountDown* _countDown;
    infra::BaseHTMLText* _preText;
    QWidget* _groupImage;
    platform::ui::ImageView* _img;
};

// After the webcast: the post-webcast text and picture.
class PostWebcastComponent : public platform::ui::Component {
    Q_OBJECT
public:
    explicit PostWebcastComponent(QWidget* parent = nullptr);
    void setData(WebcastModelPtr model, SessionVariablesPtr vars);

    infra::BaseHTMLText* postText() const { return _postText; }
    QWidget* groupImage() const { return _groupImage1; }
    platform::ui::ImageView* image() const { return _img1; }

private:
    WebcastModelPtr _model;
    SessionVariablesPtr _vars;
    infra::BaseHTMLText* _postText;
    QWidget* _groupImage1;
    platform::ui::ImageView* _img1;
};

// The summary, cut to a few lines; a tap on a cut summary asks to read on.
class SummaryComponent : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int SUMMARY_LINES = 4;
    static constexpr int TRUNCATED_PADDING = 40;

    explicit SummaryComponent(QWidget* parent = nullptr);
    void setData(const QString& text);

    infra::BaseHTMLText* summaryLabel() const { return _webCastSammaryLable; }
    platform::ui::Label* continueReading() const { return _continueReading; }
    QWidget* tapArea() const { return _summaryPH; }
    int bottomPadding() const { return _bottomPadding; }
    bool hasText() const { return _hasText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ui::Label* _summaryTitle;
    QWidget* _summaryPH;
    infra::BaseHTMLText* _webCastSammaryLable;
    platform::ui::Label* _continueReading;
    int _bottomPadding = 0;
    bool _hasText = false;
};

// A titled column of rows, rebuilt from each list it is handed.
class RowSection : public platform::ui::Component {
    Q_OBJECT
public:
    RowSection(const char* titleName, const char* titleKey, const char* titleText, const char* groupName,
               QWidget* parent);
    int rowCount() const { return _rows.size(); }
    QWidget* row(int index) const { return _rows.value(index); }
    platform::ui::Label* title() const { return _title; }

protected:
    void clearRows();
    void addRow(QWidget* row);
    QWidget* group() const { return _group; }

private:
    platform::ui::Label* _title;
    QWidget* _group;
    QVBoxLayout* _groupLayout;
    QList<QWidget*> _rows;
};

// The speakers, in a short form (three and "more") or in full.
class SpeakersComponent : public RowSection {
    Q_OBJECT
public:
    static constexpr int SHORT_LIST = 3;
    using SpeakerList = QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>;

    explicit SpeakersComponent(QWidget* parent = nullptr);
    // staticBase: the static content base address the rows complete pictures with.
    void setDateProvider(std::optional<SpeakerList> list, const QString& staticBase);
    bool isShortList() const { return _isShortList; }
    void setIsShortList(bool shortList);
    SpeakerItemRenderer* speakerRow(int index) const;

private:
    void show();

    bool _isShortList = true;
    std::optional<SpeakerList> originalDataProvider;
    QString _staticBase;
};

// The sponsors' logo tiles.
class SponsorsComponent : public RowSection {
    Q_OBJECT
public:
    explicit SponsorsComponent(QWidget* parent = nullptr);
    // staticBase: the static content base address the tiles complete logos with.
    void setDateProvider(const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>& list,
                         const QString& staticBase);
    SponsorsItemRenderer* tile(int index) const;
};

// The social entries (feeds, questions and answers).
class SocialComponent : public RowSection {
    Q_OBJECT
public:
    using Entries = QList<std::shared_ptr<const LabelIconEventVO>>;

    explicit SocialComponent(QWidget* parent = nullptr);
    void setDateProvider(const Entries& list);
    const Entries& dataProvider() const { return _dataProvider; }
    SocialItemRenderer* socialRow(int index) const;

private:
    Entries _dataProvider;
};

// The webcast's files.
class FilesComponent : public RowSection {
    Q_OBJECT
public:
    explicit FilesComponent(QWidget* parent = nullptr);
    void setDateProvider(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& list);
};

} // namespace vx::mobile
