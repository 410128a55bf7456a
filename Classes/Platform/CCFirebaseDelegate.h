#pragma once

/// Marks a screen that may pass itself to `FirebaseBridge::getGlobalValues`.
class CCFirebaseDelegate {};
