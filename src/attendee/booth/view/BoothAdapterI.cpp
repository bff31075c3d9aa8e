#include "attendee/booth/view/BoothAdapterI.h"

#include <QRegularExpression>

namespace vx::attendee::booth {

namespace {

BoothAdapterI::ScriptedFactory& scripted()
{
    static BoothAdapterI::ScriptedFactory factory;
    return factory;
}

BoothAdapterI::ScriptedLoader& loader()
{
    static BoothAdapterI::ScriptedLoader made;
    return made;
}

} // namespace

void BoothAdapterI::setScriptedFactory(ScriptedFactory factory)
{
    scripted() = std::move(factory);
}

std::unique_ptr<BoothAdapterI> BoothAdapterI::createScripted(QWidget* movie)
{
    return scripted() && movie ? scripted()(movie) : nullptr;
}

void BoothAdapterI::setScriptedLoader(ScriptedLoader made)
{
    loader() = std::move(made);
}

void BoothAdapterI::loadScripted(const QString& movieAddress, QWidget* background, Done done)
{
    if (!done)
        return;
    if (!loader() || !background) {
        done();
        return;
    }
    loader()(movieAddress, background, std::move(done));
}

QString BoothAdapterI::scriptedPicture(const QString& movieAddress)
{
    static const QRegularExpression movie(QStringLiteral("\\.swf(?=$|[?#])"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString picture = movieAddress;
    const QRegularExpressionMatch found = movie.match(picture);
    if (found.hasMatch())
        picture.replace(found.capturedStart(), found.capturedLength(), QStringLiteral(".jpg"));
    return picture;
}

} // namespace vx::attendee::booth
