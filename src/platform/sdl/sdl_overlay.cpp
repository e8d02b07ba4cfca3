#include "sdl_overlay.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "menu_font.h"
#include "platform/glyph_store.h"

namespace plat {

namespace {

// The window's size fields: digits only, and a click into one selects what
// it holds, so that typing replaces the old number instead of adding to it.
constexpr ImGuiInputTextFlags kNumberField = ImGuiInputTextFlags_CharsDecimal | ImGuiInputTextFlags_AutoSelectAll;

// Code points of a UTF-8 text (broken bytes are skipped).
std::vector<unsigned> CodePoints(const std::string& s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            ++i;
            continue;
        }
        unsigned cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

void Copy(char* dst, size_t size, const std::string& src) {
    std::strncpy(dst, src.c_str(), size - 1);
    dst[size - 1] = '\0';
}

// The dialogs' look: the game's dark blue-grey with gold edges.
void Style() {
    ImGuiStyle& s = ImGui::GetStyle();
    ImGui::StyleColorsDark(&s);
    s.WindowRounding = 3.0f;
    s.FrameRounding = 2.0f;
    s.WindowBorderSize = 1.0f;
    s.FramePadding = ImVec2(6.0f, 4.0f);
    s.ItemSpacing = ImVec2(8.0f, 6.0f);
    s.WindowPadding = ImVec2(14.0f, 12.0f);
    ImVec4* c = s.Colors;
    c[ImGuiCol_WindowBg] = ImVec4(0.13f, 0.12f, 0.11f, 0.97f);
    c[ImGuiCol_PopupBg] = ImVec4(0.16f, 0.15f, 0.13f, 0.98f);
    c[ImGuiCol_MenuBarBg] = ImVec4(0.20f, 0.18f, 0.15f, 1.0f);
    c[ImGuiCol_Border] = ImVec4(0.62f, 0.50f, 0.26f, 0.80f);
    c[ImGuiCol_TitleBg] = ImVec4(0.30f, 0.16f, 0.10f, 1.0f);
    c[ImGuiCol_TitleBgActive] = ImVec4(0.45f, 0.20f, 0.12f, 1.0f);
    c[ImGuiCol_Header] = ImVec4(0.45f, 0.30f, 0.15f, 0.70f);
    c[ImGuiCol_HeaderHovered] = ImVec4(0.60f, 0.38f, 0.18f, 0.85f);
    c[ImGuiCol_HeaderActive] = ImVec4(0.70f, 0.45f, 0.20f, 1.0f);
    c[ImGuiCol_Button] = ImVec4(0.40f, 0.26f, 0.14f, 0.85f);
    c[ImGuiCol_ButtonHovered] = ImVec4(0.58f, 0.36f, 0.18f, 1.0f);
    c[ImGuiCol_ButtonActive] = ImVec4(0.70f, 0.44f, 0.20f, 1.0f);
    c[ImGuiCol_FrameBg] = ImVec4(0.24f, 0.22f, 0.19f, 1.0f);
    c[ImGuiCol_FrameBgHovered] = ImVec4(0.32f, 0.28f, 0.22f, 1.0f);
    c[ImGuiCol_FrameBgActive] = ImVec4(0.40f, 0.33f, 0.24f, 1.0f);
    c[ImGuiCol_CheckMark] = ImVec4(0.95f, 0.80f, 0.40f, 1.0f);
    c[ImGuiCol_Text] = ImVec4(0.94f, 0.91f, 0.84f, 1.0f);
    c[ImGuiCol_TextDisabled] = ImVec4(0.55f, 0.52f, 0.47f, 1.0f);
}

}  // namespace

Overlay::Overlay(bool withBar) : withBar_(withBar) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file next to the game
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;  // a still window draws nothing
    // The keys move in an open menu of the bar; whether the game sees a key
    // is decided in Take, not by the toolkit's wish to capture it.
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavNoCaptureKeyboard;
    Style();
    fontFile_ = ResolveFontFile("宋体");
    // The atlas is made at the first frame, once the bar has said which
    // characters it needs beyond the common ones: one atlas, not two.
    fontDirty_ = true;
    barHeight_ = withBar_ ? static_cast<int>(fontSize_ + 2 * ImGui::GetStyle().FramePadding.y) : 0;
}

