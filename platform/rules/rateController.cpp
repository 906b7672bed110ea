/*
 * Asks the Android activity to run its "rateme" method.
 */
#include "platform/rules/rateController.h"

#include "platform/rules/AndroidBridge.h"

void rateController::rateme() { AndroidBridge::CallActivity("rateme"); }
