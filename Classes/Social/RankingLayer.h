#pragma once

#include <string>
#include <vector>

#include "Engine/core/Property.h"
#include "Engine/network/Http.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/TableView.h"
#include "Platform/FirebaseBridge.h"

/// The leaderboard tab of the missions pop-up: the ten best players of the cloud database, asked for anew each time
/// the tab enters the stage. Until the answer is in it shows the placeholder rows of "Mission.plist".
class RankingLayer : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public CCFirebaseDelegate {
public:
    struct Row {
        std::string fbId;
        std::string name;
        std::string contestId;
        int points = 0;
        int numberOfAttempts = 0;
        int totalDurationPlayed = 0;
    };

    bool init() override;
    void onEnter() override;

    /// Replaces the rows by those of a JSON array. An empty text changes nothing.
    void onLeaderboardData(const std::string& json);
    /// Announces an answer to every leaderboard.
    static void onTopScoresCallback(std::string json);
    /// Best first.
    static bool compare(const Row& first, const Row& second) { return second.points < first.points; }

    void onPhotoDownloaded(const engine::CustomEvent& event);
    /// Fetches a player's picture from an address of its own, past the photo loader.
    void downLoadImage(std::string id, std::string url);
    void onImageDownLoaded(const engine::http::Response& response);

    /// A leaderboard sells nothing and counts nothing down.
    void BuyButtonCallBack(engine::Ref* /*sender*/) {}
    void UpdateValues() {}

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    REF_PROPERTY(engine::TableView, shopListView, ShopListView);
    PROPERTY(std::vector<Row>, rows, RankingsArray);
    REF_PROPERTY(engine::Label, loadingLabel, LoadingLabel);  ///< Null once there are rows to show.
    PROPERTY(bool, miniList, MiniList, true);  ///< Rows of pictures only. Reload the list after a change.

private:
    bool online_ = false;  ///< As it was when the tab was made.
};