Overlay::~Overlay() {
    if (attached_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

bool Overlay::Attach(SDL_Window* window, SDL_Renderer* renderer) {
    if (attached_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    attached_ = ImGui_ImplSDL2_InitForSDLRenderer(window) && ImGui_ImplSDLRenderer_Init(renderer);
    // A new renderer needs the font's texture again, and its pixels were let
    // go once the last texture had them.
    fontDirty_ = true;
    return attached_;
}

void Overlay::RebuildFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    builder.AddText("…—（）：，！？");
    for (unsigned cp : wanted_)
        if (cp <= 0xffff) builder.AddChar(static_cast<ImWchar>(cp));
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    MenuFontRequest request;
    request.file = fontFile_;
    request.pixelSize = fontSize_;
    request.ranges.assign(built.begin(), built.end());
    LoadMenuFont(request, TheGlyphStore());
    fontDirty_ = false;
}

void Overlay::Need(const std::string& text) {
    ImFont* font = ImGui::GetIO().Fonts->Fonts.empty() ? nullptr : ImGui::GetIO().Fonts->Fonts[0];
    for (unsigned cp : CodePoints(text)) {
        if (cp < 0x80 || cp > 0xffff || wanted_.count(cp)) continue;
        wanted_.insert(cp);
        if (!font || !font->FindGlyphNoFallback(static_cast<ImWchar>(cp))) fontDirty_ = true;
    }
}

void Overlay::SetMenuBar(const std::vector<MenuItem>& bar) {
    bar_ = bar;
    std::vector<const MenuItem*> stack;
    for (const MenuItem& m : bar_) stack.push_back(&m);
    while (!stack.empty()) {
        const MenuItem* m = stack.back();
        stack.pop_back();
        Need(m->text);
        for (const MenuItem& i : m->items) stack.push_back(&i);
    }
}

void Overlay::ShowDialog(const DialogView& view) {
    const bool fresh = view.kind != view_.kind;
    view_ = view;
    if (fresh) keyFocus_ = -1;
    Copy(width_, sizeof width_, view.width);
    Copy(height_, sizeof height_, view.height);
    Copy(path_, sizeof path_, view.path);
    Need(view.title);
    for (const auto& l : view.lines) Need(l);
    Need(view.yes);
    Need(view.no);
    for (const auto& l : view.keyLabels) Need(l);
    for (const auto& l : view.entries) Need(l);
    Need(view.path);
    Need("窗口全屏黑白彩色灰度宽高确定取消允许鼠标操作显示模式游戏风格");
}

void Overlay::Answer(std::vector<std::string> words) {
    Event e;
    e.type = Event::Type::DialogInput;
    e.words = std::move(words);
    out_.push_back(std::move(e));
}

bool Overlay::Pop(Event& out) {
    if (out_.empty()) return false;
    out = std::move(out_.front());
    out_.pop_front();
    return true;
}

bool Overlay::Modal() const {
    return view_.kind != DialogView::Kind::None && view_.kind != DialogView::Kind::KeySettings;
}

bool Overlay::MayTakePressAt(int y) const {
    return menuOpen_ || view_.kind != DialogView::Kind::None || y < barHeight_;
}

bool Overlay::Take(const SDL_Event& ev, int virtualKey) {
    if (!attached_) return false;
    // A key-settings field in focus takes the key as its new code; Return,
    // Tab and Esc still reach the game as well.
    if (ev.type == SDL_KEYDOWN && view_.kind == DialogView::Kind::KeySettings && keyFocus_ >= 0 && virtualKey > 0) {
        if (virtualKey < 146 && keyFocus_ < static_cast<int>(view_.keyFields.size()))
            Answer({"key", view_.keyFields[keyFocus_], std::to_string(virtualKey)});
        return !(virtualKey == 13 || virtualKey == 9 || virtualKey == 27);
    }
    // The pointer as the window's own events give it: the global state the
    // backend polls is not refreshed by every kind of pointer motion.
    if (ev.type == SDL_MOUSEMOTION) {
        pointerX_ = static_cast<float>(ev.motion.x);
        pointerY_ = static_cast<float>(ev.motion.y);
        pointerKnown_ = true;
    } else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_LEAVE) {
        pointerKnown_ = false;
    }
    // Esc closes a modal dialog the way its cancel button does.
    if (ev.type == SDL_KEYDOWN && virtualKey == 27 && Modal()) {
        Answer({"cancel"});
        return true;
    }
    const ImGuiIO& io = ImGui::GetIO();
    if (ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP || ev.type == SDL_TEXTINPUT) {
        // With nothing of ours open a key press is the game's alone: the bar
        // must not wake up under it. Releases always go, so that no key
        // stays down for the toolkit.
        // The first Down in a menu opened by the pointer shows its first
        // line (the toolkit alone would step past it).
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        if (ev.type == SDL_KEYDOWN && menuOpen_ && ev.key.keysym.scancode == SDL_SCANCODE_DOWN &&
            (g.NavId == 0 || g.NavDisableHighlight)) {
            showFirstLine_ = true;
            return true;
        }
        if (ev.type != SDL_KEYDOWN || menuOpen_ || view_.kind != DialogView::Kind::None) FeedKey(AsMenuKey(ev));
        // An open menu keeps every key: arrows move in it, Return picks,
        // Esc closes it, and nothing reaches the game underneath.
        return menuOpen_ || io.WantCaptureKeyboard || io.WantTextInput;
    }
    ImGui_ImplSDL2_ProcessEvent(&ev);
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return io.WantCaptureMouse || menuOpen_ || ev.button.y < barHeight_;
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        default: return false;
    }
}

