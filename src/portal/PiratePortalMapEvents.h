#pragma once
#include "portal/PiratePortalWindow.h"

namespace portal {

// The map events page's open request, which the button bar raises. Only the request exists so far; the
// page comes with its unit.
class PiratePortalMapEvents : public PortalOpenRequest<PiratePortalMapEvents> {};

}  // namespace portal
