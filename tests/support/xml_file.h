// An XML file a test reads back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/xml/xml_document.h"

namespace zdtest {

// The file's document, with a failure when it does not load.
inline zemdesk::xml::TXmlDocument Load(const std::string& path) {
  zemdesk::xml::TXmlDocument doc;
  EXPECT_TRUE(doc.Load(path)) << path;
  return doc;
}

}  // namespace zdtest
