/*
 * Connects libFuzzer to the engine: file roots and sheets are set up once, then each input runs
 * between closing the store and shutting the director down, so that a scene left by one input does
 * not carry over to the next.
 */
#include "Tools/fuzz/Ground.h"

#include "Engine/Engine.h"
#include "Engine/render/DrawList.h"
#include "Tools/driver/TemporaryFolder.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

void show(std::initializer_list<Node*> layers) {
    Scene* scene = Scene::create();
    for (Node* layer : layers) scene->addChild(layer);
    director::replaceScene(scene);
    // A frame of zero length processes the new scene without advancing time.
    director::runFrame(0);
}

void runFrame() {
    director::runFrame(1.f / 60);
    DrawList frame;
    director::buildFrame(frame);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static, because the writable root must outlast this call and serve every input.
    static const TemporaryFolder folder;
    files::setRoots(RESOURCES_FOLDER, folder.path().string());
    for (const char* sheet : {res::kGenericSheet, res::kLevelSceneSheet}) sheets::add(sheet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    store::close();
    fuzz({reinterpret_cast<const char*>(bytes), size});
    director::shutDown();
    return 0;
}

// Fontconfig links its patterns by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
