/*
 * Checks that costumes, outfit pieces, the tamer's animation and the townsfolk contain what the
 * code looks up by name, and that they keep within their triangle budgets. Each costume is placed
 * with the shared controller and every outfit piece is then attached to it, so a bone missing from
 * one body shows up here. Separate checks cover the rules by which gender decides who may wear
 * what. Those rules differ between costumes and outfit pieces, above all for a blank gender.
 */
#include "engine/ContentTest.h"
#include "engine/animation/Animator.h"
#include "game/presentation/characters/BodySkin.h"
#include "game/presentation/characters/CostumeCatalog.h"
#include "game/presentation/characters/OutfitAttacher.h"
#include "game/presentation/characters/OutfitCatalog.h"
#include "game/presentation/characters/TamerAppearance.h"

namespace {

using namespace game;
using engine::Animator, engine::ParameterType, engine::SkinnedMeshRenderer;

// Loads the shared catalogues and the controller once per test; value() makes a missing asset fail
// before the body runs.
class PeopleTest : public test::ContentTest {
protected:
    // Three indices make a triangle; all skinned parts below the model are added up, so clothing
    // split over several meshes counts in full.
    static std::size_t Triangles(const Entity& model) {
        std::size_t count = 0;
        for (const auto* part : model.GetAllInChildren<SkinnedMeshRenderer>()) count += part->mesh->indices.size() / 3;
        return count;
    }

    Entity& Wear(const CostumeDef& costume) const { return costume.Place(Entity::Create("Stage"), controller); }

    std::shared_ptr<CostumeCatalog> catalog = Assets::Load<CostumeCatalog>("CostumeCatalog").value();
    std::shared_ptr<OutfitCatalog> outfits = Assets::Load<OutfitCatalog>("OutfitCatalog").value();
    std::shared_ptr<engine::AnimatorController> controller =
        Assets::Load<engine::AnimatorController>("Animation/Tamer").value();
};

TEST_F(PeopleTest, EveryCostumeHasWhatTheGameLooksFor) {
    // Builds 48 names: 4 for the trunk and 22 for each side, of which 7 are limbs and 15 finger
    // joints. One of them is "LeftHandIndex1", looked up below with the "tamerrig:" prefix.
    std::vector<std::string> bones{"Hips", "Spine", "Neck", "Head"};
    for (const std::string side : {"Left", "Right"}) {
        for (const char* limb : {"Arm", "ForeArm", "Hand", "UpLeg", "Leg", "Foot", "ToeBase"})
            bones.push_back(side + limb);
        for (const char* finger : {"Index", "Middle", "Ring", "Pinky", "Thumb"}) {
            for (const char joint : {'1', '2', '3'}) bones.push_back(side + "Hand" + finger + joint);
        }
    }

    for (const char* id : {"female_adventure", "male_adventure", "thai_suit", "male_mage", "male_paladin"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(catalog->Find(id));
        const Entity& model = Wear(*catalog->Find(id));
        EXPECT_LE(Triangles(model), 5000);
        const BodySkin skin = BodySkin::Of(model).value();
        // The lowest point of the mesh has to lie at height zero, or the body would float or sink.
        EXPECT_NEAR(skin.Renderer().mesh->LocalBounds().min.y, 0.f, .005f);
        for (const std::string& bone : bones) EXPECT_TRUE(skin.FindBone("tamerrig:" + bone)) << bone;

        ASSERT_TRUE(model.Descendant("FaceOverlay"));
        EXPECT_TRUE(model.Descendant("FaceOverlay")->Get<SkinnedMeshRenderer>()->material->texture);

        Animator& animator = *model.Get<Animator>();
        EXPECT_TRUE(animator.HasParameter("Speed", ParameterType::Float));
        EXPECT_TRUE(animator.HasParameter("Dance", ParameterType::Trigger));
        EXPECT_EQ(animator.StateName(), "Locomotion");

        // The pieces pile up on the same model, and each must attach as exactly one part.
        for (const OutfitCatalog::Entry& entry : outfits->entries)
            EXPECT_EQ(OutfitAttacher::Attach(model, *entry.piece, nullptr).size(), 1) << entry.itemId;
    }
}

TEST_F(PeopleTest, CostumesAndOutfitPiecesFitTheirTamers) {
    const std::string_view tamers[] = {"male", "female", ""};
    // The three flags follow the order of tamers. A tamer with no gender is fitted like a female
    // one, while a costume with none fits everybody.
    const std::pair<std::string, std::array<bool, 3>> costumes[] = {
        {"", {true, true, true}},
        {"any", {true, true, true}},
        {"male", {true, false, false}},
        {"female", {false, true, true}},
    };
    for (const auto& [gender, fits] : costumes) {
        CostumeDef costume;
        costume.gender = gender;
        for (std::size_t tamer = 0; tamer < std::size(tamers); ++tamer)
            EXPECT_EQ(CostumeCatalog::Fits(&costume, tamers[tamer]), fits[tamer]) << gender << " on " << tamers[tamer];
    }
    EXPECT_FALSE(CostumeCatalog::Fits(nullptr, "female"));
    EXPECT_EQ(catalog->DefaultFor("male").id, "male_adventure");
    // Anything but "male" falls back to the female costume, including values that are not known.
    for (const char* gender : {"female", "", "other"}) EXPECT_EQ(catalog->DefaultFor(gender).id, "female_adventure");
    for (const char* id : {"adventurer", "adventurer_m", "adventure_vest"}) EXPECT_TRUE(TamerAppearance::Retired(id));
    EXPECT_FALSE(TamerAppearance::Retired("female_adventure"));

    OutfitCatalog pieces;
    // The hat leaves gender at its default and fits everyone, but the cape's explicit blank
    // matches nobody, not even a tamer whose gender is blank too.
    pieces.entries = {{.itemId = "cape", .gender = ""}, {.itemId = "bow", .gender = "male"}, {.itemId = "hat"}};
    EXPECT_FALSE(pieces.Find("cape", ""));
    EXPECT_FALSE(pieces.Find("cape", "male"));
    EXPECT_FALSE(pieces.Find("bow", "female"));
    EXPECT_FALSE(pieces.Find("bow", ""));
    EXPECT_TRUE(pieces.Find("bow", "male"));
    for (const char* gender : {"male", "female", ""}) EXPECT_TRUE(pieces.Find("hat", gender)) << gender;
}

TEST_F(PeopleTest, TheTamerHasEveryClipThatItsControllerNames) {
    for (const auto& state : controller->states) {
        // A state may name several clips, and each must be in the controller's shared set.
        for (const auto& [clip, at] : state.clips) EXPECT_TRUE(controller->sharedClips->FindClip(clip)) << clip;
    }
}

TEST_F(PeopleTest, TownsfolkIdleAndWalkWithinTheirBudget) {
    for (const std::string name : {"MasterRen", "May", "PartnerKeeper", "GearKeeper", "Baker", "Farmer", "Guard",
                                   "Granny", "Child", "Scholar"}) {
        SCOPED_TRACE(name);
        // Instantiated live and checked without a step, so Idle has to be the state they start in.
        const Entity& person = Assets::Load<engine::Template>("People/" + name).value()->Instantiate();
        EXPECT_LE(Triangles(person), 2500);
        EXPECT_EQ(person.Get<Animator>()->StateName(), "Idle");
        EXPECT_TRUE(person.Get<Animator>()->HasParameter("Speed", ParameterType::Float));
    }
}

}  // namespace
