/*
 * Turns the plain field types into a `Value` and back. `Write` picks an `Encode` by the type of
 * the field; `Read` picks a `Decode`, which either assigns the field or returns the text that
 * `Read` passes on as a complaint. A value that does not fit leaves the field as it was.
 */
#include "engine/fields/FieldCodecs.h"

namespace engine {
namespace {

// Whole and real numbers are separate alternatives of `Value`, so 3 and 3.5 arrive differently;
// both count as numbers here, while a bool does not.
std::optional<double> NumberOf(const Value& value) {
    if (const auto* whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = value.As<double>()) return *real;
    return std::nullopt;
}

// The length must be exactly `N`, and a single item that is no number refuses the whole list.
template <int N>
std::optional<Vec<N>> ListOfNumbers(const Value& value) {
    const auto* list = value.As<Value::List>();
    if (!list || list->size() != N) return std::nullopt;
    Vec<N> numbers{};
    for (int i = 0; i < N; ++i) {
        const auto number = NumberOf((*list)[i]);
        if (!number) return std::nullopt;
        numbers[i] = static_cast<float>(*number);
    }
    return numbers;
}

Value Encode(bool flag) {
    return {flag};
}
Value Encode(double number) {
    return {number};
}
Value Encode(const Value& value) {
    return value;
}

template <int N>
Value Encode(const Vec<N>& vector) {
    Value::List list;
    for (int i = 0; i < N; ++i) list.push_back({double{vector[i]}});
    return {std::move(list)};
}

// Stored as angles, which `Decode` turns back with `Euler`.
Value Encode(const Quat& rotation) {
    return Encode(EulerAngles(rotation));
}
Value Encode(const Color& color) {
    return Encode(color.Rgba());
}
Value Encode(const Rect& rect) {
    return Encode(Vec4(rect.min, rect.max));
}

/// Each `Decode` answers with what it expected, or with nothing when the value fits.
using Expectation = std::optional<std::string>;

// `found` may be a pointer or an optional: it is only tested and dereferenced.
template <class T, class Found>
Expectation Assign(T& field, const Found& found, std::string_view expected) {
    if (!found) return std::string(expected);
    field = static_cast<T>(*found);
    return std::nullopt;
}

Expectation Decode(const Value& value, bool& flag) {
    return Assign(flag, value.As<bool>(), "true or false");
}
Expectation Decode(const Value& value, Value& raw) {
    return Assign(raw, &value, "");
}
Expectation Decode(const Value& value, std::floating_point auto& number) {
    return Assign(number, NumberOf(value), "a number");
}

template <int N>
Expectation Decode(const Value& value, Vec<N>& vector) {
    // A single number goes to each component, so 2 fills a `Vec3` with (2, 2, 2).
    if (const auto all = NumberOf(value)) return Assign(vector, all, "");
    // The index `N - 2` fits vectors of two to four components only; another size needs its own
    // text here.
    return Assign(vector, ListOfNumbers<N>(value), std::array{"two numbers", "three numbers", "four numbers"}[N - 2]);
}

Expectation Decode(const Value& value, Quat& rotation) {
    const auto degrees = ListOfNumbers<3>(value);
    return Assign(rotation, degrees ? std::optional(Euler(*degrees)) : std::nullopt, "three angles");
}

// Text, three numbers and four numbers exclude one another, so at most one of these steps sets
// `found`.
Expectation Decode(const Value& value, Color& color) {
    std::optional<Color> found;
    if (const auto* text = value.As<std::string>()) found = Color::Parse(*text);
    if (const auto rgb = ListOfNumbers<3>(value)) found = Color{rgb->r, rgb->g, rgb->b};
    if (const auto rgba = ListOfNumbers<4>(value)) found = Color{rgba->r, rgba->g, rgba->b, rgba->a};
    return Assign(color, found, "a colour: \"#rrggbb\" in quotes, or three or four numbers");
}

Expectation Decode(const Value& value, Rect& rect) {
    const auto edges = ListOfNumbers<4>(value);
    if (!edges) return "[left, bottom, right, top]";
    // The same order as `Encode` writes: [0, 1, 4, 3] has its `min` at (0, 1) and its `max` at (4,
    // 3).
    rect = {{edges->x, edges->y}, {edges->z, edges->w}};
    return std::nullopt;
}

}  // namespace

template <OneOf<bool, float, double, Vec2, Vec3, Vec4, Quat, Color, Rect, Value> T>
Value FieldCodec<T>::Write(const T& field, bool) {
    return Encode(field);
}

template <OneOf<bool, float, double, Vec2, Vec3, Vec4, Quat, Color, Rect, Value> T>
void FieldCodec<T>::Read(const Value& value, T& field, FieldReader& reader) {
    if (const Expectation expected = Decode(value, field)) reader.Complain(value.place, "expected " + *expected);
}

// The bodies of `Write` and `Read` are visible in this source alone, so a type added to the list
// in the header needs a line here too, or its users will not link.
template struct FieldCodec<bool>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;
template struct FieldCodec<Vec2>;
template struct FieldCodec<Vec3>;
template struct FieldCodec<Vec4>;
template struct FieldCodec<Quat>;
template struct FieldCodec<Color>;
template struct FieldCodec<Rect>;
template struct FieldCodec<Value>;

void FieldCodec<std::string>::Read(const Value& value, std::string& field, FieldReader& reader) {
    if (const Expectation expected = Assign(field, value.As<std::string>(), "a text (quote it)"))
        reader.Complain(value.place, "expected " + *expected);
}

}  // namespace engine
