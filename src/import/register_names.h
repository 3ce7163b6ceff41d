// Where each document code keeps its quarters, spatial elements and ordinates. Three naming
// families cover the fifteen codes: the older files with underscore names, those with CamelCase
// names, and the current register extracts; every part of the import reads elements through here.
#pragma once

#include <string>

#include "platform/xml/xml_document.h"

namespace zemdesk::import {

enum class TNameFamily { nfUnderscore, nfCamelCase, nfExtract, nfNone };

TNameFamily NameFamily(int DocumentCode);

// The local name of the quarter element of the code; empty for a code without one.
std::string QuarterElementName(int DocumentCode);

// The path of the spatial elements below an object element.
std::string SpatialElementsPath(int DocumentCode);

// The ordinates of one spatial element, ordinates and new ordinates in document order.
xml::TXmlNodeList OrdinatesOf(const xml::TXmlNode& element, int DocumentCode);

// The texts of an ordinate's two register coordinates (X northing, Y easting) as written.
std::string OrdinateX(const xml::TXmlNode& ordinate, int DocumentCode);
std::string OrdinateY(const xml::TXmlNode& ordinate, int DocumentCode);

// Further values of an ordinate; empty text where the file or its family has none.
enum class TOrdinateValue { ovPointNumber, ovGeopointNumber, ovMeanError, ovFixing };
std::string OrdinateValue(const xml::TXmlNode& ordinate, TOrdinateValue value, int DocumentCode);

}  // namespace zemdesk::import
