#pragma once
// Objects of the data kernel that write themselves into an XML document: the referential,
// the schema (tables and their indexes) and the data (articles and their values).
#include <cstdint>

#include "core/objects/ObjetInterfacable.h"
#include "platform/Xml.h"

namespace brevanor {

// What is written: the referential of the classes, the schema of the tables, their data.
enum TypeModeXML : std::uint8_t { MX_Referentiel = 0, MX_Schema = 1, MX_Donnees = 2 };

struct IXMLExportable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1B27371E-5703-4E17-93EA-891D3BC3D737}");
  // Adds the object's element under the node and answers it.
  virtual platform::TElementXml SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) = 0;
};

}  // namespace brevanor
