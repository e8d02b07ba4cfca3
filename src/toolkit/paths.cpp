#include "paths.h"

namespace kv {

namespace {
std::string& Base() {
    static std::string base = ".";
    return base;
}

std::string Normalise(const std::string& p) {
    std::string out;
    out.reserve(p.size());
    for (char c : p) {
        const char s = (c == '\\') ? '/' : c;
        if (s == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(s);
    }
    return out;
}
}  // namespace

void SetBaseFolder(const std::string& folder) {
    std::string f = Normalise(folder);
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    Base() = f.empty() ? std::string(".") : f;
}

const std::string& BaseFolder() { return Base(); }

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return Normalise(b);
    return Normalise(a + "/" + b);
}

std::string GamePath(const std::string& relative) {
    if (!relative.empty() && (relative[0] == '/')) return Normalise(relative);
    return JoinPath(Base(), relative);
}

}  // namespace kv
