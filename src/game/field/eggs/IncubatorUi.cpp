/*
 * Keeps a prompt by the incubator and the window it opens. The window is built once, under a
 * dimmed panel, and from then on is only switched on and off. Each frame settles first whether it
 * may stay open, by the tamer's distance and leisure, and then runs the prompt bar, whose caption
 * is empty out of range or while the window is open.
 */
#include "game/field/eggs/IncubatorUi.h"

#include "game/field/eggs/Incubator.h"

namespace game {
namespace {

constexpr float IncubatorDistance = 7.5f;

std::string Status(int ready) {
    if (ready <= 0) return Loc::T("เครื่องฟักไข่", "Incubator");
    return Loc::T(fmt::format("ไข่พร้อมฟัก {} ใบ", ready),
                  fmt::format("{} {} ready to hatch", ready, ready == 1 ? "egg" : "eggs"));
}

}  // namespace

TIRVAST_COMPONENT(IncubatorUi);

IncubatorUi::IncubatorUi()
    : PromptBar({.key = engine::Key::U,
                 .sortingOrder = 310,
                 .bottom = 250.f,
                 .width = 1250.f,
                 .fontSize = 38.f,
                 .trim = {.55f, .95f, .75f, .9f},
                 .ink = IncubatorWindow::Mint}) {}

void IncubatorUi::OnCreate() {
    PromptBar::OnCreate();
    window = canvas.AddDim("Panel", .55f).Owner().Add<IncubatorWindow>();
    window->Close();
}

void IncubatorUi::OnFrame() {
    // Runs before the base's frame, so that the prompt bar already finds the window closed.
    if (!Near() || !AtLeisure()) window->Close();
    PromptBar::OnFrame();
}

bool IncubatorUi::Near() const {
    return Incubator::Within(IncubatorDistance, *tamer);
}

std::string IncubatorUi::Caption() const {
    if (!Near() || window->IsOpen()) return "";
    return ByDevice(Loc::T("แตะเพื่อใช้เครื่องฟักไข่  ·  ", "Tap to use the incubator  ·  "),
                    Loc::T("กด U หรือคลิกเพื่อใช้เครื่องฟักไข่  ·  ", "Press U or click to use the incubator  ·  ")) +
           Status(HatcheryController::Instance()->ReadyCapturedCount());
}

}  // namespace game
