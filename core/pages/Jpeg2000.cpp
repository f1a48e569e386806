/*
 * Compresses a bitmap with OpenJPEG into a sibling of the target and moves it into place once it
 * is complete. The bitmap is brought to 8-bit grey or 24-bit RGB, then spread into one integer
 * plane per component, and the encoder's output passes through callbacks into a QFile. How far it
 * is compressed follows from the pixel count and the number of components. After the sibling is
 * made, each return either discards it first or comes after the move.
 */
#include "core/pages/Jpeg2000.h"

#include <QFileInfo>
#include <QFile>

#include <openjpeg.h>

#include <scankit/SiblingFile.h>

#include <algorithm>
#include <memory>

namespace quillow {

namespace {

// A unique_ptr does not call its deleter on null, so a failed create needs no test here or in the
// two deleters below.
struct CodecDeleter {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
using Codec = std::unique_ptr<opj_codec_t, CodecDeleter>;
using Stream = std::unique_ptr<opj_stream_t, StreamDeleter>;
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

// Grey stays one byte per pixel and a palette or 1-bit image of grey shades
// becomes grey; every other layout is converted to 24-bit, never read as if
// it already were.
QImage NormalisedBitmap(const QImage& bitmap)
{
    if (bitmap.format() == QImage::Format_Grayscale8 || bitmap.format() == QImage::Format_RGB888)
        return bitmap;
    const bool grey = bitmap.depth() <= 8 && bitmap.allGray();
    // Both formats hold one whole byte per sample and no alpha, which BuildImage relies on when it
    // indexes a row.
    return bitmap.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
}

// Expects a bitmap from NormalisedBitmap: whatever is not Format_Grayscale8 is read as three bytes
// per pixel.
Image BuildImage(const QImage& bitmap)
{
    const bool grey = bitmap.format() == QImage::Format_Grayscale8;
    const int components = grey ? 1 : 3;
    opj_image_cmptparm_t params[3] = {};
    for (opj_image_cmptparm_t& p : params) {
        // A step of 1 both ways means no component is subsampled, so each plane has the full width
        // and height.
        p.dx = p.dy = 1;
        p.w = OPJ_UINT32(bitmap.width());
        p.h = OPJ_UINT32(bitmap.height());
        p.prec = 8;
        p.sgnd = 0;
    }
    Image image(opj_image_create(OPJ_UINT32(components), params, grey ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_SRGB));
    if (!image)
        return nullptr;
    image->x0 = image->y0 = 0;
    image->x1 = OPJ_UINT32(bitmap.width());
    image->y1 = OPJ_UINT32(bitmap.height());
    const int width = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        // Rows are fetched one at a time because QImage may pad them, while the planes of the
        // encoder are packed without gaps.
        const uchar* row = bitmap.constScanLine(y);
        for (int c = 0; c < components; ++c) {
            // In an RGB image 10 pixels wide, the green sample of pixel x=2, y=1 is read from
            // row[7] and stored at index 12 of plane 1.
            OPJ_INT32* out = image->comps[c].data + qsizetype(y) * width;
            for (int x = 0; x < width; ++x)
                out[x] = row[x * components + c];
        }
    }
    return image;
}

Stream StreamInto(QFile& file)
{
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE));
    if (!stream)
        return nullptr;
    // With no free function given, the stream does not own the file; the file must outlive it.
    opj_stream_set_user_data(stream.get(), &file, nullptr);
    opj_stream_set_write_function(stream.get(), [](void* buffer, OPJ_SIZE_T size, void* data) -> OPJ_SIZE_T {
        const qint64 written = static_cast<QFile*>(data)->write(static_cast<const char*>(buffer), qint64(size));
        // The library takes -1 as a failed write, so a full disk makes the encoding fail.
        return written < 0 ? OPJ_SIZE_T(-1) : OPJ_SIZE_T(written);
    });
    opj_stream_set_skip_function(stream.get(), [](OPJ_OFF_T offset, void* data) -> OPJ_OFF_T {
        auto* file = static_cast<QFile*>(data);
        return file->seek(file->pos() + offset) ? offset : -1;
    });
    // The JP2 container needs this: the writer goes back to fill in a length once the code stream
    // is finished.
    opj_stream_set_seek_function(stream.get(), [](OPJ_OFF_T offset, void* data) -> OPJ_BOOL {
        return static_cast<QFile*>(data)->seek(offset) ? OPJ_TRUE : OPJ_FALSE;
    });
    return stream;
}

