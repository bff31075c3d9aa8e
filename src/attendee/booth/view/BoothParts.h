#pragma once

#include "attendee/booth/view/InformationPanelWrapperI.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::attendee::booth {

class BoothAdapterI;

// What the booth kinds built into the client give the booth: a slot of the
// client's context. Each library that brings a kind puts its entries in the
// context it is handed; the booth's commands and mediators read them through
// their facade's context. Without an entry the booth does without: no kiosk,
// no background template, a scripted background shown as its picture.
class BoothParts {
public:
    // The maker of the adapter over a scripted background (its movie as a
    // view), given by the library that reads such movies.
    using ScriptedFactory = std::function<std::unique_ptr<BoothAdapterI>(QWidget* movie)>;
    // Reads a scripted background's record into a movie under the
    // background, then calls done (not when the background is gone first).
    using Done = std::function<void()>;
    using ScriptedLoader = std::function<void(const QString& movieAddress, QWidget* background, Done done)>;

    void setScriptedFactory(ScriptedFactory factory) { _scriptedFactory = std::move(factory); }
    // None without a maker or a movie.
    std::unique_ptr<BoothAdapterI> createScripted(QWidget* movie) const;
    void setScriptedLoader(ScriptedLoader loader) { _scriptedLoader = std::move(loader); }
    // Without a loader (or a background), done runs at once.
    void loadScripted(const QString& movieAddress, QWidget* background, Done done) const;

    // A template id whose booth is drawn on a background of its own, not
    // loaded as a template.
    void addBackgroundTemplate(double templateId) { _backgroundTemplates.append(templateId); }
    bool isBackgroundTemplate(double templateId) const { return _backgroundTemplates.contains(templateId); }

    // The maker of the holder of the booth's information kiosk, given by the
    // kiosk's library.
    void setKioskHolders(InformationPanelWrapperI::Factory factory) { _kioskHolders = std::move(factory); }
    // A new holder under the parent, or none when no kiosk is built in.
    InformationPanelWrapperI* createKioskHolder(QWidget* parent) const;

private:
    ScriptedFactory _scriptedFactory;
    ScriptedLoader _scriptedLoader;
    QList<double> _backgroundTemplates;
    InformationPanelWrapperI::Factory _kioskHolders;
};

} // namespace vx::attendee::booth
