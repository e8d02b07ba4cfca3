// The game font: fontconfig finds a face for the game's face names, SDL_ttf
// renders its glyphs. Works without a window (the headless runner draws too).
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "font_library.h"
#include "glyph_store.h"
#include "platform.h"

namespace plat {

namespace {

// The classic face names the settings use, and the installed families that
// serve them; any font covering simplified Chinese is the last resort.
const std::map<std::string, std::vector<std::string>>& FamilyAliases() {
    static const std::map<std::string, std::vector<std::string>> aliases = {
        {"黑体", {"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Droid Sans Fallback"}},
        {"隶书", {"AR PL UKai CN", "AR PL UKai TW", "WenQuanYi Zen Hei"}},
        {"楷体", {"AR PL UKai CN", "WenQuanYi Zen Hei"}},
        {"宋体", {"AR PL UMing CN", "Noto Serif CJK SC", "WenQuanYi Zen Hei"}},
    };
    return aliases;
}

// True when the font fontconfig matched covers a sample of common GB2312
// characters (the match for a bare Chinese name is often a Latin font).
bool CoversChinese(const FcApi& fc, FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (fc.PatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    for (FcChar32 c : {0x4E09u, 0x56FDu, 0x5F00u, 0x59CBu, 0x6B66u, 0x5C06u}) {
        if (!fc.CharSetHasChar(cs, c)) return false;
    }
    return true;
}

std::string MatchFamily(const std::string& family) {
    const FcApi* api = Fc();
    if (!api) return {};
    const FcApi& fc = *api;
    FcPattern* pat = fc.PatternCreate();
    if (!family.empty()) fc.PatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* ls = fc.LangSetCreate();
    fc.LangSetAdd(ls, reinterpret_cast<const FcChar8*>("zh-cn"));
    fc.PatternAddLangSet(pat, FC_LANG, ls);
    fc.LangSetDestroy(ls);
    fc.PatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_HEAVY);
    fc.ConfigSubstitute(nullptr, pat, FcMatchPattern);
    fc.DefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* font = fc.FontMatch(nullptr, pat, &result);
    std::string file;
    if (font && CoversChinese(fc, font)) {
        FcChar8* f = nullptr;
        if (fc.PatternGetString(font, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<char*>(f);
    }
    if (font) fc.PatternDestroy(font);
    fc.PatternDestroy(pat);
    return file;
}

}  // namespace

std::string ResolveFontFile(const std::string& faceUtf8) {
    static std::map<std::string, std::string> cache;
    auto it = cache.find(faceUtf8);
    if (it != cache.end()) return it->second;
    GlyphStore* store = TheGlyphStore();
    if (store) {
        // A stored match stands while the configuration is unchanged and
        // its file is still there.
        const std::string* known = store->Face(faceUtf8);
        if (known && (known->empty() || IdentityOf(*known).size > 0)) return cache[faceUtf8] = *known;
    }
    std::string file;
    auto alias = FamilyAliases().find(faceUtf8);
    if (alias != FamilyAliases().end()) {
        for (const auto& fam : alias->second) {
            file = MatchFamily(fam);
            if (!file.empty()) break;
        }
    }
    if (file.empty()) file = MatchFamily(faceUtf8);
    if (file.empty()) file = MatchFamily("");
    cache[faceUtf8] = file;
    if (store) store->SetFace(faceUtf8, file);
    return file;
}

namespace {

// A font file, opened once, read through a small cache of its blocks: the
// rasteriser asks for many small pieces of a big file, and a plain stream
// asks the system to seek and read for each of them. The files live for
// the whole run (the game uses a few).
class FontFile {
public:
    explicit FontFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat st {};
        if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) size_ = st.st_size;
    }
    bool ok() const { return fd_ >= 0 && size_ > 0; }
    int64_t size() const { return size_; }

    // Copies up to n bytes from pos; answers how many there were.
    size_t Read(int64_t pos, uint8_t* out, size_t n) {
        size_t done = 0;
        while (done < n && pos < size_) {
            const int64_t block = pos / kBlock;
            const uint8_t* data = Block(block);
            if (!data) break;
            const int64_t at = pos - block * kBlock;
            const int64_t have = std::min<int64_t>(kBlock, size_ - block * kBlock) - at;
            const size_t take = static_cast<size_t>(std::min<int64_t>(have, static_cast<int64_t>(n - done)));
            std::memcpy(out + done, data + at, take);
            done += take;
            pos += static_cast<int64_t>(take);
        }
        return done;
    }

private:
    static constexpr int64_t kBlock = 4096;
    static constexpr size_t kSlots = 256;  // a megabyte of a file at most

    const uint8_t* Block(int64_t block) {
        if (blocks_.empty()) {
            blocks_.resize(kSlots * kBlock);
            tags_.assign(kSlots, -1);
        }
        const size_t slot = static_cast<size_t>(block % static_cast<int64_t>(kSlots));
        uint8_t* data = &blocks_[slot * kBlock];
        if (tags_[slot] == block) return data;
        const int64_t want = std::min<int64_t>(kBlock, size_ - block * kBlock);
        int64_t got = 0;
        while (got < want) {
            const ssize_t r = ::pread(fd_, data + got, static_cast<size_t>(want - got), block * kBlock + got);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += r;
        }
        if (got < want) {
            tags_[slot] = -1;
            return nullptr;
        }
        tags_[slot] = block;
        return data;
    }

    int fd_ = -1;
    int64_t size_ = 0;
    std::vector<uint8_t> blocks_;
    std::vector<int64_t> tags_;
};

FontFile* FontFileOf(const std::string& path) {
    static auto* files = new std::map<std::string, std::unique_ptr<FontFile>>();  // outlives every face
    auto& slot = (*files)[path];
    if (!slot) slot = std::make_unique<FontFile>(path);
    return slot->ok() ? slot.get() : nullptr;
}

// A stream over a font file with its own position: seeking costs nothing.
struct FontStream {
    FontFile* file;
    int64_t pos = 0;
};

FontStream& StreamOf(SDL_RWops* rw) { return *static_cast<FontStream*>(rw->hidden.unknown.data1); }

SDL_RWops* OpenFontStream(FontFile* file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new FontStream{file};
    rw->size = [](SDL_RWops* r) -> Sint64 { return StreamOf(r).file->size(); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        FontStream& st = StreamOf(r);
        const int64_t base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? st.pos : st.file->size();
        if (base + offset < 0) return SDL_SetError("seek before the start of a font file");
        st.pos = base + offset;
        return st.pos;
    };
    rw->read = [](SDL_RWops* r, void* out, size_t size, size_t count) -> size_t {
        FontStream& st = StreamOf(r);
        if (size == 0 || count == 0 || count > SIZE_MAX / size) return 0;
        const size_t got = st.file->Read(st.pos, static_cast<uint8_t*>(out), size * count);
        st.pos += static_cast<int64_t>(got);
        return got / size;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) -> int {
        delete &StreamOf(r);
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

}  // namespace

FontFace::FontFace(const std::string& file, int pixelSize) : FontFace(file, pixelSize, TheGlyphStore()) {}

FontFace::FontFace(const std::string& file, int pixelSize, GlyphStore* store)
    : file_(file), pixelSize_(pixelSize), store_(store) {
    if (file.empty() || pixelSize <= 0) {
        tried_ = true;  // nothing to open
        store_ = nullptr;
        return;
    }
    if (store_) record_ = &store_->Font(file, IdentityOf(file), pixelSize);
}

bool FontFace::Open() const {
    if (tried_) return font_ != nullptr;
    tried_ = true;
    const TtfApi* ttf = Ttf();
    if (!ttf) return false;
    FontFile* data = FontFileOf(file_);
    SDL_RWops* rw = data ? OpenFontStream(data) : nullptr;
    // The face closes the stream.
    font_ = rw ? ttf->OpenFontRW(rw, 1, pixelSize_) : ttf->OpenFont(file_.c_str(), pixelSize_);
    // The game's font is the heaviest weight; faces without a heavy cut are
    // emboldened, except at small sizes where strokes would run together.
    auto* font = static_cast<TTF_Font*>(font_);
    if (font && pixelSize_ >= 24) ttf->SetFontStyle(font, TTF_STYLE_BOLD);
    if (record_) {
        const int8_t opens = font ? 1 : 0;
        const int32_t ascent = font ? ttf->FontAscent(font) : 0;
        const int32_t line = font ? ttf->FontHeight(font) : 0;
        if (record_->opens != opens || record_->ascent != ascent || record_->lineHeight != line) {
            record_->opens = opens;
            record_->ascent = ascent;
            record_->lineHeight = line;
            store_->MarkDirty();
        }
    }
    return font_ != nullptr;
}

FontFace::~FontFace() {
    if (font_) Ttf()->CloseFont(static_cast<TTF_Font*>(font_));
}

bool FontFace::ok() const {
    if (record_ && record_->opens >= 0) return record_->opens == 1;
    return Open();
}

bool FontFace::HasGlyph(uint32_t codepoint) const {
    GlyphFacts* facts = nullptr;
    if (record_) {
        facts = &record_->glyphs[codepoint];
        if (facts->providedKnown) return facts->provided;
    }
    const bool provided = ok() && Open() && Ttf()->GlyphIsProvided32(static_cast<TTF_Font*>(font_), codepoint) != 0;
    if (facts && !store_->Full()) {
        facts->providedKnown = true;
        facts->provided = provided;
        store_->MarkDirty();
    }
    return provided;
}

int FontFace::Ascent() const {
    if (record_ && record_->opens == 1) return record_->ascent;
    return Open() ? Ttf()->FontAscent(static_cast<TTF_Font*>(font_)) : 0;
}

int FontFace::LineHeight() const {
    if (record_ && record_->opens == 1) return record_->lineHeight;
    return Open() ? Ttf()->FontHeight(static_cast<TTF_Font*>(font_)) : 0;
}

bool FontFace::Render(uint32_t codepoint, Glyph& out) const {
    GlyphFacts* facts = nullptr;
    if (record_) {
        facts = &record_->glyphs[codepoint];
        if (facts->renderKnown) {
            if (facts->rendered) out = facts->glyph;
            return facts->rendered;
        }
    }
    const bool rendered = ok() && Open() && RenderNow(codepoint, out);
    if (facts && !store_->Full()) {
        facts->renderKnown = true;
        facts->rendered = rendered;
        if (rendered) {
            facts->glyph = out;
            store_->CountGlyph(out);
        }
        store_->MarkDirty();
    }
    return rendered;
}

bool FontFace::RenderNow(uint32_t codepoint, Glyph& out) const {
    auto* font = static_cast<TTF_Font*>(font_);
    const TtfApi& ttf = *Ttf();  // the face is open, so the library is there
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (ttf.GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    SDL_Surface* s = ttf.RenderGlyph32_Shaded(font, codepoint, SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0});
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.left = 0;
    out.top = 0;
    out.advance = advance;
    out.alpha.assign(static_cast<size_t>(s->w) * s->h, 0);
    SDL_LockSurface(s);
    // A shaded glyph is 8-bit palettised: index 0 background .. 255 ink.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        std::memcpy(&out.alpha[static_cast<size_t>(y) * s->w], row, static_cast<size_t>(s->w));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace plat
