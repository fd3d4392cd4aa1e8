// A small module that tries each part of the web platform layer in a real page: it draws through the renderer's
// calls, reports the page's events, plays a tone, fetches a file, takes links and keeps a count of its visits in stored
// files.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <sys/stat.h>

#include "base/web/PageImport.h"
#include "engine/input/Key.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkInbox.h"
#include "engine/platform/web/Page.h"
#include "engine/platform/web/PageEvents.h"
#include "engine/platform/web/PageLoop.h"
#include "engine/platform/web/PageSound.h"
#include "net/live/SocketThread.h"
#include "net/web/PageFetch.h"

namespace {

using namespace engine;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
uniform vec4 uPlace;
out vec2 along;
void main() {
    along = corner;
    gl_Position = vec4(uPlace.xy + corner * uPlace.zw, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 along;
uniform sampler2D uPicture;
uniform float uBlending;
out vec4 colour;
void main() { colour = texture(uPicture, along * 0.5 + 0.5) * (1.0 - uBlending); })";

/// Drawn as the renderer draws meshes: indexed, a copy for each instance, with the frame's uniforms in a block.
constexpr const char* InstancedVertexShader = R"(#version 300 es
layout(std140) uniform Frame { vec4 uTint; };
layout(location = 0) in vec2 corner;
layout(location = 1) in vec2 offset;
void main() { gl_Position = vec4(offset + corner * 0.1, 0.0, 1.0); })";

constexpr const char* InstancedFragmentShader = R"(#version 300 es
precision highp float;
layout(std140) uniform Frame { vec4 uTint; };
out vec4 colour;
void main() { colour = uTint; })";

constexpr int ToneHertz = 440, ToneRate = 44100;
constexpr float ToneSeconds = 2.f, ToneVolume = .5f;
constexpr int OpeningBlocks = 4;
constexpr float OpeningBlockSeconds = .5f;

void Say(const std::string& line) {
    std::printf("probe: %s\n", line.c_str());
    std::fflush(stdout);
}

/// Says what went wrong when a shader or a program did not take.
template <auto GetStatus, auto GetLog>
void Report(GLuint object, GLenum status, std::string_view what) {
    GLint succeeded = GL_FALSE;
    GetStatus(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    GetLog(object, log.size(), nullptr, log.data());
    Say(std::string(what) + " failed: " + log.data());
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    Report<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, "shader");
    return shader;
}

GLuint Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource),
                 fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    Report<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS, "program");
    return program;
}

struct Drawing {
    GLuint program = 0, buffer = 0, texture = 0;
    GLuint instanced = 0, indices = 0, offsets = 0, frame = 0;
    GLint place = -1;
    std::array<float, 3> background{.05f, .1f, .2f};
    std::array<float, 2> marker{0, 0};
    bool reported = false;
};
Drawing drawing;

