#pragma once

#include <queue>
#include <string>

#include "Engine/text/Label.h"
#include "Engine/widgets/NineSlice.h"

enum NotificationAnchor : int {
    NotificationAnchorTop = 0,
    NotificationAnchorCenter = 1,
    NotificationAnchorLeft = 2,
    NotificationAnchorRight = 3,
};

struct NotificationMessage {
    std::string text;
    float duration;  ///< Seconds at full opacity.
    engine::Vec2 offset;
    NotificationAnchor anchor;
};

/// The toast: short messages, shown one after the other above whatever scene is running.
class Notification : public engine::NineSlice {
public:
    static Notification* getInstance();
    bool init() override;

    void show(std::string text, float duration = 2, engine::Vec2 offset = {},
              NotificationAnchor anchor = NotificationAnchorTop);
    /// Passes on to the text, so that it fades with the panel.
    void setOpacity(std::uint8_t opacity) override;

private:
    void showNext();
    void finishMessage();

    static engine::RefPtr<Notification> _instance;

    std::queue<NotificationMessage> queue_;  ///< The message on screen is at the front.
    engine::RefPtr<engine::Label> label_;
    engine::Size screenSize_;
};
