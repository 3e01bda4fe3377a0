#pragma once
// The student lists' e-mail target: one message per class, part or group and chosen recipient
// kind (the teachers of its teaching team, the other recipients), its pages as pictures; the
// date and page number of the page header are left out of the mailed pages and put back after.
// In mail modes 1 and 2 the paper copies follow on the dialog's printer target: each
// resource's list once for each teacher of its team without an address (mode 1) or for every
// one of them (mode 2), addressed to him when the paper text is set. The report of the sending
// names the teachers no message reached.
#include <string>
#include <vector>

#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ElevesParRessourceImp.h"
#include "print/outputs/CibleMailListe.h"

namespace brevanor {

class TImprimableElevesParRessource;

class TCibleMailImprimanteElevesParRessource : public TCibleMailImprimanteListe, private IMembreMailListe {
  BV_CLASSE(TCibleMailImprimanteElevesParRessource)

 public:
  TCibleMailImprimanteElevesParRessource(TRapport* rapport, TZoKPrinter& imprimante)
      : TCibleMailImprimanteListe(rapport, imprimante) {
    Membre = this;
    EnTeteSansDateNiPage = true;
  }

 private:
  TImprimableElevesParRessource* Eleves() const;
  // The first resource of the student list printed on the page.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;
  std::size_t CopiesPapier() override;
  void MettreEnPageCopie(std::size_t copie) override;
  void ApresCopies() override;
  std::vector<std::string> SansAdresse() override;

  // The paper copies of the run and what they change, given back after them.
  std::vector<TCopiePapierEleves> Copies;
  TTableRessourcesImp RessourcesRun;
  std::string TexteEtablissement;
  bool EnteteNomEtablissement = false, CopiesEnCours = false;
};

}  // namespace brevanor
