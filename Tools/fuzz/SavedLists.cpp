// The property lists in the data folder. The same bytes stand in for each, and everything that uses one uses it.

#include "Engine/Engine.h"
#include "Social/CCFriendsLevelStatusLayer.h"
#include "Tools/fuzz/Ground.h"
#include "Utilities/CCGameUtils.h"
#include "plaza/facebook/AppRequests.h"
#include "plaza/facebook/Facebook.h"

using namespace engine;
using namespace plaza::facebook;

namespace {

// Feeds one input to the code that reads saved scores, people, requests and settings. The scores
// are parsed and handed over directly, while the rest goes through files that are written
// beforehand. Here the scores fill a strip that is shown and drawn, and then a well-formed score
// answer arrives on top of them.
void useFriendsScores(const Value& saved) {
    CCGameUtils* utils = CCGameUtils::sharedManager();
    utils->setFriendsScoreDictionary(saved.asMap());
    auto* strip = CCFriendsLevelStatusLayer::create();
    strip->populateLevelStatus(utils->getFriendsScoreDictionary(), 1);
    show({strip});
    runFrame();
    utils->UserScoreOfFbID(R"([{"currentLevel":1,"fbId":"7","levelPoints":900,"levelStars":2}])");
}

void usePeople() {
    Facebook people;
    for (GraphUser* user : people.getFriends()) people.saveFriend(user);
    // There may be no user, so the pointer is tested before saving.
    if (GraphUser* user = people.getUser()) people.saveUserDetail(user);
    people.setDirtyScore(people.getDirtyScore() / 2);
}

void useRequests() {
    AppRequests requests;
    requests.getRequests(2);
    for (GraphRequest* request : requests.getRequests()) {
        // A request may lack a sender.
        if (GraphUser* sender = request->getFrom()) sender->getName();
        requests.clearRequest(request);
    }
}

}  // namespace

void fuzz(std::string_view input) {
    // The files must be in place before the objects below are made.
    for (const char* name : {"facebook.plist", "apprequests.plist", "settings.plist"}) {
        files::write(files::writablePath() + name, input);
    }
    useFriendsScores(plist::parse(input));
    usePeople();
    useRequests();
    plaza::data::Data mirror(files::writablePath() + "settings.plist");
    // Writing the value back as an integer takes the list through reading, changing and saving.
    mirror.set("__hearts__", mirror.getInt("__hearts__"));
    mirror.save();
}
