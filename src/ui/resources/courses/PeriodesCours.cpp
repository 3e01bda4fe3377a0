#include "ui/resources/courses/PeriodesCours.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/services/Qo.h"
#include "kernel/TableauIndices.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/orders/OrdresDB.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/TraitementParLot.h"
#include "ui/resources/courses/GardeSemainesPeriodeActive.h"

namespace brevanor {

namespace {

TContexteFichesCours& contextePeriodes() { return *ContexteFichesCours(); }

// The whole year made active, with no closed week.
void activerAnneeSansCloture(TNetBase* base) {
  if (base->Contexte() != nullptr) {
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    if (const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base)) d.PeriodeCourante = annee;
    d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    d.ParCalendrier.fill(TypeDomaineHebdomadaire::AnneeEntiere());
    d.Cloturees.fill(TypeDomaineHebdomadaire{});
  }
  if (TParametresEvaluation* p = ParametresEvaluation(base))
    std::fill(p->SemainesCloturees.begin(), p->SemainesCloturees.end(), TypeDomaineHebdomadaire{});
}

bool clotureDesPeriodes(TNetBase* base, const std::vector<std::uint32_t>& periodes, std::uint8_t valeur) {
  if (periodes.empty()) return true;
  TResultatParCode* r = nullptr;
  const bool fait = ExecuterSurTableauGenre(GenrePeriode, base, "TOrdreModifierEstClotureeTableauPeriodes", periodes,
                                            &r, 0, [valeur](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
  Liberer(r);
  return fait;
}

}  // namespace

std::int32_t RangPeriodesCours(std::uint32_t cours) {
  return TCours::RangCalendrier(contextePeriodes().Base, cours) == 2 ? 2 : 1;
}

void RepartirPeriodesCoursCourant(TChoixPeriodesCours& choix, bool& modifie) {
  modifie = false;
  TNetBase* base = contextePeriodes().Base;
  const std::uint32_t n = TCours::Courant(base);
  if (n == 0) return;
  choix.Repartir(RangPeriodesCours(n), TCours::GetDomainePotentiel(base, n));
}

void RepartirPeriodesSelection() {
  TContexteFichesCours& k = contextePeriodes();
  TChoixPeriodesCours& choix = k.ChoixPeriodesCours;
  choix.Effacer();
  if (k.FicheGlobale == nullptr) return;
  const TTableauIndices& cours = k.FicheGlobale->Cours;
  if (cours.GetNombreElements() == 1) {
    const std::uint32_t n = cours.Element(1);
    const std::size_t i = TChoixPeriodesCours::Indice(RangPeriodesCours(n));
    choix.Vu[i] = 1;
    choix.B[i] = TCours::GetDomainePotentiel(k.Base, n);
    return;
  }
  TChoixPeriodesCours copie;
  TNetGenre* table = TCours::Table(k.Base);
  const TPositionGardee position(table);
  for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i) {
    if (!table->AllerA(cours.Element(i))) continue;
    bool modifie = false;
    RepartirPeriodesCoursCourant(copie, modifie);
  }
  choix = copie;
}

void ChangerPeriodesCoursCourant(const TChoixPeriodesCours& choix, bool& modifie) {
  modifie = false;
  TContexteFichesCours& k = contextePeriodes();
  IAffichagesFichesCours& a = k.GetAffichages();
  const std::uint32_t n = TCours::Courant(k.Base);
  TypeCours c;
  if (n == 0 || !TCours::Lire(k.Base, n, c) || c.Parente == PC_CoursFils) return;
  if (k.FicheGlobale) k.FicheGlobale->Cours.Enlever(n);
  k.FicheModifiee = true;
  a.RafraichirGrilleZoomSelectionnee();
  TypeDomaineHebdomadaire nouvelles = choix.NouvellesSemaines(RangPeriodesCours(n), c.DomainePotentiel);
  const TypeDomaineHebdomadaire annee = SemainesAnnee(k.Base);
  if (nouvelles == annee)
    nouvelles = TypeDomaineHebdomadaire::AnneeEntiere();
  else if (!nouvelles.EstVide())
    nouvelles = nouvelles & annee;
  // A course left with no week would be deleted by the change of its weeks.
  if (nouvelles == c.DomainePotentiel || nouvelles.EstVide() || k.Facade == nullptr) return;
  a.DiffuserAffichageCours(n, false);
  // A change the order dropped without a reason leaves the course's weeks as they were.
  modifie = ModifierDomaineUnCours(*k.Facade, n, nouvelles) == 0 &&
            TCours::GetDomainePotentiel(k.Base, n) == nouvelles;
  if (k.FicheGlobale) k.FicheGlobale->Cours.Inserer(n);
  a.DiffuserAffichageCours(n, true);
  if (modifie) a.RecalculerTriCours(n, {ColonneTriPeriodesCours, ColonneTriAlternanceCours});
}

std::uint8_t EtatPeriodeSelection(std::int32_t rang, const TypeDomaineHebdomadaire& semaines) {
  TContexteFichesCours& k = contextePeriodes();
  std::uint32_t duRang = 0, touches = 0;
  SelectionnerEtAfficherCours(
      true,
      [&](std::uint32_t n) {
        if (RangPeriodesCours(n) != rang) return true;
        ++duRang;
        if (!(TCours::GetDomainePotentiel(k.Base, n) & semaines).EstVide()) ++touches;
        return true;
      },
      false);
  if (touches == 0) return 0;
  return touches == duRang ? 2 : 1;
}

bool PeriodesChoisiesCouvrentCours() {
  TContexteFichesCours& k = contextePeriodes();
  if (k.FicheGlobale == nullptr) return true;
  const TTableauIndices& cours = k.FicheGlobale->Cours;
  for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i) {
    const std::uint32_t n = cours.Element(i);
    if (!k.ChoixPeriodesCours.Couvre(RangPeriodesCours(n), TCours::GetDomainePotentiel(k.Base, n))) return false;
  }
  return true;
}

