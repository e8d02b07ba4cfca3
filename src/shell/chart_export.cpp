/*
 * Turns the realm record into a PNG of the chart or a CSV table of its figures, written beside the
 * screenshots. Both exports look for an unused name, write the file and end in the same report,
 * which tells the player and returns the path, or an empty string on failure. The picture is drawn
 * on the shared back surface, which is copied first and put back afterwards.
 */
#include "chart_export.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "chart_view.h"
#include "dialogs.h"
#include "screenshot.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/paths.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// A path like the screenshot's, with the given stem prefix and extension.
std::string ExportPath(const std::string& prefix, const std::string& extension) {
    std::error_code ec;
    fs::create_directories(GamePath("Res\\Shots"), ec);
    const fs::path shot = ScreenshotPath(LogNow());
    std::string path = (shot.parent_path() / (prefix + shot.stem().string() + extension)).string();
    // A name already taken gets a number from 2 up: chart-X.png, then chart-X-2.png.
    for (int n = 2; fs::exists(path, ec) && n < 1000; ++n)
        path = (shot.parent_path() / (prefix + shot.stem().string() + "-" + std::to_string(n) + extension)).string();
    return path;
}

std::string Said(bool ok, const std::string& path) {
    if (!ok) WriteLog(2, "ChartExport", path.c_str(), 0);
    TellPlayer("提示", (ok ? "已导出：" : "导出失败：") + path);
    return ok ? path : std::string();
}

// A name for a CSV cell: commas and quotes would break the row.
std::string Cell(const std::string& utf8) {
    if (utf8.find_first_of(",\"\n") == std::string::npos) return utf8;
    std::string out = "\"";
    // Inner quotes are doubled, so a"b becomes "a""b".
    for (char c : utf8) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

std::string RealmCsv(const RealmRecord& record) {
    std::string out = "year,month,player,ruler,name,banner,cities,generals,soldiers,gold,food\n";
    for (const RealmMonth& m : record.months)
        for (const RealmHouse& h : m.houses) {
            // Rulers count from 1 and the name table from 0: ruler 5 is looked up as HeroName(4).
            out += std::to_string(m.year) + "," + std::to_string(m.month) + "," + (h.ruler == m.player ? "1" : "0") +
                   "," + std::to_string(h.ruler) + "," + Cell(GbkToUtf8(HeroName(h.ruler - 1))) + "," +
                   std::to_string(h.banner);
            // These columns follow kMeasureCount while the header is fixed text, so change both
            // together.
            for (int k = 0; k < kMeasureCount; ++k) out += "," + std::to_string(h.value[k]);
            out += "\n";
        }
    return out;
}

std::string ExportChartPicture() {
    LogBegin("ChartExport::Picture");
    // The chart as the chart screen shows it, drawn aside: the screen under
    // it stays as it is.
    const auto kept = std::make_unique<Surface>(SurfaceOf(SurfaceId::Back));
    DrawChartPanel(ChartViewOpen() ? ChartViewChoice() : ChartChoice{}, G("势力图表"));
    const std::string path = ExportPath("chart-", ".png");
    const bool ok = plat::WritePng(path, SurfaceOf(SurfaceId::Back).px, kW, kH);
    // Put back only after the PNG is written, and before the player is told.
    SurfaceOf(SurfaceId::Back) = *kept;
    return Said(ok, path);
}

std::string ExportChartNumbers() {
    LogBegin("ChartExport::Numbers");
    const std::string path = ExportPath("realm-", ".csv");
    const std::string text = RealmCsv(TheRealmRecord());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the last bytes, so a late write error still shows in the stream state tested
    // next.
    f.close();
    return Said(static_cast<bool>(f), path);
}

}  // namespace kv
