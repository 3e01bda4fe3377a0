#include "model/reference/year/DonneesDateesAnneeScolaire.h"

#include <memory>
#include <string>

#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/ComptesAbsences.h"
#include "model/absences/OrdresAbsences.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

constexpr std::uint8_t ddaGenreAvertissement = 3, ddaOk = 8;

class TDonneesDateesBase final : public IDonneesDateesAnneeScolaire {
 public:
  TDonneesDateesBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  std::uint32_t AbsencesHorsSemaines(std::int32_t w1, std::int32_t w2) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    return base != nullptr ? NombreAbsencesHorsSemaines(base, w1, w2) : 0;
  }
  // No council record: no council session ends before, begins after or crosses the dates.
  std::uint32_t ConseilsHorsDates(double, double) override { return 0; }
  std::uint32_t SessionsPartiellementHorsDates(double, double) override { return 0; }
  // The absences and the selected weeks of daily management follow the year's first week, then
  // the sessions outside the dates go.
  bool DecalerSurChangementDates(double n1, double n2, std::int32_t w1, std::int32_t w2, std::int32_t w3) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TResultatParCode* r = nullptr;
    if (base != nullptr && !DecalerAbsences(base, w1, w2, &r)) return Refuser(r);
    if (base != nullptr) DecalerSemainesSelectionneesGlobales(base, w1, w2, w3);
    return SupprimerSessionsHorsDates(n1, n2);
  }
  // A new year keeps no absence.
  bool ChangerAnnee(const TypeChangementAnneeScolaire& r, double) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TResultatParCode* refus = nullptr;
    if (base != nullptr && TableAbsence(base) != nullptr && TableAbsence(base)->NombreArticles() != 0 &&
        !SupprimerToutesLesAbsences(base, &refus))
      return Refuser(refus);
    return SupprimerSessionsHorsDates(r.NouveauPremier, r.NouveauDernier);
  }

 private:
  // The meeting sessions outside the days deleted; a base with none outside runs no order.
  // A refused deletion is shown and answers false.
  bool SupprimerSessionsHorsDates(double premier, double dernier) {
    TNetBase* base = Contexte.BaseExistante(Numero);
    if (base == nullptr || TSessionRencontre::Table(base) == nullptr) return true;
    TResultatParCode* r = nullptr;
    const bool supprimees = SupprimerSessionsRencontreHorsDates(base, premier, dernier, &r, 0);
    if (supprimees || r == nullptr) {
      Liberer(r);
      return true;
    }
    return Refuser(r);
  }
  // A refusal shown; false.
  bool Refuser(TResultatParCode* r) {
    const std::string texte = r != nullptr ? r->Message() : std::string();
    Liberer(r);
    const std::string titre = TraduireOuCle("WinParametreEtablissementAnneeScolaireModificationImpossible");
    (void)AfficherMessageDonnees(&Contexte, texte.empty() ? titre : texte, ddaGenreAvertissement, ddaOk, titre);
    return false;
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TDonneesDateesEtats = TEtatsParBase<std::unique_ptr<TDonneesDateesBase>>;
const char ddaCle = 0;

}  // namespace

IDonneesDateesAnneeScolaire& DonneesDateesDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto& d = TDonneesDateesEtats::Obtenir(contexte, &ddaCle, numeroBase);
  if (!d) d = std::make_unique<TDonneesDateesBase>(contexte, numeroBase);
  return *d;
}

}  // namespace brevanor
