#pragma once

#include <string>
#include <string_view>

/// Small values that this device keeps between runs. A key that holds another type reads as the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the changes to disk, as a clean exit also does. A failure is a warning, and the next flush tries again.
void Flush();

}  // namespace engine::Preferences
