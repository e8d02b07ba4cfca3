#include "catalog.h"

namespace camp {

void AddChromePictures(std::vector<PictureJob>&) {}

}  // namespace camp
