// The slide movie: the helper program that plays a deck for the client. The
// client's movie loader starts it with the query of the movie's address and
// a surface file. Two roles, chosen by the query:
// - "connectionName=N": the thumbnail loader. It listens on N + "_toLoader",
//   calls the client on N + "_fromLoader" and walks the deck's pages one
//   frame at a time, for the client to draw.
// - "commandConnectionName=C&eventConnectionName=E": the slide player. It
//   listens on C and answers on E, a slide's pages being its steps.
// A deck is a PDF fetched over HTTP(S). Sizes are bounded: the file, the
// pages played and the picture drawn.
#include "platform/runtime/LocalConnection.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <functional>
#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using vx::platform::runtime::LocalConnection;

constexpr qint64 MAX_DECK_BYTES = 32 * 1024 * 1024;
constexpr int MAX_PAGES = 500;
// Pictures are drawn this high; a page wider than MAX_WIDTH_IN_HEIGHTS times
// its height is cut to that width.
constexpr int SURFACE_HEIGHT = 720;
constexpr double MAX_WIDTH_IN_HEIGHTS = 4.0;

const QString TO_LOADER = QStringLiteral("_toLoader");
const QString FROM_LOADER = QStringLiteral("_fromLoader");

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One deck: fetched, opened and drawn page by page into the surface.
class Deck : public QObject {
public:
    using Progress = std::function<void(qint64 loaded, qint64 total)>;
    using Done = std::function<void(const QString& error)>;

    explicit Deck(QString surface) : _surface(std::move(surface)) {}

    int pageCount() const { return qMin(_document.pageCount(), MAX_PAGES); }
    QSizeF pageSize(int page) const { return _document.pagePointSize(page); }

    void open(const QString& address, Progress progress, Done done)
    {
        if (_reply) {
            _reply->disconnect(this);
            _reply->abort();
            _reply->deleteLater();
        }
        _document.close();
        _bytes.clear();
        const QUrl url(address);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            done(QStringLiteral("not a web address: %1").arg(address));
            return;
        }
        _reply = _network.get(QNetworkRequest(url));
        QNetworkReply* reply = _reply;
        connect(reply, &QNetworkReply::downloadProgress, this, [reply, progress](qint64 loaded, qint64 total) {
            if (loaded > MAX_DECK_BYTES || total > MAX_DECK_BYTES)
                reply->abort();
            else
                progress(loaded, total);
        });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            _bytes += reply->read(MAX_DECK_BYTES + 1 - _bytes.size());
            if (_bytes.size() > MAX_DECK_BYTES)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, done] {
            reply->deleteLater();
            _reply = nullptr;
            if (reply->error() != QNetworkReply::NoError || _bytes.size() > MAX_DECK_BYTES) {
                done(QStringLiteral("deck not fetched: %1").arg(reply->errorString()));
                return;
            }
            _bytes += reply->readAll();
            _buffer.close();
            _buffer.setData(_bytes);
            _buffer.open(QIODevice::ReadOnly);
            _document.load(&_buffer);
            if (_document.status() != QPdfDocument::Status::Ready || pageCount() == 0) {
                done(QStringLiteral("not a deck"));
                return;
            }
            done({});
        });
    }

    // Draws the page into the surface; false when it cannot.
    bool draw(int page)
    {
        const QSizeF points = pageSize(page);
        if (points.width() <= 0 || points.height() <= 0)
            return false;
        const int width = qBound(1, int(SURFACE_HEIGHT * points.width() / points.height()),
                                 int(SURFACE_HEIGHT * MAX_WIDTH_IN_HEIGHTS));
        const QImage picture = _document.render(page, QSize(width, SURFACE_HEIGHT));
        if (picture.isNull())
            return false;
        QSaveFile file(_surface);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
            return false;
        say("frame");
        return true;
    }

private:
    QString _surface;
    QNetworkAccessManager _network;
    QPointer<QNetworkReply> _reply;
    QByteArray _bytes;
    QBuffer _buffer;
    QPdfDocument _document;
};

// What both roles share: the deck, the channel they answer on and the page
// they show.
class Role {
protected:
    Role(LocalConnection& connection, Deck& deck, QString peer)
        : _connection(connection), _deck(deck), _peer(std::move(peer))
    {
    }

    void send(const QString& method, const QCborArray& arguments = {}) { _connection.send(_peer, method, arguments); }

    // Shows the page when the deck has it; the page shown stays otherwise.
    void show(int page)
    {
        if (_ready && page >= 0 && page < _deck.pageCount() && _deck.draw(page))
            _page = page;
    }

