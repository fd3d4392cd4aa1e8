#pragma once

#include "bake/models/recipe/RecipeFields.h"

namespace bake {

/// How a bone departs from rest: degrees, hip heights, and a factor.
struct BoneChange {
    Vec3 turn{}, move{}, scale{1.f};

    void Describe(Fields& fields) {
        fields.Optional("turn", turn);
        fields.Optional("move", move);
        fields.Optional("scale", scale);
    }
};

/// How a key is reached from the one before.
enum class Ease { Smooth, Linear, In, Out, Back, Flow };

/// A swing to and fro, on top of the keys.
struct WaveRecipe {
    std::string bone;
    BoneChange change;
    float cycles = 1.f;
    /// Shares of a cycle by which it comes late: all of it, each further bone of a chain, and the left side.
    float phase = 0.f, lag = 0.f, left = 0.f;
    /// Swings to one side only, like a ball that bounces.
    bool bounce = false;

    void Describe(Fields& fields) {
        fields.Required("bone", bone);
        change.Describe(fields);
        fields.Optional("cycles", cycles);
        fields.Optional("phase", phase);
        fields.Optional("lag", lag);
        fields.Optional("left", left);
        fields.Optional("bounce", bounce);
    }
};

/// One step of each foot in each play of the clip.
struct GaitRecipe {
    /// When each touches down, as a share of the clip; left feet come later by `left`.
    std::map<std::string, float> feet;
    float left = .5f;
    /// In hip heights: how far a foot travels on the ground, and how high it is lifted.
    float stride = .8f, lift = .2f;
    /// The share of the time that a foot is down.
    float contact = .5f;
    /// Degrees by which the toes drop as a foot leaves the ground.
    float roll = 25.f;

    void Describe(Fields& fields) {
        fields.Required("feet", feet);
        fields.Optional("left", left);
        fields.Optional("stride", stride);
        fields.Optional("lift", lift);
        fields.Optional("contact", contact);
        fields.Expect(contact > 0.f && contact < 1.f, "contact lies between 0 and 1");
        fields.Optional("roll", roll);
    }
};

struct ClipRecipe {
    float seconds = 1.f;
    bool loop = false;
    /// Held throughout: a map from bones to changes.
    Value pose;
    /// Such poses, by the share of the clip at which each is reached.
    std::map<std::string, Value> keys;
    std::vector<Located<WaveRecipe>> waves;
    /// Feet that stay where they are while the body moves.
    OneOrMore<std::string> plant;
    std::optional<Located<GaitRecipe>> gait;

    void Describe(Fields& fields) {
        fields.Optional("seconds", seconds);
        fields.Expect(seconds > 0.f && seconds <= 120.f, "a clip lasts up to 120 seconds");
        fields.Optional("loop", loop);
        fields.Optional("pose", pose);
        fields.Optional("keys", keys);
        fields.Optional("waves", waves);
        fields.Optional("plant", plant);
        fields.Optional("gait", gait);
    }
};

}  // namespace bake
