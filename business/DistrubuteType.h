#pragma once
// What a staff member is put in charge of, as the staff chooser is opened for it.
#include <cstdint>

enum class DistrubuteType : std::int32_t { Shop, Project, Company };
