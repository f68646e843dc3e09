// png.cpp - writes RGB pixels to a PNG file through libpng, for screenshots of the display.

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/display.h"

namespace display {

bool write_png(const std::string& path, const std::vector<std::uint8_t>& rgb_pixels, int width, int height,
               std::string& why) {
    if (width <= 0 || height <= 0 || rgb_pixels.size() < std::size_t(width) * std::size_t(height) * 3) {
        why = "bad image size";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        why = "out of memory";
        return false;
    }
    // libpng reports failures by longjmp; nothing with a destructor lives between here and the
    // writes below, so the jump crosses only C frames of libpng's own.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        why = "write failed";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Rows unfiltered: screens are mostly flat colour, which compresses well as it is, and the
    // file is then simple to read back.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) {
        png_write_row(png, const_cast<png_bytep>(rgb_pixels.data() + std::size_t(y) * std::size_t(width) * 3));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace display
