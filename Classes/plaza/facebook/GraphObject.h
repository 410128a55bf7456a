#pragma once

// What the social network sends and takes: a value read and written by key, and typed views that name its keys.
// A view holds a copy, so changing it leaves the object that it came from as it was.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Ref.h"
#include "plaza/utils/ValueUtils.h"

namespace plaza::facebook {

template <typename View>
using List = std::vector<engine::RefPtr<View>>;

/// The key of a request's kind inside its data object.
inline constexpr char AppRequestsDataTypeKey[] = "_t";

/// Ids come from the network and go into file names, addresses and value paths. This is false for one that could
/// lead elsewhere: an empty one, a dot segment, or one with a separator of any of the three.
bool isSafeId(std::string_view id);

class GraphObject : public engine::Ref, public utils::ValueTree {
public:
    static GraphObject* create(const engine::Value& value) { return engine::create<GraphObject>(value); }
    /// An object that the network is to create when the action that holds it is posted.
    static GraphObject* createForPost();
    bool init(const engine::Value& value);

    engine::Value& getValue() { return value_; }
    const engine::Value& getValue() const { return value_; }
    bool hasProperty(std::string_view key) const { return !get(key).isNull(); }

    /// Null when there is nothing under the key.
    template <typename View>
    View* getProperty(std::string_view key) const {
        return hasProperty(key) ? engine::create<View>(get(key)) : nullptr;
    }

    /// Empty when the key holds no vector.
    template <typename View>
    List<View> getPropertyAsList(std::string_view key) const {
        List<View> views;
        for (const engine::Value& element : get(key).asVector()) views.push_back(engine::create<View>(element));
        return views;
    }

    template <typename From, typename To>
    static To* castTo(const From* object) {
        return engine::create<To>(object->getValue());
    }

protected:
    /// A member of an answer, which may be of any shape: none, and no complaint, when the answer is no map.
    const engine::Value& member(std::string_view key) const { return value_[key]; }
    /// Null unless that member is a map.
    template <typename View>
    View* memberAs(std::string_view key) const {
        return member(key).isMap() ? engine::create<View>(member(key)) : nullptr;
    }

    void setTexts(std::string_view key, const std::vector<std::string>& texts);
    std::vector<std::string> getTexts(std::string_view key) const;
};

class GraphUser : public GraphObject {
public:
    static constexpr char ID[] = "id";
    static constexpr char NAME[] = "name";
    static constexpr char FIRST_NAME[] = "first_name";
    static constexpr char LAST_NAME[] = "last_name";
    static constexpr char SCORE[] = "score";
    static constexpr char INSTALLED[] = "installed";

    static GraphUser* create(const engine::Value& value) { return engine::create<GraphUser>(value); }

    std::string getId() const { return member(ID).asString(); }
    std::string getName() const { return member(NAME).asString(); }
};

class GraphScore : public GraphObject {
public:
    long getScore() const { return value_.isMap() ? getLong("score") : 0; }
    GraphUser* getUser() const { return memberAs<GraphUser>("user"); }
};

/// An app request: a message from one player to another.
class GraphRequest : public GraphObject {
public:
    static GraphRequest* create(const engine::Value& value) { return engine::create<GraphRequest>(value); }

    std::string getId() const { return member("id").asString(); }
    GraphUser* getFrom() const { return memberAs<GraphUser>("from"); }
    /// The network sends the data as JSON text; `AppRequests` turns that into this object.
    GraphObject* getDataObject() const { return memberAs<GraphObject>("data"); }
    std::string getDataString() const { return member("data").asString(); }
    /// 0 when there is no data object.
    int getType() const { return member("data")[AppRequestsDataTypeKey].asInt(); }
};

class OpenGraphAction : public GraphObject {
public:
    static OpenGraphAction* create() { return engine::make<OpenGraphAction>(); }

    void setTags(const std::vector<std::string>& tags) { setTexts("tags", tags); }
    std::vector<std::string> getTags() const { return getTexts("tags"); }
};

class ShareDialogParams : public GraphObject {
public:
    static ShareDialogParams* create() { return engine::make<ShareDialogParams>(); }

    void setLink(const std::string& link) { set("link", link); }
    std::string getLink() const { return getString("link"); }
    void setName(const std::string& name) { set("name", name); }
    void setCaption(const std::string& caption) { set("caption", caption); }
    void setDescription(const std::string& description) { set("description", description); }
    std::string getDescription() const { return getString("description"); }
    void setPicture(const std::string& picture) { set("picture", picture); }
    void setRef(const std::string& ref) { set("ref", ref); }
    void setDataFailuresFatal(bool fatal) { set("dataFailuresFatal", fatal); }
    void setFriends(const std::vector<std::string>& ids) { setTexts("friends", ids); }
    std::vector<std::string> getFriends() const { return getTexts("friends"); }
};

class OpenGraphActionShareDialogParams : public GraphObject {
public:
    static constexpr char ACTION[] = "action";

    static OpenGraphActionShareDialogParams* create() { return engine::make<OpenGraphActionShareDialogParams>(); }

    /// Copies the action as it is now; null removes it.
    void setAction(const OpenGraphAction* action);
    OpenGraphAction* getAction() const { return getProperty<OpenGraphAction>(ACTION); }
    void setPreviewPropertyName(const std::string& name) { set("previewPropertyName", name); }
    void setActionType(const std::string& type) { set("actionType", type); }
};

}  // namespace plaza::facebook
