#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picgen {

// A PNG of the picture compressed as hard as zlib goes: every row filter
// strategy is tried and the smallest stream kept. An opaque picture is
// written without alpha, so a PDF can embed its compressed rows as they are;
// where that would come out larger than a PDF writer's own encoding of the
// pixels, a private chunk "pdEn" tells the program to encode it.
// Empty, with the reason in error, when the file would not decode to the
// same pixels.
QByteArray smallestPng(const QImage& image, QString& error);

} // namespace picgen
