#pragma once
// The two stored forms of a property bag: the TLV byte image (signature "TLVtlv", integers
// little-endian, texts in the system's 8-bit code page) and the XML form (one child element
// per entry, named by its kind, with the attributes "nom" and "val"). Both hold nested bags to
// a depth of 64 levels and put entries in the bag's sorted order.
#include <cstdint>
#include <string_view>

#include "ui/kit/models/Proprietes.h"

namespace platform {
class TFlux;
class TElementXml;
}  // namespace platform

namespace brevanor {

// Deepest nesting of bags the readers take (the top bag counting 1).
inline constexpr int ProfondeurMaxProprietes = 64;

class TSauvegardeurTLV {
 public:
  // Appends the bag's image at the stream's position; nil writes nothing. An entry of empty
  // name raises EExceptionSauvegardeurTLV (what was written before stays).
  static void EcrireTLV(const TProprietes* sac, platform::TFlux& flux);
  // Empties the bag and reads one image from the stream's position. Answers the number of
  // entries dropped for an unknown kind, nested images included; an entry whose value has
  // not its kind's size is dropped without counting. Broken images raise
  // EExceptionSauvegardeurTLV, an image cut short (or a length past the bytes left) the
  // stream's read error; what was stored before a failure stays in the bag.
  [[nodiscard]] static std::int32_t LireTLV(TProprietes& sac, platform::TFlux& flux);
};

class TSauvegardeurXML {
 public:
  // Appends one child element per entry; the node's other children stay.
  static void EcrireProprietesXML(const TProprietes& sac, platform::TElementXml noeud);
  // Empties the bag and reads every child element of the node as one entry (texts and
  // comments between them are skipped). An element of another name raises
  // EExceptionSauvegardeurXML; a "val" that is not a number of the kind raises
  // platform::EConvertError.
  static void LireProprietesXML(TProprietes& sac, platform::TElementXml noeud);
  // The kind of a tag, matched exactly; another text raises EExceptionSauvegardeurXML.
  static TypeGenreProp TypeDeBaliseProprietes(std::string_view balise);
};

}  // namespace brevanor
