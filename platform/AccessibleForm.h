#pragma once

namespace platform {

// Lets assistive tools see every MdiForm as a picture: the caption is its
// name, the picture in words its description, and the form's rows (if any)
// its list items. Safe to call more than once.
void installAccessibleForms();

}  // namespace platform
