/*
 * Defines the field tables that let other code walk a record's integers by name and position, and
 * the reset of a task entry. Each table follows its struct's declaration order, and the save
 * checks pair their ranges with it by index, so the orders must change together.
 */
#include "records.h"

#include "tasks.h"

// Takes the text and the member pointer from one token, so renaming a field also changes the name
// that dumps and saves use.
#define KV_FIELD(R, f) \
    FieldName<R> { #f, &R::f }

// The size is fixed: an extra entry fails to compile, but a forgotten one leaves a null name at
// the end.
const std::array<FieldName<HeroRecord>, 20> kHeroFields = {{
    KV_FIELD(HeroRecord, id),
    KV_FIELD(HeroRecord, ruler),
    KV_FIELD(HeroRecord, level),
    KV_FIELD(HeroRecord, force),
    KV_FIELD(HeroRecord, intellect),
    KV_FIELD(HeroRecord, loyalty),
    KV_FIELD(HeroRecord, character),
    KV_FIELD(HeroRecord, experience),
    KV_FIELD(HeroRecord, stamina),
    KV_FIELD(HeroRecord, troopType),
    KV_FIELD(HeroRecord, soldiers),
    KV_FIELD(HeroRecord, goods1),
    KV_FIELD(HeroRecord, goods2),
    KV_FIELD(HeroRecord, age),
    KV_FIELD(HeroRecord, city),
    KV_FIELD(HeroRecord, reserved15),
    KV_FIELD(HeroRecord, actionState),
    KV_FIELD(HeroRecord, horseBonus),
    KV_FIELD(HeroRecord, destinedRecruiter),
    KV_FIELD(HeroRecord, captive),
}};

const std::array<FieldName<City>, 20> kCityFields = {{
    KV_FIELD(City, id),           KV_FIELD(City, owner),
    KV_FIELD(City, prefect),      KV_FIELD(City, farmlandMax),
    KV_FIELD(City, farmland),     KV_FIELD(City, commerceMax),
    KV_FIELD(City, commerce),     KV_FIELD(City, morale),
    KV_FIELD(City, floodControl), KV_FIELD(City, populationMax),
    KV_FIELD(City, population),   KV_FIELD(City, gold),
    KV_FIELD(City, food),         KV_FIELD(City, garrison),
    KV_FIELD(City, spare14),      KV_FIELD(City, spare15),
    KV_FIELD(City, spare16),      KV_FIELD(City, spare17),
    KV_FIELD(City, state),        KV_FIELD(City, spare19),
}};

const std::array<FieldName<GoodsRecord>, 11> kGoodsFields = {{
    KV_FIELD(GoodsRecord, id),
    KV_FIELD(GoodsRecord, holder),
    KV_FIELD(GoodsRecord, inUse),
    KV_FIELD(GoodsRecord, forceBonus),
    KV_FIELD(GoodsRecord, intellectBonus),
    KV_FIELD(GoodsRecord, horseBonus),
    KV_FIELD(GoodsRecord, troopType),
    KV_FIELD(GoodsRecord, spare7),
    KV_FIELD(GoodsRecord, city),
    KV_FIELD(GoodsRecord, destinedFinder),
    KV_FIELD(GoodsRecord, present),
}};

#undef KV_FIELD

// Zeroes all words first and then sets the mark; the other order would leave the entry looking in
// use.
void ClearTask(TaskRecord& task) {
    for (int32_t& w : task.word) w = 0;
    task.word[kTaskWordFree] = 1;
}
