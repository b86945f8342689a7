// What every item type with settings shares: one settings record, read and written whole through
// Config and SetConfig, and a table that ties each settings key to a field of the record. A type
// is then its record (with its defaults), its key table, its texts and its behaviour.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"
#include "core/uQueryStr.h"

// What a key that the settings string lacks does to its field.
enum class TAbsentKey : uint8_t {
  ReadsEmpty,  // the empty text, 0 or false (the rule for nearly every key)
  KeepsValue,  // the field keeps the value it has
};

// The settings keys of a record, in the order they are written.
template <typename TRecord>
class TSettingsKeys {
public:
  using TSave = std::function<void(const TRecord&, TQueryStr&)>;
  using TLoad = std::function<void(TRecord&, const TQueryStr&)>;

  // A key with its own text form.
  TSettingsKeys& Add(TSave save, TLoad load) {
    FRows.push_back({std::move(save), std::move(load)});
    return *this;
  }
  TSettingsKeys& Add(const char* key, std::string TRecord::*field) {
    return Add([=](const TRecord& r, TQueryStr& s) { s.SetStr(key, r.*field); },
               [=](TRecord& r, const TQueryStr& s) { r.*field = s.GetStr(key); });
  }
  TSettingsKeys& Add(const char* key, bool TRecord::*field) {
    return Add([=](const TRecord& r, TQueryStr& s) { s.SetBool(key, r.*field); },
               [=](TRecord& r, const TQueryStr& s) { r.*field = s.GetBool(key); });
  }
  TSettingsKeys& Add(const char* key, int32_t TRecord::*field, TAbsentKey absent = TAbsentKey::ReadsEmpty) {
    return Add([=](const TRecord& r, TQueryStr& s) { s.SetInt(key, r.*field); },
               [=](TRecord& r, const TQueryStr& s) {
                 if (absent == TAbsentKey::ReadsEmpty || s.HasKey(key)) r.*field = s.GetInt(key);
               });
  }
  // An enumeration stored as an integer. Any value of its underlying type survives, also one that
  // no enumerator names (from a hand-edited preset): the type decides what such a value does.
  template <typename TEnum>
  requires std::is_enum_v<TEnum> TSettingsKeys& Add(const char* key, TEnum TRecord::*field,
                                                    TAbsentKey absent = TAbsentKey::ReadsEmpty) {
    using TUnderlying = std::underlying_type_t<TEnum>;
    return Add([=](const TRecord& r, TQueryStr& s) { s.SetInt(key, static_cast<int32_t>(r.*field)); },
               [=](TRecord& r, const TQueryStr& s) {
                 if (absent == TAbsentKey::ReadsEmpty || s.HasKey(key))
                   r.*field = static_cast<TEnum>(static_cast<TUnderlying>(s.GetInt(key)));
               });
  }

  void Save(const TRecord& record, TQueryStr& settings) const {
    for (const TRow& row : FRows) row.Save(record, settings);
  }
  void Load(TRecord& record, const TQueryStr& settings) const {
    for (const TRow& row : FRows) row.Load(record, settings);
  }

private:
  struct TRow {
    TSave Save;
    TLoad Load;
  };
  std::vector<TRow> FRows;
};

// An item type whose settings form the record TRecord. New objects get the record's default
// member values.
template <typename TBase, typename TRecord>
class TZeConfigItem : public TBase {
public:
  using TConfig = TRecord;

  const TConfig& Config() const { return FConfig; }
  // Stores the record whole, then ConfigChanged.
  void SetConfig(const TConfig& config) {
    FConfig = config;
    ConfigChanged();
  }

protected:
  // The type's keys; a static table that the type builds once.
  virtual const TSettingsKeys<TConfig>& SettingsKeys() const = 0;
  // After every SetConfig and LoadSettings: where a type's terminal flag follows its settings, it
  // is set here.
  virtual void ConfigChanged() {}

  void SaveSettings(TQueryStr& settings) const override { SettingsKeys().Save(FConfig, settings); }
  void LoadSettings(const TQueryStr& settings) override {
    SettingsKeys().Load(FConfig, settings);
    ConfigChanged();
  }
  void SetDefaults() override { SetConfig(TConfig{}); }

  TConfig FConfig{};
};

template <typename TRecord>
using TZeConfigAction = TZeConfigItem<TZeActionObject, TRecord>;
template <typename TRecord>
using TZeConfigEvent = TZeConfigItem<TZeEventObject, TRecord>;
