#pragma once

#include <string>
#include <string_view>

#include "Platform/CCFirebaseDelegate.h"
#include "Scenes/FrontLayer.h"

/// The title screen: Play, the social login, the sound switches, and the question whether to quit.
class CCMainMenuScene : public FrontLayer, public CCFirebaseDelegate {
public:
    static engine::Scene* GetScene();
    bool init() override;
    void onEnter() override;
    /// Adds the Play button, a moment after the rest.
    void LoadLateUI();
    /// Every second: looks whether the player has logged in.
    void UpdateValues();
    /// To the story until it has been seen, and from then on to the map.
    void callLevelScene();

    void PlayCallback(engine::Ref* sender);
    void FBLoginCallback(engine::Ref* sender);
    void FBInviteCallback(engine::Ref* sender);
    void MoreGamesCallback(engine::Ref* sender);

    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }
    void onTouchesBegan(const engine::Touches& touches) override;
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;

    /// Stores the whole numbers, flags and texts of a JSON object under their keys.
    void onKeyValueQuery(std::string_view json, std::string_view unused);
    static std::string encrypt_data_xxtea(std::string_view data, std::string_view key);
    static std::string decrypt_data_xxtea(std::string_view data, std::string_view key);

    REF_PROPERTY(CCButton, moreGamesButton, MoreGamesButton);

private:
    void addButtons();
    void askToQuit();

    engine::RefPtr<CCButton> playButton_;
    engine::RefPtr<CCButton> loginButton_;
};
