/*
 * Compiles one variant of a shader into a GL program and feeds it uniforms. The constructor puts a
 * preamble of macros before the source, compiles both stages, links them and then looks up the
 * uniforms. `Use` makes the program current and sends only the properties that changed since it
 * last did; blending and lamps are set afterwards, since those calls act on whichever program is
 * current.
 */
#include "engine/render/gl/Program.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::pair<const char*, TextureUnit> Samplers[] = {
    {"uTexture", TextureUnit::Main},       {"uSecondTexture", TextureUnit::Second},
    {"uThirdTexture", TextureUnit::Third}, {"uNoise", TextureUnit::Noise},
    {"uShadowMap", TextureUnit::Shadows},  {"uSceneDepths", TextureUnit::SceneDepths}};

/// How many vectors the device passes from a corner to the pixels between: 15 at the least.
int MostVaryings() {
    // Asked once and kept for all programs. The 15 stands if the query writes nothing.
    static const int most = [] {
        GLint vectors = 15;
        glGetIntegerv(GL_MAX_VARYING_VECTORS, &vectors);
        return vectors;
    }();
    return most;
}

// The text has to come first in the source, as GLSL ES accepts `#version` only at the very start.
// A switch that is off is left undefined rather than set to 0, so shaders must test it with
// `#ifdef` or `defined`.
std::string Preamble(GLenum stage, const ShaderVariant& variant) {
    const std::pair<const char*, bool> switches[] = {{"VERTEX", stage == GL_VERTEX_SHADER},
                                                     {"FRAGMENT", stage == GL_FRAGMENT_SHADER},
                                                     {"OUTLINE", variant.pass == ShaderVariant::Pass::Outline},
                                                     {"CASTER", variant.pass == ShaderVariant::Pass::Shadow},
                                                     {"OVER_PICTURE", variant.pass == ShaderVariant::Pass::Over},
                                                     {"TEXTURED", variant.textured},
                                                     {"SHADOWED", variant.shadowed},
                                                     {"SEE_THROUGH", variant.seeThrough}};
    // By the language's defaults a fragment's textures are read at low precision and its whole numbers at medium, and
    // a software renderer rounds each such value to half precision and back wherever it is used: every shader here
    // works at full precision anyway, and so reads at it too.
    std::string text = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n#define LAMPS {}\n"
        "#define MOST_VARYINGS {}\n",
        variant.lamps, MostVaryings());
    for (const auto& [macro, on] : switches) {
        if (on) text += fmt::format("#define {}\n", macro);
    }
    return text;
}

// Shaders and programs are queried by different GL functions of the same form, so the caller
// passes the pair that fits. A log longer than the array is cut short.
bool Succeeded(GLuint object, GLenum status, auto get, auto getLog, const Shader& shader) {
    GLint succeeded = GL_FALSE;
    get(object, status, &succeeded);
    if (succeeded) return true;
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    Log::Error("The shader {} does not compile: {}", shader.Path(), log.data());
    return false;
}

bool IsScalar(GLuint program, const char* uniform) {
    GLuint index = 0;
    GLint type = 0;
    glGetUniformIndices(program, 1, &uniform, &index);
    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_TYPE, &type);
    return type == GL_FLOAT;
}

}  // namespace

Program::Program(const Shader& shader, const ShaderVariant& variant) {
    // The fragment stage is not tried when the vertex stage fails, and `valid` then stays false.
    if (!Attach(GL_VERTEX_SHADER, shader, variant) || !Attach(GL_FRAGMENT_SHADER, shader, variant)) return;
    glLinkProgram(name);
    valid = Succeeded(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader);
    if (valid) FindUniforms(shader);
}

bool Program::Attach(GLenum stage, const Shader& shader, const ShaderVariant& variant) {
    // A shadow needs depth alone.
    const bool blank = stage == GL_FRAGMENT_SHADER && variant.pass == ShaderVariant::Pass::Shadow;
    // The vertex stage of a shadow still compiles the whole source, so the shader can move its
    // vertices there as in other passes.
    const std::string text = Preamble(stage, variant) + (blank ? "void main() {}" : shader.Source());
    const char* source = text.c_str();
    const GLuint part = glCreateShader(stage);
    glShaderSource(part, 1, &source, nullptr);
    glCompileShader(part);
    const bool compiled = Succeeded(part, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader);
    glAttachShader(name, part);
    // The shader is only marked for deletion: GL keeps it while it is attached and frees it along
    // with the program.
    glDeleteShader(part);
    return compiled;
}

void Program::FindUniforms(const Shader& shader) {
    // `glUniform1i` below writes to the current program, so this one has to be made current first.
    glUseProgram(name);
    // A sampler the shader lacks has location -1, which GL ignores without an error.
    for (const auto& [sampler, unit] : Samplers)
        glUniform1i(glGetUniformLocation(name, sampler), std::to_underlying(unit));
    blending = glGetUniformLocation(name, "uBlending");
    lamps = glGetUniformLocation(name, "uLamps");
    lampCount = glGetUniformLocation(name, "uLampCount");
    for (const auto& [property, fallback] : shader.Defaults().Entries()) {
        const GLint location = glGetUniformLocation(name, property.c_str());
        // Properties that the linked program does not use are dropped here. The empty `sent` makes
        // the first `Use` send each remaining one.
        if (location >= 0) properties.push_back({property, location, IsScalar(name, property.c_str()), fallback, {}});
    }
}

void Program::Use(const MaterialProperties& values, const MaterialProperties& overrides) {
    glUseProgram(name);
    for (Uniform& property : properties) {
        const Vec4* value = overrides.Find(property.name);
        if (!value) value = values.Find(property.name);
        if (!value) value = &property.fallback;
        // Uniform values stay with the program while others are in use, so an equal value need not
        // be sent again. This holds only as long as nothing else writes these uniforms.
        if (property.sent == *value) continue;
        property.sent = *value;
        property.scalar ? glUniform1f(property.location, value->x) : glUniform4fv(property.location, 1, &value->x);
    }
}

void Program::SetLamps(std::span<const Vec4> values) const {
    // Variants whose shader does not use the lamp count have no location for it.
    if (lampCount < 0) return;
    // Each lamp takes two vectors, so six values mean three lamps.
    glUniform1i(lampCount, static_cast<GLint>(values.size() / 2));
    // The first lamps are read whether or not they shine, so those that are missing are dark.
    std::array<Vec4, 2 * ShaderVariant::MostLamps> sent{};
    std::ranges::copy(values.first(std::min(values.size(), sent.size())), sent.begin());
    // With one lamp two vectors are given but four are sent, the last two zero, which overwrites a
    // second lamp left from an earlier call.
    glUniform4fv(lamps, static_cast<GLsizei>(std::max(values.size(), 2 * ShaderVariant::LampsAlwaysRead)), &sent[0].x);
}

}  // namespace engine