OPJ_CODEC_FORMAT FormatFromName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool codestream = suffix == u"j2k" || suffix == u"j2c" || suffix == u"jpc";
    return codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2;
}

bool Encode(opj_image_t* image, opj_stream_t* stream, OPJ_CODEC_FORMAT format, double rate)
{
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.tcp_numlayers = 1;
    params.cp_disto_alloc = 1;
    // The library wants a compression ratio, not a fraction: a rate of 0.5 is passed as 2, and 1
    // asks for lossless. The reversible transform set below is what makes lossless possible.
    params.tcp_rates[0] = float(1.0 / rate);
    params.irreversible = 0;
    // The encoder refuses more wavelet levels than the smaller side allows.
    const OPJ_UINT32 shortSide = std::min(image->x1, image->y1);
    // With a short side of 20, 5 resolutions remain: 16 fits into it, 32 does not.
    while (params.numresolution > 1 && (OPJ_UINT32(1) << (params.numresolution - 1)) > shortSide)
        --params.numresolution;
    Codec codec(opj_create_compress(format));
    // The library requires this order of calls, and the chain stops at the first that fails.
    return codec && opj_setup_encoder(codec.get(), &params, image) &&
           opj_start_compress(codec.get(), image, stream) && opj_encode(codec.get(), stream) &&
           opj_end_compress(codec.get(), stream);
}

}  // namespace

double Jpeg2000Rate(int width, int height, int components)
{
    const double pixels = double(width) * double(height);
    // 50 by 50 pixels is the largest square that still gets rate 1.
    if (pixels <= 2500.0)
        return 1.0;
    const double bytesPerPixel = components == 1 ? 1.0 : 3.0;
    const double raw = pixels * bytesPerPixel * components;
    // A grey image of 100 by 100 has 10000 raw bytes: 4444.4 plus 550 makes 4994.4, a rate of
    // about 0.499.
    return (raw * 100.0 / (15.0 * 15.0) + 550.0 + 142.0 * (components - 1)) / raw;
}

QString Jpeg2000RateText(double rate)
{
    return QString::asprintf("rate=%g", rate);
}

int WriteJpeg2000(const QImage& bitmap, const QString& path)
{
    // Tested before the sibling is created, so there is nothing to clean up.
    if (bitmap.isNull())
        return -1;
    const QImage source = NormalisedBitmap(bitmap);
    // The encoder writes beside the target, which is replaced only once the
    // whole file is written, as the other formats are: a failed write never
    // leaves a broken file, and a link at the target is replaced, not followed.
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string sibling = scankit::CreateSiblingFile(target);
    if (sibling.empty())
        return -1;
    QFile file(QFile::decodeName(QByteArray::fromStdString(sibling)));
    if (!file.open(QIODevice::WriteOnly)) {
        scankit::DiscardSiblingFile(sibling);
        return -1;
    }
    Stream stream = StreamInto(file);
    Image image = BuildImage(source);
    if (!stream || !image) {
        scankit::DiscardSiblingFile(sibling);
        return -1;
    }
    const int components = int(image->numcomps);
    const double rate = Jpeg2000Rate(source.width(), source.height(), components);
    // The format follows the name the caller asked for, not that of the sibling.
    const bool encoded = Encode(image.get(), stream.get(), FormatFromName(path), rate);
    // The stream still points at the file, so it goes first. Closing then flushes what Qt has
    // buffered, and a write error may show only at that point, which is why the file's error is
    // tested after it.
    stream.reset();
    file.close();
    if (!encoded || file.error() != QFileDevice::NoError) {
        scankit::DiscardSiblingFile(sibling);
        return -2;
    }
    if (!scankit::MoveOverTarget(sibling, target))
        return -1;
    return 0;
}

}  // namespace quillow
