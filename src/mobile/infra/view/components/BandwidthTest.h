#pragma once

#include "platform/ui/Event.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <limits>

namespace vx::mobile {

// Measures the device's download speed: fetches one test image several times
// in a row, works out each download's speed from its size and the time from
// the answer's opening to its end, and reports the average in kilobits
// (1,000 bits) per second. A download that neither ends nor fails leaves the
// run open; there is no time-out.
class BandwidthTest : public QObject, public platform::ui::EventDispatcher {
    Q_OBJECT
public:
    // The run has finished; downloadSpeed() holds the average.
    static constexpr const char* COMPLETE = "complete";
    // A download failed: its loader's event passed on (body: the reason,
    // QString); downloadSpeed() is -1 and the run is over.
    static constexpr const char* IO_ERROR = "ioError";
    // The downloads of every run, whatever numOfTests held before.
    static constexpr uint DOWNLOADS_PER_RUN = 3;

    explicit BandwidthTest(const QString& imagePath = QString(), QObject* parent = nullptr);
    ~BandwidthTest() override;

    const QString& imagePath() const { return _imagePath; }
    void setImagePath(const QString& imagePath) { _imagePath = imagePath; }
    uint numOfTests() const { return _numOfTests; }
    void setNumOfTests(uint numOfTests) { _numOfTests = numOfTests; }
    // Whole kilobits per second: NaN before the first run, 0 while one goes
    // on, -1 after an I/O error.
    double downloadSpeed() const { return _downloadSpeed; }
    void setDownloadSpeed(double downloadSpeed) { _downloadSpeed = downloadSpeed; }

    // Starts a fresh run; a download of an earlier run still going is dropped.
    void startBandwidthCheck();

    // The speeds of this run's downloads so far, in order.
    const QList<qint64>& speeds() const { return _speeds; }
    // When the current download opened, on the scheduler's clock; -1 until then.
    qint64 startTime() const { return _startTime; }

private:
    class Loader;

    void startDownload();
    void downloaded(qint64 bytes);
    void failed(const platform::ui::Event& event);
    void report();
    void dropLoader();

    QString _imagePath;
    uint _numOfTests = DOWNLOADS_PER_RUN;
    double _downloadSpeed = std::numeric_limits<double>::quiet_NaN();
    QList<qint64> _speeds;
    qint64 _startTime = -1;
    QPointer<Loader> _loader;
};

} // namespace vx::mobile
