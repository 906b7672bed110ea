#pragma once
// The scene the app runs: the UI root with the game's screens.
#include <memory>

#include "app/AppScene.h"

class App;
class ScriptUi;

std::unique_ptr<AppScene> MakeGameScene(App& app);
// The scene's controls for the script harness.
ScriptUi& ScriptControls(AppScene& scene);
