/*
 * Shows the whole walkable land and sends the controlled character to a tapped spot. The first
 * Open measures the land and makes the texture; each Open takes a fresh picture. While the window
 * is active, OnLateFrame turns the tamer's world position into a place on the image, and WalkTo
 * goes the other way, from a screen pixel to a point in the world. Both rely on the same `area`,
 * so marker, taps and picture agree.
 */
#include "game/ui/hud/maps/WorldMapPanel.h"

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr engine::Pixels PictureSize{1024, 1024};
constexpr float Altitude = 400.f;
/// How far above and below the tamer the ground is looked for.
constexpr float GroundSearch = 200.f;
/// Metres of the surroundings that show beyond where one can walk.
constexpr float Margin = 10.f;
/// The incubator and the houses stand on ground cut out of the mesh: a tap on one walks to its nearest edge.
constexpr float CutOutReach = 6.f;

// The map is square, so the longer side decides: land of 80 by 120 metres gives 120 + 2 * 10 = 140
// across.
MapArea WalkableArea() {
    engine::Bounds land;
    for (const Vec3& corner : engine::Navigation::Triangles()) land.Include(corner);
    return {{land.Center().x, land.Center().z}, std::max(land.Size().x, land.Size().z) + 2.f * Margin};
}

/// Tells where its picture was clicked.
class MapTaps final : public Component, public engine::PressHandler {
public:
    Event<Vec2> Tapped;

    void OnClick(const engine::PointerEvent& event) override { Tapped.Raise(event.position); }
};

}  // namespace

TIRVAST_COMPONENT(WorldMapPanel);

void WorldMapPanel::Describe(Fields& fields) {
    fields.Required("window", window);
    fields.Required("tamer", tamer);
    fields.Required("mapImage", mapImage);
    fields.Required("playerMarker", playerMarker);
    fields.Required("openButton", openButton);
    fields.Required("closeButton", closeButton);
    fields.Required("mapCamera", mapCamera);
    fields.Required("control", control);
}

void WorldMapPanel::OnCreate() {
    clicks += openButton->Clicked.Subscribe([this] { Open(); });
    clicks += closeButton->Clicked.Subscribe([this] { Close(); });
    clicks += mapImage->Owner().Add<MapTaps>().Tapped.Subscribe([this](Vec2 pixel) { WalkTo(pixel); });
}

void WorldMapPanel::Open() {
    // The texture also serves as the sign that `area` has been measured. Until then its size is 0,
    // by which ShareOf would divide.
    if (!picture) {
        area = WalkableArea();
        mapImage->texture = picture = std::make_shared<engine::RenderTexture>(PictureSize);
    }
    mapCamera->Draw(area, Altitude, picture);
    window->SetActive(true);
}

void WorldMapPanel::OnFrame() {
    if (window->ActiveSelf() && engine::Input::Pressed(engine::Key::Escape)) Close();
}

void WorldMapPanel::OnLateFrame() {
    if (!window->ActiveSelf()) return;
    // Shares run from 0 to 1, but the marker's position counts from the middle. A share of .75 on
    // an image 800 wide is .25 * 800 = 200 to the right.
    playerMarker->SetPosition((area.ShareOf(tamer->Position()) - .5f) * mapImage->Area().Size());
    playerMarker->Owner().SetLocalRotation(Euler(0.f, 0.f, -tamer->Yaw()));
}

void WorldMapPanel::WalkTo(Vec2 pixel) {
    const engine::UiRect& map = mapImage->Area();
    const Vec2 spot = area.PointAt((map.FromScreen(pixel) - map.Local().min) / map.Size());
    const Vec3 level(spot.x, tamer->Position().y, spot.y);
    // The ray starts 200 metres above the tamer's height and is 400 long, so it ends 200 below. If
    // it hits nothing, the tamer's own height is used.
    const auto ground = engine::Physics::Raycast({level + Axis::Up * GroundSearch, -Axis::Up}, 2.f * GroundSearch);
    const Vec3 goal = ground ? ground->point : level;
    IMover& mover = control->Mover();
    // Kept as a lambda so that the search for an edge runs only after the direct walk was refused.
    const auto toEdge = [&] {
        const auto edge = engine::Navigation::Sample(goal, CutOutReach);
        return edge && mover.MoveTo(*edge);
    };
    // If neither walk is accepted, the map stays open for another tap and no message is posted.
    if (!mover.MoveTo(goal) && !toEdge()) return;
    GameMessages::Post("กำลังเดินไปยังจุดที่เลือก", "Walking to the selected spot");
    Close();
}

}  // namespace game
