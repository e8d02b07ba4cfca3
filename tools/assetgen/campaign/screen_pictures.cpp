#include "catalog.h"

namespace camp {

void AddScreenPictures(std::vector<PictureJob>&) {}

}  // namespace camp
