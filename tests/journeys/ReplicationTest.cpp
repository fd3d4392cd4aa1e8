/*
 * Tests replication between players who are connected to one live server but live in the same
 * world. A test writes through a player's own object, lets frames pass with Step and then looks at
 * the copy another seat holds. Nothing travels between seats until they sync, so a check without a
 * Step before it sees the old state. What a copy has been told is gathered in its heard list, in
 * order of arrival.
 */
#include "engine/replication/SamplePlayer.h"
#include "server/live/LiveTest.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;
using Mood = SamplePlayer::Mood;

/// Three devices that share one world. Each has its own copy of every player's object.
class ReplicationTest : public ServiceTest {
protected:
    struct Seat : LivePlayer {
        using LivePlayer::LivePlayer;

        net::ClientId Client() const { return session->LocalClient(); }
        // Looks up the other player's object in this seat's session. Therefore bo.Sees(ann) and
        // ann.Own() are two objects for one player.
        SamplePlayer& Sees(const Seat& other) const {
            return *Ref<SamplePlayer>(static_cast<SamplePlayer*>(session->ObjectOf(other.Client())));
        }
        SamplePlayer& Own() const { return Sees(*this); }

        Ref<NetSession> session = SamplePlayer::Session(rooms);
    };

    static constexpr float FrameSeconds = 1.f / 60;

    ReplicationTest() {
        // Ann joins first and so owns the room. Cy stays outside, to let a test bring in a
        // latecomer.
        for (Seat* seat : {&ann, &bo}) seat->Join("field");
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Skip(std::chrono::milliseconds(17));
            // Ann and bo get a second turn after cy, so that what a later seat sent reaches them
            // within the same frame.
            for (Seat* seat : {&ann, &bo, &cy, &ann, &bo}) Must(seat->Sync());
            world.Step(FrameSeconds);
        }
    }

    // Declared before the seats and so destroyed after them: their sessions have objects in it.
    World world;
    Seat ann{Guest("ann")}, bo{Guest("bo")}, cy{Guest("cy")};
};

TEST_F(ReplicationTest, OnlyTheOwnerWritesAndALatecomerGetsTheLatest) {
    ann.Own().hp.Set(40);
    ann.Own().Owner().SetPosition({1.f, 2.f, 3.f});
    ann.Own().Say("before", Mood::Calm);
    // Bo's copy of ann isn't bo's to change, so neither this value nor the call below may show up
    // anywhere.
    bo.Sees(ann).hp.Set(0);
    bo.Sees(ann).Say("forged", Mood::Calm);
    Step(20);
    EXPECT_THAT(bo.Sees(ann).heard, ElementsAre("hp 100 40", "before"));
    EXPECT_THAT(ann.Own().heard, IsEmpty());
    EXPECT_THAT(ann.Sees(bo).heard, IsEmpty());

    // A latecomer is given the present values, but not the calls and changes that led to them, so
    // its list is empty.
    cy.Join("field");
    const SamplePlayer& late = cy.Sees(ann);
    EXPECT_EQ(*late.hp, 40);
    EXPECT_EQ(late.name->Text(), "ชื่");
    EXPECT_EQ(late.PlayerId(), ann.Id());
    EXPECT_EQ(late.Owner().Position(), Vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(late.OwnsRoom());
    EXPECT_THAT(late.heard, IsEmpty());
}

TEST_F(ReplicationTest, CallsReachTheirTargetsAndUnsoundOnesNobody) {
    cy.Join("field");
    SamplePlayer& sender = bo.Own();
    sender.Marks({{1}, {2}});
    // Only ann hears this, as the room's owner. The bite goes to the one client it names, and the
    // marks go to both.
    sender.Knock();
    sender.Bite(cy.Client(), 2.5f);
    sender.Bite(cy.Client(), NAN);
    sender.Marks({{1, {0.f, INFINITY, 0.f}}});
    // This number is finite, yet far too large for a position, so a check for infinity alone would
    // let it through.
    sender.Marks({{1, {0.f, 0.f, -3e38f}}});
    sender.Say("angry", static_cast<Mood>(-1));
    // Packed by hand to get round the typed methods: one call with a very long text and one
    // without its arguments.
    bo.Call(net::Pack(std::uint8_t{0}, std::string(513, 'x'), Mood::Calm));
    bo.Call(net::Pack(std::uint8_t{2}), cy.Client());
    Step();
    EXPECT_THAT(ann.Sees(bo).heard, ElementsAre("2 marks", "knock"));
    EXPECT_THAT(cy.Sees(bo).heard, ElementsAre("2 marks", "bite 2.5"));
}

TEST_F(ReplicationTest, ObjectsOutliveScenesAndGoWithTheirPlayerOrTheRoom) {
    bo.session->Owner().KeepAcrossScenes();
    // Refs can still be asked after their object is gone, where plain references would dangle.
    const Ref<SamplePlayer> annsOwn = ann.Own(), annAtBo = bo.Sees(ann), bosOwn = bo.Own();
    // Only bo's session was kept, so ann's own object goes with the scene while bo's copy of it
    // stays.
    world.ClearScene();
    Step();
    EXPECT_FALSE(annsOwn);
    EXPECT_TRUE(annAtBo);

    ann.link.Close();
    Eventually([&] { return bo.session->IsRoomOwner(); });
    Server().Stop();
    EXPECT_FALSE(annAtBo->Spawned());
    Eventually([&] { return !bo.session->Listening(); });
    world.Step(FrameSeconds);
    EXPECT_FALSE(bosOwn);
    EXPECT_EQ(bo.session->DisconnectReason(), "The connection was lost");
}

TEST_F(ReplicationTest, AWalkIsEvenInEveryFrameAndATeleportIsOneJump) {
    // A walk of 4 m/s, which is about .067 m in each frame.
    constexpr float Stride = 4.f * FrameSeconds;
    Entity& walker = ann.Own().Owner();
    const Entity& seen = bo.Sees(ann).Owner();
    // Moves the walker by one stride per frame and returns how far bo's copy moved in each.
    const auto strides = [&](int frames, float stride) {
        std::vector<float> steps;
        for (int i = 0; i < frames; ++i) {
            const float before = seen.Position().x;
            walker.SetPosition(walker.Position() + Axis::Right * stride);
            Step();
            steps.push_back(seen.Position().x - before);
        }
        return steps;
    };
    Step(60);
    // The copy trails behind and may stand still at first, so only catching up too fast is ruled
    // out here. After these frames each step must be within a tenth of the stride.
    EXPECT_THAT(strides(20, Stride), testing::Each(testing::Le(Stride * 1.1f)));
    EXPECT_THAT(strides(40, Stride), testing::Each(testing::FloatNear(Stride, Stride * .1f)));
    Step(20);
    EXPECT_EQ(seen.Position(), walker.Position());

    walker.Get<NetTransform>()->Teleport({90.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
    // The walker rests now, so the only movement to the right is the jump itself. A blended
    // teleport would show several.
    EXPECT_THAT(strides(30, 0.f), testing::Contains(testing::Gt(0.f)).Times(1));
    EXPECT_NEAR(seen.Yaw(), 90.f, .1f);
}

}  // namespace
}  // namespace test
