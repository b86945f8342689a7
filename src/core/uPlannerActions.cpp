/*
 * Handles what surrounds an action's Execute: copying the action, running it, keeping its status
 * and turning its settings into text and back. Run records started, then finished or error, and
 * GetStatusText puts that record into words. Settings travel through TQueryStr, which SaveSettings
 * fills and LoadSettings reads.
 */
#include "core/uPlannerActions.h"

#include <exception>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString sactionstatusstarted{"uplanneractions.sactionstatusstarted", "Started"};
constexpr TResourceString sactionstatusfinished{"uplanneractions.sactionstatusfinished", "Finished"};
constexpr TResourceString sactionstatuserror{"uplanneractions.sactionstatuserror", "Error"};
constexpr TResourceString sactionstatuserrordetails{"uplanneractions.sactionstatuserrordetails", "Error: %s"};

}  // namespace

std::unique_ptr<TZeActionObject> TZeActionObject::Clone(bool withSettings) const {
  std::unique_ptr<TZeActionObject> copy = FCreateSameType();
  // The settings go by way of their text form, so the copy gets what SaveSettings writes and not
  // the status.
  if (withSettings) copy->SetSettingsString(GetSettingsString());
  return copy;
}

void TZeActionObject::SetStatus(TActionStatus status, std::string details) {
  FStatus = status;
  FStatusDetails = std::move(details);
}

std::string TZeActionObject::GetStatusText() const {
  switch (FStatus) {
    case asStarted:
      return sactionstatusstarted;
    case asFinished:
      return sactionstatusfinished;
    case asError:
      return FStatusDetails.empty() ? sactionstatuserror.Str()
                                    : Format(sactionstatuserrordetails.Str(), {FStatusDetails});
    default:
      return "";
  }
}

bool TZeActionObject::Run(TActionRequest& request) {
  SetStatus(asStarted, "");
  try {
    bool ok = Execute(request);
    // A false result leaves the details empty and reads "Error"; an exception with the text "x"
    // reads "Error: x".
    SetStatus(ok ? asFinished : asError, "");
    return ok;
  } catch (const std::exception& e) {
    SetStatus(asError, e.what());
    return false;
  }
}

bool TZeActionObject::Run() {
  // This form drops the request, so whatever the action asks of the planner is not carried out.
  TActionRequest ignored = arNone;
  return Run(ignored);
}

std::string TZeActionObject::GetSettingsString() const {
  TQueryStr settings;
  SaveSettings(settings);
  return settings.Serialize();
}

void TZeActionObject::SetSettingsString(std::string_view text) {
  TQueryStr settings;
  settings.Parse(text);
  LoadSettings(settings);
}