void PrepareDrawing() {
    drawing.program = Link(VertexShader, FragmentShader);
    drawing.instanced = Link(InstancedVertexShader, InstancedFragmentShader);
    glUseProgram(drawing.program);
    drawing.place = glGetUniformLocation(drawing.program, "uPlace");
    glUniform1i(glGetUniformLocation(drawing.program, "uPicture"), 0);

    constexpr float Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &drawing.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, drawing.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof Corners, Corners, GL_STATIC_DRAW);

    constexpr GLuint Indices[] = {0, 1, 2, 2, 1, 3};
    constexpr float Offsets[] = {-.8f, -.8f, .8f, -.8f};
    constexpr float Tint[] = {.9f, .2f, .6f, 1};
    glGenBuffers(1, &drawing.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, drawing.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof Indices, Indices, GL_STATIC_DRAW);
    glGenBuffers(1, &drawing.offsets);
    glBindBuffer(GL_ARRAY_BUFFER, drawing.offsets);
    glBufferData(GL_ARRAY_BUFFER, sizeof Offsets, Offsets, GL_STATIC_DRAW);
    // Filled as the renderer fills its frame's block: new storage, then the data.
    glGenBuffers(1, &drawing.frame);
    glBindBuffer(GL_UNIFORM_BUFFER, drawing.frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof Tint, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof Tint, Tint);

    // Four texels: orange, yellow, green, white.
    constexpr std::uint8_t Texels[] = {255, 128, 0, 255, 255, 230, 0, 255, 0, 200, 80, 255, 255, 255, 255, 255};
    glGenTextures(1, &drawing.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, drawing.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 2, 2);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, Texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Say(std::string("renderer ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // As the renderer tells a scalar uniform from others.
    const char* blending = "uBlending";
    GLuint index = 0;
    GLint type = 0;
    glGetUniformIndices(drawing.program, 1, &blending, &index);
    glGetActiveUniformsiv(drawing.program, 1, &index, GL_UNIFORM_TYPE, &type);
    Say(type == GL_FLOAT ? "uBlending is a float" : "uBlending is of type " + std::to_string(type));
}

/// What the renderer asks of the screen before it draws, and a multisampled picture resolved into a texture.
void ProbeFramebuffers() {
    GLint samples = -1, depthBits = 0, stencilBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    Say("screen samples " + std::to_string(samples) + " depth " + std::to_string(depthBits) + " stencil " +
        std::to_string(stencilBits));

    constexpr int Size = 16, Samples = 4;
    GLuint framebuffers[2] = {}, colour = 0, multisampled = 0;
    glGenFramebuffers(2, framebuffers);
    glGenTextures(1, &colour);
    glGenRenderbuffers(1, &multisampled);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, multisampled);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, Size, Size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampled);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glViewport(0, 0, Size, Size);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[1]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[0]);
    glBlitFramebuffer(0, 0, Size, Size, 0, 0, Size, Size, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(Size / 2, Size / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    Say("resolved " + std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " + std::to_string(pixel[2]) +
        (bound == static_cast<GLint>(framebuffers[1]) ? ", bound as made" : ", bound as another"));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(1, &colour);
    glDeleteRenderbuffers(1, &multisampled);
}

/// The texture on a square: its middle, then half its width and height, on the screen's scale of -1 to 1.
void DrawSquare(const std::array<float, 4>& place) {
    glUseProgram(drawing.program);
    glBindTexture(GL_TEXTURE_2D, drawing.texture);
    glBindBuffer(GL_ARRAY_BUFFER, drawing.buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUniform4fv(drawing.place, 1, place.data());
    glUniform1f(glGetUniformLocation(drawing.program, "uBlending"), 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

/// As the renderer hides signs behind the scene: depths drawn at half the screen's size and copied to it, which hide
/// what stands behind them there. Its left half holds a square's depths, and its right half none.
void ProbeDepthsOnScreen() {
    const Page::CanvasSize canvas = Page::MeasureCanvas();
    const int width = canvas.pixels.width, height = canvas.pixels.height;
    constexpr std::array<float, 4> LeftHalf{-.5f, 0.f, .5f, 1.f}, Whole{0.f, 0.f, 1.f, 1.f};
    GLuint framebuffer = 0, depths = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &depths);
    glBindRenderbuffer(GL_RENDERBUFFER, depths);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_DEPTH24_STENCIL8, width / 2, height / 2);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depths);
    glViewport(0, 0, width / 2, height / 2);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    DrawSquare(LeftHalf);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width / 2, height / 2, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    DrawSquare(Whole);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    const auto shownAt = [&](int x) {
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(x, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel[0] + pixel[1] + pixel[2] > 0 ? "shown" : "hidden";
    };
    Say(std::string("depths on the screen: behind them ") + shownAt(width / 4) + ", where there are none " +
        shownAt(3 * width / 4));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depths);
}

void Draw() {
    const Page::CanvasSize canvas = Page::MeasureCanvas();
    glViewport(0, 0, canvas.pixels.width, canvas.pixels.height);
    glClearColor(drawing.background[0], drawing.background[1], drawing.background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const float aspect = static_cast<float>(canvas.pixels.height) / static_cast<float>(canvas.pixels.width);
    DrawSquare({drawing.marker[0], drawing.marker[1], .4f * aspect, .4f});

    glUseProgram(drawing.instanced);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, drawing.frame);
    glBindBuffer(GL_ARRAY_BUFFER, drawing.offsets);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(1, 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, drawing.indices);
    // The second triangle alone, from the middle of the index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, reinterpret_cast<const void*>(3 * sizeof(GLuint)), 2);
    glVertexAttribDivisor(1, 0);
    glDisableVertexAttribArray(1);
    if (std::exchange(drawing.reported, true)) return;
    // The lower left quarter of the square shows the orange texel.
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(canvas.pixels.width / 2 - 4, canvas.pixels.height / 2 - 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixel.data());
    Say("drew " + std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " + std::to_string(pixel[2]));
    // Near the top right corner of each copy, which only the second triangle covers, and near its bottom left.
    const auto at = [&](float x, float y) {
        glReadPixels(static_cast<int>((x + 1) / 2 * canvas.pixels.width),
                     static_cast<int>((y + 1) / 2 * canvas.pixels.height), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixel.data());
        return std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " " + std::to_string(pixel[2]);
    };
    Say("copies " + at(-.75f, -.75f) + ", " + at(.85f, -.75f) + "; beside them " + at(-.85f, -.85f));
}

/// Whether the page was last told to be hidden: told again as it closes, it is no news.
bool hidden = false;

/// As the game saves its preferences when the page is hidden, a file that says so.
void KeepHidden() {
    mkdir("/data/probe", S_IRWXU);
    std::FILE* written = std::fopen("/data/probe/hidden.txt", "w");
    if (!written) return Say("hidden not kept");
    std::fputs("hidden", written);
    std::fclose(written);
}

/// What the page reported, as the engine's events, one line each.
void Report(const PageEvent& event) {
    const std::optional<InputEvent> input = ToInputEvent(event);
    if (!input) {
        if (event.kind == PageEventKind::Visibility) {
            const bool was = std::exchange(hidden, event.state != 0);
            if (hidden && !was) KeepHidden();
        }
        return Say("notice " + std::to_string(static_cast<int>(event.kind)) + " " + std::to_string(event.state));
    }
    const Page::CanvasSize canvas = Page::MeasureCanvas();
    const auto toClip = [&](Vec2 at) {
        drawing.marker = {at.x / canvas.pixels.width * 2 - 1, at.y / canvas.pixels.height * 2 - 1};
    };
    if (const auto* key = std::get_if<KeyEvent>(&*input)) {
        if (key->key == Key::Space && key->down) drawing.background = {.1f, .3f, .9f};
        return Say("key " + std::to_string(static_cast<int>(key->key)) + (key->down ? " down" : " up"));
    }
    if (const auto* text = std::get_if<TextEvent>(&*input)) return Say("text " + text->text);
    if (const auto* touch = std::get_if<TouchEvent>(&*input)) {
        toClip(touch->position);
        return Say("touch " + std::to_string(touch->id) + " phase " + std::to_string(static_cast<int>(touch->phase)) +
                   " at " + std::to_string(static_cast<int>(touch->position.x)) + " " +
                   std::to_string(static_cast<int>(touch->position.y)));
    }
    if (const auto* stick = std::get_if<StickEvent>(&*input)) {
        return Say("stick " + std::to_string(stick->value.x).substr(0, 5) + " " +
                   std::to_string(stick->value.y).substr(0, 5));
    }
    if (const auto* button = std::get_if<MouseButtonEvent>(&*input)) {
        return Say("button " + std::to_string(static_cast<int>(button->button)) + (button->down ? " down" : " up"));
    }
}

/// Kept across reloads by the page: a count of the times the probe has started.
int CountVisit() {
    const std::string file = "/data/probe/visits.txt", fresh = file + ".new";
    int visits = 0;
    if (std::FILE* kept = std::fopen(file.c_str(), "r")) {
        if (std::fscanf(kept, "%d", &visits) != 1) visits = 0;
        std::fclose(kept);
    }
    mkdir("/data/probe", S_IRWXU);
    std::FILE* written = std::fopen(fresh.c_str(), "w");
    if (!written) return Say("visit not kept"), visits;
    std::fprintf(written, "%d", visits + 1);
    std::fclose(written);
    if (std::rename(fresh.c_str(), file.c_str()) != 0) Say("visit not kept");
    return visits + 1;
}

std::vector<float> Tone(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * ToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ToneVolume * std::sin(2 * std::numbers::pi_v<float> * ToneHertz * i / ToneRate);
    }
    return samples;
}

void PlayTone() {
    if (!PageSound::Open()) return Say("no sound");
    static const int voice = PageSound::CreateVoice(1);
    PageSound::Queue(voice, Tone(ToneSeconds), 1, ToneRate);
    Say("tone queued " + std::to_string(PageSound::Queued(voice)));
}

/// As the game's music does, the first frames open the sound and queue a block each before the player has touched
/// the page.
void QueueOpeningBlock() {
    static int queued = 0;
    if (queued == OpeningBlocks || !PageSound::Open()) return;
    static const int voice = PageSound::CreateVoice(1);
    PageSound::Queue(voice, Tone(OpeningBlockSeconds), 1, ToneRate);
    if (++queued == OpeningBlocks) Say("opening queued " + std::to_string(PageSound::Queued(voice)));
}

void Fetch(const std::string& url, std::chrono::milliseconds timeout = {}) {
    const net::PageFetchRequest request{
        .url = url, .body = {}, .bearerToken = {}, .timeout = timeout, .mostBytes = 1 << 16};
    net::PageFetch::Start(request, {.progress = {}, .done = [url](base::Result<net::PageFetchAnswer> answer) {
                                        if (!answer) return Say("fetch failed " + url + ": " + answer.error().message);
                                        Say("fetched " + std::to_string(answer->status) + " " + answer->body);
                                    }});
}

}  // namespace

