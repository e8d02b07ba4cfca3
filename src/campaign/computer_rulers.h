// The computer rulers' month: every city the player does not own draws a
// tactic from its ruler's temper and each general there acts on it. Wars
// between computer rulers are settled at once by the automatic battle and
// its aftermath; a war against the player is queued for the month's war run.
//
// A subsystem of its own, working on the campaign's records alone and telling
// the player through ComputerReports: computer_rulers
// (the turn, the floors, the odds and who rules where), computer_tactics
// (domestic work, harmonising, military work), computer_muster (a ruler with
// no road out going to the front), computer_actions (diplomacy
// and intrigue), auto_battle (the enemy city, the automatic battle, the war
// queued against the player) and war_aftermath_auto (captives, flight,
// treasures dropped, successors and fallen houses).
#pragma once

#include <cstdint>

#include "aftermath_tally.h"
#include "campaign_records.h"
#include "computer_reports.h"

class ComputerRulers {
public:
    // The turn works on the records, reports through `reports`, and keeps
    // the aftermath's fallen ruler and captives in `tally` (the campaign's
    // own, so both kinds of aftermath write one record).
    ComputerRulers(CampaignRecords& records, ComputerReports& reports, AftermathTally& tally);

    // The whole turn, once a month.
    void ComputerStatic();
    void ComputerTacticInterior(int32_t c);
    void ComputerTacticHarmonize(int32_t c);
    void ComputerTacticDiplomatism(int32_t c);
    void ComputerTacticArmament(int32_t c);

    // The city number (index + 1) a war from this city number aims at,
    // among the neighbours its house does not hold; 0 when there is none.
    int32_t GetEnemyCity(int32_t cityNumber);
    // 1 when the attacker wins, 0 when the defender holds; one draw always.
    static int32_t AutoBattle(int32_t attackSoldiers, int32_t attackFood, int32_t defendSoldiers, int32_t defendFood);

    // The aftermath of an automatic battle; cities are indices, rulers
    // general indices.
    void AfterWar_Auto(int32_t result, int32_t sourceCity, int32_t targetCity, int32_t attackerRuler,
                       int32_t defenderRuler);
    void GetCaptive_Auto(int32_t general, int32_t city);
    void BeCapatured_Auto(int32_t general, int32_t city, int32_t rulerNumber);

    // Every ruler number still in use (a city's owner, a general's lord)
    // whose ruler has gone — dead, captured or serving another — passes to
    // his wisest remaining general, or the house ends: its men go free and
    // its cities keep the old number, ungoverned, for a war to take. The
    // player's own house is left to the player's choice.
    void SettleHouses();

    // A general serving a computer ruler (not the player, not a captive).
    bool ComputerServant(int32_t h) const;
    // A ruler number whose general is alive and rules it.
    bool LivingRuler(int32_t number) const;

    // The successor of a fallen ruler number, or the end of his house; the
    // heir is his wisest remaining general (-1 none).
    void Succeed(int32_t number, bool announce);
    void EndHouse(int32_t number);
    int32_t Heir(int32_t number) const;

    // The tally's two values, under the names the aftermath code uses.
    int32_t& rulerFell;
    int32_t& capturedCount;

private:
    bool StandsIn(int32_t h, int32_t c) const;
    bool LeadsWar(int32_t k, int32_t c) const;
    void Search(int32_t h, int32_t c, ComputerDeed& deed);
    void War(int32_t c, int32_t k, ComputerDeed& deed);
    // A ruler's war roll in a city with no road to another house takes him
    // and a few of his men to the nearest front; false when a road leads out
    // and the war is fought from here.
    bool Muster(int32_t c, int32_t k, ComputerDeed& deed);
    void QueuePlayerWar(int32_t c, int32_t t, int32_t k);
    void Capture(int32_t g, int32_t c);
    void FallenRulerNews(int32_t number, int32_t fate);  // fate: a RulerFate
    ComputerDeed& Deed(int32_t c, int32_t h, const char* what);

    ComputerDeed spare_;  // a deed beyond the record's room
    CampaignRecords& m_;
    ComputerReports& reports_;
    HeroRecord* heroes_;
    City* cities_;
};

// A general's treasures go to lie in the city, their bonuses leave him.
void DropGoods(CampaignRecords& records, int32_t general, int32_t city);