// In a menu the toolkit picks a line with the space bar; the player's
// Return does that. A Return that went in as a space comes out as one,
// even after the menu it picked from has closed.
SDL_Event Overlay::AsMenuKey(const SDL_Event& ev) {
    if (ev.type != SDL_KEYDOWN && ev.type != SDL_KEYUP) return ev;
    const SDL_Scancode code = ev.key.keysym.scancode;
    if (code != SDL_SCANCODE_RETURN && code != SDL_SCANCODE_KP_ENTER) return ev;
    if (ev.type == SDL_KEYDOWN) returnAsSpace_ = menuOpen_;
    if (!returnAsSpace_) return ev;
    if (ev.type == SDL_KEYUP) returnAsSpace_ = false;
    SDL_Event space = ev;
    space.key.keysym.scancode = SDL_SCANCODE_SPACE;
    space.key.keysym.sym = SDLK_SPACE;
    return space;
}

// The toolkit reads the keys once a frame, as held or not: a press and its
// release before the next frame would be lost. So a frame sees at most one
// key change; the rest wait for the frames after it (text keeps its place).
void Overlay::FeedKey(const SDL_Event& ev) {
    if (keys_.empty() && !(keySeen_ && ev.type != SDL_TEXTINPUT)) {
        ImGui_ImplSDL2_ProcessEvent(&ev);
        if (ev.type != SDL_TEXTINPUT) keySeen_ = true;
        return;
    }
    keys_.push_back(ev);
}

void Overlay::FeedWaitingKeys() {
    while (!keys_.empty() && !keySeen_) {
        const SDL_Event ev = keys_.front();
        keys_.pop_front();
        ImGui_ImplSDL2_ProcessEvent(&ev);
        if (ev.type != SDL_TEXTINPUT) keySeen_ = true;
    }
}

void Overlay::DrawMenu(const MenuItem& item) {
    if (item.items.empty()) {
        if (ImGui::MenuItem(item.text.c_str(), nullptr, item.checked, item.enabled)) {
            Event e;
            e.type = Event::Type::MenuCommand;
            e.command = item.id;
            out_.push_back(e);
        }
        return;
    }
    // A modal dialog keeps the bar greyed until it closes.
    if (ImGui::BeginMenu(item.text.c_str(), item.enabled && !Modal())) {
        menuOpen_ = true;
        ImGuiContext& g = *ImGui::GetCurrentContext();
        if (showFirstLine_ && g.NavWindow == ImGui::GetCurrentWindow()) {
            ImGui::NavInitWindow(ImGui::GetCurrentWindow(), true);
            g.NavDisableHighlight = false;
            showFirstLine_ = false;
        }
        for (const MenuItem& i : item.items) DrawMenu(i);
        ImGui::EndMenu();
    }
}

