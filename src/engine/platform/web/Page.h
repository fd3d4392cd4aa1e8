#pragma once

#include <span>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/Screen.h"

/// The web page that the game runs in, as the platform's classes ask it.
namespace engine::Page {

/// The canvas's drawing size in pixels, and the pixels of the screen to one of the page's.
struct CanvasSize {
    Resolution pixels;
    float pixelRatio = 1;
};
CanvasSize MeasureCanvas();

/// The browser's first language, as "th" or "en".
std::string Language();
/// The address that the page came from, with no slash at its end.
std::string Origin();
/// In another tab. A browser that refuses the game a tab of its own gets the player's tap for it: the page offers
/// them the link.
void OpenUrl(const std::string& url);

bool TouchScreen();
/// The browser does not tell of a keyboard, so a screen whose main pointer is a finger is taken to have none, as a
/// phone's or a tablet's.
bool Keyboard();

/// When the game is hidden behind another tab or app.
bool Hidden();
void KeepScreenAwake();

/// With a text field in focus the page takes text through its own input element, which brings up a phone's
/// keyboard and the system's input methods.
void SetTyping(bool typing);
/// Where the text fields are, in the canvas's pixels from its bottom left corner: a phone shows its keyboard only
/// for a focus that the player's own tap gives, so the page gives it in the tap that lands on one of them.
void SetTextFields(std::span<const Rect> areas);

/// The page may not read the system's clipboard unasked: what is pasted comes as typed text.
void SetClipboardText(const std::string& text);

}  // namespace engine::Page
