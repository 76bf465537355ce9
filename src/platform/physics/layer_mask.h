// Which of the 32 collision layers a query looks at. Every collider sits on one
// layer (0-31); ray casts and overlap tests take a mask so that, for instance,
// the gun's aim can skip the layer the player's own parts live on.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine::physics {

/// Number of collision layers; valid layers are 0 .. kLayerCount - 1.
inline constexpr int kLayerCount = 32;

/// True for 0 <= layer < 32.
constexpr bool is_valid_layer(int layer) { return layer >= 0 && layer < kLayerCount; }

class LayerMask {
public:
    /// The empty mask (matches nothing).
    constexpr LayerMask() = default;
    /// A mask from raw bits: bit n set means layer n is included.
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    /// Every layer.
    static constexpr LayerMask all() { return LayerMask(0xFFFFFFFFu); }
    /// No layer.
    static constexpr LayerMask none() { return LayerMask(0u); }
    /// Every layer except `layer` (an invalid layer excludes nothing).
    static constexpr LayerMask all_except(int layer) { return all().without(layer); }
    /// Exactly the listed layers (invalid entries are ignored).
    static constexpr LayerMask only(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask = mask.with(layer);
        return mask;
    }

    /// This mask plus `layer`.
    constexpr LayerMask with(int layer) const {
        return is_valid_layer(layer) ? LayerMask(bits_ | bit(layer)) : *this;
    }
    /// This mask minus `layer`.
    constexpr LayerMask without(int layer) const {
        return is_valid_layer(layer) ? LayerMask(bits_ & ~bit(layer)) : *this;
    }
    /// Whether `layer` is included (false for an invalid layer).
    constexpr bool contains(int layer) const {
        return is_valid_layer(layer) && (bits_ & bit(layer)) != 0;
    }
    constexpr std::uint32_t bits() const { return bits_; }

    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t bit(int layer) { return 1u << static_cast<unsigned>(layer); }
    std::uint32_t bits_ = 0;
};

}  // namespace engine::physics
