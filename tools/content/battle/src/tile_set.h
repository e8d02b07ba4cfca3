// The battlefield's tile numbers: what each number shows and which terrain
// kind it is. The map builder picks numbers from here and the picture
// generator draws tiles.sbp from the same list, so a map and its pictures
// cannot drift apart.
#pragma once

#include <array>

namespace battle {

// Terrain kinds of the battle rules (the fightmapstyle.sdt values).
enum TerrainKind : int {
    kKindOpen = 0,       // grassland and roads
    kKindOpenSpare = 1,  // no tile uses it; the tables keep it like open ground
    kKindForest = 2,
    kKindHills = 3,
    kKindMountain = 4,
    kKindCity = 5,
    kKindBridge = 6,
    kKindWater = 7,
    kKindUnused = 8,  // only the movement table has this row
};

// Sides of a tile as bits, used for river banks and sea shores: a set bit
// means land lies on that side.
enum Side : int { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };
// Diagonal corners, for the small land corner that pokes into open water.
enum Corner : int { kNorthEast = 0, kSouthEast = 1, kSouthWest = 2, kNorthWest = 3 };

enum class Look {
    Spare,  // drawn as grassland; never placed on a map
    Grass,
    Road,
    City,
    Mountain,
    Hills,
    Forest,       // dense forest, variant 0..2
    Woods,        // open woods on grass, variant 0..1
    Bamboo,       // variant 0..1
    Reeds,        // reed marsh, variant 0..1
    Hamlet,       // a few huts among trees
    River,        // river or lake water; `sides` are the banks
    RiverCorner,  // open water with a land corner at `corner`
    Pond,         // water closed in on three or four sides
    Sea,          // sea; `sides` are the shores
    SeaCorner,    // open sea with a land corner at `corner`
    Bridge,
};

struct TileInfo {
    Look look;
    int variant;  // forest and the like: which of the drawings
    int sides;    // River, Sea: Side bits of land
    int corner;   // RiverCorner, SeaCorner: Corner
};

constexpr int kTileCount = 51;  // numbers 0..50; 0 is never placed

constexpr int kTileGrass = 1;
constexpr int kTileRoad = 2;
constexpr int kTileCity = 3;
constexpr int kTileMountain = 4;
constexpr int kTileHills = 5;
constexpr int kTileForestFirst = 6;   // 6..8
constexpr int kTileWoodsFirst = 9;    // 9..10
constexpr int kTileBambooFirst = 11;  // 11..12
constexpr int kTileReedsFirst = 13;   // 13..14
constexpr int kTileHamlet = 15;
constexpr int kTileBridge = 41;
constexpr int kTilePond = 45;

// Water (and so boats): every number from 16 up except the bridge.
constexpr bool IsWaterTile(int tile) { return tile >= 16 && tile != kTileBridge; }

// The terrain class of a tile number as the attack and defence factors use it.
constexpr int TerrainClassOf(int tile) {
    if (tile == 1 || tile == 2) return 0;
    if (tile == 3) return 5;
    if (tile == 4) return 4;
    if (tile == 5) return 3;
    if (tile >= 6 && tile <= 15) return 2;
    if (tile == 41) return 6;
    if ((tile >= 16 && tile <= 40) || (tile >= 42 && tile <= 45)) return 7;
    return 0;
}

// River and lake water by the land on its sides (index = Side bits).
constexpr std::array<int, 16> kRiverTileBySides = {16, 17, 18, 23,        19, 21,        24,        kTilePond,
                                                   20, 26, 22, kTilePond, 25, kTilePond, kTilePond, kTilePond};
constexpr std::array<int, 4> kRiverCornerTile = {27, 28, 29, 30};
// Sea by its shores; shapes a coast should not have (shores on opposite
// sides) are mapped by the builder to the nearest one below.
constexpr int kTileSeaOpen = 31;
constexpr std::array<int, 4> kSeaShoreTile = {32, 33, 34, 35};        // N, E, S, W
constexpr std::array<int, 4> kSeaOuterCornerTile = {36, 37, 38, 39};  // NE, SE, SW, NW
constexpr std::array<int, 4> kSeaCornerTile = {40, 42, 43, 44};       // NE, SE, SW, NW

constexpr TileInfo TileInfoOf(int tile) {
    switch (tile) {
        case 1: return {Look::Grass, 0, 0, 0};
        case 2: return {Look::Road, 0, 0, 0};
        case 3: return {Look::City, 0, 0, 0};
        case 4: return {Look::Mountain, 0, 0, 0};
        case 5: return {Look::Hills, 0, 0, 0};
        case 6:
        case 7:
        case 8: return {Look::Forest, tile - 6, 0, 0};
        case 9:
        case 10: return {Look::Woods, tile - 9, 0, 0};
        case 11:
        case 12: return {Look::Bamboo, tile - 11, 0, 0};
        case 13:
        case 14: return {Look::Reeds, tile - 13, 0, 0};
        case 15: return {Look::Hamlet, 0, 0, 0};
        case 41: return {Look::Bridge, 0, 0, 0};
        case 45: return {Look::Pond, 0, 0, 0};
        default: break;
    }
    for (int s = 0; s < 16; ++s)
        if (kRiverTileBySides[s] == tile) return {Look::River, 0, s, 0};
    for (int c = 0; c < 4; ++c) {
        if (kRiverCornerTile[c] == tile) return {Look::RiverCorner, 0, 0, c};
        if (kSeaCornerTile[c] == tile) return {Look::SeaCorner, 0, 0, c};
    }
    if (tile == kTileSeaOpen) return {Look::Sea, 0, 0, 0};
    constexpr std::array<int, 4> shoreSides = {kNorth, kEast, kSouth, kWest};
    constexpr std::array<int, 4> cornerSides = {kNorth | kEast, kEast | kSouth, kSouth | kWest, kWest | kNorth};
    for (int i = 0; i < 4; ++i) {
        if (kSeaShoreTile[i] == tile) return {Look::Sea, 0, shoreSides[i], 0};
        if (kSeaOuterCornerTile[i] == tile) return {Look::Sea, 0, cornerSides[i], 0};
    }
    return {Look::Spare, tile % 5, 0, 0};
}

}  // namespace battle
