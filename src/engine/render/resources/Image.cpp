/*
 * Converts between PNG files and pixels in memory. Reading and writing both go through the same
 * row flip, so a picture that is read and written again keeps its way up.
 */
#include "engine/render/resources/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {
namespace {

/// PNG files have the top row first.
Image Flipped(const std::uint8_t* rows, Pixels size, int channels) {
    Image image = Image::Blank(size, channels);
    // In a picture four rows high, row 0 lands in row 3.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(rows + image.Offset({0, y}), size.x * channels, &image.bytes[image.Offset({0, size.y - 1 - y})]);
    return image;
}

}  // namespace

Image Image::Blank(Pixels size, int channels) {
    // The cast comes first so that the whole product is worked out in `std::size_t`, not in `int`.
    return {size, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * channels)};
}

base::Result<Image> Image::FromPng(std::string_view png) {
    Pixels size{};
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!rows) return base::Fail("not a readable PNG picture");
    // The decoder was asked for four channels, so a grey file or one without alpha becomes RGBA as
    // well.
    return Flipped(rows.get(), size, STBI_rgb_alpha);
}

std::string Image::ToPng() const {
    std::string png;
    const auto append = [](void* to, void* data, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
    };
    // The flipped copy lives until the call returns, which is long enough for the writer. A stride
    // of 0 means that the rows are tightly packed.
    stbi_write_png_to_func(append, &png, size.x, size.y, channels, Flipped(bytes.data(), size, channels).bytes.data(),
                           0);
    return png;
}

Color Image::At(Pixels at) const {
    const std::uint8_t* pixel = &bytes[Offset(at)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::Set(Pixels at, const Color& color) {
    // Packing clamps and rounds: 1.5 is stored as 255 and 0.5 as 128, which `At` reads back as
    // about 0.502.
    const PackedColor packed = Pack(color);
    std::copy_n(&packed.r, 4, &bytes[Offset(at)]);
}

}  // namespace engine
