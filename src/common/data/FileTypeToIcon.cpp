/*
 * Finds the icon path of a file type in a fixed table and falls back to a general icon for
 * whatever the table lacks.
 */
#include "common/data/FileTypeToIcon.h"

#include "common/data/FileTypeConstants.h"

#include <QHash>

namespace vx::common::data {

QString FileTypeToIcon::getIconForType(const QString& type)
{
    using T = FileTypeConstants;
    // Built by the lambda on the first call and reused afterwards. Because it is not built at
    // namespace scope, it does not depend on the order in which this table and the constants would
    // be initialised at program start.
    static const QHash<QString, QString> icons = [] {
        const QString image = QStringLiteral("assets/common/infra/filetype_image.png");
        const QString sound = QStringLiteral("assets/common/infra/filetype_sound.png");
        const QString doc = QStringLiteral("assets/common/infra/filetype_doc.png");
        const QString pdf = QStringLiteral("assets/common/infra/filetype_pdf.png");
        const QString excel = QStringLiteral("assets/common/infra/filetype_excel.png");
        const QString movie = QStringLiteral("assets/common/infra/filetype_movie.png");
        const QString ppt = QStringLiteral("assets/common/infra/filetype_ppt.png");
        return QHash<QString, QString>{
            {T::BMP, image}, {T::GIF, image}, {T::GIF_UPPER, image}, {T::JPEG, image}, {T::JPEG_UPPER, image},
            {T::JPG, image}, {T::PNG, image}, {T::MID, sound}, {T::MP3, sound}, {T::WAV, sound},
            {T::DOC, doc}, {T::DOCX, doc}, {T::TXT, doc}, {T::PDF, pdf}, {T::XLS, excel},
            {T::XLSX, excel}, {T::MOV, movie}, {T::MPEG, movie}, {T::MPG, movie}, {T::WMV, movie},
            {T::PPS, ppt}, {T::PPSX, ppt}, {T::PPT, ppt}, {T::PPTX, ppt},
        };
    }();
    // The fallback is returned without being added to the table: "xlsx" gives the excel picture,
    // while "XLSX" or an empty type gives the general one.
    return icons.value(type, QStringLiteral("assets/common/infra/filetype_general.png"));
}

} // namespace vx::common::data
