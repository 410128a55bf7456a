#pragma once

// The movements that every screen shares. Each factory gives a new action for one node.

#include "Engine/scene/Node.h"

namespace motion {

/// From a tenth of the size, past the full size and back, in 0.3 s.
engine::Action* popIn();
/// Shrinks the node to nothing now and pops it in half a second later.
void popInSoon(engine::Node* node);

/// Forever: rests for 3 s, then bounces once. For gifts, badges and buttons that want a tap.
engine::Action* attentionPulse();
/// Forever: swells to 1.4 and sinks to 0.8, each in `beat` seconds, and returns to 1. For prizes.
engine::Action* breathe(float beat);
/// Forever, clockwise.
engine::Action* spin(float degreesPerSecond);

/// Forever: 40 points down and up again. For an arrow at `arrowPointAbove`.
engine::Action* bobArrow();
/// Where an arrow stands that points down at a control of this centre and height.
engine::Vec2 arrowPointAbove(engine::Vec2 centre, float height, const engine::Node* arrow);

/// Puts a layer one window to the left now, from where it springs to the origin.
void slideIn(engine::Node* layer, float seconds);
/// Winds up and leaves by one window to the right, in 0.7 s.
engine::Action* slideOut();

}  // namespace motion
