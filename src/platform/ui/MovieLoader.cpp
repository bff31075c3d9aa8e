/*
 * Runs a helper program as a child process and shows the pictures it writes to a file in a
 * temporary directory. load() starts the program, readLines() turns its output lines into signals,
 * and readContent() takes over a new picture for paintEvent() to draw. An error found on the way
 * goes through fail(), which unloads and then reports, while finished() handles a program that
 * exits by itself. A null _process means that no program is attached.
 */
#include "platform/ui/MovieLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vx::platform::ui {

namespace {

QString& moviesDir()
{
    static QString directory;
    return directory;
}

// The movie's file name: the last part of the address's path, a plain word.
QString movieName(const QString& address)
{
    // The first character may not be a dot, so ".." gives an empty name, as does an address ending
    // in a slash. "movies/clip?id=7" is cut to "movies/clip" and then to "clip".
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    const QString path = address.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    const QString name = path.section(QLatin1Char('/'), -1);
    return word.match(name).hasMatch() ? name : QString();
}

} // namespace

MovieLoader::MovieLoader(QWidget* parent) : Component(parent) {}

MovieLoader::~MovieLoader()
{
    unload();
}

void MovieLoader::setMoviesDirectory(const QString& directory)
{
    // Shared by every loader and read at the next load(); an empty directory brings back the
    // default.
    moviesDir() = directory;
}

QString MovieLoader::moviesDirectory()
{
    return moviesDir().isEmpty() ? QCoreApplication::applicationDirPath() : moviesDir();
}

qint64 MovieLoader::processId() const
{
    return _process ? _process->processId() : 0;
}

void MovieLoader::load(const QString& address)
{
    unload();
    const QString name = movieName(address);
    const QFileInfo program(moviesDirectory() + QLatin1Char('/') + name);
    if (name.isEmpty() || !program.isFile() || !program.isExecutable()) {
        fail(QStringLiteral("no movie at %1").arg(address));
        return;
    }
    // Each load gets a fresh directory, which QTemporaryDir removes again when unload() resets the
    // pointer.
    _surfaceDir = std::make_unique<QTemporaryDir>();
    if (!_surfaceDir->isValid()) {
        fail(QStringLiteral("no surface for %1").arg(address));
        return;
    }
    _surfacePath = _surfaceDir->filePath(QStringLiteral("surface.png"));
    _process = new QProcess(this);
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(_process, &QProcess::readyReadStandardOutput, this, &MovieLoader::readLines);
    connect(_process, &QProcess::finished, this, &MovieLoader::finished);
    connect(_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess emits no finished() when the start itself fails, so this case has to be
        // reported here; a crash still arrives through finished().
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("the movie did not start"));
    });
    const QString query = address.contains(QLatin1Char('?')) ? address.section(QLatin1Char('?'), 1) : QString();
    // The arguments go as a list with no shell between. The query is passed even when empty, which
    // keeps the surface path in second place.
    _process->start(program.absoluteFilePath(), {query, _surfacePath});
}

void MovieLoader::unload()
{
    _loaded = false;
    if (QProcess* process = _process.data()) {
        _process = nullptr;
        // Cut off before the kill: waitForFinished() would otherwise emit finished() and report an
        // end that the caller asked for. The wait has no time limit, and the directory goes only
        // after the program has exited.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(-1);
        delete process;
    }
    _surfaceDir.reset();
    _surfacePath.clear();
    if (!_content.isNull()) {
        _content = {};
        update();
    }
}

void MovieLoader::readLines()
{
    // Listeners run inside the emits below and may unload or replace the movie, so _process is
    // looked at anew for each line.
    while (_process && _process->canReadLine()) {
        const QString line = QString::fromUtf8(_process->readLine(MAX_LINE_BYTES)).trimmed();
        if (line == QLatin1String("ready") && !_loaded) {
            _loaded = true;
            emit complete();
        } else if (line == QLatin1String("frame")) {
            readContent();
        } else if (line.startsWith(QLatin1String("error"))) {
            fail(line.mid(5).trimmed());
            return;
        }
    }
    // A line that never ends is no line of a movie of ours.
    if (_process && _process->bytesAvailable() > MAX_LINE_BYTES)
        fail(QStringLiteral("the movie wrote no lines"));
}

QImage MovieLoader::readContent()
{
    const QFileInfo surface(_surfacePath);
    if (_surfacePath.isEmpty() || !surface.isFile() || surface.size() > MAX_SURFACE_BYTES)
        return _content;
    QImageReader reader(_surfacePath, "png");
    // The size comes from the picture's header, so an oversized picture is turned away before it
    // is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_SURFACE_SIDE || size.height() > MAX_SURFACE_SIDE)
        return _content;
    QImage picture;
    // Decoded into a local picture: when the read fails, the previous content stays on show.
    if (!reader.read(&picture))
        return _content;
    _content = picture;
    update();
    emit contentChanged();
    return _content;
}

// Leaves _content alone, so the last picture stays visible until the next load() or unload().
void MovieLoader::finished()
{
    const bool wasLoaded = _loaded;
    if (QProcess* process = _process.data()) {
        _process = nullptr;
        process->disconnect(this);
        // This runs inside the process's own signal, so the deletion waits for the event loop.
        process->deleteLater();
    }
    _loaded = false;
    if (wasLoaded)
        emit ended();
    else
        emit ioError(QStringLiteral("the movie ended before it had loaded"));
}

void MovieLoader::fail(const QString& text)
{
    unload();
    emit ioError(text);
}

void MovieLoader::paintEvent(QPaintEvent*)
{
    if (_content.isNull())
        return;
    // The largest size that fits and keeps the picture's proportions.
    const double scale = qMin(double(width()) / _content.width(), double(height()) / _content.height());
    // An 800x400 picture in a 400x300 view gets the smaller of 0.5 and 0.75 and is drawn 400x200
    // from the top left corner.
    const QSize fitted(qRound(_content.width() * scale), qRound(_content.height() * scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), fitted), _content);
}

} // namespace vx::platform::ui
