// kelvarin_fightart: draws every picture of the battle into Res/, both twins.
//
//   kelvarin_fightart <res> [--stamp FILE]
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fight_art.h"

namespace {

using fightart::Report;
using Draw = std::function<void(cairo_t*, art::Twin)>;

// Builds the table that main looks up by picture path, so each key must match a spec's path
// character for character. A spec without a key stops the run, while a key without a spec is
// simply never drawn.
std::map<std::string, Draw> Drawers() {
    using namespace fightart;
    std::map<std::string, Draw> d = {
        {"Fight/tiles.sbp", DrawTileSheet},
        {"Fight/fight_bing.sbp", DrawUnitSheet},
        {"Fight/arrow.sbp", DrawCursor},
        {"Fight/stepcross.sbp", DrawStepCross},
        {"Fight/stepat.sbp", DrawStepAt},
        {"Fight/fight_statue.sbp", DrawStatusBar},
        {"Fight/fight_days.sbp", DrawDays},
        {"Fight/fight_imformation.sbp", DrawInformation},
        {"Fight/fight_msgback.sbp", DrawMessageBack},
        {"Fight/fight_go.sbp", [](cairo_t* cr, art::Twin t) { DrawReport(cr, Report::March, t); }},
        {"Fight/fight_vs.sbp", [](cairo_t* cr, art::Twin t) { DrawReport(cr, Report::Clash, t); }},
        {"Fight/fight_win.sbp", [](cairo_t* cr, art::Twin t) { DrawReport(cr, Report::Victory, t); }},
        {"Fight/fight_lose.sbp", [](cairo_t* cr, art::Twin t) { DrawReport(cr, Report::Defeat, t); }},
        {"Fight/fight_messagekuang.sbp", DrawMessageFrame},
        {"Fight/fight_situation.sbp", DrawSituationBack},
        {"Fight/SpeBack.sbp", DrawSceneBack},
        {"Fight/fight_left.sbp", DrawLeftFigures},
        {"Fight/fight_right.sbp", DrawRightFigures},
        {"Fight/arrow1.sbp", [](cairo_t* cr, art::Twin t) { DrawFlyingArrow(cr, t, 1); }},
        {"Fight/arrow2.sbp", [](cairo_t* cr, art::Twin t) { DrawFlyingArrow(cr, t, 2); }},
        {"Fight/fight_skill.sbp", DrawStratagemEffects},
        {"Fight/sj.sbp", DrawLevelUp},
        {"Fight/sw.sbp", DrawDefeat},
        {"Fight/atshow.sbp", DrawTargetArrow},
    };
    // Indexed by w - 1, so w = 1 fills both Fight/fight_weather1.sbp and Fight/01fight_qin.sbp.
    const char* scenes[5] = {"01fight_qin", "02fight_yin", "03fight_feng", "04fight_yu", "05fight_bin"};
    for (int w = 1; w <= 5; ++w) {
        // w is captured by value because the drawer runs long after this loop has ended; a
        // reference would dangle.
        d["Fight/fight_weather" + std::to_string(w) + ".sbp"] = [w](cairo_t* cr, art::Twin t) {
            DrawWeatherIcon(cr, w, t);
        };
        d[std::string("Fight/") + scenes[w - 1] + ".sbp"] = [w](cairo_t* cr, art::Twin t) {
            DrawWeatherScene(cr, w, t);
        };
    }
    return d;
}

// An empty maskPath selects the twin writer, any other value the masked pair. The result ends up
// in main's ok list, where false counts as a failure.
bool DrawOne(const std::string& res, const fightart::PictureSpec& picture, const Draw& draw) {
    if (picture.maskPath.empty()) return art::WriteTwins(res, picture.path, picture.width, picture.height, draw);
    return art::WriteMaskedPair(res, picture.path, picture.maskPath, picture.width, picture.height, draw);
}

}  // namespace

// Returns 2 for a bad command line, 1 for a missing drawer or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    std::string res, stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A trailing --stamp with no value fails this test and, starting with '-', falls through
        // to the usage message, as does a second path.
        if (a == "--stamp" && i + 1 < argc)
            stamp = argv[++i];
        else if (res.empty() && !a.empty() && a[0] != '-')
            res = a;
        else {
            std::cerr << "usage: kelvarin_fightart <res> [--stamp FILE]\n";
            return 2;
        }
    }
    if (res.empty()) {
        std::cerr << "usage: kelvarin_fightart <res> [--stamp FILE]\n";
        return 2;
    }
    const auto drawers = Drawers();
    const auto specs = fightart::BattlePictures();
    // Checked before any drawing starts, so a missing drawer leaves no half-written set, and the
    // at() lookups in the workers cannot throw.
    for (const auto& picture : specs)
        if (!drawers.count(picture.path)) {
            std::cerr << picture.path << ": no drawer\n";
            return 1;
        }
    // Two workers share the list; each picture is independent of the others.
    std::vector<char> ok(specs.size(), 1);
    // The step of 2 keeps the workers apart: with five specs, one takes 0, 2, 4 and the other 1,
    // 3. The flags are char because vector<bool> packs neighbours into shared words, which two
    // threads must not write at once.
    auto work = [&](size_t first) {
        for (size_t i = first; i < specs.size(); i += 2) ok[i] = DrawOne(res, specs[i], drawers.at(specs[i].path));
    };
    std::thread other(work, 1);
    work(0);
    // The join must come before ok is read, and before the locals that work holds by reference go
    // away.
    other.join();
    int failures = 0;
    for (size_t i = 0; i < specs.size(); ++i)
        if (!ok[i]) {
            std::cerr << res << "/" << specs[i].path << ": cannot write the picture\n";
            ++failures;
        }
    if (failures) return 1;
    // Reached only when every picture was written, so a failed run leaves an earlier stamp
    // untouched.
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << "battle pictures drawn\n";
    return 0;
}
