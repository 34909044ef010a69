// Flat pictures (the built-in logos) stored as PNG: the writer passing their
// compressed rows through against encoding their pixels anew, and against the
// floor of a passed-through picture, copying its bytes into a file.
#include "app/Pictures.h"
#include "bench/RatioReporter.h"
#include "data/PictureCatalogue.h"
#include "pdf/PdfWriter.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class NullShell final : public tandrel::platform::Shell {
public:
    bool open(const QString&) override { return true; }
};

// The program's logos as stored (the workspace's own and the module makers',
// 250 to 300 x 100).
const std::vector<QByteArray>& stored()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> v;
        for (const auto& item : tandrel::pictures::kCatalogue)
            if (item.id == 10 || item.id == 20 || item.id == 30 || item.id >= 20000)
                v.push_back(tandrel::pictures::storedPng(QStringLiteral("catalogue/") + QString::fromLatin1(item.file)));
        return v;
    }();
    return all;
}

QRectF place(int i)
{
    return {10.0 + 65.0 * (i % 3), 10.0 + 25.0 * (i / 3), 60.0, 20.0};
}

// A new name for every document: the writer does not write over a file it
// has had shown in this run.
QString target(const char* name)
{
    static QTemporaryDir dir;
    static int n = 0;
    return QDir(dir.path()).filePath(QStringLiteral("%1-%2").arg(++n).arg(QString::fromLatin1(name)));
}

void setSize(benchmark::State& state, const QString& file)
{
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// The pictures as a frame holds them today: decoded, then encoded by the writer.
void BM_FlatEncoded(benchmark::State& state)
{
    NullShell shell;
    tandrel::platform::ScopedShell guard(shell);
    std::vector<QImage> pixels;
    for (const QByteArray& b : stored())
        pixels.push_back(QImage::fromData(b, "PNG"));
    QString file;
    PdfWriter writer;
    for (auto _ : state) {
        file = target("encoded.pdf");
        writer.SetFileName(file);
        writer.BeginDoc();
        for (std::size_t i = 0; i < pixels.size(); ++i)
            writer.DrawImage(place(int(i)), pixels[i]);
        writer.EndDoc();
    }
    setSize(state, file);
}

void BM_FlatPassedThrough(benchmark::State& state)
{
    NullShell shell;
    tandrel::platform::ScopedShell guard(shell);
    // A logo marked for the writer to encode is encoded, as the documents do.
    std::vector<QImage> marked(stored().size());
    for (std::size_t i = 0; i < stored().size(); ++i)
        if (PdfPicture::FromPng(stored()[i]).isNull())
            marked[i] = QImage::fromData(stored()[i], "PNG");
    QString file;
    PdfWriter writer;
    for (auto _ : state) {
        file = target("passed.pdf");
        writer.SetFileName(file);
        writer.BeginDoc();
        for (std::size_t i = 0; i < stored().size(); ++i) {
            const PdfPicture picture = PdfPicture::FromPng(stored()[i]);
            writer.DrawPicture(place(int(i)), picture.isNull() ? PdfPicture(marked[i]) : picture);
        }
        writer.EndDoc();
    }
    setSize(state, file);
}

// The floor: the stored bytes copied into a file.
void BM_FlatCopyBytes(benchmark::State& state)
{
    const QString file = target("copy.bin");
    for (auto _ : state) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write");
        for (const QByteArray& b : stored())
            f.write(b);
    }
    setSize(state, file);
}

BENCHMARK(BM_FlatEncoded)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FlatPassedThrough)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FlatCopyBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("BM_FlatPassedThrough", "BM_FlatCopyBytes", "passed through / copying the bytes");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
