#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace vx::infra {

// Receives the pictures made of an older deck's file, one deck at a time.
class SlidesGeneratorServiceInterface {
public:
    virtual ~SlidesGeneratorServiceInterface() = default;
    // One picture per slide of the deck whose file is at the address.
    virtual void setThumbs(const QList<QImage>& thumbnails, const QString& address) = 0;
    // The deck's file could not be turned into pictures.
    virtual void thumbsFailed(const QString& address) = 0;
};

// Turns an older deck's file into pictures and tells its receiver.
class ThumbsGeneratorI {
public:
    virtual ~ThumbsGeneratorI() = default;
    virtual void createThumbs(SlidesGeneratorServiceInterface& receiver, const QString& address) = 0;
};

} // namespace vx::infra
