#pragma once

#include <string>

#include "Engine/render/Texture.h"
#include "Engine/widgets/TableView.h"

class Avatar;

/// A cell of a list of players. It knows whom it shows, so that a picture that arrives later finds its place.
class PlayerCell : public engine::TableViewCell {
public:
    /// Calls `updateAvatar` on those of the table's cells in view that show the player of a photo loader's event.
    static void showArrivedPhoto(const engine::TableView& table, std::size_t cellCount,
                                 const engine::CustomEvent& event);

    /// Shows the player's stored picture.
    virtual void updateAvatar() = 0;

protected:
    std::string playerId_;
};

/// A cell whose picture is round.
class RoundAvatarCell : public PlayerCell {
public:
    /// The avatar shows its own picture until there is a stored one of the player.
    void addAvatar(Avatar* avatar, engine::Vec2 position, std::string playerId);
    void updateAvatar() override;
    void showPhoto(engine::Texture* photo);

private:
    Avatar* avatar_ = nullptr;  ///< A child.
};

/// A text from the network, cut between two letters to a length that a cell can show.
std::string shortened(std::string text);
