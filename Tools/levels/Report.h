#pragma once

// The measured curve, as text and as a picture.

#include <string>
#include <vector>

#include "Board/LevelFile.h"

namespace levels {

/// Of `kMeasuredGames` games each.
struct Wins {
    int bot = 0;
    int random = 0;
};

struct Measurement {
    int number = 0;
    LevelFile level;
    Wins wins;
};

// Each takes all the levels, in order.

/// In Markdown: the figures band by band.
std::string summaryOf(const std::vector<Measurement>& levels);
/// In Markdown: a row to a level.
std::string tableOf(const std::vector<Measurement>& levels);
/// In SVG.
std::string plotOf(const std::vector<Measurement>& levels);

}  // namespace levels
