/*
 * Keeps one Stage with the running scene stack, the stack wanted next, the overlay and the display
 * settings. Scene requests edit only nextScenes. In runFrame the nodes step first, then
 * changeScene swaps the stacks and sends the exit, clean-up and enter calls, so a callback that
 * replaces its own scene does not tear it down in mid-step. While animation is stopped, neither
 * steps nor scene changes happen, and requests wait.
 */
#include "Engine/scene/Director.h"

#include <optional>

#include "Engine/core/Log.h"
#include "Engine/render/DrawList.h"
#include "Engine/storage/Store.h"

namespace engine {
namespace {

using SceneStack = std::vector<RefPtr<Scene>>;

struct Stage {
    std::string viewName;
    Size designSize{640, 1136};
    double frameInterval = 1.0 / 60;
    bool animating = true;
    std::optional<int> exitStatus;

    SceneStack scenes;
    SceneStack nextScenes;  ///< What the stack becomes when the frame ends.
    RefPtr<Node> overlay;

    bool displayStats = false;
    int countedFrames = 0;
    float countedSeconds = 0;
};

Stage& stage() {
    // Never deleted, so no static destructor releases scenes at exit; shutDown empties the stacks
    // instead.
    static auto* instance = new Stage;
    return *instance;
}

Scene* topOf(const SceneStack& scenes) {
    return scenes.empty() ? nullptr : scenes.back().get();
}

void changeScene() {
    Stage& state = stage();
    // A scene pushed and popped within one frame leaves both stacks equal and hears nothing.
    if (state.scenes == state.nextScenes) return;
    cancelTouches();

    // The old stack holds its references until this function returns, so leaving scenes outlive
    // onExit and cleanUp. nextScenes is copied, not moved, because later requests build on it.
    const SceneStack before = std::exchange(state.scenes, state.nextScenes);
    Scene* leaving = topOf(before);
    Scene* entering = topOf(state.scenes);
    // Only the top scene is on stage. Going from [A] to [A, B], A exits but keeps its actions, as
    // it is still stacked, and B enters; going back, B exits and is cleaned up, and A enters
    // again.
    if (leaving && leaving != entering) leaving->onExit();
    for (Scene* scene : before) {
        if (std::find(state.scenes.begin(), state.scenes.end(), scene) == state.scenes.end()) scene->cleanUp();
    }
    if (entering && leaving != entering) entering->onEnter();
}

void countFrame(float seconds) {
    Stage& state = stage();
    ++state.countedFrames;
    // Four frames of 0.3 seconds reach 1.2 and log 3.3; both counters then restart from zero.
    if ((state.countedSeconds += seconds) < 1) return;
    warn("{:.1f} frames a second", std::exchange(state.countedFrames, 0) / std::exchange(state.countedSeconds, 0.f));
}

}  // namespace

Size windowSize() {
    return stage().designSize;
}

namespace director {

bool hasView() {
    return !stage().viewName.empty();
}

void createView(std::string name) {
    stage().viewName = std::move(name);
}

void setDesignResolution(Size size, ResolutionPolicy /*policy*/) {
    stage().designSize = size;
}

void setDisplayStats(bool on) {
    stage().displayStats = on;
}

void setFrameInterval(double seconds) {
    stage().frameInterval = seconds;
}

double frameInterval() {
    return stage().frameInterval;
}

Scene* runningScene() {
    return topOf(stage().scenes);
}

const SceneStack& sceneStack() {
    return stage().scenes;
}

void replaceScene(Scene* scene) {
    if (!check(scene, "A scene must not be null")) return;
    // Taken before the pop, which could drop the last reference if this scene is already on top.
    const RefPtr<Scene> held = scene;
    if (!stage().nextScenes.empty()) stage().nextScenes.pop_back();
    stage().nextScenes.push_back(held);
}

void pushScene(Scene* scene) {
    if (check(scene, "A scene must not be null")) stage().nextScenes.emplace_back(scene);
}

void popScene() {
    if (stage().nextScenes.size() > 1) stage().nextScenes.pop_back();
}

void popToRootScene() {
    while (stage().nextScenes.size() > 1) popScene();
}

Node* overlay() {
    if (!stage().overlay) {
        stage().overlay = makeRef<Node>();
        // No scene contains the overlay, so changeScene never enters it; without this call its
        // actions and timers would not be stepped.
        stage().overlay->onEnter();
    }
    return stage().overlay;
}

void stopAnimation() {
    stage().animating = false;
}

void startAnimation() {
    stage().animating = true;
}

bool isAnimating() {
    return stage().animating;
}

void end(int exitStatus) {
    // The first call wins: end(3) followed by end(0) keeps 3.
    if (!hasEnded()) stage().exitStatus = exitStatus;
}

bool hasEnded() {
    return stage().exitStatus.has_value();
}

int exitStatus() {
    return stage().exitStatus.value_or(0);
}

void runFrame(float seconds) {
    if (isAnimating()) {
        Node::advanceAll(seconds);
        changeScene();
        if (stage().displayStats) countFrame(seconds);
    }
    store::commit();
    // Comes last, since nodes and actions dropped during the steps must stay valid until their
    // callbacks have returned.
    releaseFrameObjects();
}

void buildFrame(DrawList& list) {
    list.clear();
    for (Node* root : {static_cast<Node*>(runningScene()), overlay()}) {
        if (root) list.addNode(*root, {});
        list.finish();
    }
}

void shutDown() {
    // With nothing wanted next, changeScene makes the top scene exit and cleans up the whole stack
    // at once, without waiting for a frame.
    stage().nextScenes.clear();
    changeScene();
    overlay()->removeAllChildren();
    releaseFrameObjects();
}

}  // namespace director
}  // namespace engine
