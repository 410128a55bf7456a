/*
 * Puts offer pop-ups on a stage that counts the touches and keys that get past them, and runs
 * their downloads against a scripted server on the same machine. The first tests cover closing,
 * paying and the timer; the others follow a download from the request to the path in the store. A
 * path in the store means that the picture is on disk and can be read, and much of the code here
 * tries ways to break that.
 */
#include "Engine/network/Http.h"
#include "Store/OfferManager.h"
#include "Tests/Classes/UI/Stage.h"
#include "Tests/Support/ScriptedServer.h"
#include "Utilities/Keys.h"
#include "Utilities/TimeString.h"

using namespace engine;

namespace {

class Offer : public Stage {
protected:
    // Builds the pop-up first and adds it to the scene afterwards, whether or not there was
    // anything to build.
    OfferManager* show(EOfferType kind) {
        OfferManager* offer = OfferManager::sharedInstance();
        offer->SetUpUI(kind);
        return scene->add(offer, {});
    }

    int linksOpened() const {
        // Compares the end of the name, so whatever stands before the method does not matter.
        return std::count_if(sandbox.events.begin(), sandbox.events.end(),
                             [](const TraceEvent& event) { return event.name.ends_with("openWebURL"); });
    }
};

class FetchChain : public Offer {
protected:
    /// Starts the chain against a server that gives these answers in turn.
    void fetch(EDownloadType type, const std::vector<std::string>& answers, bool dropPopUp = false) {
        const ScriptedServer server(answers);
        // The port is known only once the server is up, and the setting must be in place before
        // the download starts.
        setSetting("promotionServer", fmt::format("http://127.0.0.1:{}", server.port()));
        RefPtr<OfferManager> offer = OfferManager::sharedInstance();
        offer->downLoadImage(type);
        // Lets go of the pop-up while its transfer is still on the way.
        if (dropPopUp) offer = nullptr;
        Sandbox::run();
        // A follow-up request starts only when the response before it is delivered, so each answer
        // needs its own round of waiting and delivering.
        for (std::size_t i = 0; i < answers.size(); ++i) {
            http::waitForTransfers();
            http::deliverResponses();
        }
    }

    // The blank line ends the headers. No length is given, so under HTTP/1.0 the body lasts until
    // the connection closes.
    static std::string ok(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }
    static std::string picture() { return ok(*files::read(res::kAvatar)); }
};

}  // namespace

