/*
 * Forwards both forms to Amount, so the windows share one set of number rules.
 */
#include "screens/main/NumberText.h"

#include "core/Amount.h"

namespace NumberText {

std::string Grouped(std::int64_t n) { return Amount::Grouped(n); }
std::string Cash(std::int64_t n) { return Amount::Cash(n); }

}  // namespace NumberText
