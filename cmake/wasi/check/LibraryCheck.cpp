// Tries the built libraries the way the game uses them, in a WASI runtime: what fails prints why and exits non-zero.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <sodium.h>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>
#include <zlib.h>

namespace {

// Only counted, so one failed check does not keep the later ones from running and being reported.
int failures = 0;

// The text says what ought to be true, and is printed when it is not.
void Expect(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "library check: %s\n", what);
    ++failures;
}

void Exceptions() {
    try {
        throw std::runtime_error("thrown");
    } catch (const std::exception& caught) {
        Expect(std::string(caught.what()) == "thrown", "a C++ exception is caught with its message");
        return;
    }
    // Reached only if the throw had no effect; a caught exception has returned by now.
    Expect(false, "a C++ exception is caught");
}

void Files(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "inner");
    // The stream is a temporary, closed at the end of the statement, so the words are in the file
    // before it is read.
    std::ofstream(folder / "inner" / "file.txt") << "words";
    std::vector<std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) seen.push_back(entry.path());
    // Two entries: the inner folder and the file within it.
    Expect(seen.size() == 2, "a folder's files are walked");
    std::string read;
    std::ifstream(folder / "inner" / "file.txt") >> read;
    Expect(read == "words", "a written file reads back");
    // Removes the folder that was passed in and not only what was made here, so the caller must
    // give one that may be lost.
    std::filesystem::remove_all(folder);
    Expect(!std::filesystem::exists(folder), "a folder is removed");
}

void OneThread() {
    std::mutex plain;
    plain.lock();
    Expect(!plain.try_lock(), "a held lock is not taken twice");
    plain.unlock();
    std::recursive_mutex nested;
    // The same mutex twice in one thread: the second lock must succeed and not hang.
    const std::scoped_lock outer(nested), inner(nested);
    bool refused = false;
    try {
        // Threads are expected to be unavailable here, and the library must say so with an
        // exception that the caller can handle. If one did start, it would be joined and the check
        // would fail.
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        refused = true;
    }
    Expect(refused, "starting a thread fails as an error");
    std::stop_source stop;
    stop.request_stop();
    Expect(stop.get_token().stop_requested(), "a stop token sees its stop");
}

void Text() {
    // Shared by the ICU calls below. They do nothing once it holds an error, so an early failure
    // also fails the later checks.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString thai = icu::UnicodeString::fromUTF8("สวัสดีครับ");
    const std::unique_ptr<icu::BreakIterator> lines(icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
    Expect(U_SUCCESS(status) && lines, "ICU has its line breaking data");
    // Without an iterator the rest of this function is skipped, HarfBuzz and FreeType included.
    if (!lines) return;
    lines->setText(thai);
    std::vector<int> breaks;
    for (int at = lines->first(); at != icu::BreakIterator::DONE; at = lines->next()) breaks.push_back(at);
    // Positions count UTF-16 units: the first word has six and the second four, so the text ends
    // at 10. Thai puts no space between words, so the break at 6 needs the dictionary.
    Expect(breaks == std::vector<int>{0, 6, 10}, "Thai breaks between its words");
    const std::unique_ptr<icu::Collator> order(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    // By plain character codes "B" would come before "a", so this holds only if real collation
    // data is used.
    Expect(U_SUCCESS(status) && order && order->compare("a", "B", status) < 0, "ICU sorts in the root order");

    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, "กข", -1, 0, -1);
    // The script is guessed from the characters alone, so no font is needed.
    hb_buffer_guess_segment_properties(buffer);
    Expect(hb_buffer_get_script(buffer) == HB_SCRIPT_THAI, "HarfBuzz knows Thai");
    hb_buffer_destroy(buffer);

    FT_Library fonts = nullptr;
    Expect(FT_Init_FreeType(&fonts) == 0, "FreeType starts");
    FT_Face face = nullptr;
    const unsigned char damaged[] = "not a font, and long enough to be read as one";
    // The damaged bytes must give an error code and no face, which is why only the library is
    // released afterwards.
    Expect(FT_New_Memory_Face(fonts, damaged, sizeof damaged, 0, &face) != 0, "FreeType refuses a damaged font");
    FT_Done_FreeType(fonts);
}

void Bytes() {
    // Gives 0 the first time, 1 if it was already started and -1 on failure, so 1 is accepted too.
    Expect(sodium_init() >= 0, "libsodium starts");
    // Compares the version of the linked library with that of the header, which differ if the two
    // come from different copies.
    Expect(std::string(zlibVersion()) == ZLIB_VERSION, "there is one zlib");
}

}  // namespace

int main(int count, char** arguments) {
    // Exit code 2 means wrong use, and 1 means that a check failed. The one argument is a folder
    // to work in, which Files deletes.
    if (count != 2) return 2;
    Exceptions();
    Files(arguments[1]);
    OneThread();
    Text();
    Bytes();
    return failures == 0 ? 0 : 1;
}