TEST_F(Offer, TheExtraMovesAreDeclinedOnceAndNeverWhileTheOfferLeaves) {
    int declined = 0;
    scene->listenFor(events::kMovesDeclined, [&](const CustomEvent&) { ++declined; });

    OfferManager* bought = show(EOfferMovesPlus5);
    bought->RemovePopup();
    // The pop-up is already leaving after a purchase, so neither the back key nor the close button
    // may still count as declining.
    pressBack();
    bought->closeButtonCallback();
    EXPECT_EQ(declined, 0);
    Sandbox::run(1.1);

    show(EOfferMovesPlus5);
    pressBack();
    // Comes while the pop-up is leaving: it must not decline a second time, nor reach the screen
    // beneath, as keysBeneath shows.
    pressBack();
    Sandbox::run(1.1);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(keysBeneath, 0);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

TEST_F(Offer, OneWithNothingToShowIsNeverInTheWay) {
    store::set("FEATURED_APP_ICON_KEY", sandbox.write("feature.png", "no picture"));
    // The unary plus turns the enumerators into ints, so that the list has a single type.
    for (const int kind : {-1, 17, +EOfferInstallCoins, +EOfferInstallFullScreen, +EOfferPromo, +EOfferFlash}) {
        SCOPED_TRACE(kind);
        OfferManager* offer = OfferManager::sharedInstance();
        EXPECT_FALSE(offer->SetUpUI(static_cast<EOfferType>(kind)));
        scene->addChild(offer);

        touchesBeneath = keysBeneath = 0;
        tap({320, 568});
        pressBack();
        // One touch and one key press pass through to the stage, even before the pop-up has
        // removed itself.
        EXPECT_EQ(touchesBeneath + keysBeneath, 2);
        Sandbox::run();
        EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
    }
}

TEST_F(Offer, TheFeaturedAppPaysOnceAndOnlyForAWebLink) {
    store::set("FEATURED_APP_ICON_KEY", files::fullPath(res::kAvatar));
    // The coins are a running total: the first web link pays 1500, and the second opens its page
    // but adds nothing.
    const std::tuple<const char*, int, int> presses[]{{"", 0, 0},
                                                      {"file:///etc/passwd", 0, 0},
                                                      {"https://example.com/a", 1, 1500},
                                                      {"http://example.com/b", 2, 1500}};
    for (const auto& [link, opened, coins] : presses) {
        SCOPED_TRACE(link);
        store::set("FEATURED_APP_LINK", link);
        OfferManager* offer = show(EOfferInstallCoins);
        offer->OkButtonCallBack();
        // The pop-up closes after the press even if no link was opened.
        EXPECT_TRUE(offer->isClosing());
        EXPECT_EQ(linksOpened(), opened);
        EXPECT_EQ(store::getInt(keys::kCoins), coins);
    }
}

TEST_F(Offer, ATimerShowsItsSpanAndGoesAfterADay) {
    wallClock::set(1'768'305'600);
    store::set("KeyOfOfferTimerTimeStart2", timeString::minutesAgo(0));
    // A negative number of minutes lies ahead, so the offer ends in 26 hours and 5 minutes.
    store::set("KeyOfOfferTimerTime2", timeString::minutesAgo(-(26 * 60 + 5)));
    // Held here as well, so the label can still be asked for its parent after it has left the
    // scene.
    const RefPtr<Label> label = scene->add(Label::create("", res::kFont, 20), {});

    OfferManager::sharedInstance()->UpdateOfferTime(label, 2);
    // Whole days are not shown, so 26:05 appears as 02:05.
    EXPECT_EQ(label->getString(), "02:05:00");
    EXPECT_EQ(label->getParent(), scene);

    wallClock::advance(24 * 60 * 60);
    OfferManager::sharedInstance()->UpdateOfferTime(label, 2);
    // The end is still 2 hours and 5 minutes away, but a full day has passed since the start, and
    // that removes the label.
    EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(FetchChain, ANewLinkBringsItsPictureAndAKnownOneDoesNot) {
    fetch(EDownloadFeatureText, {ok("https://example.com/app \r\n"), picture()});
    EXPECT_EQ(store::getString("FEATURED_APP_LINK"), "https://example.com/app");
    EXPECT_TRUE(OfferManager::sharedInstance()->SetUpUI(EOfferInstallCoins));

    // Emptied so that a second picture download would show. The link equals the stored one once
    // its line end is trimmed, so the key stays empty.
    store::set("FEATURED_APP_ICON_KEY", {});
    fetch(EDownloadFeatureText, {ok("https://example.com/app\n"), picture()});
    EXPECT_EQ(store::getString("FEATURED_APP_ICON_KEY"), "");
}

TEST_F(FetchChain, APathIsStoredOnlyForAPictureThatWasSaved) {
    const auto stored = [] { return store::getString("FULLSCREEN_APP_IMAGE_KEY"); };
    for (const std::string& answer :
         {ok("<!DOCTYPE html>"), ok("no picture"), std::string("HTTP/1.0 404 No\r\n\r\n")}) {
        fetch(EDownloadFullscreenImage, {answer});
        EXPECT_EQ(stored(), "") << answer;
    }

    // The picture itself is good this time, but nobody is left to take it.
    fetch(EDownloadFullscreenImage, {picture()}, true);
    EXPECT_EQ(stored(), "") << "the pop-up was gone";

    const std::filesystem::path file = sandbox.path() / "fullscreen.png";
    // A folder of the same name makes the save fail. Once it is removed, the same answer is saved
    // and its path stored.
    std::filesystem::create_directory(file);
    fetch(EDownloadFullscreenImage, {picture()});
    EXPECT_EQ(stored(), "") << "a folder was in the file's way";

    std::filesystem::remove(file);
    fetch(EDownloadFullscreenImage, {picture()});
    EXPECT_EQ(stored(), file);
}
