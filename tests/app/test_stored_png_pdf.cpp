// The built-in flat pictures are stored so that a PDF embeds their
// compressed rows as they are, and such a file is no larger than one whose
// writer compresses the same pixels itself.

#include "app/Pictures.h"
#include "pdf/PdfWriter.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct StoredPng {
    std::string name; // picture name, without the ending
};

// Every PNG built in, the module pictures' copies beside their raw pixels too.
std::vector<StoredPng> storedPngs()
{
    tandrel::pictures::contains(QStringLiteral("catalogue/20")); // registers the resources
    std::vector<StoredPng> out;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString name = it.next().mid(QStringLiteral(":/pictures/").size());
        name.chop(4);
        out.push_back({name.toStdString()});
    }
    std::sort(out.begin(), out.end(), [](const StoredPng& a, const StoredPng& b) { return a.name < b.name; });
    return out;
}

// The image data chunks read straight from the file.
QByteArray idatBytes(const QByteArray& png)
{
    QByteArray out;
    for (qsizetype pos = 8; pos + 12 <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + pos);
        if (png.mid(pos + 4, 4) == "IDAT")
            out += png.mid(pos + 8, length);
        pos += 12 + length;
    }
    return out;
}

class StoredPngInPdf : public tandrel::test::TestEnv, public ::testing::WithParamInterface<StoredPng> {
protected:
    qint64 write(const QString& file, const std::function<void(PdfWriter&)>& draw)
    {
        PdfWriter writer;
        writer.SetFileName(QDir(tempDir.path()).filePath(file));
        writer.BeginDoc();
        draw(writer);
        writer.EndDoc();
        return QFileInfo(writer.FileName()).size();
    }
};

TEST_P(StoredPngInPdf, PassedThroughUnchangedAndNoLargerThanEncoded)
{
    const QString name = QString::fromStdString(GetParam().name);
    const QByteArray bytes = tandrel::pictures::storedPng(name);
    ASSERT_FALSE(bytes.isEmpty()) << "no stored PNG for " << GetParam().name;
    const PdfPicture picture = PdfPicture::FromPng(bytes);
    if (picture.isNull()) {
        const QImage pixels = QImage::fromData(bytes, "PNG");
        const qsizetype mark = bytes.indexOf("pdEn");
        if (mark > 0) {
            // Marked for the writer to encode: passed through it would have
            // come out no smaller, give or take the predictor's parameters.
            QByteArray unmarked = bytes;
            unmarked.remove(mark - 4, 12);
            const PdfPicture rows = PdfPicture::FromPng(unmarked);
            ASSERT_FALSE(rows.isNull());
            const QRectF box(20, 20, 80, 80.0 * pixels.height() / pixels.width());
            const qint64 passed = write(QStringLiteral("passed.pdf"), [&](PdfWriter& w) { w.DrawPicture(box, rows); });
            const qint64 encoded = write(QStringLiteral("encoded.pdf"), [&](PdfWriter& w) { w.DrawImage(box, pixels); });
            EXPECT_GT(passed + 96, encoded);
            return;
        }
        // Otherwise only pictures with transparent pixels are left to the writer.
        ASSERT_TRUE(pixels.hasAlphaChannel());
        bool transparent = false;
        for (int y = 0; y < pixels.height() && !transparent; ++y)
            for (int x = 0; x < pixels.width() && !transparent; ++x)
                transparent = qAlpha(pixels.pixel(x, y)) < 255;
        EXPECT_TRUE(transparent) << "an opaque picture stored with alpha";
        return;
    }
    const QImage pixels = QImage::fromData(bytes, "PNG");
    ASSERT_FALSE(pixels.isNull());
    EXPECT_EQ(picture.size(), pixels.size());
    EXPECT_EQ(picture.deflated(), idatBytes(bytes));

    const QRectF box(20, 20, 80, 80.0 * pixels.height() / pixels.width());
    const qint64 passed = write(QStringLiteral("passed.pdf"), [&](PdfWriter& w) { w.DrawPicture(box, picture); });
    const qint64 encoded = write(QStringLiteral("encoded.pdf"), [&](PdfWriter& w) { w.DrawImage(box, pixels); });
    EXPECT_LE(passed, encoded);

    QFile f(QDir(tempDir.path()).filePath(QStringLiteral("passed.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count(idatBytes(bytes)), 1) << "the stored data, unchanged, in the file once";
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, StoredPngInPdf, ::testing::ValuesIn(storedPngs()), tandrel::test::CaseName{});

// The pictures the documents draw most are among those passed through: the
// workspace's logos, maker logos, the banner and the module pictures.
TEST(StoredPngInPdfSet, DocumentPicturesArePassedThrough)
{
    std::set<std::string> stored;
    for (const StoredPng& p : storedPngs())
        stored.insert(p.name);
    for (const char* name : {"catalogue/10", "catalogue/20", "catalogue/30", "catalogue/20001", "catalogue/20220",
                             "paperhouse/kontalo-banner", "roof/module-classic", "roof/module-black",
                             "roof/module-darkblue"}) {
        EXPECT_TRUE(stored.count(name)) << name;
        EXPECT_FALSE(PdfPicture::FromPng(tandrel::pictures::storedPng(QString::fromLatin1(name))).isNull()) << name;
    }
}

} // namespace
