#pragma once

// Values kept as text in the settings store: flags as "True" or "False", numbers in decimal.

#include <cstdint>
#include <string_view>

namespace zorvas {

// Each answers false and leaves the value alone when the key is absent or malformed.
bool ReadStored(std::string_view key, bool& value);
bool ReadStored(std::string_view key, int& value);
bool ReadStored(std::string_view key, int64_t& value);
bool ReadStored(std::string_view key, float& value);
bool ReadStored(std::string_view key, double& value);

// While one exists, Store() leaves the saving to its end.
class StoreBatch {
 public:
  StoreBatch();
  ~StoreBatch();
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;
};

// Each saves the store at once.
void Store(std::string_view key, bool value);
void Store(std::string_view key, int value);
void Store(std::string_view key, int64_t value);
void Store(std::string_view key, float value);
void Store(std::string_view key, double value);
void Store(std::string_view key, const char* value) = delete;  // would be stored as "True"

}  // namespace zorvas
