/*
 * Collects figures about the machine and the process from Linux's /proc and /sys files, SDL, the
 * current OpenGL context and the C library's heap. A file that cannot be opened leaves "unknown"
 * or 0, so measuring reports no errors.
 */
#include "engine/platform/Device.h"

#include <fstream>

#include <SDL.h>
#include <SDL_opengles2.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "base/Text.h"

namespace engine {
namespace {

constexpr const char* Unknown = "unknown";

/// The rest of the first line that begins with `label`.
std::string LineOf(const char* file, std::string_view label = {}) {
    // A file that does not open yields no lines and ends at Unknown. An empty label fits the first
    // line, which suits files that hold a single value.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) return std::string(base::Trim(line.substr(label.size())));
    }
    return Unknown;
}

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : Unknown;
}

std::string GraphicsText(GLenum name) {
    // OpenGL answers only while a context is current on the calling thread, so Device::Measure
    // gets these texts only once the window has one.
    if (!SDL_GL_GetCurrentContext()) return Unknown;
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
    return reinterpret_cast<const char*>(getString(name));
}

/// OpenGL ES has no question for it, but some drivers tell the kernel.
int GraphicsMegabytes() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    // Bytes to megabytes: 8589934592 >> 20 is 8192. A missing file leaves 0.
    return static_cast<int>(bytes >> 20);
}

}  // namespace

Device Device::Measure() {
    return {.model = LineOf("/sys/class/dmi/id/product_name"),
            .operatingSystem = OperatingSystem(),
            .processor = LineOf("/proc/cpuinfo", "model name\t:"),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM(),
            .graphicsDevice = GraphicsText(GL_RENDERER),
            .graphicsInterface = "OpenGL ES 3.0",
            .graphicsVersion = GraphicsText(GL_VERSION),
            .graphicsMegabytes = GraphicsMegabytes()};
}

MemoryUse MemoryUse::Measure() {
    std::int64_t mappedPages = 0, residentPages = 0;
    // The file counts in pages, total size first; that figure is read only to get to the resident
    // one.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The word `struct` is needed because the function of the same name hides the type. Below,
    // `hblkhd` is the memory of blocks mapped one by one; it counts both as reserved and as in
    // use, since such a block goes back to the system when freed.
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = residentPages * sysconf(_SC_PAGESIZE),
            .heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .heapInUse = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

void MemoryUse::GiveBack() {
    // The 0 asks for no spare room to be kept at the top of the heap.
    malloc_trim(0);
}

}  // namespace engine
