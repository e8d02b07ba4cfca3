// Every campaign picture the generator draws, as jobs: what each writes, which
// tables it reads, and how it is drawn.
#pragma once

#include "world.h"

#include <functional>
#include <string>
#include <vector>

namespace camp {

struct DrawContext {
    std::string resDir;
    const World* world = nullptr;
};

struct PictureJob {
    std::string name;
    std::vector<std::string> outputs;  // paths under Res/ of the plain twins
    std::vector<std::string> inputs;   // tables read, relative to the tables folder
    std::function<bool(const DrawContext&)> draw;
};

void AddMapPictures(std::vector<PictureJob>& jobs);
void AddChromePictures(std::vector<PictureJob>& jobs);
void AddScreenPictures(std::vector<PictureJob>& jobs);
void AddScenePictures(std::vector<PictureJob>& jobs);
void AddPortraitPictures(std::vector<PictureJob>& jobs);
void AddFlagPictures(std::vector<PictureJob>& jobs);

std::vector<PictureJob> Catalog();

}  // namespace camp
