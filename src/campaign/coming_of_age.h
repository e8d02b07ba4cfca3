// Generals who enter a campaign after it has begun: each period's table
// Res/Hero/heroadd<n>.sdt (with their names in heroaddname<n>.sss) gives the
// year and month each one appears, where, and the house he joins. When his
// month comes he takes a free slot of the general table: one never used, or
// one whose general has died and is no longer named by any record.
//
// Newcomers enter in the table's order; when the general table is full they
// wait for a slot. A saved game keeps no list of them: how far down the
// table the campaign has come is told by the last newcomer the general table
// holds, and who a slot's general is by his birth year (the year less his
// age) with his own force and intellect, which no two of a period's later
// generals share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign_records.h"

struct LaterGeneral {
    int32_t year = 0, month = 0, born = 0;
    int32_t city = 0;   // city number (index + 1)
    int32_t house = 0;  // id + 1 of the general whose lord he joins; 0 a free man; -1 the city's holder
    int32_t level = 0, force = 0, intellect = 0, loyalty = 0, character = 0, troopType = 0, soldiers = 0;
    std::string name;  // GBK
};

// The period's table (0-based period); empty when its files are missing.
// A damaged record ends the table there.
std::vector<LaterGeneral> ReadLaterGenerals(int32_t period);

// The month end's part: everyone whose month has come enters while there
// are free slots, and the chronicle tells of him. Draws nothing at random.
void ComingOfAge(CampaignRecords& records);

// A new or loaded campaign: the names of the later generals who stand in
// the general table are known again.
void RecallLaterGenerals(const CampaignRecords& records);

// The first slot a newcomer may take (-1 none): the records name it nowhere
// and its general, if any, is dead; a slot the table names as a house is
// kept for that house.
int32_t FreeHeroSlot(const CampaignRecords& records, const std::vector<LaterGeneral>& table);
