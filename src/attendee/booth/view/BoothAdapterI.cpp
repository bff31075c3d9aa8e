/*
 * Swaps a movie address's extension for a picture's, leaving the rest of the address as it was.
 */
#include "attendee/booth/view/BoothAdapterI.h"

#include <QRegularExpression>

namespace vx::attendee::booth {

QString BoothAdapterI::scriptedPicture(const QString& movieAddress)
{
    // The lookahead takes ".swf" only at the end or before "?" or "#": "a/b.SWF?v=2" gives
    // "a/b.jpg?v=2", while "b.swfx" stays unchanged.
    static const QRegularExpression movie(QStringLiteral("\\.swf(?=$|[?#])"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString picture = movieAddress;
    const QRegularExpressionMatch found = movie.match(picture);
    if (found.hasMatch())
        picture.replace(found.capturedStart(), found.capturedLength(), QStringLiteral(".jpg"));
    return picture;
}

} // namespace vx::attendee::booth
