// The one way an export command fails.
#pragma once

#include <stdexcept>

// A picture TeX could not typeset: an element placed beyond the 16000 cm it can reach from the
// picture's origin. schemaPST and schemaTikz throw it before handing anything over.
class ErreurExport : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