std::vector<std::uint32_t> AppliquerPeriodesSelection() {
  TContexteFichesCours& k = contextePeriodes();
  TNetBase* base = k.Base;
  const TGardeSemainesPeriodeActive gardees(base);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  std::unique_ptr<TTransactionGardee> transaction;
  if (zok != nullptr) transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
  activerAnneeSansCloture(base);
  std::vector<std::uint32_t> cloturees;
  for (const auto& [p, article] : TPeriode::Periodes(base))
    if (article.EstCloturee != 0) cloturees.push_back(p);
  std::sort(cloturees.begin(), cloturees.end());
  cloturees.erase(std::unique(cloturees.begin(), cloturees.end()), cloturees.end());
  bool interrompu = !clotureDesPeriodes(base, cloturees, 0);
  std::vector<std::uint32_t> modifies;
  TTableauIndices avant;
  CopierSelectionFicheCours(avant);
  if (!interrompu) {
    const TChoixPeriodesCours choix = k.ChoixPeriodesCours;
    // Every week of the year is treated: no course is dropped for the active period.
    TOptionsTraitementParLot optionsAnnee;
    optionsAnnee.SansFiltre = true;
    modifies = TraiterCoursParLot(
        [&](bool& modifie) {
          try {
            ChangerPeriodesCoursCourant(choix, modifie);
          } catch (...) {
            interrompu = true;
            throw;
          }
        },
        {}, optionsAnnee);
    if (!interrompu) interrompu = !clotureDesPeriodes(base, cloturees, 1);
  }
  if (transaction) {
    if (interrompu) {
      transaction->Annuler();
      modifies.clear();
      // The sheet and the displays follow the courses as they were.
      AfficherCoursDansFiches(avant, k.FicheGlobale);
      k.GetAffichages().ActualiserAffichages();
    } else if (TErreur* e = transaction->Valider()) {
      Liberer(e);  // the changes stay in the tables; the next save writes them
    }
  }
  return modifies;
}

void InsererAlternanceTriee(std::uint32_t alternance) {
  TContexteFichesCours& k = contextePeriodes();
  TNetGenre* table = TAlternance::Table(k.Base);
  if (table == nullptr) return;
  const TPositionGardee position(table);
  const auto rang = [&](std::uint32_t n) { return TypeQo::PositionDeArticle(table->Curseur(), n, 3); };
  const std::uint32_t r = rang(alternance);
  std::vector<std::uint32_t>& liste = k.AlternancesTriees;
  const auto apres = std::find_if(liste.begin(), liste.end(), [&](std::uint32_t n) { return rang(n) > r; });
  liste.insert(apres, alternance);
}

}  // namespace brevanor
