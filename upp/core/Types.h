#pragma once
#include <cstdint>

namespace Upp {
using int64 = std::int64_t;
using byte = unsigned char;
}
