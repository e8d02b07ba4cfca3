// The realm chart for sharing: the chart as a PNG picture and the record's
// numbers as a CSV table (UTF-8, one row a house a month), written beside
// the screenshots in Res/Shots/ and named by the moment.
#pragma once

#include <string>

#include "data/realm_record.h"

namespace kv {

// The table's text: a header row, then each month's houses.
std::string RealmCsv(const RealmRecord& record);

// Write the file and say where (or that it failed); the path written, or
// empty on failure.
std::string ExportChartPicture();
std::string ExportChartNumbers();

}  // namespace kv
