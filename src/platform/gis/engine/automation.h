// The engine behind the C automation interface: what hosts hand to the library's exports.
#pragma once

#include "engine/engine.h"
#include "zemdesk/gis_automation.h"

namespace gis {

// Owns nothing but a reference: the engine lives as long as the host keeps it.
class TAutomation : public ZdGisAutomation {
 public:
  explicit TAutomation(TEngine& engine);
  TEngine& Engine() const { return engine_; }

 private:
  TEngine& engine_;
};

// A ZdGisAutomationFactory: the embedded GIS of this process, started on the first call and
// living until the process ends (regfeed has no GIS of its own to attach to).
ZdGisAutomation* StartEmbeddedGis();

}  // namespace gis
