// The device of the web build, as far as the browser tells it.
#include "engine/platform/Device.h"

#include "base/web/PageImport.h"
#include "base/web/PageText.h"

namespace engine {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("device", "text") int DeviceText(int which, char* text, int room);
PAGE_IMPORT("device", "processorCount") int ProcessorCount();
PAGE_IMPORT("device", "memoryMegabytes") int MemoryMegabytes();

}  // namespace imports

namespace {

/// In the page's order.
enum class Told { Model, OperatingSystem, Browser, GraphicsDevice, GraphicsVersion };

constexpr int PageSize = 64 << 10;

std::string Text(Told which) {
    const auto told = base::ReadPageText(
        [which](char* text, int room) { return imports::DeviceText(static_cast<int>(which), text, room); });
    return told && !told->empty() ? *told : "unknown";
}

}  // namespace

Device Device::Measure() {
    return {.model = Text(Told::Model),
            .operatingSystem = Text(Told::OperatingSystem) + " " + Text(Told::Browser),
            .processor = "unknown",
            .processorCount = imports::ProcessorCount(),
            .memoryMegabytes = imports::MemoryMegabytes(),
            .graphicsDevice = Text(Told::GraphicsDevice),
            .graphicsInterface = "WebGL 2",
            .graphicsVersion = Text(Told::GraphicsVersion),
            .graphicsMegabytes = 0};
}

// The module's memory is all that it holds, and its heap may take the whole of it; how much of that is in use the
// C library does not tell.
MemoryUse MemoryUse::Measure() {
    const auto bytes = static_cast<std::int64_t>(__builtin_wasm_memory_size(0)) * PageSize;
    return {.resident = bytes, .heapReserved = bytes, .heapInUse = 0};
}

// A page's memory only ever grows: what the heap frees stays for it to use again.
void MemoryUse::GiveBack() {}

}  // namespace engine
