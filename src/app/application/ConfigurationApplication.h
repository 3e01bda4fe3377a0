#pragma once
// The application's XML configuration file, as text: its root "ROOT" carries the attribute
// "VERSION" of the program that wrote it, and the node "OPTIONS" the options. Read only
// through platform::TDocumentXml::Charger (nothing fetched, no document type, nesting capped).
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/objects/Version.h"

namespace platform {
class TDocumentXml;
class TElementXml;
}  // namespace platform

namespace brevanor {

struct TOptionsConfiguration {
  int AccessibiliteCouleur = 0;
  bool ModeInfosDynamiques = true;
  bool operator==(const TOptionsConfiguration&) const = default;
};

class EErreurConfiguration : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The deepest nesting a configuration document may have.
inline constexpr int ProfondeurMaxConfiguration = 32;

// Loads the text into the document and answers the version of its root (this build's
// defaults for the numbers it does not give). Raises platform::EErreurXml for a text that is
// no document the reader takes, EErreurConfiguration "XMLParam Erreur lecture version" when
// the root has no "VERSION" or an empty one.
TVersionLogiciel ChargerDocumentConfiguration(std::string_view texte, platform::TDocumentXml& document);
// The options under "OPTIONS": "ACCESSIBILITECOULEUR" (a number) and "MODEINFOSDYN" ("0" is
// off); a value that cannot be read leaves its option as it was. Never raises.
void LireOptionsConfiguration(const platform::TElementXml& racine, TOptionsConfiguration& options);
// The node "OPTIONS" with "ACCESSIBILITECOULEUR".
void EcrireOptionsConfiguration(platform::TElementXml& racine, const TOptionsConfiguration& options);

}  // namespace brevanor
