/*
 * Checks who hears touches, keys and named events, and in which order. Listeners made by the
 * helpers append a name to one shared list, so a test reads the order of delivery from it.
 * Dispatching calls the listeners directly, without a frame in between; frames are run only where
 * a change of scene has to take effect.
 */
#include <gmock/gmock.h>

#include "Engine/scene/Director.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Input : public testing::Test {
protected:
    Input() {
        director::replaceScene(scene);
        Sandbox::run();
    }

    // The generic parameters let one callback fit touch, key and event handlers alike.
    auto note(std::string text) {
        return [this, text](auto&&...) { heard.push_back(text); };
    }
    Node* addClaimer(const std::string& name, int z, bool swallows) {
        Node* node = scene->add(Node::create(), {}, z);
        node->listen(OneByOneTouches{.began = [](const Touch&) { return true; },
                                     .ended = note(name),
                                     .cancelled = note(name + " cancelled"),
                                     .swallows = swallows});
        return node;
    }
    Node* addWatcher(const std::string& name, int z) {
        Node* node = scene->add(Node::create(), {}, z);
        node->listen(AllAtOnceTouches{.ended = note(name)});
        node->listen(KeyHandlers{.released = note(name + " key")});
        node->listenFor("ping", note(name + " ping"));
        return node;
    }
    // Hands over everything heard since the list was last emptied, including what came before this
    // tap, and leaves it empty for the next.
    std::vector<std::string> tap() {
        dispatchTouch(TouchPhase::Began, {5, 5});
        dispatchTouch(TouchPhase::Ended, {5, 5});
        return std::exchange(heard, {});
    }

    Sandbox sandbox;
    RefPtr<Scene> scene = Scene::create();
    std::vector<std::string> heard;
};

TEST_F(Input, ClaimersComeFirstTopmostFirstAndMaySwallow) {
    addWatcher("watcher", 9);
    addClaimer("high", 2, false);
    Node* low = addClaimer("low", 1, true);
    // The watcher has the highest z and still hears nothing: claimers are asked first, and "low"
    // swallows the touch.
    EXPECT_THAT(tap(), ElementsAre("high", "low"));
    low->setVisible(false);
    EXPECT_THAT(tap(), ElementsAre("high", "watcher"));
}

TEST_F(Input, ACoverStopsWhatIsBeneathAndCancelsAPressUnderWay) {
    addClaimer("button", 1, true);
    addWatcher("beneath", 1);
    addWatcher("above", 3);
    dispatchTouch(TouchPhase::Began, {5, 5});
    // The cover lies at z 2, between the button and "beneath" at 1 and "above" at 3. The button
    // had swallowed the first press, so "above" reports only the key and the later tap.
    scene->add(Node::create(), {}, 2)->blockInput();
    dispatchTouch(TouchPhase::Ended, {5, 5});
    dispatchKey(Key::Back, false);
    EXPECT_THAT(tap(), ElementsAre("button cancelled", "above key", "above"));
}

TEST_F(Input, AKeyCanBeStoppedAndListenersMayGoDuringADispatch) {
    addWatcher("bottom", 0);
    scene->add(Node::create(), {}, 1)->listen(KeyHandlers{.released = [](Key, KeyEvent& key) {
        key.stopPropagation();
    }});
    Node* doomed = addWatcher("doomed", 2);
    // Runs while the key is still being delivered, before the turn of "doomed" at z 2.
    addWatcher("top", 3)->listen(KeyHandlers{.released = [doomed](Key, KeyEvent&) { doomed->removeFromParent(); }});
    dispatchKey(Key::Back, false);
    EXPECT_THAT(heard, ElementsAre("top key"));
}

TEST_F(Input, ASceneUnderAPushedOneHearsEventsButNoTouchesAndAReplacedOneNothing) {
    addWatcher("level", 0);
    director::pushScene(Scene::create());
    Sandbox::run();
    dispatchEvent("ping");
    dispatchEvent("other");
    EXPECT_THAT(tap(), ElementsAre("level ping"));

    director::popScene();
    // The fixture still holds the old scene, so its listeners fall silent because it left the
    // stage, not because they were destroyed.
    director::replaceScene(Scene::create());
    Sandbox::run();
    dispatchEvent("ping");
    EXPECT_THAT(tap(), IsEmpty());
}

}  // namespace
