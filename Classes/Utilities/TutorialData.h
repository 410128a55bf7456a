#pragma once

#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/core/Property.h"

/// One picture of the story, and how it moves. Points are fractions of the window; durations are seconds.
class TutorialData {
public:
    PROPERTY(engine::Vec2, startPoint, StartPoint);
    PROPERTY(engine::Vec2, endPoint, EndPoint);
    PROPERTY(int, id, Id);                  ///< The step, from 1. The pictures of one step appear together.
    PROPERTY(int, pageNumber, PageNumber);  ///< A new page clears the pictures before it.
    PROPERTY(float, moveDuration, MoveDuration);
    PROPERTY(float, startScale, StartScale);
    PROPERTY(float, endScale, EndScale);
    PROPERTY(float, scaleDuration, ScaleDuration);
    PROPERTY(std::string, type, Type);
    PROPERTY(std::string, image, Image);  ///< Below "screen/".
};
