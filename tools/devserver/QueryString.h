#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

std::string PathOf(const std::string& target);
std::string QueryOf(const std::string& target);
std::string PercentDecode(const std::string& text);
// "a=1&b=x%20y" into {"a":"1","b":"x y"}; "+" reads as a space.
nlohmann::json ParseQuery(const std::string& query);

}  // namespace devserver
