/*
 * Copies the title screen's own button and name box into a username and password sign-in, then
 * runs it as a coroutine. CredFlow waits for a press, has InputsAreValid check the fields and
 * Submit send them, and repeats until the service accepts or the player closes the box. After that
 * it asks the server for the account's name and reports through its out parameter whether there
 * was one. Submit leaves the controls disabled on success, and CredFlow enables them again once
 * the name request has ended.
 */
#include "game/world/boot/title/CredentialBox.h"

#include "base/Text.h"
#include "core/boot/CredentialRules.h"
#include "game/account/AccountService.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/state/SaveStore.h"
#include "game/world/boot/parts/Shake.h"

namespace game {
namespace {

using core::CredentialRules;
using engine::Button, engine::InputField, engine::Text, engine::UiRect;

// With Google at y = 0: the guest button rises by 55, Google sinks to -35 with the others, and the
// new button lands at -35 + 95 = 60, in the gap between them. The parent grows by 100 to make the
// room, so these numbers have to be changed together.
constexpr float RoomForButton = 100.f, GuestRise = 55.f, OthersSink = 35.f, AboveGoogle = 95.f;
constexpr float WindowHeight = 680.f;
constexpr float SmallestText = 14.f;
constexpr Vec2 ButtonSize{350.f, 88.f};

/// Gives `part` its name and its place in the window; without a size it keeps its own.
template <class T>
T& Put(Entity& part, std::string name, Vec2 position, std::optional<Vec2> size = {}) {
    part.name = std::move(name);
    UiRect::Of(part).SetPosition(position);
    if (size) UiRect::Of(part).SetSize(*size);
    // The component is dereferenced without a test, so the part must carry a T.
    return *part.Get<T>();
}

Text* CaptionOf(const Component& button) {
    return button.Owner().GetInChildren<Text>(Search::All);
}

// Tells whether signing in to another account would cost the player a character. A guest without a
// save, or with a save in which no character was created yet, has nothing to lose. The save is
// tested before it is read, since there may be none.
bool GuestTamerOnDevice() {
    const auto save = SaveStore::Peek();
    return AccountService::IsGuest() && save && save->characterCreated;
}

std::string Refusal(const CredResult& result, bool signUp) {
    switch (result.Outcome) {
        case CredOutcome::HasUsername:
            return Loc::T("บัญชีในเครื่องนี้มีชื่อผู้ใช้อยู่แล้ว กด \"เข้าสู่ระบบ\" แทน",
                          "This device's account already has a username. Press \"Sign in\" instead");
        case CredOutcome::Taken: return Loc::T("ชื่อผู้ใช้นี้มีคนใช้แล้ว", "That username is taken");
        // The same outcome reads differently by request: at sign-up no account exists to be wrong
        // about, so the text suggests another name instead.
        case CredOutcome::Wrong:
            return signUp
                       ? Loc::T("ชื่อผู้ใช้หรือรหัสผ่านใช้ไม่ได้ ลองชื่ออื่น", "That username or password can't be used. Try another")
                       : Loc::T("ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง", "Wrong username or password");
        default:
            return Loc::T("เชื่อมต่อไม่สำเร็จ: ", "Couldn't connect: ") +
                   (result.Error.empty() ? Loc::T("ข้อผิดพลาด", "Error") : result.Error);
    }
}

}  // namespace

CredentialBox::CredentialBox(Entity& guestButton, Entity& googleButton, std::shared_ptr<engine::Sprite> icon,
                             Entity& nameBox) {
    BuildButton(guestButton, googleButton, std::move(icon));
    BuildBox(nameBox);
    // Has to follow both builders, because it writes to labels that they look up.
    ApplyCredTexts();
    subscriptions += Loc::Changed.Subscribe([this] { ApplyCredTexts(); });
    subscriptions += userInput->Submitted.Subscribe([this](const std::string&) { passInput->Focus(); });
    // Submitting the password field shares one Press with the sign-in button, so CredFlow can't
    // tell them apart and needn't.
    signInPressed.Watch(passInput->Submitted);
}

void CredentialBox::BuildButton(Entity& guestButton, Entity& googleButton, std::shared_ptr<engine::Sprite> icon) {
    Entity& parent = *googleButton.Parent();
    UiRect::Of(parent).SetHeight(UiRect::Of(parent).Size().y + RoomForButton);
    // The children are moved before the new button is copied in, so the copy is not shifted as
    // well.
    for (Entity* child : parent.Children()) {
        UiRect& area = UiRect::Of(*child);
        // Only parts anchored to the parent's centre on both axes are moved. Those with other
        // anchors stay where they are.
        if (area.Anchors().min != Vec2(.5f) || area.Anchors().max != Vec2(.5f)) continue;
        area.SetPosition(area.Position() + Vec2(0.f, child == &guestButton ? GuestRise : -OthersSink));
    }
    // Read after the loop, so this is Google's lowered position.
    const Vec2 position = UiRect::Of(googleButton).Position() + Vec2(0.f, AboveGoogle);
    Button& button = Put<Button>(googleButton.Copy(&parent), "Username", position);
    button.Owner().Child("Icon")->Get<engine::UiImage>()->sprite = std::move(icon);
    credPressed.Watch(button);
    credButtonLabel = CaptionOf(button);
}

void CredentialBox::BuildBox(Entity& nameBox) {
    credBox = nameBox.Copy(nameBox.Parent());
    credBox->name = "CredBox";
    window = credBox->Child("Window");
    UiRect::Of(*window).SetHeight(WindowHeight);
    credTitle = window->Child("Title")->Get<Text>();
    credCancel.Watch(*window->Child("Close")->Get<Button>());

    // The names looked up here and below are those of the name box's children, so renaming one of
    // them there breaks this box too.
    credHint = Put<Text>(*window->Child("Hint"), "Hint", {0, 185}, Vec2(740, 76));
    credHint->lineSpacing = 1.05f;
    credError = Put<Text>(*window->Child("Error"), "Error", {0, -88}, Vec2(760, 56));
    credHint->minFontSize = credError->minFontSize = SmallestText;
    // Copied from the error line once its smallest text size is set, then given the hint's colour,
    // as it is advice and not a complaint.
    credNote = Put<Text>(credError->Owner().Copy(&*window), "Note", {0, -268}, Vec2(760, 60));
    credNote->color = credHint->color;

    userInput = Put<InputField>(*window->Child("NameInput"), "UserInput", {0, 90});
    userInput->limit = CredentialRules::UserMax;
    // A copy of the user name field, so it needs its own limit and password setting after the
    // copy.
    passInput = Put<InputField>(userInput->Owner().Copy(&*window), "PassInput", {0, -10});
    passInput->limit = CredentialRules::PassMax;
    passInput->password = true;

    Button& signIn = Put<Button>(*window->Child("Confirm"), "SignIn", {-185, -175}, ButtonSize);
    // No size is passed, since the copy already has ButtonSize. The two centres are 370 apart and
    // each button is 350 wide, which leaves a gap of 20.
    Button& signUp = Put<Button>(signIn.Owner().Copy(&*window), "SignUp", {185, -175});
    signInPressed.Watch(signIn);
    signUpPressed.Watch(signUp);
    signInLabel = CaptionOf(signIn);
    signUpLabel = CaptionOf(signUp);
}

void CredentialBox::ApplyCredTexts() {
    // The limits are filled in from CredentialRules, so the hint follows when a rule changes. Both
    // translations need the same four placeholders.
    const std::string hint =
        Loc::T("ชื่อผู้ใช้ {0}–{1} ตัว (a–z 0–9 . - @ _)\nรหัสผ่าน {2}–{3} ตัว มีตัวพิมพ์ใหญ่ ตัวพิมพ์เล็ก ตัวเลข และสัญลักษณ์",
               "Username {0}–{1} characters (a–z 0–9 . - @ _)\n"
               "Password {2}–{3} characters with upper case, lower case, a digit and a symbol");
    credButtonLabel->SetText(Loc::T("เข้าด้วยชื่อผู้ใช้ / รหัสผ่าน", "Username / password"));
    credTitle->SetText(Loc::T("ชื่อผู้ใช้", "Username"));
    credHint->SetText(fmt::format(fmt::runtime(hint), CredentialRules::UserMin, CredentialRules::UserMax,
                                  CredentialRules::PassMin, CredentialRules::PassMax));
    userInput->placeholder->SetText(credTitle->GetText());
    passInput->placeholder->SetText(Loc::T("รหัสผ่าน", "Password"));
    signInLabel->SetText(Loc::T("เข้าสู่ระบบ", "Sign in"));
    signUpLabel->SetText(Loc::T("สมัคร / ตั้งรหัส", "Sign up"));
    // Quotes the sign-up button's caption, so it must come after that label is set, or the note
    // would name it in the previous language.
    credNote->SetText(fmt::format("\"{}\" {}", signUpLabel->GetText(),
                                  Loc::T("ผูกชื่อผู้ใช้กับบัญชีที่เล่นอยู่ในเครื่องนี้ ความคืบหน้าไม่หาย ใช้เข้าเกมบนเครื่องอื่นหรือหน้าเว็บได้",
                                         "adds the username to the account on this device. "
                                         "Your progress stays, and you can sign in on other devices or the website")));
}

Routine CredentialBox::CredFlow(Outcome* outcome) {
    credBox->MoveToLastSibling();
    credBox->SetActive(true);
    credError->SetText("");
    // The password is cleared at each opening while the user name stays, and the focus goes to the
    // first field that still needs typing.
    passInput->SetText("");
    (userInput->GetText().empty() ? userInput : passInput)->Focus();

    // `warned` lasts for one opening of the box. With a guest character on the device, the first
    // valid sign-in sets it and only shows the warning; the second finds it set and goes on to
    // Submit. Signing up keeps the character and skips the test.
    for (bool warned = false, accepted = false; !accepted;) {
        co_await NextOf(credCancel, signInPressed, signUpPressed);
        if (credCancel) {
            *outcome = Outcome::Cancelled;
            co_return credBox->SetActive(false);
        }
        const bool signUp = signUpPressed.Take();
        if (!InputsAreValid(signUp)) continue;
        if (!signUp && !std::exchange(warned, true) && GuestTamerOnDevice()) {
            credError->SetText(
                Loc::T("ตัวละคร Guest ในเครื่องนี้จะเข้าไม่ได้อีก ถ้าอยากเก็บไว้ให้กด \"สมัคร / ตั้งรหัส\" แทน · "
                       "กด \"เข้าสู่ระบบ\" อีกครั้งเพื่อยืนยัน",
                       "The Guest Tamer on this device will be lost. To keep it, press \"Sign up\" "
                       "instead · Press \"Sign in\" again to confirm"));
            continue;
        }
        co_await Submit(signUp, &accepted);
    }

    credError->SetText(Loc::T("กำลังโหลดข้อมูลบัญชี...", "Loading your account..."));
    // A name held by the server is adopted here. Without one the account is still unnamed, and the
    // caller has to ask for a name.
    co_await ServerSync::FetchServerName([outcome](const std::string& name) {
        *outcome = name.empty() ? Outcome::Nameless : Outcome::Named;
        if (!name.empty()) AccountService::AdoptLinked(name, AccountService::UsernameId);
    });
    // Without this the box would open with dead controls the next time.
    SetCredBusy(false);
    passInput->SetText("");
    credBox->SetActive(false);
}

bool CredentialBox::InputsAreValid(bool signUp) {
    // Returns false so that a caller can complain and refuse in one expression.
    const auto refuse = [this](InputField& input, const std::string& complaint) {
        credError->SetText(complaint);
        Shake::Start(input.Owner());
        return false;
    };
    const std::string& password = passInput->GetText();
    if (const auto complaint = CredentialRules::ValidateUsername(User())) return refuse(*userInput, *complaint);
    // The password rules bind only at sign-up. At sign-in a password that breaks them is still
    // sent, and just an empty one is refused below.
    if (const auto complaint = CredentialRules::ValidatePassword(password); complaint && signUp)
        return refuse(*passInput, *complaint);
    return !password.empty() || refuse(*passInput, Loc::T("กรุณาใส่รหัสผ่าน", "Please enter your password"));
}

Routine CredentialBox::Submit(bool signUp, bool* accepted) {
    // Keeps the player from changing the fields or sending twice while the request runs. A refusal
    // enables the controls again; success leaves that to CredFlow.
    SetCredBusy(true);
    credError->SetText(signUp ? Loc::T("กำลังตั้งชื่อผู้ใช้...", "Setting up your username...")
                              : Loc::T("กำลังเข้าสู่ระบบ...", "Signing in..."));
    const auto send = signUp ? CloudSync::AddUsernamePasswordAsync : CloudSync::SignInUsernameAsync;
    const CredResult result = *co_await send(User(), passInput->GetText());
    *accepted = result.Outcome == CredOutcome::Ok;
    if (*accepted) co_return;

    SetCredBusy(false);
    credError->SetText(Refusal(result, signUp));
    Shake::Start(*window);
}

void CredentialBox::SetCredBusy(bool busy) {
    for (auto* control : credBox->GetAllInChildren<engine::Control>(Search::All)) control->interactable = !busy;
}

// Both the check and the request take the name from here, so what was validated is what is sent.
// The password is never trimmed.
std::string CredentialBox::User() const {
    return std::string(base::Trim(userInput->GetText()));
}

}  // namespace game
