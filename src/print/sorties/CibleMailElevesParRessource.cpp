/*
 * Mails the student lists without the header's date and page number, and tells which resource a
 * page belongs to by asking the report's student list.
 */
#include "print/sorties/CibleMailElevesParRessource.h"

#include "print/lists/ElevesParRessourceImp.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleMailImprimanteElevesParRessource, TCibleImprimanteMailEmploi)

bool TCibleMailImprimanteElevesParRessource::Executer() {
  TOptionsRapport& o = Rapport->Options();
  // Both flags are copied here before they are cleared; the destructor puts them back even when
  // the base run throws.
  struct garde {
    TOptionsRapport& o;
    bool date, page;
    ~garde() { o.EnteteDate = date, o.EnteteNumPage = page; }
  } g{o, o.EnteteDate, o.EnteteNumPage};
  o.EnteteDate = o.EnteteNumPage = false;
  return TCibleImprimanteMailEmploi::Executer();
}

bool TCibleMailImprimanteElevesParRessource::RessourceDePage(std::int32_t page, std::uint32_t& ressource,
                                                             std::uint8_t& genre, std::string& nom) {
  // The first student list met decides: when it refuses the page, the search stops.
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* eleves = dynamic_cast<TImprimableElevesParRessource*>(Rapport->GetImprimable(i))) {
      if (!eleves->RessourceDePage(page, ressource, genre)) return false;
      nom = eleves->NomRessource(ressource, genre);
      return true;
    }
  return false;
}

}  // namespace brevanor
