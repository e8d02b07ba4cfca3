#include "gbk.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace kv {

namespace {

// The converters, opened once for each pair of encodings: opening one looks
// its modules up again every time, and text is converted character by
// character as it is drawn.
iconv_t Converter(const char* to, const char* from) {
    static auto* open = new std::map<std::pair<std::string, std::string>, iconv_t>();  // for the whole run
    auto& cd = open->try_emplace({to, from}, reinterpret_cast<iconv_t>(-1)).first->second;
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open(to, from);
    return cd;
}

std::string Convert(const char* to, const char* from, std::string_view in) {
    static std::mutex lock;
    const std::lock_guard<std::mutex> hold(lock);
    iconv_t cd = Converter(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out;
    out.resize(in.size() * 4 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) break;
            // An invalid or cut sequence: skip one byte and go on.
            ++src;
            --srcLeft;
        }
    }
    out.resize(out.size() - dstLeft);
    return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8); }
std::string GbkToUtf8(std::string_view gbk) { return Convert("UTF-8", "GBK", gbk); }

std::u32string GbkToUnicode(std::string_view gbk) {
    const std::string raw = Convert("UTF-32LE", "GBK", gbk);
    std::u32string out;
    out.reserve(raw.size() / 4);
    for (size_t i = 0; i + 3 < raw.size(); i += 4) {
        const auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(raw[i + k])); };
        out.push_back(static_cast<char32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24)));
    }
    return out;
}

bool IsValidGbk(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) continue;
        if (c < 0x81 || c > 0xFE || i + 1 >= bytes.size()) return false;
        const auto t = static_cast<unsigned char>(bytes[i + 1]);
        if (t < 0x40 || t > 0xFE || t == 0x7F) return false;
        ++i;
    }
    return Utf8ToGbk(GbkToUtf8(bytes)) == bytes;
}

const char* G(const char* utf8) {
    static std::map<const char*, std::unique_ptr<std::string>> cache;
    auto& slot = cache[utf8];
    if (!slot) slot = std::make_unique<std::string>(Utf8ToGbk(utf8));
    return slot->c_str();
}

}  // namespace kv
