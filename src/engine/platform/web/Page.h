#pragma once

#include <string>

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
/// In another tab.
bool OpenUrl(const std::string& url);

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

/// The page may not read the system's clipboard unasked: what is pasted comes as typed text.
void SetClipboardText(const std::string& text);

}  // namespace engine::Page
