#include "catalog.h"

namespace camp {

void AddPortraitPictures(std::vector<PictureJob>&) {}

}  // namespace camp
