#pragma once

// The analytics service. Events are traced and, once `initialize` has run, appended to a size-bounded JSON-lines file
// in the writable folder. Nothing leaves the machine, and the keys are never written anywhere.

#include <string>
#include <string_view>
#include <vector>

namespace engine::analytics {

enum class Flow { Source = 1, Sink = 2 };
enum class Progress { Start = 1, Complete = 2, Fail = 3 };
enum class Severity { Warning = 3, Critical = 5 };

void setInfoLog(bool on);
void setVerboseLog(bool on);
void configureBuild(std::string_view label);
void configureResourceCurrencies(const std::vector<std::string>& currencies);
void configureResourceItemTypes(const std::vector<std::string>& itemTypes);
void initialize(std::string_view gameKey, std::string_view secretKey);

void designEvent(std::string_view id);
void designEvent(std::string_view id, double value);
void progressionEvent(Progress status, std::string_view first, std::string_view second, std::string_view third);
void progressionEvent(Progress status, std::string_view first, std::string_view second, std::string_view third,
                      int score);
void resourceEvent(Flow flow, std::string_view currency, int amount, std::string_view itemType,
                   std::string_view itemId);
void businessEvent(std::string_view currency, int cents, std::string_view itemType, std::string_view itemId,
                   std::string_view cartType);
void errorEvent(Severity severity, std::string_view message);

}  // namespace engine::analytics
