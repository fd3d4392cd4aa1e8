/*
 * Turns draw lists and loose triangles into GL calls and keeps the state they share: the streamed
 * buffers, the meaning of the alpha channel and the number of triangles not yet flushed. A pass
 * starts with `BeginPass`; `Send` uploads the geometry, `Use` picks program, textures and
 * blending, and the draws then refer to ranges of what was sent last. Indexed draws end in
 * `DrawIndexed`, which counts them and decides when to hand over.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/gl/Attributes.h"
#include "engine/render/gl/NoiseTexture.h"

namespace engine {
namespace {

/// A software renderer places triangles on our thread and fills them on its own, but only once it is flushed. Doing
/// that often keeps both at work; doing it soon in a pass has its threads start on the pass's pixels while the rest is
/// placed, instead of waiting for a full load. So a pass hands over its first few triangles, then twice as many each
/// time, up to the most.
constexpr int TrianglesPerFlush = 12000, TrianglesBeforeFirstFlush = 750;

// Asks the driver, so a GL context must be current before a Painter is constructed.
bool IsSoftwareRenderer() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).contains("llvmpipe");
}

}  // namespace

Painter::Painter()
    : software(IsSoftwareRenderer()), white(Image{{1, 1}, 4, {255, 255, 255, 255}}), noise(MakeNoiseTexture()) {
    // Rows of pixels are taken as tightly packed. With GL's default of 4, a row of three one-byte
    // texels would be read as four bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // `Use` binds the main, second and third units but not this one, so binding the noise once is
    // enough here.
    BindTexture(TextureUnit::Noise, resources.Of(noise));
}

void Painter::BeginPass(const FrameUniforms& uniforms, Alpha meaning, Handing handed) {
    alpha = meaning;
    handing = handed;
    handOvers = unflushedTriangles = 0;
    Fill(GL_UNIFORM_BUFFER, frame, std::span(&uniforms, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame);
}

Program* Painter::Use(const Material& material, const Texture* texture, ShaderVariant variant,
                      const MaterialProperties& overrides) {
    if (!material.shader) return nullptr;
    // The caller's `textured` is overwritten: it follows from the texture given, and a shadow is
    // never textured.
    variant.textured = texture && variant.pass != ShaderVariant::Pass::Shadow;
    Program& program = resources.Of(*material.shader, variant);
    if (!program.Valid()) return nullptr;
    program.Use(material.properties, overrides);
    if (material.secondTexture) BindTexture(TextureUnit::Second, resources.Of(*material.secondTexture));
    if (material.thirdTexture) BindTexture(TextureUnit::Third, resources.Of(*material.thirdTexture));
    // Without a texture a single white texel is bound, so nothing from an earlier draw stays on
    // the main unit.
    BindTexture(TextureUnit::Main, resources.Of(texture ? *texture : white));
    SetBlending(material.blend, program);
    return &program;
}

void Painter::SetBlending(Blend blend, const Program& program) const {
    constexpr float RadiantGlow = .3f;
    const bool glows = alpha == Alpha::Glow, adds = blend == Blend::Additive;
    SetCapability(GL_BLEND, blend != Blend::Opaque);
    // Only opaque draws write depth. The mask stays as set here, and it also governs depth clears,
    // so a clear after a blended draw has to turn it on again.
    glDepthMask(blend == Blend::Opaque);
    // Colours come premultiplied. What blends by alpha needs that channel for itself, so it has no glow of its
    // choosing.
    const GLenum kept = adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // With glow in the alpha channel, a radiant draw of alpha .5 over a stored glow of 1 leaves .3
    // * .5 + .5 * 1 = .65; other alpha blending would leave .5.
    const GLenum ownGlow = blend == Blend::Radiant ? GL_CONSTANT_ALPHA : GL_ZERO;
    glBlendColor(0.f, 0.f, 0.f, RadiantGlow);
    glBlendFuncSeparate(GL_ONE, kept, glows && !adds ? ownGlow : GL_ONE, kept);
    const bool writesGlow = glows && (adds || blend == Blend::Opaque);
    // The three shares are plain alpha, glow and not additive. In a glow pass opaque gives (0, 1,
    // 1), additive (0, 1, 0) and alpha blending (1, 0, 1).
    program.SetBlending(Vec3(!writesGlow && !adds, writesGlow, !adds));
}

void Painter::SetCulling(Cull cull, bool mirrored) {
    SetCapability(GL_CULL_FACE, cull != Cull::None);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Clockwise is the front here, the reverse of GL's default. Mirroring turns the winding round,
    // so the front turns with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void Painter::Send(const DrawList& list) {
    instances.Fill(GL_ARRAY_BUFFER, list.Instances());
    posed.Fill(GL_ARRAY_BUFFER, list.Posed());
    Send(list.Geometry());
}

void Painter::Send(const Triangles& triangles) {
    vertices.Fill(GL_ARRAY_BUFFER, triangles.vertices);
    indices.Fill(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
}

void Painter::Draw(const DrawList::Item& item) {
    if (!item.mesh) return DrawTriangles(item.range);

    GpuMesh& mesh = resources.Of(*item.mesh);
    mesh.Bind(*item.mesh);
    // Fed after the mesh is bound, so that positions and normals come from the posed vertices,
    // starting at the item's own first one.
    if (item.firstPosed) {
        const AttributeSource<PosedVertex> source(posed, *item.firstPosed);
        source.Feed(Attribute::Position, offsetof(PosedVertex, position), 3);
        source.Feed(Attribute::Normal, offsetof(PosedVertex, normal), 3);
    }
    // For an item with a mesh, `range` counts instances, not indices. OpenGL ES 3.0 has no draw
    // call that takes a first instance, so the source itself starts there.
    const AttributeSource<MeshInstance> source(instances, item.range.first, true);
    source.Feed(Attribute::InstanceColor, offsetof(MeshInstance, color), 4);
    for (int column = 0; column < 4; ++column)
        source.Feed(Attribute::Matrix, column * sizeof(Vec4), 4, GL_FLOAT, column);
    DrawIndexed(mesh.IndicesAt(item.level), item.range.count);
}

void Painter::DrawTriangles(DrawList::Range range) {
    using Vertex = Triangles::Vertex;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const AttributeSource<Vertex> source(vertices);
    source.Feed(Attribute::Position, offsetof(Vertex, position), 3);
    source.Feed(Attribute::Uv, offsetof(Vertex, uv), 2);
    source.Feed(Attribute::Color, offsetof(Vertex, color), 4);
    source.Feed(Attribute::Extra, offsetof(Vertex, extra), 4);
    // Loose triangles have no instances: constants give them an upward normal, white and the
    // identity matrix, so the same shaders serve.
    SetConstant(Attribute::Normal, Vec4(Axis::Up, 0.f));
    SetConstant(Attribute::InstanceColor, Vec4(1.f));
    for (int column = 0; column < 4; ++column) SetConstant(Attribute::Matrix, Mat4(1.f)[column], column);
    DrawIndexed(range, 1);
}

void Painter::DrawIndexed(DrawList::Range range, std::size_t copies) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(copies));
    // A range of 36 indices drawn 10 times counts as 120 triangles.
    const int triangles = static_cast<int>(range.count / 3 * copies);
    counters.triangles += triangles;
    ++counters.draws;

    unflushedTriangles += triangles;
    // Checked after the draw, so a single draw is never split, however large.
    if (unflushedTriangles > FlushAfter()) HandOver();
}

int Painter::FlushAfter() const {
    if (handing == Handing::Whole) return std::numeric_limits<int>::max();
    int triangles = TrianglesBeforeFirstFlush;
    // The limit goes 750, 1500, 3000, 6000 and from the fourth hand-over on stays at 12000.
    for (int i = 0; i < handOvers && triangles < TrianglesPerFlush; ++i) triangles *= 2;
    return std::min(triangles, TrianglesPerFlush);
}

void Painter::HandOver() {
    if (software) glFlush();
    unflushedTriangles = 0;
    ++handOvers;
}

void Painter::DrawWholePicture() {
    // Without culling, the winding of the shader's triangle does not matter.
    SetCulling(Cull::None);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counters.triangles;
    ++counters.draws;
    HandOver();
}

Material& Painter::Builtin(std::string_view shader, Blend blend) {
    auto found = builtins.find(shader);
    // Kept by shader name alone, so `blend` counts only at the first request. The map's entries do
    // not move, so references returned earlier stay good.
    if (found == builtins.end()) found = builtins.emplace(shader, Material::Create(shader, blend)).first;
    return *found->second;
}

}  // namespace engine
