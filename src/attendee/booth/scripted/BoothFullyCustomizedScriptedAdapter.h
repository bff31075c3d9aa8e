#pragma once

#include "attendee/booth/view/BoothAdapterI.h"
#include "attendee/infra/view/templates/BaseAdapter.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

namespace vx::attendee {
class MovieClipBase;
}

namespace vx::attendee::booth {

class ScriptedMovie;

// The booth adapter over a scripted background: the movie draws its own
// slogan, sign and branding, so this only puts the booth's logo, ticker,
// stand menu and jumbotron on the movie's placeholders, as they stand in the
// movie, shows the movie's representative sign while the booth has
// representatives, and passes the greeting's play request on. Every part is
// optional, and a movie without record counts as one without parts.
class BoothFullyCustomizedScriptedAdapter : public BaseAdapter, public BoothAdapterI {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.kestrova.attendee.booth.view.adapters.BoothFullyCustomizedScriptedAdapter";

    explicit BoothFullyCustomizedScriptedAdapter(ScriptedMovie* movie, QObject* parent = nullptr);
    ~BoothFullyCustomizedScriptedAdapter() override;

    ScriptedMovie* movie() const;

    platform::ui::EventDispatcher& events() override { return *this; }
    // The adapter is the greeting's controls: its PLAY plays the greeting.
    BaseAdapter* greetingControls() override { return this; }

    // What the movie's parts take.
    void setLogo(const QString& address, infra::UserImageSmartLoader* logo) override;
    void setTicker(const Messages& messages, BoothTicker* ticker) override;
    void setComStandButtons(const Entries& entries, BoothMenu* menu) override;
    void setIsRepEnabled(bool enabled) override;
    void setJumbotronMeasurements(QWidget* player) override;
    void setHasGreeting(bool hasGreeting) override { _hasGreeting = hasGreeting; }
    void setHasJumbotron(bool hasJumbotron) override { _hasJumbotron = hasJumbotron; }
    bool hasGreeting() const { return _hasGreeting; }
    bool hasJumbotron() const { return _hasJumbotron; }
    // True once the record has said so; false without a record.
    bool isInformationOnLeft() const override;
    bool isInformationMenuOpen() const override;
    bool isWideMediaWall() const override { return false; }
    // No template record: the movie's record is untyped, and none without one.
    std::shared_ptr<BaseRefData> refData() const override { return nullptr; }
    std::optional<QVariantMap> movieRecord() const;
    void greetingPlayClickHandler() override;

    // The movie draws these itself, or this booth has none of them.
    void setGreetingButton(const QString&) override {}
    void setIsRepOnline(bool) override {}
    void setSloganText(const QString&) override {}
    void setInformationBtn(const QString&) override {}
    void setInformationButtons(const Labels&, QWidget*) override {}
    void repImage(const QString&) override {}
    void setForumButtons(const Entries&, QWidget*) override {}
    void setBrandingColors(const QString&, const QString&) override {}
    void setForumButtonsBrandingColors(const QString&, const QString&) override {}
    void setInformationButtonsBrandingColors(const QString&, const QString&) override {}
    void setTemplateId(int) override {}

private:
    MovieClipBase* part(const char* name) const;
    QVariant value(const char* name) const;
    bool answer(const char* name, bool& last) const;

    mutable bool _lastInformationOnLeft = false;
    mutable bool _lastInformationMenuOpen = false;
};

} // namespace vx::attendee::booth
