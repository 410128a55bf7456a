#pragma once

// Everything that a screen commonly needs. Headers include only the parts that they name.

#include "Engine/actions/Actions.h"
#include "Engine/analytics/Analytics.h"
#include "Engine/audio/Audio.h"
#include "Engine/core/Device.h"
#include "Engine/core/Log.h"
#include "Engine/core/Property.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Files.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/Store.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
