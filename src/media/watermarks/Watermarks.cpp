/*
 * Draws two watermarks: a logo that keeps moving about its canvas, and a 3D text filled with
 * repeated names. The logo's loop starts by itself on the first frame, while the text waits for a
 * static call.
 */
#include "media/watermarks/Watermarks.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"

namespace soma {

namespace {

Tween Fade(Image& logo, float alpha) {
    return Tween::Value(logo, logo.color.a, alpha, 0.3f, [&logo](float now) { logo.color.a = now; });
}

std::string Repeated(const std::string& name, int count) {
    return fmt::format("{}\n", fmt::join(std::vector(count, name), "\u3000\u3000\u3000"));
}

} // namespace

Routine FloatLogo::Hop() {
    const Handle<Image> logo = Owner().Get<Image>();
    while (true) {
        // The move hangs on the end of the fade-out, so the logo jumps while it is invisible.
        Fade(*logo, 0).OnComplete({this, [this, logo] {
                                       Owner().SetAsLastSibling();
                                       RectTransform::Of(Owner()).SetAnchoredPosition(NextPlace());
                                       Fade(*logo, 0.2f);
                                   }});
        co_await Seconds(5);
    }
}

Vec2 FloatLogo::NextPlace() {
    const Vec2 half = RectTransform::Of(*Owner().Parent()).Extent() / 2.f;
    // A logo 200 wide in a parent 1920 wide has half 960 and reach 860, so a draw of 0.95 gives
    // 912 and is clamped to 860. A logo larger than its parent gets reach 0.
    const Vec2 reach = glm::max(half - RectTransform::Of(Owner()).Extent() / 2.f, 0.f);
    const auto next = [this] { return 2 * static_cast<float>(random()) / static_cast<float>(random.max()) - 1; };
    return glm::clamp(Vec2{next(), next()} * half, -reach, reach);
}

void UserLogo::SetTextMesh(const std::string& userName) {
    // The name is remembered only when there is a text to fill, so a call that comes too early
    // does not block a later one.
    if (!textM || std::exchange(lastUserName, userName) == userName)
        return;
    textM->text.clear();
    for (int pair = 0; pair < 10; ++pair)
        textM->text += Repeated("岚川电子音像出版社", 4) + Repeated(userName, 10);
}

void UserLogo::Created() {
    textM = Owner().Get<Text3D>();
    lastUserName.clear();
}

} // namespace soma
