/*
 * Holds the file type strings as shared constants in a class that cannot be instantiated, so that
 * code such as the icon lookup refers to one spelling of each. The values are compared as they
 * stand, including their case.
 */
#pragma once

#include <QString>

namespace vx::common::data {

// The file types that the server names in file records.
class FileTypeConstants {
public:
    FileTypeConstants() = delete;

    static inline const QString DOC = QStringLiteral("doc");
    static inline const QString DOCX = QStringLiteral("docx");
    static inline const QString TXT = QStringLiteral("txt");
    static inline const QString XLS = QStringLiteral("xls");
    static inline const QString XLSX = QStringLiteral("xlsx");
    static inline const QString PPT = QStringLiteral("ppt");
    static inline const QString PPTX = QStringLiteral("pptx");
    static inline const QString PPS = QStringLiteral("pps");
    static inline const QString PPSX = QStringLiteral("ppsx");
    static inline const QString PDF = QStringLiteral("pdf");
    // Begins with a capital, so a case-sensitive comparison with "link" fails. The icon table has
    // no entry for it, and it gets the general icon.
    static inline const QString LINK = QStringLiteral("Link");
    static inline const QString MP3 = QStringLiteral("mp3");
    static inline const QString WAV = QStringLiteral("wav");
    static inline const QString MID = QStringLiteral("mid");
    static inline const QString MPG = QStringLiteral("mpg");
    static inline const QString MPEG = QStringLiteral("mpeg");
    static inline const QString WMV = QStringLiteral("wmv");
    static inline const QString MOV = QStringLiteral("mov");
    // JPEG and GIF have a second constant in capitals, because "JPEG" and "jpeg" are different
    // keys in a lookup. "PNG" or "JPG" in capitals matches no constant here.
    static inline const QString JPEG_UPPER = QStringLiteral("JPEG");
    static inline const QString JPEG = QStringLiteral("jpeg");
    static inline const QString JPG = QStringLiteral("jpg");
    static inline const QString BMP = QStringLiteral("bmp");
    static inline const QString GIF = QStringLiteral("gif");
    static inline const QString PNG = QStringLiteral("png");
    static inline const QString GIF_UPPER = QStringLiteral("GIF");
};

} // namespace vx::common::data
