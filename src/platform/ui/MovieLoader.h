#pragma once

#include "platform/ui/Component.h"

#include <QImage>
#include <QPointer>
#include <memory>

QT_BEGIN_NAMESPACE
class QProcess;
class QTemporaryDir;
QT_END_NAMESPACE

namespace vx::platform::ui {

// Loads and shows a movie. A movie is one of the application's own helper
// programs, found by the file name of the movie's address in the movies
// directory; nothing of the address but that name and its query is used, so
// an address from the network never picks the program. The program gets the
// query and a surface file; it draws its picture into the surface and tells
// on its standard output, one line each: "ready" once loaded, "frame" after
// each new picture, "error <text>" when it cannot go on. The view shows the
// surface scaled to its own size, keeping the surface's proportions. The
// program ends with the view, and with this process.
class MovieLoader : public Component {
    Q_OBJECT
public:
    // Larger surfaces are not read.
    static constexpr qint64 MAX_SURFACE_BYTES = 16 * 1024 * 1024;
    static constexpr int MAX_SURFACE_SIDE = 8192;
    // A longer line from the program ends it.
    static constexpr qint64 MAX_LINE_BYTES = 4096;

    explicit MovieLoader(QWidget* parent = nullptr);
    ~MovieLoader() override;

    // Where the movies are; by default the application's own directory.
    static void setMoviesDirectory(const QString& directory);
    static QString moviesDirectory();

    // Starts the movie of the address, unloading the one before.
    void load(const QString& address);
    // Stops the movie and forgets its picture.
    void unload();
    bool isLoaded() const { return _loaded; }
    // The running program's process id; 0 when none runs.
    qint64 processId() const;

    // The latest picture and its size; null before the first one.
    QImage content() const { return _content; }
    QSize contentSize() const { return _content.size(); }
    // Reads the surface again, so that a picture drawn just before a call of
    // the movie is seen even when its "frame" line has not been read yet.
    QImage readContent();

signals:
    // The movie has loaded.
    void complete();
    // The movie could not be loaded, or said it cannot go on.
    void ioError(const QString& text);
    // A movie that had loaded ended by itself.
    void ended();
    void contentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void readLines();
    void finished();
    void fail(const QString& text);

    QPointer<QProcess> _process;
    std::unique_ptr<QTemporaryDir> _surfaceDir;
    QString _surfacePath;
    QImage _content;
    bool _loaded = false;
};

} // namespace vx::platform::ui
