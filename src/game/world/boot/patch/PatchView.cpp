/*
 * Leads the player through the update check, from the first fade to the last, and puts into words
 * what PatchService finds. Run repeats Attempt until no retry is wanted, offers an optional app
 * update, and then fills the bar. What is on screen is held as a Page in both languages, and Paint
 * derives the texts and the visible boxes from it. Choose shows a page with buttons and waits,
 * after which its caller reads the Press flags to learn the answer. The moving bars are routines
 * that run beside the awaited work and are stopped before the next page.
 */
#include "game/world/boot/patch/PatchView.h"

#include "core/boot/ByteFormat.h"
#include "game/skin/Percent.h"
#include "game/world/boot/parts/Fade.h"
#include "game/world/boot/parts/OpenPage.h"

namespace game {
namespace {

using Stage = PatchService::Stage;
using Words = PatchView::Words;
using Page = PatchView::Page;
using engine::Application;

constexpr float FadeSeconds = .3f;
constexpr float FinishFillSeconds = .9f;
// As a share of the filling time: the text changes after .45 of .9 seconds, or about .4 seconds.
constexpr float PreparingFrom = .45f;
constexpr float FullBarSeconds = .25f;

const Words Checking{"ตรวจสอบอัพเดท", "Checking for updates"};
const Words Retry{"ลองใหม่", "Retry"};

// Fills in both languages at once, so that a change of language needs only a repaint and no
// values.
template <class... Values>
Words Format(std::string_view th, std::string_view en, const Values&... values) {
    return {fmt::format(fmt::runtime(th), values...), fmt::format(fmt::runtime(en), values...)};
}

/// None when the build names no manifest.
Words NotesOf(const PatchService& service) {
    return service.Manifest ? Words{service.Manifest->notes, service.Manifest->notesEn} : Words{};
}

std::string SiteDomain() {
    const std::string& site = engine::Platform::Current().siteUrl;
    constexpr std::string_view AfterScheme = "://";
    return site.substr(site.find(AfterScheme) + AfterScheme.size());
}

Page MaintenancePage(const PatchService& service) {
    // The manifest is there, since the service enters Maintenance only after storing it. Its
    // message comes in one language and is shown for both.
    const std::string& message = service.Manifest->maintenanceMessage;
    const Words usual{"เซิร์ฟเวอร์กำลังปรับปรุง กรุณาลองใหม่อีกครั้งภายหลัง",
                      "The server is under maintenance. Please try again later."};
    return {.head = {"ปิดปรับปรุงชั่วคราว", "Under maintenance"},
            .body = message.empty() ? usual : Words{message, message},
            .primary = Retry};
}

Page UpdateRequiredPage(const PatchService& service) {
    return {.head = {"มีเวอร์ชันใหม่ ต้องอัพเดทก่อนเล่น", "Update required"},
            .body = Format("เกมในเครื่องเป็นเวอร์ชัน {} เวอร์ชันล่าสุดคือ {}\n"
                           "โหลดตัวใหม่จากหน้าดาวน์โหลดบน {} แล้วติดตั้งทับได้เลย ความคืบหน้าไม่หาย",
                           "You have version {}; the latest is {}.\n"
                           "Download the new one from {} and install it over this one. Your progress is kept.",
                           Application::Version(), service.Manifest->latestVersion, SiteDomain()),
            .notes = NotesOf(service),
            .primary = {"ไปหน้าดาวน์โหลด", "Open the download page"}};
}

Page AskDownloadPage(const PatchService& service) {
    Words body =
        Format("ต้องดาวน์โหลดข้อมูลเพิ่ม {}", "Additional download: {}", core::ByteFormat::Size(service.DownloadBytes));
    if (service.ShouldAskBeforeDownload()) {
        body.th += "\nคุณกำลังใช้อินเทอร์เน็ตมือถือ แนะนำให้เชื่อมต่อ Wi-Fi";
        body.en += "\nYou're on mobile data. Wi-Fi is recommended.";
    }
    return {{"มีอัพเดทใหม่", "New update"}, body, NotesOf(service), {"ดาวน์โหลด", "Download"}};
}

Page DownloadFailedPage(const PatchService& service) {
    return {.head = {"ดาวน์โหลดไม่สำเร็จ", "Download failed"}, .body = {service.Error, service.Error}, .primary = Retry};
}

// The secondary button leaves primaryPressed down, and that is how Attempt knows to go on without
// another check.
Page CheckFailedPage(const PatchService& service) {
    return {.head = {"ตรวจสอบอัพเดทไม่สำเร็จ", "Update check failed"},
            .body = Format("ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์ได้\n{}", "Couldn't connect to the server.\n{}", service.Error),
            .primary = Retry,
            .secondary = {"เล่นแบบออฟไลน์", "Play offline"}};
}

Page NewVersionPage(const PatchService& service) {
    return {.head = {"มีเวอร์ชันใหม่", "New version"},
            .body = Format("เวอร์ชัน {} พร้อมให้อัพเดทแล้ว", "Version {} is available.", service.Manifest->latestVersion),
            .notes = NotesOf(service),
            .primary = {"อัพเดท", "Update"},
            .secondary = {"ภายหลัง", "Later"}};
}

}  // namespace

TIRVAST_COMPONENT(PatchView);

void PatchView::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("title", title);
    fields.Required("status", status);
    fields.Required("notes", notes);
    fields.Required("notesBox", notesBox);
    fields.Required("barBox", barBox);
    fields.Required("bar", bar);
    fields.Required("percent", percent);
    fields.Required("buttonsBox", buttonsBox);
    fields.Required("primary", primary);
    fields.Required("secondary", secondary);
    fields.Required("primaryLabel", primaryLabel);
    fields.Required("secondaryLabel", secondaryLabel);
    fields.Required("versionText", versionText);
}

