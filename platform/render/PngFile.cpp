/*
 * Converts between PNG data and 8-bit pixels whose first row is the bottom one. Decoding uses
 * libpng's simplified API and fills the caller's outputs only after the whole image has been read;
 * writing uses the row-by-row API. Neither keeps state between calls.
 */
#include "platform/render/PngFile.h"

#include "platform/core/Log.h"

#include <png.h>

#include <cstdio>
#include <memory>

bool PngFile::Decode(std::string_view bytes, int maximumSide, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error) {
    // libpng requires the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // So far only the header has been read, so an oversized image is refused before its pixel
    // buffer is allocated.
    if (image.width < 1 || image.height < 1 || image.width > static_cast<png_uint_32>(maximumSide) ||
        image.height > static_cast<png_uint_32>(maximumSide)) {
        error = "its size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " is not from 1 to " + std::to_string(maximumSide) + " a side";
        png_image_free(&image);
        return false;
    }
    // The size and stride macros below compute from this format, so it has to be set first.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride puts the bottom row first.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // A larger buffer passes; only the first width x height x 4 bytes are used.
    if (width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("Desktop: screenshot [%s] has no pixels; nothing written", path.c_str());
        return false;
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("Desktop: screenshot [%s] cannot be written", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in the libpng calls below jumps back here with a non-zero result, so this branch
    // also handles failures midway through writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("Desktop: screenshot [%s] failed while writing", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    // PNG stores the top row first, so the rows go out from last to first.
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* from = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        // Alpha is dropped: pixel 2 takes bytes 8 to 10 of the source and fills bytes 6 to 8 of
        // the row.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[static_cast<size_t>(x) * 3 + c] = from[static_cast<size_t>(x) * 4 + c];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
