// The plug-ins that never answer: standing in for them is keeping what they are given.

#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/stand_ins.h"

namespace Platform::StandIns {
namespace {

using std::string;

class NotificationsPlugin final : public Plugin {
public:
    NotificationsPlugin() {
        Define("Init", [](Activity, string /*projectId*/, string /*appId*/, bool /*isDebugBuild*/) {});
        Define("Clear", [this] { _journal.Append("clear"); });

        Define("EnablePush", [this](string user) { _journal.Append("enablePush", {{"user", user}}); });
        Define("EnablePush", [this](string user, TextArray optOuts) {
            _journal.Append("enablePush", {{"user", user}, {"optOuts", Engine::Json::ToText(optOuts)}});
        });
        Define("SendPush", [this](string receiver, string message, HashMap) {
            _journal.Append("sendPush", {{"receiver", receiver}, {"message", message}});
        });

        Define("DisplayLater",
               [this](string id, string title, string message, int delay) { Display(id, title, message, delay); });
        for (const char* method : {"DisplayLaterWithUrlPicture", "DisplayLaterWithLocalPicture"}) {
            Define(method, [this](string id, string title, string message, int delay, string picture,
                                  string pictureTitle, string pictureText) {
                Display(id, title, message, delay,
                        {{"picture", picture}, {"pictureTitle", pictureTitle}, {"pictureText", pictureText}});
            });
        }
        Define("DisplayLaterWithCustomNotification", [this](string json) {
            _journal.Append("display", {{"custom", json}});
        });
    }

private:
    void Display(const string& id, const string& title, const string& message, int delay, const HashMap& more = {}) {
        HashMap fields{{"id", id}, {"title", title}, {"message", message}, {"delaySeconds", std::to_string(delay)}};
        fields.insert(more.begin(), more.end());
        _journal.Append("display", std::move(fields));
    }

    Journal _journal{"notifications"};
};

}  // namespace

std::unique_ptr<Plugin> NewNotifications() {
    return std::make_unique<NotificationsPlugin>();
}

std::unique_ptr<Plugin> NewMonitoring() {
    auto plugin = std::make_unique<Plugin>();
    plugin->Define("Init", [](Activity) {});
    plugin->Define("send", [journal = std::make_shared<Journal>("monitoring")](string id, HashMap parameters) {
        journal->Append(std::move(id), std::move(parameters));
    });
    return plugin;
}

std::unique_ptr<Plugin> NewRemoteConfig() {
    auto plugin = std::make_unique<Plugin>();
    plugin->Define("Init", [](Activity) {});
    plugin->Define("SetData", [](string document) { Storage().SetString("remoteConfig.data", std::move(document)); });
    return plugin;
}

}  // namespace Platform::StandIns
