// What every configuration frame shares: a table that ties each field of the item's settings
// record to its controls, and the frame base that loads and saves the record through that table.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/frames/uPlannerFrameList.win32.h"
#include "lib/SysUtils.h"
#include "ui/ComCtrls.win32.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

// The fields of a settings record, each with how its controls show it and how they read it back.
//
// Controls hold less than a field may: a spin edit has a range, a radio group has its buttons. So
// Load remembers each field's stored value and what its controls read right after showing it;
// Save writes the stored value back for every field whose controls still read that, and the
// controls' value for the others. A record that is opened and saved without a change thus keeps
// every value, also those the controls could not show.
template <typename TConfig>
class TConfigFields {
public:
  template <typename TValue>
  using TShow = std::function<void(const TValue&)>;
  template <typename TValue>
  using TRead = std::function<TValue()>;

  template <typename TValue>
  TConfigFields& Add(TValue TConfig::*field, std::type_identity_t<TShow<TValue>> show,
                     std::type_identity_t<TRead<TValue>> read) {
    FRows.push_back(std::make_unique<TRow<TValue>>(field, std::move(show), std::move(read)));
    return *this;
  }
  TConfigFields& Add(bool TConfig::*field, TCheckBox& box) {
    return Add<bool>(
        field, [&box](bool checked) { box.SetChecked(checked); }, [&box] { return box.Checked(); });
  }
  TConfigFields& Add(int32_t TConfig::*field, TSpinEdit& spin) {
    return Add<int32_t>(
        field, [&spin](int32_t value) { spin.SetValue(value); }, [&spin] { return spin.Value(); });
  }
  // An edit, memo or combo box's text.
  TConfigFields& Add(std::string TConfig::*field, TWnd& control) {
    return Add<std::string>(
        field, [&control](const std::string& text) { control.SetText(text); }, [&control] { return control.Text(); });
  }
  // Button i of the group stands for values[i]. A value that no button stands for selects the
  // fallback button, or none when fallback is -1; with none selected the field reads the
  // fallback button's value, or TValue{}.
  template <typename TValue>
  TConfigFields& Add(TValue TConfig::*field, TRadioGroup& group, std::vector<TValue> values, int fallback) {
    auto show = [&group, values, fallback](const TValue& value) {
      int index = fallback;
      for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) index = static_cast<int>(i);
      group.SetItemIndex(index);
    };
    auto read = [&group, values, fallback] {
      int index = group.ItemIndex() >= 0 ? group.ItemIndex() : fallback;
      return index >= 0 ? values[index] : TValue{};
    };
    return Add<TValue>(field, show, read);
  }

  void Load(const TConfig& config) {
    for (auto& row : FRows) row->Load(config);
  }
  void Save(TConfig& config) const {
    for (const auto& row : FRows) row->Save(config);
  }

private:
  class IRow {
  public:
    virtual ~IRow() = default;
    virtual void Load(const TConfig& config) = 0;
    virtual void Save(TConfig& config) const = 0;
  };

  template <typename TValue>
  class TRow : public IRow {
  public:
    TRow(TValue TConfig::*field, TShow<TValue> show, TRead<TValue> read)
        : FField(field), FShow(std::move(show)), FRead(std::move(read)) {}
    void Load(const TConfig& config) override {
      FStored = config.*FField;
      FShow(FStored);
      FShown = FRead();
      FLoaded = true;
    }
    void Save(TConfig& config) const override {
      TValue value = FRead();
      config.*FField = FLoaded && value == FShown ? FStored : value;
    }

  private:
    TValue TConfig::*FField;
    TShow<TValue> FShow;
    TRead<TValue> FRead;
    bool FLoaded = false;
    TValue FStored{}, FShown{};
  };

  std::vector<std::unique_ptr<IRow>> FRows;
};

// A frame that edits the settings record of the item class TItem through its field table.
template <typename TItem>
class TConfigFrame : public TFrame, public IPlannerFrame, public IPlannerFrameSettings {
public:
  using TConfig = typename TItem::TConfig;
  // Lets the frame list find the frame of an item before the frame is made.
  using TObjectClass = TItem;

  const std::type_info& GetObjectClass() const override { return typeid(TObjectClass); }
  void LoadFrom(TPlannerItem item) override { Fields.Load(Cast(item).Config()); }
  void SaveTo(TPlannerItem item) override {
    TItem& target = Cast(item);
    TConfig config = target.Config();
    Fields.Save(config);
    target.SetConfig(config);
  }

protected:
  explicit TConfigFrame(const char* className) { Create({.Name = className}); }

  TConfigFields<TConfig> Fields;

private:
  using TFamily = std::conditional_t<std::is_base_of_v<TZeEventObject, TItem>, TZeEventObject, TZeActionObject>;

  static TItem& Cast(TPlannerItem item) {
    TFamily* const* object = std::get_if<TFamily*>(&item);
    TItem* typed = object && *object ? dynamic_cast<TItem*>(*object) : nullptr;
    if (!typed) throw EInvalidCast("Invalid class typecast");
    return *typed;
  }
};
