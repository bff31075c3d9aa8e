// Shared by the video container's loopback tests: the sample event copied,
// so that its on-demand recording can be put in place or served from
// elsewhere, and a handler that keeps the lecture record the server answers.
#pragma once

#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/lecture/pub/handlers/LectureServiceInterfaceHandlers.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>

namespace vx::attendee::webcast::test {

class LectureAnswer : public flashproxy::lecture::InitLectureHandlerInterface {
public:
    void initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result) override { lecture = result; }
    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lecture;
};

// Copies every file of the event in `from` to `to`.
inline bool copyEvent(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// The lecture records of the copied sample event in `event` name its
// on-demand recording at `address` instead of the sample server.
inline bool serveRecordingFrom(const QString& event, const QString& address)
{
    QFile webcasts(QDir(event).filePath(QStringLiteral("parts/webcasts.json")));
    if (!webcasts.open(QIODevice::ReadWrite))
        return false;
    QByteArray text = webcasts.readAll();
    const QByteArray recording = "${base}/static/webcasts/ondemand.mp4";
    if (!text.contains(recording))
        return false;
    text.replace(recording, address.toUtf8());
    return webcasts.resize(0) && webcasts.seek(0) && webcasts.write(text) == text.size();
}

} // namespace vx::attendee::webcast::test
