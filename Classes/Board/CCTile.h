#pragma once

#include "Engine/core/Ref.h"

/// Marks a cell as part of the board.
class CCTile : public engine::Ref {};
