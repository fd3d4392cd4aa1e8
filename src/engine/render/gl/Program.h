#pragma once

#include <span>

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Shader.h"

namespace engine {

/// What a shader is compiled for. A software renderer pays for both sides of a branch, so choices are macros.
struct ShaderVariant {
    /// `Over` draws over the finished picture, hidden where the scene's depths stand before it.
    enum class Pass { Color, Outline, Shadow, Over };

    Pass pass = Pass::Color;
    bool textured = false;
    bool shadowed = false;
    bool seeThrough = false;
    /// Room for point lights, none or `MostLamps`; how many of them shine is set with `Program::SetLamps`.
    int lamps = 0;

    static constexpr int MostLamps = 8;
    /// How many of them every variant with lamps reads, shining or not.
    static constexpr std::size_t LampsAlwaysRead = 2;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// One variant of a shader, ready to draw with. One that does not compile is logged, and is not `Valid`.
class Program {
public:
    Program(const Shader& shader, const ShaderVariant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    bool Valid() const { return valid; }

    /// Each property comes from `overrides`, else from `values`, else from the shader.
    void Use(const MaterialProperties& values, const MaterialProperties& overrides = {});

    /// For the program in use.
    void SetBlending(const Vec3& shares) const { glUniform3fv(blending, 1, &shares.x); }
    /// Two values for each lamp; none turns them all off.
    void SetLamps(std::span<const Vec4> values) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        bool scalar;
        Vec4 fallback;
        std::optional<Vec4> sent;
    };

    bool Attach(GLenum stage, const Shader& shader, const ShaderVariant& variant);
    void FindUniforms(const Shader& shader);

    GLuint name = glCreateProgram();
    bool valid = false;
    std::vector<Uniform> properties;
    GLint blending = -1, lamps = -1, lampCount = -1;
};

}  // namespace engine
