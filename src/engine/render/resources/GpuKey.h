#pragma once

#include <memory>

namespace engine {

/// Names a resource's twin on the graphics device. The device makes the twin when it first draws the resource, and
/// frees it in the frame after the key has died, so a resource may live and die on any thread.
class GpuKey {
public:
    GpuKey() = default;
    /// A copied resource has a twin of its own.
    GpuKey(const GpuKey&) {}
    GpuKey& operator=(const GpuKey&) {
        life = std::make_shared<char>();
        return *this;
    }

    const std::shared_ptr<char>& Life() const { return life; }

private:
    std::shared_ptr<char> life = std::make_shared<char>();
};

}  // namespace engine
