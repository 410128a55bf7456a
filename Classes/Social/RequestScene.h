#pragma once

#include <string>
#include <vector>

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"
#include "UI/ModalLayer.h"

class CCButton;
class RequestTable;

/// The hearts screen over the map: what friends gave and asked for, and the buttons to send and to ask.
class RequestScene : public ModalLayer {
public:
    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;

    /// The list is reloaded when the answer is in.
    void fetchRequests();
    void onRequestsFetched();

    /// Opens the dialog in which the player picks friends, provided there is a heart to give.
    void sendAHeart(engine::Ref* sender);
    void askforAHeart(engine::Ref* sender);

    REF_PROPERTY(engine::Sprite, background, Background);
    REF_PROPERTY(engine::LayerColor, holderLayer, HolderLayer);

private:
    /// Takes one heart, however many friends were picked. The screen may have closed by then, and is then null.
    static void onHeartSent(RequestScene* screen, const std::vector<std::string>& recipients);
    /// `place` is in panel sizes, from the panel's centre.
    CCButton* addButton(const char* picture, engine::Vec2 place, void (RequestScene::*action)(engine::Ref*));

    engine::RefPtr<RequestTable> table_;
    engine::RefPtr<CCButton> closeButton_;
};
