// Internal pieces of the loader shared by its source files.
#pragma once

#include <optional>
#include <string>

#include "content.h"

namespace content {

struct Source {
    fs::path root;
    fs::path Path(const std::string& rel) const { return root / rel; }
    std::string Shown(const std::string& rel) const { return (root / rel).lexically_normal().string(); }
};

std::optional<int> ParseInt(const std::string& s);
std::optional<double> ParseReal(const std::string& s);

void LoadKeys(const Source& src, World& world, Diag& diag);
void LoadConstants(const Source& src, World& world, Diag& diag);
void LoadMenus(const Source& src, World& world, Diag& diag);
void LoadPlaces(const Source& src, World& world, Diag& diag);
void LoadLinks(const Source& src, World& world, Diag& diag);
void LoadTreasureKinds(const Source& src, World& world, Diag& diag);
void LoadPeriodList(const Source& src, World& world, Diag& diag);
void LoadIni(const Source& src, World& world, Diag& diag);
void LoadPeriod(const Source& src, const World& world, Period& period, Diag& diag);
// The period's later generals and its new generation; after its generals.
void LoadLater(const Source& src, const World& world, Period& period, Diag& diag);

// City index of a place name, or -1.
int FindPlace(const World& world, const std::string& name);

}  // namespace content
