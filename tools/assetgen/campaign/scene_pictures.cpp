#include "catalog.h"

namespace camp {

void AddScenePictures(std::vector<PictureJob>&) {}

}  // namespace camp
