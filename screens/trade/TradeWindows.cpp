// The windows of this area that the rules queue or buttons open, registered by class name (see
// screens/WindowRegistry.h for how to add one).
#include "screens/WindowRegistry.h"

void RegisterTradeWindows(WindowRegistry& windows) {
    (void)windows;
}
