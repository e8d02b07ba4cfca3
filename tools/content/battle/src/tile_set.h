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
    River,        // river or lake water; `sides` are the banks (none, one, two opposite, or two
                  // meeting at a corner of broad water)
    RiverCorner,  // open water with a land corner at `corner`
    RiverBend,    // a narrow stream turning: banks on `sides` and land in the inside `corner`
    RiverEnd,     // the rounded end of a stream, or a pond when `sides` is all four
    Sea,          // sea; `sides` is none or one shore
    Bridge,
};

struct TileInfo {
    Look look;
    int variant;  // forest and the like: which of the drawings
    int sides;    // River, RiverBend, RiverEnd, Sea: Side bits of land
    int corner;   // RiverCorner, RiverBend: Corner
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

// River and lake water (16..39).
//   16 open; 17..20 one bank N, E, S, W; 21 banks N and S; 22 banks E and W;
//   23..26 the corner of broad water, land N+E, E+S, S+W, W+N;
//   27..30 open water with a land corner NE, SE, SW, NW;
//   31..34 a narrow stream bending, banks N+E, E+S, S+W, W+N;
//   35..38 a stream's end, open to the S, W, N, E; 39 a pond.
constexpr int kTileRiverOpen = 16;
constexpr std::array<int, 4> kRiverBankTile = {17, 18, 19, 20};  // N, E, S, W
constexpr int kTileRiverNorthSouth = 21;
constexpr int kTileRiverEastWest = 22;
constexpr std::array<int, 4> kRiverBroadCornerTile = {23, 24, 25, 26};  // N+E, E+S, S+W, W+N
constexpr std::array<int, 4> kRiverCornerTile = {27, 28, 29, 30};       // NE, SE, SW, NW
constexpr std::array<int, 4> kRiverBendTile = {31, 32, 33, 34};         // N+E, E+S, S+W, W+N
constexpr std::array<int, 4> kRiverEndTile = {35, 36, 37, 38};          // open to S, W, N, E
constexpr int kTilePond = 39;
// Sea (40, 42..45): the coast runs straight, so open sea and one shore.
constexpr int kTileSeaOpen = 40;
constexpr std::array<int, 4> kSeaShoreTile = {42, 43, 44, 45};  // N, E, S, W

constexpr std::array<int, 4> kSideBits = {kNorth, kEast, kSouth, kWest};
constexpr std::array<int, 4> kCornerSides = {kNorth | kEast, kEast | kSouth, kSouth | kWest, kWest | kNorth};
// The inside corner of a bend whose banks are kCornerSides[k].
constexpr std::array<int, 4> kBendInside = {kSouthWest, kNorthWest, kNorthEast, kSouthEast};
// The stream end tiles by the land they have: all but the open side.
constexpr std::array<int, 4> kEndSides = {kNorth | kEast | kWest, kNorth | kEast | kSouth, kEast | kSouth | kWest,
                                          kNorth | kSouth | kWest};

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
        case 16: return {Look::River, 0, 0, 0};
        case 21: return {Look::River, 0, kNorth | kSouth, 0};
        case 22: return {Look::River, 0, kEast | kWest, 0};
        case kTilePond: return {Look::RiverEnd, 0, kNorth | kEast | kSouth | kWest, 0};
        case kTileSeaOpen: return {Look::Sea, 0, 0, 0};
        case kTileBridge: return {Look::Bridge, 0, 0, 0};
        default: break;
    }
    for (int k = 0; k < 4; ++k) {
        if (kRiverBankTile[k] == tile) return {Look::River, 0, kSideBits[k], 0};
        if (kRiverBroadCornerTile[k] == tile) return {Look::River, 0, kCornerSides[k], 0};
        if (kRiverCornerTile[k] == tile) return {Look::RiverCorner, 0, 0, k};
        if (kRiverBendTile[k] == tile) return {Look::RiverBend, 0, kCornerSides[k], kBendInside[k]};
        if (kRiverEndTile[k] == tile) return {Look::RiverEnd, 0, kEndSides[k], 0};
        if (kSeaShoreTile[k] == tile) return {Look::Sea, 0, kSideBits[k], 0};
    }
    return {Look::Spare, tile % 5, 0, 0};
}

}  // namespace battle