PAGE_EXPORT("tirvast_start") void Start() {
    Say("language " + Page::Language());
    const Page::CanvasSize canvas = Page::MeasureCanvas();
    Say("canvas " + std::to_string(canvas.pixels.width) + "x" + std::to_string(canvas.pixels.height) + " at " +
        std::to_string(canvas.pixelRatio).substr(0, 4));
    Say("visit " + std::to_string(CountVisit()));
    Say(std::string("input") + (Page::TouchScreen() ? " touch screen" : "") + (Page::Keyboard() ? " keyboard" : ""));
    const Device device = Device::Measure();
    Say("device " + std::to_string(device.processorCount) + " processors, " + device.graphicsDevice + ", " +
        device.graphicsInterface);
    std::string named = "keys named";
    for (const char* name : {"W", "0", "Left Shift", "enter", "KeypadEnter", "Right", "Hyper", ""}) {
        const std::optional<Key> key = KeyNamed(name);
        named += " " + (key ? std::to_string(static_cast<int>(*key)) : std::string("none"));
    }
    Say(named);
    PrepareDrawing();
    ProbeFramebuffers();
    ProbeDepthsOnScreen();
    PageLoop::Run([](double) {
        for (auto event = NextPageEvent(); event; event = NextPageEvent()) Report(*event);
        Draw();
        QueueOpeningBlock();
        return true;
    });
}