void PatchView::OnCreate() {
    primaryPressed.Watch(*primary);
    secondaryPressed.Watch(*secondary);
    languageChanged = Loc::Changed.Subscribe([this] { Paint(); });
}

Routine PatchView::Run(std::shared_ptr<PatchConfig> config) {
    Owner().SetActive(true);
    version = Format("v{}  ·  ข้อมูลเกม #{}", "v{}  ·  Game data #{}", Application::Version(),
                     PatchService::InstalledContentVersion());
    // Set before the fade, so that the screen does not appear with the texts of an earlier run.
    Show({.head = Checking});
    SetBar(0.f, false);
    co_await Fade(group, 0.f, 1.f, FadeSeconds);

    // Lives in this routine and is lent out by pointer, which holds because each routine that uses
    // it is awaited or stopped before this one ends.
    PatchService service(config);
    for (bool again = true; again;) co_await Attempt(&service, &again);
    if (service.AppUpdateAvailable()) co_await OfferAppUpdate(&service);
    // A failed check that the player chose to pass finishes as up to date, as a finished download does.
    co_await Finish(service.Current == Stage::Offline);

    co_await Fade(group, 1.f, 0.f, FadeSeconds);
    Owner().SetActive(false);
}

// Another attempt follows when the primary button was the last answer and the stage is not Done.
// Accepting a download leaves that button's flag up, so without the test for Done a successful
// download would start the check again.
Routine PatchView::Attempt(PatchService* service, bool* again) {
    Show({Checking, {"กำลังตรวจสอบเวอร์ชันเกม...", "Checking game version..."}});
    const RunningRoutine pulse = Run(Indeterminate());
    co_await service->Check();
    // Stopped first, or its next frame would overwrite the bar.
    pulse.Stop();
    SetBar(0.f, false);

    // An offline or up-to-date result waits for no button, so a press left from an earlier attempt
    // would be read below as a wish to retry.
    primaryPressed.Take();
    switch (service->Current) {
        case Stage::Maintenance: co_await Choose(MaintenancePage(*service)); break;
        case Stage::Error: co_await Choose(CheckFailedPage(*service)); break;
        case Stage::AskDownload: co_await Download(service); break;
        case Stage::AppUpdateRequired:
            // There is no way out of this loop: the game cannot go on in this version, and the
            // button opens the download page as often as it is pressed.
            while (true) {
                co_await Choose(UpdateRequiredPage(*service));
                OpenPage(service->StoreUrl());
            }
        default: break;
    }
    *again = primaryPressed && service->Current != Stage::Done;
}

