#pragma once
// The guardian card's services on the kit (the beep, the notice with its OK button) and the
// fill of the name and first-name combo boxes of the identity sheet.
#include "ui/resources/models/CarteResponsable.h"

class QComboBox;

namespace brevanor {

class TNetBase;

// The meetings of a student are left to their windows' own services (none here).
class TServicesCarteResponsableKit : public IServicesCarteResponsable {
 public:
  void Bip() override;
  void Avertir(const std::string& texte) override;
};

class TUtilAffResponsable {
 public:
  // Every guardian's name (first names), sorted and without duplicates with case ignored; the
  // combo's text then emptied. Nothing for a nil combo.
  static void RemplirComboNoms(TNetBase* base, QComboBox* combo);
  static void RemplirComboPrenoms(TNetBase* base, QComboBox* combo);
};

}  // namespace brevanor
