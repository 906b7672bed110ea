/*
 * Nested moments share DataController's momentDepth_; the one that raised it from 0 saves when
 * destroyed.
 */
#include "data/SaveMoment.h"

#include "core/Log.h"
#include "data/DataController.h"

SaveMoment::SaveMoment() : outermost_(DataController::inst().momentDepth_++ == 0) {}

SaveMoment::~SaveMoment() {
    auto& data = DataController::inst();
    --data.momentDepth_;
    if (!outermost_) return;
    // An exception leaving a destructor would terminate the process, so a std::exception is logged
    // here.
    try {
        data.SaveData();
    } catch (const std::exception& e) {
        Log::Error("saving the moment: {}", e.what());
    }
}

bool SaveMoment::Open() { return DataController::Exists() && DataController::inst().momentDepth_ > 0; }
