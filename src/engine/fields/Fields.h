#pragma once

#include "engine/fields/FieldCodecs.h"

namespace engine {

/// What `Describe` lists its fields to. The one list loads a thing from content, copies it, and shows it.
///
/// A field may be a bool, number, text, scoped enumeration, vector, `Color`, `Quat`, `Rect`, `Ref`, asset
/// (`std::shared_ptr`), raw `Value`, anything with a `Describe` of its own, or an optional, vector, array or
/// text-keyed map of these. Specialise `FieldCodec` for more.
class Fields {
public:
    /// Content may leave it out.
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (!reader) return written.Set(name, FieldCodec<T>::Write(field, showing));
        if (const Value* value = Take(name)) reader->Read(*value, field, name);
    }

    /// Content that leaves it out, or empty, is refused.
    template <class T>
    void Required(std::string_view name, T& field) {
        Optional(name, field);
        if (!reader) return;
        if constexpr (requires { FieldCodec<T>::Missing(field); }) {
            if (FieldCodec<T>::Missing(field)) Lacks(name);
        } else if (!source->Find(name)) {
            Lacks(name);
        }
    }

    /// State that the driver shows, but that is neither loaded nor copied.
    template <class T>
    void Shown(std::string_view name, T value) {
        if (showing) written.Set(name, FieldCodec<T>::Write(value, true));
    }

    /// Refuses content for which a rule over the fields listed so far does not hold.
    void Expect(bool holds, std::string_view complaint);

    /// Refuses content in which `entity` lacks one of these components.
    template <class... Siblings>
    void Needs(const Entity& entity) {
        if (reader)
            (Expect(entity.Get<Siblings>(), "needs a " + std::string(base::TypeName<Siblings>()) + " beside it"), ...);
    }

    /// True while fields are being filled, by content or by a copy.
    bool Loading() const { return reader != nullptr; }

private:
    template <class T>
    friend struct FieldCodec;

    explicit Fields(bool showing) : showing(showing) {}
    Fields(const Value& source, FieldReader& reader);

    const Value* Take(std::string_view name);
    void Lacks(std::string_view name);
    void RefuseUnknown();

    const Value* source = nullptr;
    FieldReader* reader = nullptr;
    std::vector<const Value*> taken;
    Value written{Value::Map{}};
    bool showing = false;
};

template <Described T>
struct FieldCodec<T> {
    static Value Write(T& described, bool showing) {
        Fields fields(showing);
        described.Describe(fields);
        return std::move(fields.written);
    }

    static void Read(const Value& value, T& described, FieldReader& reader) {
        Fields fields(value, reader);
        described.Describe(fields);
        fields.RefuseUnknown();
    }
};

template <class T>
void FieldReader::Read(const Value& value, T& field) {
    FieldCodec<T>::Read(value, field, *this);
}

/// The fields that a copy takes over.
template <Described T>
Value WriteFields(T& described) {
    return FieldCodec<T>::Write(described, false);
}

/// Those, and the ones that are only shown.
template <Described T>
Value ShowFields(T& described) {
    return FieldCodec<T>::Write(described, true);
}

/// Fills something that stands outside any scene.
template <class T>
base::Result<> ReadFields(const Value& value, T& target) {
    FieldReader reader;
    reader.Read(value, target);
    return reader.Outcome();
}

}  // namespace engine
