// The one door between the game and the machine: a window (or none), input
// events, a millisecond clock, message boxes and starting other programs.
// Game code sees key codes and 800 x 600 pixel buffers, nothing else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Windows virtual-key codes: the settings file stores these.
namespace vk {
constexpr int Tab = 9, Return = 13, Esc = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37,
              Up = 38, Right = 39, Down = 40, F1 = 112;
}

// The buttons of a game controller as the game knows them, whatever the
// pad's maker calls them. The shell binds each to one of the game's keys.
namespace pad {
enum Button { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right, kCount };
// Script and settings name of a button ("A", "LB", "Up" ...); empty when out of range.
const char* ButtonName(int button);
// The button of a name (case ignored); -1 when unknown.
int ButtonByName(const std::string& name);
}  // namespace pad

struct Event {
    enum class Type {
        None,
        KeyDown,
        LeftDown,
        LeftUp,
        RightDown,
        RightUp,
        Wheel,
        Timer,
        MenuCommand,
        Quit,
        Expose,
        DialogInput,
        PadButton
    };
    Type type = Type::None;
    int key = 0;                     // KeyDown: virtual-key code; PadButton: pad::Button
    int x = 0, y = 0;                // mouse: client coordinates
    int wheel = 0;                   // Wheel: 120 away from the player, 65536 - 120 towards
    int command = 0;                 // MenuCommand: identifier
    std::vector<std::string> words;  // DialogInput: a field and its value ("width", "1024"), or "ok" / "cancel"
};

// One entry of the menu bar: a submenu when items is not empty.
struct MenuItem {
    std::string text;  // UTF-8
    int id = 0;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> items;
};

// What an open dialog shows. The platform draws it and reports what the
// player does as DialogInput events; the game keeps the logic.
struct DialogView {
    enum class Kind { None, WindowSettings, KeySettings, About, PickFolder, PickFile, Question };
    Kind kind = Kind::None;
    std::string title;  // UTF-8, as every text here
    // Window settings.
    int screen = 0, color = 0;
    int battleAi = 0;  // the battle opponent: 0 standard, 1 harder
    // Sound: the music's and the effects' volumes 0..100, and the mute 0/1.
    int musicVolume = 70, effectVolume = 80, mute = 0;
    std::string width, height;
    // Key settings: labels and key names of the eight fields.
    bool useMouse = true;
    std::vector<std::string> keyFields, keyLabels, keyNames;
    // Controller part: each button's name and the name of the key it sends,
    // and every key a button may be given.
    std::vector<std::string> padButtons, padKeys, padChoices;
    // About and Question: lines of text; a question's two buttons answer
    // "yes" and "no".
    std::vector<std::string> lines;
    std::string yes, no;
    // Pickers: the path typed so far and the entries of its folder
    // (folders end with '/').
    std::string path, folder;  // folder: the one whose entries are listed
    std::vector<std::string> entries;
};

// A rectangle of the screen: its top-left corner and its size.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct WindowSpec {
    std::string title;  // UTF-8
    int width = 800;    // client area
    int height = 600;
    bool fullscreen = false;
    // For measuring the start: the run ends as soon as the first picture
    // of the game is on screen (the glyph store written, the window closed).
    bool quitAfterFirstFrame = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Opens the window (headless: only remembers the request). Fullscreen replaces
    // width/height with the screen's size, reported by ClientSize.
    virtual bool Open(const WindowSpec& request) = 0;
    virtual void ClientSize(int& width, int& height) const = 0;
    virtual std::string Title() const = 0;
    virtual bool Fullscreen() const = 0;

    // Shows an 800 x 600 XRGB buffer scaled isotropically, anchored top-left.
    // A window may show it later, once the waiting input is handled.
    virtual void Present(const uint32_t* pixels) = 0;
    // The same, for a frame of which only the part differs
    // from the one presented before it: a window reads no more than that.
    virtual void PresentPart(const uint32_t* pixels, const Box& part) {
        (void)part;
        Present(pixels);
    }

    // Next event, waiting at most timeoutMs (0: only look) on the queue.
    // False if none came. A window draws its pending frame in here, when no
    // input is waiting.
    virtual bool NextEvent(Event& event, int timeoutMs) = 0;

    virtual uint32_t Ticks() = 0;  // milliseconds
    virtual void Sleep(int ms) = 0;

    virtual void MessageBox(const std::string& titleUtf8, const std::string& textUtf8) = 0;

    // Starts a program with an argument vector (never through a shell);
    // does not wait. False when it could not be started.
    virtual bool StartProgram(const std::vector<std::string>& argv) = 0;

    virtual bool Headless() const = 0;

    // The menu bar above the client area (none in full-screen mode).
    virtual void SetMenuBar(const std::vector<MenuItem>&) {}
    // The dialog to show; Kind::None closes it.
    virtual void ShowDialog(const DialogView&) {}

    // A controller of the platform's own that scripts press: down or up on
    // one button, seen by NextEvent as any pad would be. False when there is
    // none (headless runs hand the event to the game themselves).
    virtual bool PressVirtualPad(int /*button*/, bool /*down*/) { return false; }
    // Controllers plugged in now (the virtual one included once attached).
    virtual int PadsConnected() const { return 0; }
};

