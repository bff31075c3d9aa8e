#include "platform/logging/Log.h"

#include "platform/runtime/Scheduler.h"

#include <QDateTime>

#include <algorithm>

namespace vx::platform::logging {

namespace {
QList<std::shared_ptr<LogTarget>>& targets()
{
    static QList<std::shared_ptr<LogTarget>> list;
    return list;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return QStringLiteral("DEBUG");
    case LogLevel::Info: return QStringLiteral("INFO");
    case LogLevel::Warn: return QStringLiteral("WARN");
    case LogLevel::Error: return QStringLiteral("ERROR");
    case LogLevel::Fatal: return QStringLiteral("FATAL");
    case LogLevel::All: break;
    }
    return QStringLiteral("ALL");
}

LogTarget::~LogTarget() = default;

void LogTarget::setFilters(const QStringList& filters)
{
    _filters = filters;
}

bool LogTarget::accepts(const LogEvent& event) const
{
    if (event.level < _level)
        return false;
    if (_filters.isEmpty())
        return true;
    for (const QString& filter : _filters) {
        if (filter == QLatin1String("*"))
            return true;
        if (filter.endsWith(QLatin1String(".*"))) {
            if (event.category.startsWith(filter.left(filter.size() - 1)))
                return true;
        } else if (filter == event.category) {
            return true;
        }
    }
    return false;
}

QString LineFormattingTarget::format(const LogEvent& event) const
{
    QStringList parts;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(event.timeMs);
    if (includeDate)
        parts << when.date().toString(QStringLiteral("M/d/yyyy"));
    if (includeTime) {
        const QTime time = when.time();
        parts << twoDigits(time.hour()) + ':' + twoDigits(time.minute()) + ':' + twoDigits(time.second()) + '.'
                     + QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
    }
    if (includeLevel)
        parts << '[' + levelName(event.level) + ']';
    if (includeCategory)
        parts << event.category;
    parts << event.message;
    return parts.join(fieldSeparator);
}

void LineFormattingTarget::logEvent(const LogEvent& event)
{
    internalLog(format(event), event);
}

QString toLogText(const QString& value) { return value; }
QString toLogText(const char* value) { return QString::fromUtf8(value); }
QString toLogText(const QVariant& value) { return value.toString(); }
QString toLogText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

Logger::Logger(QString category) : _category(std::move(category)) {}

void Logger::log(LogLevel level, const QString& message, const QStringList& args) const
{
    if (targets().isEmpty())
        return;
    LogEvent event;
    event.level = level;
    event.category = _category;
    event.message = Log::fillPlaceholders(message, args);
    event.timeMs = runtime::scheduler().currentTimeMs();
    Log::dispatch(event);
}

Logger Log::getLogger(const QString& category)
{
    return Logger(category);
}

void Log::addTarget(const std::shared_ptr<LogTarget>& target)
{
    if (target && !targets().contains(target))
        targets().append(target);
}

void Log::removeTarget(const std::shared_ptr<LogTarget>& target)
{
    targets().removeAll(target);
}

bool Log::hasTarget(const std::shared_ptr<LogTarget>& target)
{
    return targets().contains(target);
}

void Log::dispatch(const LogEvent& event)
{
    // Over a copy: a target may add or remove targets while it logs.
    const auto current = targets();
    for (const auto& target : current) {
        if (target->accepts(event))
            target->logEvent(event);
    }
}

QString Log::illegalCharacters()
{
    return QStringLiteral("[]~$^&\\/(){}<>+=`!#%?,:;'\"@");
}

bool Log::hasIllegalCharacters(const QString& text)
{
    const QString illegal = illegalCharacters();
    for (const QChar c : text) {
        if (illegal.contains(c))
            return true;
    }
    return false;
}

QString Log::fillPlaceholders(const QString& message, const QStringList& args)
{
    QString text;
    bool cut = false;
    const auto add = [&](QStringView part) {
        const qsizetype room = MAX_MESSAGE_CHARS - text.size();
        cut = cut || part.size() > room;
        text += part.left(room);
    };
    const QStringView whole(message);
    qsizetype i = 0;
    while (i < whole.size() && !cut) {
        if (whole[i] == u'{') {
            const qsizetype close = whole.indexOf(u'}', i + 1);
            bool number = false;
            const int index = close > i + 1 ? whole.sliced(i + 1, close - i - 1).toInt(&number) : -1;
            if (number && index >= 0 && index < args.size()) {
                add(args.at(index));
                i = close + 1;
                continue;
            }
        }
        add(whole.sliced(i, 1));
        ++i;
    }
    if (cut) {
        static const QString mark = QStringLiteral("...(cut)");
        text.truncate(MAX_MESSAGE_CHARS - mark.size());
        text += mark;
    }
    return text;
}

} // namespace vx::platform::logging