void Overlay::DrawDialog() {
    using K = DialogView::Kind;
    if (view_.kind == K::None) return;
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.45f), ImGuiCond_Appearing,
                            ImVec2(0.5f, 0.5f));
    // The dialogs answer the pointer and their text fields only; the arrow
    // keys move in the menus, not between a dialog's buttons.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNavInputs;
    const std::string id = view_.title + "###dialog" + std::to_string(static_cast<int>(view_.kind));
    if (!ImGui::Begin(id.c_str(), nullptr, flags)) {
        ImGui::End();
        return;
    }
    const ImVec2 button(88.0f, 0.0f);
    auto okCancel = [&](bool withCancel) {
        ImGui::Spacing();
        ImGui::Separator();
        ImGui::Spacing();
        const float w = withCancel ? button.x * 2 + ImGui::GetStyle().ItemSpacing.x : button.x;
        ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - w);
        if (ImGui::Button("确定", button)) Answer({"ok"});
        if (withCancel) {
            ImGui::SameLine();
            if (ImGui::Button("取消", button)) Answer({"cancel"});
        }
    };
    switch (view_.kind) {
        case K::WindowSettings: {
            ImGui::TextDisabled("显示模式");
            int screen = view_.screen;
            if (ImGui::RadioButton("窗口", &screen, 0)) Answer({"screen", "0"});
            ImGui::SameLine(0, 24);
            if (ImGui::RadioButton("全屏", &screen, 1)) Answer({"screen", "1"});
            ImGui::Spacing();
            ImGui::TextDisabled("游戏风格");
            int color = view_.color;
            if (ImGui::RadioButton("黑白", &color, 0)) Answer({"color", "0"});
            ImGui::SameLine(0, 24);
            if (ImGui::RadioButton("彩色", &color, 1)) Answer({"color", "1"});
            ImGui::SameLine(0, 24);
            if (ImGui::RadioButton("灰度", &color, 2)) Answer({"color", "2"});
            ImGui::Spacing();
            ImGui::TextDisabled("战斗对手");
            int ai = view_.battleAi;
            if (ImGui::RadioButton("标准", &ai, 0)) Answer({"ai", "0"});
            ImGui::SameLine(0, 24);
            if (ImGui::RadioButton("强敌", &ai, 1)) Answer({"ai", "1"});
            ImGui::Spacing();
            ImGui::TextDisabled("声音");
            ImGui::PushItemWidth(160);
            int music = view_.musicVolume, effects = view_.effectVolume;
            if (ImGui::SliderInt("音乐", &music, 0, 100)) Answer({"music", std::to_string(music)});
            if (ImGui::SliderInt("音效", &effects, 0, 100)) Answer({"effects", std::to_string(effects)});
            ImGui::PopItemWidth();
            bool mute = view_.mute != 0;
            if (ImGui::Checkbox("静音", &mute)) Answer({"mute", mute ? "1" : "0"});
            ImGui::Spacing();
            ImGui::PushItemWidth(90);
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted("宽");
            ImGui::SameLine();
            if (ImGui::InputText("##width", width_, 10, kNumberField)) Answer({"width", width_});
            ImGui::SameLine(0, 20);
            ImGui::TextUnformatted("高");
            ImGui::SameLine();
            if (ImGui::InputText("##height", height_, 10, kNumberField)) Answer({"height", height_});
            ImGui::PopItemWidth();
            okCancel(true);
            break;
        }
        case K::KeySettings: {
            bool mouse = view_.useMouse;
            if (ImGui::Checkbox("允许鼠标操作", &mouse)) Answer({"mouse", mouse ? "1" : "0"});
            ImGui::Spacing();
            if (ImGui::BeginTable("keys", 4, ImGuiTableFlags_SizingFixedFit)) {
                for (size_t i = 0; i < view_.keyLabels.size(); ++i) {
                    if (i % 2 == 0) ImGui::TableNextRow();
                    ImGui::TableNextColumn();
                    ImGui::AlignTextToFramePadding();
                    ImGui::TextUnformatted(view_.keyLabels[i].c_str());
                    ImGui::TableNextColumn();
                    const bool focused = keyFocus_ == static_cast<int>(i);
                    if (focused)
                        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyle().Colors[ImGuiCol_HeaderActive]);
                    const std::string label = (view_.keyNames[i].empty() ? std::string(" ") : view_.keyNames[i]) +
                                              "##key" + std::to_string(i);
                    if (ImGui::Button(label.c_str(), ImVec2(110, 0))) keyFocus_ = focused ? -1 : static_cast<int>(i);
                    if (focused) ImGui::PopStyleColor();
                }
                ImGui::EndTable();
            }
            ImGui::TextDisabled(keyFocus_ >= 0 ? "按下新的按键" : "点击一栏后按下新的按键");
            Need("按下新的按键点击一栏后");
            if (!view_.padButtons.empty()) {
                // The controller: each button picks the key it sends.
                ImGui::Separator();
                ImGui::TextUnformatted("手柄按钮");
                Need("手柄按钮");
                if (ImGui::BeginTable("pad", 4, ImGuiTableFlags_SizingFixedFit)) {
                    for (size_t i = 0; i < view_.padButtons.size() && i < view_.padKeys.size(); ++i) {
                        if (i % 2 == 0) ImGui::TableNextRow();
                        ImGui::TableNextColumn();
                        ImGui::AlignTextToFramePadding();
                        ImGui::TextUnformatted(view_.padButtons[i].c_str());
                        ImGui::TableNextColumn();
                        ImGui::SetNextItemWidth(110);
                        const std::string comboId = "##pad" + std::to_string(i);
                        if (ImGui::BeginCombo(comboId.c_str(), view_.padKeys[i].c_str())) {
                            for (const std::string& choice : view_.padChoices)
                                if (ImGui::Selectable(choice.c_str(), choice == view_.padKeys[i]))
                                    Answer({"pad", view_.padButtons[i], choice});
                            ImGui::EndCombo();
                        }
                    }
                    ImGui::EndTable();
                }
            }
            okCancel(false);
            break;
        }
        case K::About:
            for (size_t i = 0; i < view_.lines.size(); ++i) {
                if (i == 0)
                    ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.40f, 1.0f), "%s", view_.lines[i].c_str());
                else
                    ImGui::TextUnformatted(view_.lines[i].c_str());
            }
            okCancel(false);
            break;
        case K::PickFolder:
        case K::PickFile: {
            ImGui::PushItemWidth(420);
            if (ImGui::InputText("##path", path_, sizeof path_)) Answer({"path", path_});
            ImGui::PopItemWidth();
            if (ImGui::BeginListBox("##entries", ImVec2(420, 220))) {
                for (const std::string& e : view_.entries) {
                    if (ImGui::Selectable(e.c_str(), false)) {
                        std::string base = view_.folder;
                        while (base.size() > 1 && base.back() == '/') base.pop_back();
                        std::string next;
                        if (e == "../") {
                            const size_t slash = base.rfind('/');
                            next = slash == 0 || slash == std::string::npos ? "/" : base.substr(0, slash);
                        } else {
                            next = (base == "/" ? "" : base) + "/" + e;
                            while (next.size() > 1 && next.back() == '/') next.pop_back();
                        }
                        Answer({"path", next});
                    }
                }
                ImGui::EndListBox();
            }
            okCancel(true);
            break;
        }
        case K::Question: {
            for (const std::string& l : view_.lines) ImGui::TextUnformatted(l.c_str());
            ImGui::Spacing();
            ImGui::Separator();
            ImGui::Spacing();
            const float w = button.x * 2 + ImGui::GetStyle().ItemSpacing.x;
            ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMax().x - w);
            if (ImGui::Button(view_.yes.c_str(), button)) Answer({"yes"});
            ImGui::SameLine();
            if (ImGui::Button(view_.no.c_str(), button)) Answer({"no"});
            break;
        }
        case K::None: break;
    }
    ImGui::End();
}