std::unique_ptr<Platform> MakeSdlPlatform();
std::unique_ptr<Platform> MakeHeadlessPlatform();

// Music and sound effects. The game names the files; this plays them. Every
// call is cheap and never waits for the sound itself.
class Audio {
public:
    virtual ~Audio() = default;

    // Opens the sound device; only the first call does anything. False when
    // the game is to stay silent, with `note` saying why; a device that
    // opens but is heard by nobody (the dummy driver) also fills `note`.
    virtual bool Open(std::string& note) = 0;

    // Streams a piece from its file: the one playing fades out over fadeMs,
    // then this one fades in. False with `why` when the file cannot be read.
    virtual bool PlayMusic(const std::string& path, bool loop, int fadeMs, std::string& why) = 0;
    virtual void StopMusic(int fadeMs) = 0;

    // An effect is decoded once, on its first use, and kept. False with
    // `why` when the file cannot be decoded.
    virtual bool PlayEffect(const std::string& path, std::string& why) = 0;

    // 0..100 each.
    virtual void SetVolumes(int music, int effects) = 0;
};

// The mixer on the machine's sound device.
std::unique_ptr<Audio> MakeSdlAudio();
// Never opens a device: scripted and headless runs are silent.
std::unique_ptr<Audio> MakeHeadlessAudio();

// Folder of the running program, with a trailing separator removed.
std::string ProgramFolder();

// Starts argv[0] (searched on PATH when it holds no slash) without a shell.
bool SpawnDetached(const std::vector<std::string>& argv);

// Reads up to `size` bytes from `offset` of a regular file into out (fewer
// at its end) and gives the file's whole size; false when it cannot be read.
bool ReadFilePart(const std::string& path, size_t offset, size_t size, std::vector<uint8_t>& out, size_t& fileSize);

// A read-only view of a whole regular file; empty when it cannot be read.
// Files up to kReadBytes are read into memory, bigger ones mapped.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool ok() const { return data_ != nullptr; }

    static constexpr size_t kReadBytes = 2u << 20;

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool read_ = false;   // read into memory (else mapped)
    bool large_ = false;  // into a pooled buffer in large pages
};

// Zeroed memory for big pixel buffers (the screen's surfaces, decoded
// pictures), placed in large pages where the system has them: a first
// touch then costs one fault for 2 MiB instead of one for each 4 KiB.
// Null when there is no memory; FreeLarge takes the same size back.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* p, size_t bytes);
// The memory an AllocateLarge of that many bytes holds.
size_t LargeSize(size_t bytes);

// Glyph rasteriser for the game font (a TrueType face at a pixel size).
struct Glyph {
    int width = 0, height = 0;  // of the alpha bitmap
    int left = 0, top = 0;      // offset of the bitmap in the glyph cell
    int advance = 0;
    std::vector<uint8_t> alpha;
};

class GlyphStore;
struct FontRecord;

// A face is opened only when something asked of it is not already in the
// glyph store (see UseGlyphStore); its answers are the same either way.
class FontFace {
public:
    // store: where answers are kept; by default the process's store, if any.
    FontFace(const std::string& file, int pixelSize);
    FontFace(const std::string& file, int pixelSize, GlyphStore* store);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    bool ok() const;
    bool HasGlyph(uint32_t codepoint) const;
    // Renders one code point; cell height is the font's line height.
    bool Render(uint32_t codepoint, Glyph& out) const;
    int Ascent() const;
    int LineHeight() const;
    // The font file was opened (tests: a warm store needs no file).
    bool opened() const { return font_ != nullptr; }

private:
    bool Open() const;
    bool RenderNow(uint32_t codepoint, Glyph& out) const;

    std::string file_;
    int pixelSize_ = 0;
    GlyphStore* store_ = nullptr;
    FontRecord* record_ = nullptr;
    mutable void* font_ = nullptr;
    mutable bool tried_ = false;
};

// Keeps what the fonts answer (the face matches, metrics and glyphs) in a
// file between runs, read when first needed. SaveGlyphStore writes it back
// when something new was learned; false when it could not be written.
void UseGlyphStore(const std::string& path);
bool SaveGlyphStore();

// Finds an installed font file for a face name (e.g. "黑体", "隶书") that
// covers simplified Chinese; empty when there is none at all.
std::string ResolveFontFile(const std::string& faceUtf8);

// Writes an 800 x 600 XRGB buffer as a PNG file.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace plat
