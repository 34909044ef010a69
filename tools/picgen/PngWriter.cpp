#include "tools/picgen/PngWriter.h"

#include <QtEndian>
#include <array>
#include <cstdlib>
#include <vector>
#include <zlib.h>

namespace picgen {

namespace {

// The bytes the predictor's parameters add to a PDF's image object.
constexpr std::size_t kPredictorCost = 96;

enum Filter : unsigned char { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

int paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row filtered: the filter byte, then the differences.
void filterRow(Filter f, const unsigned char* row, const unsigned char* prev, int bytes, int bpp, unsigned char* out)
{
    out[0] = f;
    for (int i = 0; i < bytes; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, b = prev ? prev[i] : 0, c = prev && i >= bpp ? prev[i - bpp] : 0;
        int predicted = 0;
        switch (f) {
        case None: predicted = 0; break;
        case Sub: predicted = a; break;
        case Up: predicted = b; break;
        case Average: predicted = (a + b) / 2; break;
        case Paeth: predicted = paeth(a, b, c); break;
        }
        out[1 + i] = static_cast<unsigned char>(row[i] - predicted);
    }
}

// The usual heuristic: per row the filter whose bytes, read as signed,
// sum to the least.
long signedSum(const unsigned char* filtered, int bytes)
{
    long sum = 0;
    for (int i = 1; i <= bytes; ++i)
        sum += std::abs(int(static_cast<signed char>(filtered[i])));
    return sum;
}

QByteArray deflate(const std::vector<unsigned char>& data, int strategy, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, 15, level == 9 ? 9 : 8, strategy) != Z_OK)
        return {};
    QByteArray out;
    out.resize(qsizetype(deflateBound(&z, uLong(data.size()))));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

void chunk(QByteArray& png, const char* type, const QByteArray& body)
{
    char length[4];
    qToBigEndian<quint32>(quint32(body.size()), length);
    png.append(length, 4);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(body);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start), uInt(png.size() - start));
    char c[4];
    qToBigEndian<quint32>(quint32(crc), c);
    png.append(c, 4);
}

} // namespace

QByteArray smallestPng(const QImage& image, QString& error)
{
    bool alpha = false;
    if (image.hasAlphaChannel()) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !alpha; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width() && !alpha; ++x)
                alpha = qAlpha(line[x]) != 255;
        }
    }
    const QImage img = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int w = img.width(), h = img.height(), bpp = alpha ? 4 : 3, bytes = w * bpp;

    // The candidates: each fixed filter for every row, and per row the
    // filter the heuristic picks.
    constexpr std::array<Filter, 5> kFilters{None, Sub, Up, Average, Paeth};
    std::array<std::vector<unsigned char>, 6> rows;
    for (auto& r : rows)
        r.resize(std::size_t(h) * std::size_t(bytes + 1));
    std::vector<unsigned char> trial(std::size_t(bytes) + 1);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = img.constScanLine(y);
        const unsigned char* prev = y > 0 ? img.constScanLine(y - 1) : nullptr;
        long best = -1;
        for (std::size_t k = 0; k < kFilters.size(); ++k) {
            unsigned char* out = rows[k].data() + std::size_t(y) * std::size_t(bytes + 1);
            filterRow(kFilters[k], row, prev, bytes, bpp, out);
            const long sum = signedSum(out, bytes);
            if (best < 0 || sum < best) {
                best = sum;
                std::copy(out, out + bytes + 1, rows[5].data() + std::size_t(y) * std::size_t(bytes + 1));
            }
        }
    }
    // What a PDF writer makes of the same pixels: the rows without filter
    // bytes at zlib's default level.
    std::vector<unsigned char> plain;
    plain.reserve(std::size_t(h) * std::size_t(bytes));
    for (int y = 0; y < h; ++y)
        plain.insert(plain.end(), img.constScanLine(y), img.constScanLine(y) + bytes);
    const std::size_t written = deflate(plain, Z_DEFAULT_STRATEGY, Z_DEFAULT_COMPRESSION).size();

    QByteArray smallest;
    for (const auto& r : rows)
        for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
            const QByteArray z = deflate(r, strategy, 9);
            if (!z.isEmpty() && (smallest.isEmpty() || z.size() < smallest.size()))
                smallest = z;
        }
    if (smallest.isEmpty()) {
        error = QStringLiteral("zlib failed");
        return {};
    }

    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(w), header.data());
    qToBigEndian<quint32>(quint32(h), header.data() + 4);
    header[8] = 8;                 // bits a sample
    header[9] = alpha ? 6 : 2;     // RGBA or RGB
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    // Passed through, the rows carry their filter bytes and the PDF the
    // predictor's parameters; a small picture can come out larger than the
    // writer's own encoding. Such a PNG is marked for the writer to encode.
    if (!alpha && std::size_t(smallest.size()) + kPredictorCost > written)
        chunk(png, "pdEn", {});
    chunk(png, "IDAT", smallest);
    chunk(png, "IEND", {});

    // The program must see exactly the pixels drawn.
    const QImage back = QImage::fromData(png, "PNG");
    const QImage::Format f = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (back.isNull() || back.convertToFormat(f) != image.convertToFormat(f)) {
        error = QStringLiteral("the PNG does not decode to the pixels drawn");
        return {};
    }
    return png;
}

} // namespace picgen
