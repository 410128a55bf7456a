#pragma once

/// Sends the cloud the player's row: the level given, and the coins and power-ups as they are stored now.
/// `powerUpFallback` is what a power-up count that was never written is sent as.
void pushScoreTableRow(int level, int powerUpFallback = 0);
/// The same with the highest level reached.
void pushScoreTableRow();
