/*
 * Wraps the functions that the page gives the module in the engine's own types. Truth values cross
 * as whole numbers, text goes out as a pointer with a length in bytes, and text comes in through a
 * buffer that the page fills. Nothing is stored here, so each question goes to the page anew.
 */
#include "engine/platform/web/Page.h"

#include "base/web/PageImport.h"
#include "base/web/PageText.h"

namespace engine::Page {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("page", "canvasSize") void CanvasSize(int* width, int* height, float* ratio);
PAGE_IMPORT("page", "language") int Language(char* text, int room);
PAGE_IMPORT("page", "origin") int Origin(char* text, int room);
PAGE_IMPORT("page", "openUrl") void OpenUrl(const char* url, int bytes);
PAGE_IMPORT("page", "hidden") int Hidden();
PAGE_IMPORT("page", "touchScreen") int TouchScreen();
PAGE_IMPORT("page", "keyboard") int Keyboard();
PAGE_IMPORT("page", "keepAwake") void KeepAwake();
PAGE_IMPORT("page", "setTyping") void SetTyping(int typing);
/// Four numbers each: the lowest corner's, then the highest's.
PAGE_IMPORT("page", "setTextFields") void SetTextFields(const Rect* areas, int count);
PAGE_IMPORT("page", "setClipboardText") void SetClipboardText(const char* text, int bytes);

}  // namespace imports

namespace {

// Text that the page does not give comes back as an empty string, so callers cannot tell the two
// apart.
std::string ReadText(int (*read)(char*, int)) {
    return base::ReadPageText(read).value_or("");
}

}  // namespace

CanvasSize MeasureCanvas() {
    CanvasSize size;
    // The page writes straight into the three fields. Within `imports` this name is the function,
    // not the struct.
    imports::CanvasSize(&size.pixels.width, &size.pixels.height, &size.pixelRatio);
    return size;
}

std::string Language() {
    return ReadText(imports::Language);
}

std::string Origin() {
    return ReadText(imports::Origin);
}

void OpenUrl(const std::string& url) {
    imports::OpenUrl(url.data(), static_cast<int>(url.size()));
}

bool Hidden() {
    return imports::Hidden() != 0;
}

bool TouchScreen() {
    return imports::TouchScreen() != 0;
}

bool Keyboard() {
    return imports::Keyboard() != 0;
}

void KeepScreenAwake() {
    imports::KeepAwake();
}

void SetTyping(bool typing) {
    imports::SetTyping(typing ? 1 : 0);
}

void SetTextFields(std::span<const Rect> areas) {
    // The page reads the areas as a bare run of floats, so Rect must stay four floats with nothing
    // between or after them. The count passed is of rectangles: two of them are 8 floats and a
    // count of 2.
    static_assert(sizeof(Rect) == 4 * sizeof(float));
    imports::SetTextFields(areas.data(), static_cast<int>(areas.size()));
}

void SetClipboardText(const std::string& text) {
    imports::SetClipboardText(text.data(), static_cast<int>(text.size()));
}

}  // namespace engine::Page
