#pragma once

// The stack of scenes and the beat of the frames.

#include <string>

#include "Engine/scene/Layer.h"

namespace engine {

/// What the engine tells the game of its life. The game's library makes the one instance.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// How the design area is laid over the host's viewport.
enum class ResolutionPolicy {
    ExactFit,  ///< Over all of it, each axis scaled on its own.
};

/// The size of the window in design points.
Size windowSize();

namespace director {

// The display

bool hasView();
void createView(std::string name);
void setDesignResolution(Size size, ResolutionPolicy policy);
/// Logs the frame rate once a second.
void setDisplayStats(bool on);
void setFrameInterval(double seconds);
double frameInterval();

// Scenes. Each change takes effect between frames; until then `runningScene` is the old scene.

/// Null before the first frame.
Scene* runningScene();
/// The running scene last, after those that wait under it.
const std::vector<RefPtr<Scene>>& sceneStack();
/// Also starts the first scene.
void replaceScene(Scene* scene);
/// The running scene pauses under the new one.
void pushScene(Scene* scene);
/// Does nothing when no scene waits underneath.
void popScene();
/// Pops every scene but the lowest.
void popToRootScene();

/// A node that is always on stage, drawn above every scene and never touched: add toasts and notices to it.
Node* overlay();

// Frames

void stopAnimation();
void startAnimation();
bool isAnimating();

/// Asks the host to close the game.
void end(int exitStatus = 0);
bool hasEnded();
int exitStatus();

/// For the host: runs actions and timers, changes scene, saves the store and releases the frame's objects.
void runFrame(float seconds);
/// For the host: lists what the running scene and the overlay show.
void buildFrame(DrawList& list);
/// For the host: takes every scene off the stage and releases it.
void shutDown();

}  // namespace director
}  // namespace engine
