#pragma once

#include <string>
#include <vector>

#include "engine/fields/Value.h"

namespace engine {

class Entity;

/// Fills typed fields from values, and gathers what is wrong with them. Include Fields.h to use it.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    template <class T>
    void Read(const Value& value, T& field);

    /// The same, with `name` leading the way to the field in any complaint.
    template <class T>
    void Read(const Value& value, T& field, std::string_view name) {
        trail.push_back(name);
        Read(value, field);
        trail.pop_back();
    }

    void Complain(const SourcePlace& place, std::string_view reason);

    /// All complaints so far, one a line.
    base::Result<> Outcome() const;

    /// The entity that a scene means by `path`; complains when there is none.
    virtual Entity* Resolve(const std::string& path, const SourcePlace& place);
    /// What a copied reference leads to.
    virtual Object* Remap(Object* original) { return original; }

private:
    std::vector<std::string_view> trail;
    std::vector<std::string> complaints;
};

}  // namespace engine