void Overlay::Build() {
    if (!attached_) return;
    if (fontDirty_) {
        RebuildFont();
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ImGui_ImplSDLRenderer_CreateFontsTexture();
        // The texture has the pixels now; the copies here (some megabytes
        // in four channels) are not needed again.
        ImGui::GetIO().Fonts->ClearTexData();
    }
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    if (pointerKnown_) ImGui::GetIO().MousePos = ImVec2(pointerX_, pointerY_);
    FeedWaitingKeys();
    ImGui::NewFrame();
    keySeen_ = false;
    const bool wasOpen = menuOpen_;
    menuOpen_ = false;
    if (!wasOpen) showFirstLine_ = false;
    if (withBar_ && !bar_.empty() && ImGui::BeginMainMenuBar()) {
        for (const MenuItem& m : bar_) DrawMenu(m);
        ImGui::EndMainMenuBar();
    }
    // A closed menu leaves no keyboard focus on the bar: the next keys are
    // the game's, and must not open the menu again.
    if (wasOpen && !menuOpen_) ImGui::SetWindowFocus(nullptr);
    if (!menuOpen_) showFirstLine_ = false;
    DrawDialog();
    ImGui::Render();
    // Where the frame's triangles fall: the part of the window it changes.
    const ImDrawData* data = ImGui::GetDrawData();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int n = 0; data && n < data->CmdListsCount; ++n) {
        for (const ImDrawVert& v : data->CmdLists[n]->VtxBuffer) {
            x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
            x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
        }
    }
    if (x1 < x0) {
        bounds_ = SDL_Rect{0, 0, 0, 0};
    } else {
        const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
        bounds_ =
            SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
    }
}

void Overlay::Render() {
    if (attached_) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace plat
