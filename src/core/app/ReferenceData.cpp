#include "core/app/ReferenceData.h"

#include "core/plan/FoodNameIndex.h"

namespace nv {

ReferenceData::ReferenceData() = default;
ReferenceData::~ReferenceData() = default;

}  // namespace nv
