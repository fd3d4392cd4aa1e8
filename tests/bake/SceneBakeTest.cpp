/*
 * Bakes templates and scenes around a small component of its own, then loads the result or reads
 * the faults. The component has one required reference, a number and a reference to a template,
 * which is enough to try how names are resolved, how overrides reach into a nested template and
 * what the bake refuses. Loading is asynchronous: the work is done elsewhere, and a step of the
 * world hands it over.
 */
#include "bake/BakeTest.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Signpost final : public Component {
public:
    void Describe(Fields& fields) override {
        // The bake reports a missing target, while the optional fields keep the values set below.
        fields.Required("target", target);
        fields.Optional("miles", miles);
        fields.Optional("spawns", spawns);
    }

    Ref<Entity> target;
    int miles = 0;
    std::shared_ptr<Template> spawns;
};
TIRVAST_COMPONENT(Signpost);

using SceneBakeTest = test::BakeTest;

}  // namespace

TEST_F(SceneBakeTest, NestedTemplatesTakeOverridesAndAHeldSceneWaits) {
    // Stone is looked for inside the same Post, so Far's sign finds Far/Stone and not the one of
    // Near.
    Source("templates/Post.yaml", "children: [{name: Sign, Signpost: {target: Stone, miles: 1}}, {name: Stone}]");
    Source("templates/Gate.yaml", "Signpost: {target: Town}");
    Source("scenes/Road.yaml", R"(
entities:
  - {template: Post, name: Near}
  - {template: Post, name: Far, position: [0, 0, 9], overrides: {Sign: {Signpost: {miles: 7}}}}
  - {template: Gate}
  - {name: Town})");
    ASSERT_EQ(Faults(), "");

    World world;
    const Ref<Entity> old = Entity::Create("Old"), kept = Entity::Create("Kept");
    kept->KeepAcrossScenes();
    const auto load = Service<Scenes>().LoadAsync("Road");
    const auto missing = Service<Scenes>().LoadAsync("Nowhere");
    // Set before a step is made, so the scene loads to the brink and Old lives on until it is
    // allowed in.
    load->allowActivation = false;
    ASSERT_TRUE(base::MainThread::WaitForOffloaded(std::chrono::seconds(60)));
    world.Step(.01);
    EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
    EXPECT_TRUE(missing->Failure());
    EXPECT_TRUE(old);

    load->allowActivation = true;
    world.Step(.01);
    ASSERT_TRUE(load->Done());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    const Signpost& far = *world.Find("Far/Sign")->Get<Signpost>();
    EXPECT_EQ(far.miles, 7);
    EXPECT_EQ(far.target->Path(), "Far/Stone");
    EXPECT_EQ(world.Find("Near/Sign")->Get<Signpost>()->miles, 1);
    EXPECT_EQ(world.Find("Gate")->Get<Signpost>()->target->name, "Town");
}

TEST_F(SceneBakeTest, RefusesWhatTheGameCouldNotWire) {
    Source("templates/Loop.yaml", "children: [{template: Loop}]");
    Source("scenes/Bad.yaml", R"(entities:
  - {name: A, Signpost: {target: ., mils: 2}}
  - {name: A, Signpost: {miles: far}}
  - {name: B, Signpost: {target: A, spawns: Ghost}}
  - {name: C, Lamppost: {}, overrides: {D: {}}}
  - {template: Loop})");
    const std::string faults = Faults();
    for (const char* expected : {
             "scenes/Bad.yaml:2: Signpost: unknown field \"mils\"",
             "scenes/Bad.yaml:3: Signpost: \"target\" is required",
             "scenes/Bad.yaml:3: Signpost.miles: expected a whole number",
             "scenes/Bad.yaml:4: Signpost.target: \"A\" may mean any of 2",
             "scenes/Bad.yaml:4: Signpost.spawns: templates/Ghost.json",
             "scenes/Bad.yaml:5: unknown component \"Lamppost\"",
             "scenes/Bad.yaml:5: there is no \"D\" to override",
             "templates/Loop.yaml:1: \"Loop\" contains itself",
         }) {
        EXPECT_THAT(faults, testing::HasSubstr(expected));
    }
}

TEST_F(SceneBakeTest, AThaiTextNeedsItsEnglish) {
    // An empty English text counts as none, so the second sign is refused and the first is not.
    Source("text/L10n/scene_en.yaml", R"(entries: [{th: ป่า, en: Forest}, {th: เมือง, en: ""}])");
    Source("scenes/Signs.yaml", "entities:\n  - {TextMesh: {text: ป่า}}\n  - {TextMesh: {text: เมือง}}");
    EXPECT_THAT(Faults(), testing::HasSubstr("scenes/Signs.yaml:3: \"เมือง\" has no English"));
    EXPECT_THAT(Faults(), testing::Not(testing::HasSubstr("ป่า")));
}

}  // namespace engine
