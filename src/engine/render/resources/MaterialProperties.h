#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// The names that the engine's own shaders share.
namespace Property {
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view TintColor = "_TintColor";
inline constexpr std::string_view Smoothness = "_Smoothness";
/// Scale in x and y, offset in z and w.
inline constexpr std::string_view TextureScaleOffset = "_TextureScaleOffset";
}  // namespace Property

/// Values for a shader, by name. Each is four numbers; a single number fills all four.
class MaterialProperties {
public:
    struct Entry {
        std::string name;
        Vec4 value;

        bool operator==(const Entry&) const = default;
    };

    void Set(std::string_view name, const Vec4& value);
    void Set(std::string_view name, const Color& color) { Set(name, color.Rgba()); }
    void Set(std::string_view name, float number) { Set(name, Vec4(number)); }
    void SetTextureScaleOffset(Vec2 scale, Vec2 offset) { Set(Property::TextureScaleOffset, Vec4(scale, offset)); }

    void Remove(std::string_view name);
    void Clear() { entries.clear(); }

    const Vec4* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    bool operator==(const MaterialProperties&) const = default;

private:
    std::vector<Entry> entries;
};

template <class T>
struct FieldCodec;
struct Value;
class FieldReader;

/// Content gives a map from names to numbers, colours or lists of four numbers.
template <>
struct FieldCodec<MaterialProperties> {
    static Value Write(const MaterialProperties& field, bool showing);
    static void Read(const Value& value, MaterialProperties& field, FieldReader& reader);
};

}  // namespace engine
