#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vx::platform::logging {

enum class LogLevel { All = 0, Debug = 2, Info = 4, Warn = 6, Error = 8, Fatal = 1000 };

QString levelName(LogLevel level);

struct LogEvent {
    LogLevel level = LogLevel::Info;
    QString category;
    QString message; // placeholders already filled
    qint64 timeMs = 0; // since the epoch, from the scheduler's clock
};

// Receives the lines of loggers whose category passes its filters and whose
// level reaches its threshold.
class LogTarget {
public:
    virtual ~LogTarget();

    // A full category, a prefix followed by ".*", or "*"; empty means all.
    void setFilters(const QStringList& filters);
    const QStringList& filters() const { return _filters; }
    void setLevel(LogLevel level) { _level = level; }
    LogLevel level() const { return _level; }

    bool accepts(const LogEvent& event) const;
    virtual void logEvent(const LogEvent& event) = 0;

private:
    QStringList _filters{QStringLiteral("*")};
    LogLevel _level = LogLevel::All;
};

// Renders each line as time of day, level, category and message, as its
// switches ask, and hands the finished line on.
class LineFormattingTarget : public LogTarget {
public:
    bool includeDate = false;
    bool includeTime = false;
    bool includeLevel = false;
    bool includeCategory = false;
    QString fieldSeparator = QStringLiteral(" ");

    QString format(const LogEvent& event) const;
    void logEvent(const LogEvent& event) override;

protected:
    virtual void internalLog(const QString& line, const LogEvent& event) = 0;
};

QString toLogText(const QString& value);
QString toLogText(const char* value);
QString toLogText(const QVariant& value);
QString toLogText(bool value);
template <typename T>
    requires std::is_arithmetic_v<T>
QString toLogText(T value)
{
    return QString::number(value);
}

// A named logger; "{0}", "{1}" ... in a message are filled from the arguments.
class Logger {
public:
    explicit Logger(QString category = {});

    const QString& category() const { return _category; }

    void log(LogLevel level, const QString& message, const QStringList& args = {}) const;

    template <typename... A>
    void debug(const QString& message, const A&... args) const { log(LogLevel::Debug, message, {toLogText(args)...}); }
    template <typename... A>
    void info(const QString& message, const A&... args) const { log(LogLevel::Info, message, {toLogText(args)...}); }
    template <typename... A>
    void warn(const QString& message, const A&... args) const { log(LogLevel::Warn, message, {toLogText(args)...}); }
    template <typename... A>
    void error(const QString& message, const A&... args) const { log(LogLevel::Error, message, {toLogText(args)...}); }

private:
    QString _category;
};

// The registry of targets.
class Log {
public:
    // A line's message is cut past this many characters (at most three bytes
    // each once encoded): its arguments may hold whatever a server sent.
    static constexpr qsizetype MAX_MESSAGE_CHARS = 8 * 1024;

    static Logger getLogger(const QString& category);
    // Adding a target that is already added has no further effect.
    static void addTarget(const std::shared_ptr<LogTarget>& target);
    static void removeTarget(const std::shared_ptr<LogTarget>& target);
    static bool hasTarget(const std::shared_ptr<LogTarget>& target);
    static void dispatch(const LogEvent& event);

    // Characters a category or a filter must not hold.
    static QString illegalCharacters();
    static bool hasIllegalCharacters(const QString& text);
    // In one pass, so that an argument holding "{1}" is not filled again;
    // the text is cut at MAX_MESSAGE_CHARS.
    static QString fillPlaceholders(const QString& message, const QStringList& args);
};

} // namespace vx::platform::logging
