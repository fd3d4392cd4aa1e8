/*
 * Checks the life of entities and components: callback order, delayed destruction, references,
 * copies and poses. Recorders append their callbacks to the one shared string calls, and TakeCalls
 * returns and empties it, so a check sees just what happened since the previous one. The fixture's
 * constructor clears the string, since it outlives a single test.
 */
#include "engine/WorldTest.h"
#include "engine/fields/Fields.h"

namespace engine {
namespace {

std::string calls;

// The order is a compile-time constant of the type, so each number makes a separate component
// type. The same number labels the notes, which lets the trace show the order.
template <int Number>
class Recorder final : public Component {
public:
    static constexpr int Order = Number;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    static void Note(std::string_view call) { calls += fmt::format("{}{} ", call, Number); }
};

class Linker final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("inner", inner);
        fields.Optional("outer", outer);
        fields.Optional("speed", speed);
    }

    std::vector<Ref<Linker>> inner;
    Ref<Entity> outer;
    float speed = 1.f;
};

class EntityTest : public test::WorldTest {
protected:
    EntityTest() { calls.clear(); }
    static std::string TakeCalls() { return std::exchange(calls, ""); }
};

}  // namespace

TEST_F(EntityTest, ComponentsWaitForTheFirstActivationAndRunInTheirOrder) {
    Entity& parent = Entity::Create("Parent");
    parent.SetActive(false);
    // Order 2 goes on the parent and is added first, so a trace that begins with 1 can come from
    // neither the order of adding nor the hierarchy.
    parent.Add<Recorder<2>>();
    parent.CreateChild("Child").Add<Recorder<1>>();
    Step();
    EXPECT_EQ(TakeCalls(), "");

    parent.SetActive(true);
    // Create and enable run inside SetActive, one component at a time. Start waits for the next
    // Step, where it comes before the first frame.
    EXPECT_EQ(TakeCalls(), "create1 enable1 create2 enable2 ");
    Step();
    EXPECT_EQ(TakeCalls(), "start1 start2 frame1 frame2 late1 late2 ");

    parent.Child("Child")->SetActive(false);
    parent.DestroyNow();
    // Hiding the child gave disable1. DestroyNow then disables just the second recorder, as the
    // first is already disabled, and destroys both by order.
    EXPECT_EQ(TakeCalls(), "disable1 disable2 destroy1 destroy2 ");
}

TEST_F(EntityTest, ARefIsNullOnceItsTargetIsDestroyedAtTheEndOfTheFrame) {
    const Ref<Entity> parent = Entity::Create("Parent");
    const Ref<Linker> part = parent->CreateChild("Child").Add<Linker>();
    const ObjectId id = part.Id();
    parent->Destroy();
    // Asking again, or asking for a child of a doomed parent, must do no harm. Nothing is gone
    // until the Step below.
    parent->Destroy();
    part->Destroy();
    EXPECT_TRUE(part);

    Step();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(part);
    // The reference keeps its id after the target is gone, so it can still tell what it pointed
    // to.
    EXPECT_EQ(part.Id(), id);
    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_TRUE(world.FindAll<Linker>(Search::All).empty());
}

TEST_F(EntityTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Entity& outside = Entity::Create("Outside");
    Entity& original = Entity::Create("Body");
    auto& linker = original.Add<Linker>();
    linker.inner = {original.CreateChild("Arm").Add<Linker>()};
    linker.outer = outside;
    linker.speed = 4.5f;

    const Entity& copy = original.Copy();
    const Linker& copied = *copy.Get<Linker>();
    EXPECT_EQ(copy.name, "Body(Clone)");
    // Arm lies inside the copied tree, so the reference moves to the copy's own Arm. The outside
    // entity was not copied, so that reference stays as it was.
    EXPECT_EQ(copied.inner.at(0), copy.Child("Arm")->Get<Linker>());
    EXPECT_EQ(copied.outer, &outside);
    EXPECT_EQ(copied.speed, 4.5f);
}

TEST_F(EntityTest, PosesAreLeftHandedAndSurviveAChangeOfParent) {
    const auto near = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-3f; };
    Entity& parent = Entity::Create("Parent");
    Entity& child = parent.CreateChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(child.Position(), {0, 0, 1}));
    parent.SetLocalScale(2.f);
    parent.SetYaw(90.f);
    // The scale takes the child from (0, 0, 1) to (0, 0, 2), and a yaw of 90 degrees turns forward
    // to the right, giving (2, 0, 0).
    EXPECT_TRUE(near(child.Position(), {2, 0, 0}));

    child.SetParent(nullptr, Entity::Keep::WorldPose);
    // Without a parent, local and world pose are the same, so the inherited position and scale
    // must move into the local values.
    EXPECT_TRUE(near(child.LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(near(child.LocalScale(), Vec3(2)));
    EXPECT_TRUE(near(Euler(90, 0, 0) * Axis::Forward, -Axis::Up));
    // Angles read back as 250 and 330, not as -110 and -30.
    EXPECT_TRUE(near(EulerAngles(Euler(20, 250, 330)), {20, 250, 330}));
}

}  // namespace engine
