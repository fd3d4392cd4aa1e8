/*
 * Turns a YAML file into Settings. ReadSettings starts from the defaults, parses the text, and
 * lets ReadSection look each name up in a table from FieldsOf, which maps dotted names to pointers
 * into those Settings. Assign then converts the value by the kind of field it points at. Check
 * runs last, over the finished result. The first error in parsing, reading or checking ends the
 * work and comes back with the file's name in front.
 */
#include "server/Settings.h"

#include <thread>

#include <yaml-cpp/yaml.h>

#include "net/Url.h"

namespace server {
namespace {

using Field = std::variant<std::string*, std::filesystem::path*, bool*, int*, std::chrono::milliseconds*>;
using Fields = std::map<std::string, Field>;

constexpr int MostThreads = 1024;
constexpr double LongestSeconds = 86'400;

// The pointers lead into the given Settings, which must outlive the table and stay where they are.
// dataFolder and databaseUrl have no entry, so a file that names either is refused.
Fields FieldsOf(Settings& settings) {
    Fields fields{
        {"site", &settings.siteFolder},
        {"play", &settings.playFolder},
        {"nodeUrl", &settings.nodeUrl},
        {"listen", &settings.web.listen},
        {"certificate", &settings.web.certificate},
        {"privateKey", &settings.web.privateKey},
        {"behindProxy", &settings.web.behindProxy},
        {"workerThreads", &settings.web.workerThreads},
        {"slowThreads", &settings.web.slowThreads},
        {"networkThreads", &settings.web.networkThreads},
        {"limits.connections", &settings.web.mostConnections},
        {"limits.connectionsPerAddress", &settings.web.mostConnectionsPerAddress},
        {"limits.bodyBytes", &settings.web.mostBodyBytes},
        {"limits.requestSeconds", &settings.web.requestTime},
        {"limits.idleSeconds", &settings.web.idleTime},
        {"limits.silenceSeconds", &settings.web.silenceTime},
        {"limits.passwordAttemptsPerMinute", &settings.limits.passwordAttemptsPerMinute},
        {"limits.newAccountsPerHour", &settings.limits.newAccountsPerHour},
        {"limits.exemptLoopback", &settings.limits.exemptLoopback},
    };
    // Adds names such as "google.clientId" for each provider already in the map, so a file can
    // change a known provider but not add one.
    for (auto& [name, provider] : settings.providers) {
        fields[name + ".clientId"] = &provider.clientId;
        fields[name + ".issuer"] = &provider.issuer;
        fields[name + ".keysUrl"] = &provider.keysUrl;
        fields[name + ".authorizeUrl"] = &provider.authorizeUrl;
    }
    return fields;
}

/// Puts a value into a field of any kind, or says what it should have been.
struct Assign {
    base::Result<> operator()(std::string* text) const {
        *text = value.Scalar();
        return {};
    }
    // An absolute path in the file replaces the folder, as operator/ does.
    base::Result<> operator()(std::filesystem::path* path) const {
        *path = folder / value.Scalar();
        return {};
    }
    base::Result<> operator()(bool* flag) const {
        // The message completes ReadSection's "must be", as do those below.
        if (!YAML::convert<bool>::decode(value, *flag)) return base::Fail("true or false");
        return {};
    }
    base::Result<> operator()(int* count) const {
        if (!YAML::convert<int>::decode(value, *count) || *count < 1) return base::Fail("a whole number above 0");
        return {};
    }
    base::Result<> operator()(std::chrono::milliseconds* time) const {
        // Text that is no number reads as 0 and so fails the range below.
        const std::chrono::duration<double> seconds(value.as<double>(0));
        // Written as a negation so that NaN fails too. Rounding up then keeps a tiny time from
        // becoming zero: 0.0001 seconds gives 1 ms.
        if (!(seconds.count() > 0 && seconds.count() <= LongestSeconds)) return base::Fail("seconds, up to a day");
        *time = std::chrono::ceil<std::chrono::milliseconds>(seconds);
        return {};
    }

    const YAML::Node& value;
    const std::filesystem::path& folder;
};

base::Result<> ReadSection(const YAML::Node& section, const std::string& prefix, const Fields& fields,
                           const std::filesystem::path& folder) {
    // An empty file is null, has no entries and leaves the defaults.
    if (!section.IsMap() && !section.IsNull()) return base::Fail("expected lines of \"name: value\"");
    for (const auto& entry : section) {
        const std::string name = prefix + entry.first.Scalar();
        const auto field = fields.find(name);
        if (field == fields.end()) {
            // Sections go one level deep: "limits" is opened with the prefix "limits.", but an
            // unknown name inside it is an error even when it holds a map.
            if (!prefix.empty() || !entry.second.IsMap()) return base::Fail("there is no setting \"{}\"", name);
            if (auto read = ReadSection(entry.second, name + ".", fields, folder); !read) return read;
            continue;
        }
        if (!entry.second.IsScalar()) return base::Fail("\"{}\" needs one value", name);
        const auto assigned = std::visit(Assign{entry.second, folder}, field->second);
        if (!assigned) return base::Fail("\"{}\" must be {}", name, assigned.error().message);
    }
    return {};
}

bool IsSafe(const std::string& url) {
    return url.starts_with("https://") || (url.starts_with("http://") && net::IsLoopback(url));
}

base::Result<> Check(const Settings& settings) {
    // Assign has already refused counts below 1, so only the upper bound is left.
    if (std::max({settings.web.workerThreads, settings.web.slowThreads, settings.web.networkThreads}) > MostThreads) {
        return base::Fail("\"workerThreads\", \"slowThreads\" and \"networkThreads\" must be {} or less", MostThreads);
    }
    if (!settings.nodeUrl.empty() && !IsSafe(settings.nodeUrl))
        return base::Fail("\"nodeUrl\" must begin with https://");
    for (const auto& [name, provider] : settings.providers) {
        // Holds for providers without a client id as well.
        for (const std::string& url : {provider.keysUrl, provider.authorizeUrl}) {
            if (!IsSafe(url)) return base::Fail("the addresses of \"{}\" must begin with https://", name);
        }
    }
    return {};
}

base::Result<YAML::Node> ParseYaml(const std::string& text) {
    try {
        return YAML::Load(text);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        return base::Fail("line {}: {}", error.mark.line + 1, error.msg);
    }
}

}  // namespace

int DefaultNetworkThreads() {
    constexpr int MostByDefault = 4;
    // hardware_concurrency may give 0 when it cannot tell, which becomes 1; 16 cores give 4.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostByDefault);
}

Providers KnownProviders() {
    return {
        {"google",
         {.issuer = "https://accounts.google.com",
          .keysUrl = "https://www.googleapis.com/oauth2/v3/certs",
          .authorizeUrl = "https://accounts.google.com/o/oauth2/v2/auth"}},
        {"apple",
         {.issuer = "https://appleid.apple.com",
          .keysUrl = "https://appleid.apple.com/auth/keys",
          .authorizeUrl = "https://appleid.apple.com/auth/authorize"}},
    };
}

base::Result<Settings> ReadSettings(const std::filesystem::path& file) {
    const auto text = base::ReadFile(file);
    if (!text) return base::Fail(text);

    Settings settings;
    auto read = base::IfOk(ParseYaml(*text), [&](const YAML::Node& root) {
        return ReadSection(root, "", FieldsOf(settings), file.parent_path());
    });
    if (read) read = Check(settings);
    if (!read) return base::Fail("{}: {}", file.string(), read.error().message);
    return settings;
}

}  // namespace server
