/*
 * Lays out one empty dot for each page and moves a single full dot over the current one. A new
 * count rebuilds the row, while a new page only moves the full dot. Initialising must succeed
 * first, as the full dot also gives the row its size.
 */
#include "UI/CCPageControl.h"

#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

constexpr int kEmptyDotZ = 1;
constexpr int kFullDotZ = 2;

// The centre of the page's slot: with dots 20 wide, page 2 is at 2.5 * 20 = 50.
Vec2 placeOf(const Sprite* dot, int page) {
    return dot->getContentSize().at(static_cast<float>(page) + 0.5f, 0.5f);
}

}  // namespace

CCPageControl* CCPageControl::create() {
    return engine::create<CCPageControl>();
}

bool CCPageControl::init() {
    fullDot_ = Sprite::create(res::kPageDotFull);
    return fullDot_ != nullptr;
}

void CCPageControl::setNumberOfPages(int count) {
    if (count < 0 || count == numberOfPages_) return;
    numberOfPages_ = count;
    // This takes out the full dot too; its reference keeps it alive until showCurrentPage adds it
    // again.
    removeAllChildren();
    setContentSize(sizeForNumberOfPages(count));
    for (int page = 0; page < count; ++page) {
        if (Sprite* dot = Sprite::create(res::kPageDotEmpty)) add(dot, placeOf(dot, page), kEmptyDotZ);
    }
    showCurrentPage();
    updateVisibility();
}

void CCPageControl::setCurrentPage(int page) {
    // While there are no pages every page is refused, so set the count first.
    if (page == currentPage_ || page < 0 || page >= numberOfPages_) return;
    currentPage_ = page;
    showCurrentPage();
}

void CCPageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    updateVisibility();
}

Size CCPageControl::sizeForNumberOfPages(int count) const {
    return {static_cast<float>(count) * fullDot_->getWidth(), fullDot_->getHeight()};
}

void CCPageControl::showCurrentPage() {
    fullDot_->setPosition(placeOf(fullDot_, currentPage_));
    if (!fullDot_->getParent()) addChild(fullDot_, kFullDotZ);
}

void CCPageControl::updateVisibility() {
    setVisible(!(hidesForSinglePage_ && numberOfPages_ == 1));
}