    LocalConnection& _connection;
    Deck& _deck;
    QString _peer;
    int _page = 0;
    bool _ready = false;
};

// The thumbnail loader's side of the channel.
class Loader : public Role {
public:
    Loader(LocalConnection& connection, Deck& deck, const QString& name) : Role(connection, deck, name + FROM_LOADER) {}

    void call(const QString& method, const QCborArray& arguments)
    {
        if (method == QLatin1String("loadSlide")) {
            load(arguments.at(0).toString());
        } else if (method == QLatin1String("sampleNextFrame")) {
            if (!_ready)
                return;
            if (_page + 1 < _deck.pageCount() && _deck.draw(_page + 1)) {
                ++_page;
                send(QStringLiteral("sampleFrame"));
            } else {
                send(QStringLiteral("setIsLastFrame"), {true});
            }
        } else if (method == QLatin1String("goToSlide")) {
            show(int(arguments.at(0).toInteger()));
        } else if (method == QLatin1String("nextSlide")) {
            show(_page + 1);
        } else if (method == QLatin1String("prevSlide")) {
            show(_page - 1);
        }
    }

    void connected() { send(QStringLiteral("loaderConnected")); }

private:
    void load(const QString& address)
    {
        _ready = false;
        send(QStringLiteral("sliderLoaderStarted"), {address});
        _deck.open(
            address,
            [this](qint64 loaded, qint64 total) { send(QStringLiteral("slideLoadingProgress"), {loaded, total}); },
            [this](const QString& error) {
                if (error.isEmpty() && _deck.draw(0)) {
                    _page = 0;
                    _ready = true;
                    send(QStringLiteral("slideLoadingComplete"), {true, _deck.pageCount()});
                } else {
                    send(QStringLiteral("slideLoadingError"), {error.isEmpty() ? QStringLiteral("page not drawn") : error, 1});
                }
            });
    }
};

// The slide player's side of the channels; the pages are the steps.
class Player : public Role {
public:
    Player(LocalConnection& connection, Deck& deck, QString events) : Role(connection, deck, std::move(events)) {}

    void call(const QString& method, const QCborArray& arguments)
    {
        if (method == QLatin1String("loadSlide")) {
            _ready = false;
            _deck.open(
                arguments.at(0).toString(), [](qint64, qint64) {},
                [this](const QString& error) {
                    if (!error.isEmpty() || !_deck.draw(0)) {
                        send(QStringLiteral("slideForbidden"));
                        return;
                    }
                    _ready = true;
                    _page = 0;
                    const QSizeF size = _deck.pageSize(0);
                    send(QStringLiteral("slideLoaded"), {size.width(), size.height()});
                });
        } else if (method == QLatin1String("nextStep")) {
            show(_page + 1);
        } else if (method == QLatin1String("prevStep")) {
            show(_page - 1);
        } else if (method == QLatin1String("hasMoreSteps")) {
            send(QStringLiteral("hasMoreStepsResponse"), {_ready && _page + 1 < _deck.pageCount()});
        } else if (method == QLatin1String("getCurrentStep")) {
            send(QStringLiteral("getCurrentStepResponse"), {_page});
        } else if (method == QLatin1String("gotoStep")) {
            show(int(arguments.at(0).toInteger()));
            send(QStringLiteral("gotoStepResponse"));
        } else if (method == QLatin1String("remoteClose")) {
            QCoreApplication::quit();
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Ends with the client that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const pid_t client = getppid();
    if (client == 1 || argc < 3)
        return 2;
    // Draws off screen only.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QUrlQuery query(QString::fromUtf8(argv[1]));
    Deck deck(QString::fromLocal8Bit(argv[2]));
    LocalConnection connection;
    connection.allowSender(client);

    std::unique_ptr<Loader> loader;
    std::unique_ptr<Player> player;
    QString listened;
    if (query.hasQueryItem(QStringLiteral("connectionName"))) {
        const QString name = query.queryItemValue(QStringLiteral("connectionName"));
        loader = std::make_unique<Loader>(connection, deck, name);
        connection.setClient([&](const QString& m, const QCborArray& a) { loader->call(m, a); });
        listened = name + TO_LOADER;
    } else {
        player = std::make_unique<Player>(connection, deck,
                                          query.queryItemValue(QStringLiteral("eventConnectionName")));
        connection.setClient([&](const QString& m, const QCborArray& a) { player->call(m, a); });
        listened = query.queryItemValue(QStringLiteral("commandConnectionName"));
    }
    if (!connection.listen(listened)) {
        say("error cannot listen");
        return 1;
    }
    say("ready");
    if (loader)
        loader->connected();
    return app.exec();
}
