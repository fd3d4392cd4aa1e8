#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The machine's figures, for logs that players send in. What cannot be found out is "unknown" or 0.
struct Device {
    static Device Measure();

    std::string model, operatingSystem, processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string graphicsDevice, graphicsInterface, graphicsVersion;
    int graphicsMegabytes = 0;
};

/// The program's memory at this moment, in bytes.
struct MemoryUse {
    static constexpr std::int64_t Megabyte = 1 << 20;

    static MemoryUse Measure();
    /// Hands the heap's free pages back to the system, which it would otherwise keep for later.
    static void GiveBack();

    /// All that it holds in RAM, the graphics driver's share included.
    std::int64_t resident = 0;
    /// What its heap has taken from the system, and how much of that is in use.
    std::int64_t heapReserved = 0, heapInUse = 0;
};

}  // namespace engine
