#pragma once

#include "Engine/render/Sprite.h"
#include "Engine/text/Label.h"
#include "Social/PlayerCell.h"
#include "plaza/facebook/GraphObject.h"

/// One request: who sent it, what it is, and what a tap does.
class RequestCell : public PlayerCell {
public:
    RequestCell();

    using PlayerCell::update;
    /// The request has a sender.
    void update(plaza::facebook::GraphRequest* request);
    void updateAvatar() override;
    plaza::facebook::GraphRequest* getRequest() const { return request_; }

private:
    engine::RefPtr<engine::Label> name_;
    engine::RefPtr<engine::Label> action_;
    engine::RefPtr<engine::Sprite> avatar_;
    engine::RefPtr<plaza::facebook::GraphRequest> request_;
};

/// The list of the hearts screen, gifts first and then asks, under the number of hearts that the player has.
/// A tap claims a gift or answers an ask.
class RequestTable : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kWidth = 480;

    RequestTable();

    /// Shows what the cache holds now.
    void reload();
    void updateHeartCount();
    void onPhotoDownloaded(const engine::CustomEvent& event);

    /// Answers an ask, at the price of a heart.
    void sendAHeart(const std::string& friendId, const std::string& requestId);
    /// Offers a story for posting, at the price of a heart.
    void consumeAHeart();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    engine::RefPtr<engine::TableView> view_;
    plaza::facebook::List<plaza::facebook::GraphRequest> requests_;
    engine::RefPtr<engine::Label> heartCount_;
    engine::RefPtr<engine::Label> emptyNotice_;
};
