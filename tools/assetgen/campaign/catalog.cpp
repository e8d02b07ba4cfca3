#include "catalog.h"

namespace camp {

std::vector<PictureJob> Catalog() {
    std::vector<PictureJob> jobs;
    // The heaviest first, so the threads finish together.
    AddPortraitPictures(jobs);
    AddMapPictures(jobs);
    AddScenePictures(jobs);
    AddScreenPictures(jobs);
    AddChromePictures(jobs);
    AddFlagPictures(jobs);
    return jobs;
}

}  // namespace camp
