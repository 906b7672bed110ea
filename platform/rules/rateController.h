#pragma once
// Opens the store's rating page through the Android activity ("rateme"); elsewhere does nothing.
#include "platform/rules/LongLived.h"

class rateController : public LongLived<rateController> {
public:
    void rateme();
};
