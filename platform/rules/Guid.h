#pragma once
// Random GUIDs in their usual text form (8-4-4-4-12 lowercase hex digits, version 4). Drawn from the
// operating system's source, never from the game's Random, so a seeded run draws the same game numbers
// whether or not a GUID was made.
#include <string>

class Guid {
public:
    static std::string NewText();
};
