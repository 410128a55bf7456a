/*
 * Brings a level onto the screen. enterLevel creates a scene, whose init builds an empty board
 * layer; setLevel then loads a model and showLevel hands it to that layer, all before the director
 * changes scenes. Two weak pointers track the newest layer and the one whose level fills the
 * board's tables, which differ while a new scene is being prepared.
 */
#include "Gameplay/CCGameScene.h"

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCScores.h"
#include "Platform/Android.h"
#include "UI/Notification.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"

using namespace engine;

namespace {

WeakPtr<CCGameLayer> sharedGameLayer;
WeakPtr<CCGameLayer> layerInPlay;  ///< The one whose level is in the board's tables.

}  // namespace

bool CCGameScene::enterLevel(int level) {
    CCGameScene* scene = GetScene();
    if (scene && scene->setLevel(level)) {
        CCGameUtils::sharedManager()->goToScene(scene);
        return true;
    }
    Notification::getInstance()->show(CCLocalizedString("LevelUnavailable"), 3);
    CCGameLayer::LoadLevelScene();
    return false;
}

CCGameScene* CCGameScene::GetScene() {
    return engine::create<CCGameScene>();
}

bool CCGameScene::init() {
    if (!Scene::init()) return false;
    setAnchorPoint({0, 0});
    createGameLayer();
    return gameLayer != nullptr;
}

void CCGameScene::createGameLayer() {
    gameLayer = CCGameLayer::create();
    if (!gameLayer) return;
    add(gameLayer, {0, 0})->setAnchorPoint({0, 0});
    setSharedGameLayer(gameLayer);
}

bool CCGameScene::setLevel(int level, bool /*unused*/) {
    // Levels count from 1. The packaged count applies until a level count has been stored.
    if (level < 1 || level > store::getInt(keys::kLevelCount, keys::kPackagedLevelCount)) return false;
    levelNumber = level;
    Android::SendEventFired(fmt::format("Level {}", level));
    log("level {}", level);

    // A new model empties the tables, while the last level stays on screen until the scenes change.
    if (layerInPlay) layerInPlay->stopPlaying();
    const RefPtr<CCLevel> model = makeRef<CCLevel>();
    // By now the previous layer has stopped playing, so after a failure there is no game to return
    // to, and enterLevel opens the map.
    if (!model->loadLevelData(level)) return false;
    model->levelNumber = level;
    showLevel(model);
    return true;
}

void CCGameScene::showLevel(CCLevel* model) {
    layerInPlay = gameLayer;
    // The layer gets its model first, since the tiles and pieces are made from it.
    gameLayer->level = model;
    gameLayer->addTiles();
    gameLayer->createCandies();

    CCScores* scores = CCScores::sharedScores();
    scores->reset();
    scores->setCoins(store::getInt(keys::kCoins, 1000));
    scores->setHearts(store::getInt(keys::kHearts, 10));
    scores->setPassValue(model->targetScore);
}

CCGameLayer* CCGameScene::getSharedGameLayer() {
    return sharedGameLayer;
}

void CCGameScene::setSharedGameLayer(CCGameLayer* layer) {
    sharedGameLayer = layer;
}

void CCGameScene::popupOkCallBack(Ref* sender) {
    // The cast is unchecked, so the sender must be a CCPopup.
    if (static_cast<CCPopup*>(sender)->getPopupScreen() == EPopupScreenQuit) director::end();
}

void CCGameScene::popupCancelCallBack(Ref* /*sender*/) {
    popup = nullptr;
}
