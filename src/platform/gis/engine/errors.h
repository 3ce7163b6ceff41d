// A failure of a statement or an expression, with the message the GIS reports.
#pragma once

#include <stdexcept>
#include <string>

namespace gis {

class TGisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gis
