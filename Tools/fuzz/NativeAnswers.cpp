// The texts that the Java side hands to the native entry points. The first byte chooses the entry point, or the
// question that the text answers; the screens that show such answers are open.

#include "Engine/Engine.h"
#include "Social/FacebookManager.h"
#include "Social/RankingLayer.h"
#include "Social/RequestScene.h"
#include "Store/CCShopDelegate.h"
#include "Tools/fuzz/Ground.h"
#include "Utilities/CCGameUtils.h"
#include "jni/plaza/facebook/RequestAndroid.h"
#include "jni/plaza/facebook/WebDialogAndroid.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Facebook.h"

using namespace engine;
using namespace plaza::facebook;
using namespace plaza::jni;

namespace {

/// The codes of the questions that wait for the Java side's answer.
std::vector<int> openRequests;
std::vector<int> openDialogs;

void noteQuestion(const TraceEvent& event) {
    if (event.kind != "java" || event.args.empty()) return;
    if (event.name == "request") openRequests.push_back(event.args[0].asInt());
    if (event.name == "show") openDialogs.push_back(event.args[0].asInt());
}

/// Answers may raise further questions. Those get the same text once, and then an error, which ends them.
void answerAll(const std::string& text) {
    for (int round = 0; !openRequests.empty() || !openDialogs.empty(); ++round) {
        const int error = round < 2 ? 0 : 1;
        for (const int code : std::exchange(openDialogs, {})) WebDialogAndroid::onDialogComplete(code, error, text);
        for (const int code : std::exchange(openRequests, {})) RequestAndroid::onRequestComplete(code, error, text);
    }
}

CCGameUtils& utils() {
    return *CCGameUtils::sharedManager();
}

FacebookManager& social() {
    return *FacebookManager::sharedManager();
}

using Text = const std::string&;
constexpr void (*kEntryPoints[])(Text){
    [](Text text) { CCShopDelegate::onPurchaseSuccess(text.c_str()); },
    [](Text text) { CCGameUtils::onKeyValueQuery(text, text); },
    [](Text text) { utils().ScoreTableData(text); },
    [](Text text) { utils().MyHighScore(text); },
    [](Text text) { utils().UserScoreOfFbID(text); },
    [](Text text) { utils().GetAdsID(text, text); },
    [](Text text) {
        show({create<RankingLayer>()});
        utils().TopScoresOfLeaderboard(text);
    },
    [](Text) { show({create<RequestScene>()}); },
    [](Text) { social().fetchUserDetail(); },
    [](Text) { social().fetchFriends(); },
    [](Text) { social().fetchInvitableFriends(); },
    [](Text) { social().fetchPermissions(); },
    [](Text) { social().fetchFriendsScore(); },
    [](Text) { social().postScore(12); },
    [](Text) { social().sendAHeart(); },
    [](Text) { social().sendAHeart("7", "70"); },
    [](Text) { social().askforAHeart(); },
    [](Text) { social().shareLink(); },
};

}  // namespace

void fuzz(std::string_view input) {
    if (input.empty()) return;
    setTraceObserver(noteQuestion);
    if (!Session::findActiveSession()) Session::initActiveSession(Session::OPENED, "1", {"publish_actions"});
    store::set("KeyOfHearts", 5);

    const std::string text(input.substr(1));
    kEntryPoints[static_cast<unsigned char>(input[0] - 'a') % std::size(kEntryPoints)](text);
    answerAll(text);
    runFrame();

    utils().setFriendsScoreDictionary(std::nullopt);
    Facebook::getInstance()->purgeData();
    AppRequests::getInstance()->purgeData();
}