// The page has no secondary button, so its wait ends only when the player accepts.
Routine PatchView::Download(PatchService* service) {
    co_await Choose(AskDownloadPage(*service));
    const RunningRoutine progress = Run(DownloadProgress(service));
    co_await service->Download();
    // Stopped before the failure page, since it shows a page of its own every frame and would wipe
    // out the retry button.
    progress.Stop();
    if (service->Current == Stage::Error) co_await Choose(DownloadFailedPage(*service));
}

// Either answer lets the game go on, and the primary one opens the store page as well.
Routine PatchView::OfferAppUpdate(const PatchService* service) {
    co_await Choose(NewVersionPage(*service));
    if (primaryPressed) OpenPage(service->StoreUrl());
}

// The filling is timed and measures no work. It ends with a short hold, so that the full bar can
// be seen.
Routine PatchView::Finish(bool offline) {
    const Words noInternet{"ตรวจเวอร์ชันไม่ได้ (ไม่ได้ต่ออินเทอร์เน็ต) เล่นต่อได้",
                           "Couldn't check the version (no internet). You can still play."};
    const Words upToDate = Format("เกมเป็นเวอร์ชันล่าสุดแล้ว (v{})", "The game is up to date (v{})", Application::Version());
    Show({Checking, offline ? noInternet : upToDate});
    co_await OverReal(FinishFillSeconds, [this](float u) {
        SetBar(u, true);
        if (u > PreparingFrom) Show({Checking, {"กำลังเตรียมข้อมูลเกม...", "Preparing game data..."}});
    });
    co_await RealSeconds(FullBarSeconds);
}

Routine PatchView::Indeterminate() {
    // Swings between .05 and .25 of the bar, about once every 1.6 seconds, and shows no percentage
    // because the length of the check is unknown.
    for (const double start = Time::Real();; co_await NextFrame())
        SetBar(std::sin(4 * static_cast<float>(Time::Real() - start)) * .1f + .15f, false);
}

Routine PatchView::DownloadProgress(const PatchService* service) {
    // The total is put into words once, as it stays the same throughout the download.
    for (const std::string size = core::ByteFormat::Size(service->DownloadBytes);; co_await NextFrame()) {
        const float progress = service->Progress();
        SetBar(progress, true);
        // Keeps the heading and notes of the page that asked, and replaces only the body.
        Show(
            {page.head, Format("กำลังดาวน์โหลด {} จาก {}", "Downloading {} of {}", Percent(progress), size), page.notes});
    }
}

void PatchView::Show(Page next) {
    // Kept and not just painted, so that a change of language can paint it again.
    page = std::move(next);
    Paint();
}

// Presses made before the page was shown are dropped, so a double press cannot answer the next
// question. The flag of the button that ended the wait stays up for the caller until a later wait
// or Take clears it.
Routine PatchView::Choose(Page next) {
    Show(std::move(next));
    co_await NextOf(primaryPressed, secondaryPressed);
    // The same page without its buttons, which brings the bar back.
    Show({page.head, page.body, page.notes});
}

void PatchView::Paint() {
    // Tells whether any text was written, so that empty words hide the box or button they belong
    // to.
    const auto write = [](engine::Text& text, const Words& words) {
        text.SetText(Loc::T(words.th, words.en));
        return !text.GetText().empty();
    };
    write(*title, page.head);
    write(*status, page.body);
    write(*versionText, version);
    notesBox->SetActive(write(*notes, page.notes));
    buttonsBox->SetActive(write(*primaryLabel, page.primary));
    secondary->Owner().SetActive(write(*secondaryLabel, page.secondary));
    // The bar and the buttons take turns. The primary label decides for both, so a page with only
    // a secondary label would show the bar and no button.
    barBox->SetActive(!buttonsBox->ActiveSelf());
}

void PatchView::SetBar(float share, bool showPercent) {
    bar->fillAmount = Clamp01(share);
    // Reads the clamped share, so the number agrees with the bar even when the progress strays
    // outside 0 to 1.
    percent->SetText(showPercent ? Percent(bar->fillAmount) : "");
}

}  // namespace game
