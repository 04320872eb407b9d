/*
 * Keeps routes and setting checks in ordered maps that take the first entry under a key and refuse
 * later ones, and lends out pointers into them.
 */
#include "server/RouteTable.h"

namespace reward_server {

bool RouteTable::Add(Route route) {
    if (!route.handler || route.path.empty()) return false;
    // Copies the method and path before the route itself is moved into the map.
    auto key = std::make_pair(route.method, route.path);
    return routes_.emplace(std::move(key), std::move(route)).second;
}

const Route* RouteTable::Find(const std::string& method, const std::string& path) const {
    auto it = routes_.find({method, path});
    return it == routes_.end() ? nullptr : &it->second;
}

bool RouteTable::HasPath(const std::string& path) const {
    // The map sorts by method first, so a path alone needs a scan; Dispatch uses it to tell 405
    // from 404.
    for (const auto& [key, route] : routes_)
        if (key.second == path) return true;
    return false;
}

std::vector<const Route*> RouteTable::All() const {
    std::vector<const Route*> out;
    for (const auto& [key, route] : routes_) out.push_back(&route);
    return out;
}

bool RouteTable::AddSettingMember(std::string name, SettingCheck check) {
    if (!check || name.empty()) return false;
    return settingMembers_.emplace(std::move(name), std::move(check)).second;
}

const SettingCheck* RouteTable::FindSettingMember(const std::string& name) const {
    auto it = settingMembers_.find(name);
    return it == settingMembers_.end() ? nullptr : &it->second;
}

}  // namespace reward_server
