#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/StreamBuffer.h"

namespace engine {

/// Draws with materials into whatever is bound, and counts what it draws. All passes go through it.
class Painter {
public:
    /// What the alpha channel of the picture holds.
    enum class Alpha { Glow, Coverage };

    /// When a software renderer's threads are given what a pass draws: `Early`, bit by bit, so that they start on it
    /// while this thread goes on; `Whole`, at once when it is done, for a pass that would only queue up behind the
    /// last one, which it then costs them less to fill.
    enum class Handing { Early, Whole };

    Painter();

    void BeginPass(const FrameUniforms& uniforms, Alpha meaning, Handing handing = Handing::Early);

    /// Sets shader, texture and blending for the draws that follow. Null when the shader is broken.
    Program* Use(const Material& material, const Texture* texture, ShaderVariant variant = {},
                 const MaterialProperties& overrides = {});
    static void SetCulling(Cull cull, bool mirrored = false);

    /// What `Draw` and `DrawTriangles` then take from.
    void Send(const DrawList& list);
    void Send(const Triangles& triangles);

    void Draw(const DrawList::Item& item);
    void DrawTriangles(DrawList::Range indices);
    /// One triangle over the whole picture, for a shader that includes "include/WholePicture".
    void DrawWholePicture();
    /// Has a software renderer start on what it was given, while this thread prepares what comes next.
    void HandOver();

    /// A material of the engine's own, with the shader of that name.
    Material& Builtin(std::string_view shader, Blend blend = Blend::Opaque);

    GpuResources resources;
    DrawCounters counters;
    /// It draws on the processor, where a read that blends four texels costs twice one that does not.
    const bool software;

private:
    void SetBlending(Blend blend, const Program& program) const;
    void DrawIndexed(DrawList::Range indices, std::size_t copies);
    /// How many triangles may wait before the next hand-over.
    int FlushAfter() const;

    GlBuffer frame;
    StreamBuffer instances{software}, posed{software}, vertices{software}, indices{software};
    Alpha alpha = Alpha::Coverage;
    Handing handing = Handing::Early;
    Texture white, noise;
    int unflushedTriangles = 0;
    /// How often this pass has been handed over so far.
    int handOvers = 0;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> builtins;
};

}  // namespace engine
