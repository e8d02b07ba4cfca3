// The game as a whole: it shows the title, owns the start screen and hands
// each key to whichever screen is in front (period choice, load screen,
// campaign).
#pragma once

#include <cstdint>

#include "newgame.h"
#include "widgets/save.h"

class Game {
public:
    enum Mode : int32_t { kStart = 0, kNewGame = 1, kLoadScreen = 2, kLoaded = 3, kAbout = 10 };

    void Game_Init();
    void Game_Main();
    void KeyDown(int32_t key);
    // Back to the start screen once a campaign has ended (won or lost).
    void LeaveCampaign();
    void GameCG();
    void ChoiceShow();
    void About();
    void Load();
    void ChangeSaveToData();
    void ReleaseObjs();
    void GetData();

    int32_t choice = -1;
    int32_t mode = kStart;
    NewGame newGame;
    Save loadScreen;

private:
    void StartScreenKey(int32_t key);
    void LoadScreenKey(int32_t key);
};

// The process-wide game.
Game& TheGame();

// Name of the operating system, as the start-up log line gives it.
const char* SystemName();
