// Decks for the tests of the slide movie: PDFs of plain coloured pages made
// on the spot, served on loopback, and an address that accepts and never
// answers. The test target links Qt6::HttpServer.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTcpServer>
#include <QUrl>

#include <vector>

namespace vx::test {

struct DeckPage {
    QSizeF points;
    QColor colour;
};

// A PDF whose pages are filled with their colours, at their sizes in points.
inline QByteArray pdfDeck(const std::vector<DeckPage>& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        writer.setPageSize(QPageSize(pages[i].points, QPageSize::Point));
        if (i == 0)
            painter.begin(&writer);
        else
            writer.newPage();
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), pages[i].colour);
    }
    painter.end();
    return buffer.data();
}

// Serves named files; a name it does not hold is not found. "silent" is an
// address that takes the request and never answers.
class DeckServer {
public:
    DeckServer()
    {
        _http.route("/decks/<arg>", [this](const QString& name) {
            if (!files.contains(name))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("application/pdf", files.value(name));
        });
        _port = _http.listen(QHostAddress::LocalHost, 0);
        _silent.listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString& name) const { return QStringLiteral("http://127.0.0.1:%1/decks/%2").arg(_port).arg(name); }
    QString silentUrl() const { return QStringLiteral("http://127.0.0.1:%1/decks/quiet.pdf").arg(_silent.serverPort()); }

    QHash<QString, QByteArray> files;

private:
    QHttpServer _http;
    quint16 _port = 0;
    QTcpServer _silent;
};

} // namespace vx::test