/// The next frame ends in a fault, as a mistake in the game's code would.
PAGE_EXPORT("probe_fault") void Fault() {
    PageLoop::Run([](double) -> bool { __builtin_trap(); });
}

PAGE_EXPORT("probe_typing") void SetTyping(int typing) {
    Page::SetTyping(typing != 0);
}

PAGE_EXPORT("probe_tone") void ToneNow() {
    PlayTone();
}

/// Says hello to the live route and closes once the server has answered twice; with a token that the server does
/// not know, it is turned away.
PAGE_EXPORT("probe_socket") void Socket(int knownToken) {
    static net::SocketThread sockets;
    static std::shared_ptr<net::WebSocket> socket;
    static int heard = 0;
    socket = sockets.Open(Page::Origin(), knownToken ? "probe-token" : "someone-else",
                          {.received =
                               [](std::string_view message) {
                                   Say("heard " + std::string(message));
                                   if (++heard == 2) socket->Close();
                               },
                           .closed = [](base::Error error) { Say("socket closed: " + error.message); }});
    socket->Send("hello");
    socket->Send("สวัสดี");
}

/// Says each link that the site's other pages handed to the game since the last call.
PAGE_EXPORT("probe_links") void Links() {
    static LinkInbox inbox("page");
    for (const std::string& link : inbox.TakeLinks()) Say("link " + link);
}

/// A file that is there, one that is not, one too large, a server that does not answer in time, and one that is not.
PAGE_EXPORT("probe_fetch") void FetchEach() {
    Fetch(Page::Origin() + "/probe/greeting.txt");
    Fetch(Page::Origin() + "/probe/missing.txt");
    Fetch(Page::Origin() + "/large");
    Fetch(Page::Origin() + "/silent", std::chrono::milliseconds(300));
    Fetch("http://127.0.0.1:9/");
}
