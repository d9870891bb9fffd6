#pragma once
#include "portal/PiratePortalWindow.h"

namespace portal {

// The skills page's open request, which the button bar raises. Only the request exists so far; the
// page comes with its unit.
class PiratePortalSkills : public PortalOpenRequest<PiratePortalSkills> {};

}  // namespace portal
