/*
 * Reads, checks and writes the single journey record under its key, leaving the text format to the
 * shared record helpers.
 */
#include "trade/Journey.h"

#include <string>

#include "data/RecordCodec.h"
#include "data/SideRecord.h"
#include "platform/rules/Prefs.h"

namespace Journey {

JourneyData Read() { return SideRecord::Read<JourneyData>(Key, "the stored journey"); }

std::string Problem() { return RecordCodec::Problem<JourneyData>(Prefs::GetText(Key)); }

void Write(const JourneyData& journey) { SideRecord::Write(Key, journey); }

}  // namespace Journey
