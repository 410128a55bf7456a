#pragma once

#include "Engine/render/Sprite.h"

/// A row of dots, one for each page, with a full dot on the current page.
class CCPageControl : public engine::Node {
public:
    static CCPageControl* create();
    bool init() override;

    /// A negative count is ignored.
    void setNumberOfPages(int count);
    /// Counted from 0. A page that does not exist is ignored.
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);
    engine::Size sizeForNumberOfPages(int count) const;

private:
    void showCurrentPage();
    void updateVisibility();

    int currentPage_ = 0;
    int numberOfPages_ = 0;
    bool hidesForSinglePage_ = false;
    engine::RefPtr<engine::Sprite> fullDot_;
};
