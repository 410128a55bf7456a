#pragma once

#include <string>
#include <vector>

#include "Engine/core/Property.h"
#include "Engine/widgets/TableView.h"

class CCButton;

/// The strip under the level-start pop-up: the friends' points on that level, best first, and the invite button.
/// Until somebody's points are known it shows five sample tiles.
class CCFriendsLevelStatusLayer : public engine::LayerColor, public engine::TableViewDataSource {
public:
    struct Row {
        std::string fbId;
        std::string levelPoints;
    };

    static CCFriendsLevelStatusLayer* create() { return engine::create<CCFriendsLevelStatusLayer>(); }
    bool init() override;

    /// `friendsPoints` maps each friend to a map from level numbers to records. When it is null, or nobody has played
    /// the level, the strip stays as it is.
    void populateLevelStatus(const engine::ValueMap* friendsPoints, int level);
    /// Best first.
    static bool compare(const Row& first, const Row& second);

    void inviteFriendsButton(engine::Ref* sender);
    void facebookLoginButton(engine::Ref* sender);
    void onPhotoDownloaded(const engine::CustomEvent& event);
    /// Once a second: grants the login bonus, or hides the invite button for good.
    void UpdateValues();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    REF_PROPERTY(engine::TableView, shopListView, ShopListView);
    PROPERTY(std::vector<Row>, rows, AchievementsArray);
    REF_PROPERTY(CCButton, inviteButton, InviteFriendsButton);
    PROPERTY(bool, gameEndPopup, GameEndPopup, false);
};
