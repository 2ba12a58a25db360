#include "winlayer/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "winlayer/EError.h"

// libjpeg reports fatal errors by calling back; the callback jumps back to
// the phase that called into the library. A C++ exception is raised only
// after control is out of libjpeg's frames, and the phases below keep no
// object with a destructor alive across a jump.
namespace {

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf resume;
    int code;
};

void jumpOnFatalError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->code = errors->library.msg_code;
    std::longjmp(errors->resume, 1);
}

void discardMessage(j_common_ptr, int) {}
void discardOutput(j_common_ptr) {}

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
};

// Each phase returns 0, or the libjpeg message code of the fatal error.
int readHeader(Decoder *decoder, const unsigned char *data, unsigned long size)
{
    if (setjmp(decoder->errors.resume))
        return decoder->errors.code;
    jpeg_create_decompress(&decoder->info);
    jpeg_mem_src(&decoder->info, data, size);
    jpeg_read_header(&decoder->info, TRUE);
    decoder->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder->info);
    return 0;
}

int readScanlines(Decoder *decoder, unsigned char *bits, long stride)
{
    if (setjmp(decoder->errors.resume))
        return decoder->errors.code;
    jpeg_decompress_struct &info = decoder->info;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bits + stride * static_cast<long>(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return 0;
}

// Destroys the decompression object on every path out of decodeJpeg.
struct DecoderGuard {
    Decoder &decoder;
    ~DecoderGuard() { jpeg_destroy_decompress(&decoder.info); }
};

[[noreturn]] void fail(int code)
{
    throw EError(QStringLiteral("JPEG error #%1").arg(code));
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    Decoder decoder;
    std::memset(&decoder, 0, sizeof decoder);
    decoder.info.err = jpeg_std_error(&decoder.errors.library);
    decoder.errors.library.error_exit = jumpOnFatalError;
    decoder.errors.library.emit_message = discardMessage;
    decoder.errors.library.output_message = discardOutput;
    DecoderGuard guard{decoder};

    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    if (const int code = readHeader(&decoder, bytes, static_cast<unsigned long>(data.size())))
        fail(code);
    if (decoder.info.output_components != 3)
        fail(JERR_BAD_J_COLORSPACE);

    QImage image(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height),
                 QImage::Format_RGB888);
    if (image.isNull())
        fail(JERR_OUT_OF_MEMORY);
    if (const int code = readScanlines(&decoder, image.bits(), image.bytesPerLine()))
        fail(code);
    return image;
}
