#include "ui/resources/TraitementParLot.h"

#include <exception>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "containers/TypesIndex.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"

namespace brevanor {

namespace {

// The set to treat: the global sheet's courses, or the course table's in its first index
// order (extracted and in the domain only when asked), through the active-period filter
// unless it is off.
void ensembleATraiter(TContexteFichesCours& k, const TOptionsTraitementParLot& options, TTableauIndices& s) {
  if (options.DepuisFiche) {
    if (k.FicheGlobale) s.Assigner(k.FicheGlobale->Cours);
  } else {
    const TPositionGardee position(TCours::Table(k.Base));
    TCours::PourChaque(k.Base, 1, [&](std::uint32_t n) {
      TypeCours c;
      if (TCours::Lire(k.Base, n, c) && (!options.SeulementExtraits || (c.EstExtrait != 0 && c.DansDomaine != 0)))
        s.Inserer(n);
      return false;
    });
  }
  if (!options.SansFiltre) {
    std::string compteRendu;
    RetirerCoursHorsPeriodeActive(k.Base, s, compteRendu);
  }
}

}  // namespace

std::vector<std::uint32_t> TraiterCoursParLot(const TRoutineCours& routine, const std::function<void()>& finale,
                                              const TOptionsTraitementParLot& options) {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  TNetGenre* table = TCours::Table(k.Base);
  // The busy state left and the remembered course made current again however the call ends.
  struct TFinOccupation {
    IAffichagesFichesCours& Affichages;
    ~TFinOccupation() { Affichages.InterfaceurOccupe(false); }
  };
  a.InterfaceurOccupe(true);
  const TFinOccupation finOccupation{a};
  const TPositionGardee position(table);
  TTableauIndices modifies, nonModifies;
  a.MasquerBlocsFlottants();
  TTableauIndices s;
  ensembleATraiter(k, options, s);
  a.MasquerFicheCours();
  std::string texte;
  TraduireCle("WinCoursTraitementEnCours", texte);
  a.OuvrirPatience(texte, options.AvecJauge, s.GetNombreElements());
  TypeTableauIndices classes;
  if (options.ActualiserClasses) {
    std::vector<std::uint32_t> liste;
    s.VersTableauCardinal(liste);
    AjouterClassesDesCours(k.Base, liste, classes);
  }
  // The modified courses shown and the displays refreshed; the final step only when the
  // treatment ran to its end.
  const auto montrer = [&](bool jusquAuBout) {
    AfficherCoursDansFiches(modifies, k.FicheGlobale);
    if (jusquAuBout && finale) finale();
    if (options.ActualiserClasses) a.ActualiserAffichagesClasses(classes.VersTableauDynamique());
    a.ActualiserFicheCours(true);
  };
  // A routine's exception stops the treatment: what was already changed is still shown, then
  // the error goes to the kit's handler.
  try {
    std::int32_t restant = s.GetNombreElements();
    for (std::int32_t i = 1; i <= s.GetNombreElements(); ++i) {
      TraiterMessagesEnAttente();
      const std::uint32_t n = s.Element(i);
      if (table->AllerA(n) && routine) {
        bool modifie = false;
        routine(modifie);
        (modifie ? modifies : nonModifies).Inserer(n);
      }
      if (options.AvecJauge) a.JaugePatience(--restant);
    }
    a.FermerPatience();
    montrer(true);
  } catch (const std::exception& e) {
    a.FermerPatience();
    montrer(false);
    TContexteKit* kit = ContexteKit();
    if (kit && kit->GestionnaireExceptions) kit->GestionnaireExceptions(e);
  } catch (...) {
    a.FermerPatience();
    throw;
  }
  std::vector<std::uint32_t> liste;
  modifies.VersTableauCardinal(liste);
  return liste;
}

void ParcourirCoursOuFils(const std::function<void()>& routine) {
  TContexteFichesCours& k = *ContexteFichesCours();
  const std::uint32_t n = TCours::Courant(k.Base);
  if (n == 0 || TCours::GetParente(k.Base, n) != PC_CoursPere) {
    routine();
    return;
  }
  TNetGenre* table = TCours::Table(k.Base);
  const TPositionGardee position(table);
  for (const std::uint32_t fils : TCours::GetCoursFils(k.Base, n))
    if (table->AllerA(fils)) routine();
}

void SelectionnerCoursSelonTest(bool depuisListe, const TTableauIndices& numeros,
                                const std::function<bool(std::uint32_t)>& test, TTableauIndices& resultat) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TNetGenre* table = TCours::Table(k.Base);
  std::vector<std::uint32_t> cours;
  if (depuisListe) {
    numeros.VersTableauCardinal(cours);
  } else {
    // The first courses of the list: as many extracted courses as it shows.
    const std::int32_t listes = k.GetAffichages().NombreCoursListe();
    TCours::PourChaque(k.Base, 1, [&](std::uint32_t n) {
      if (static_cast<std::int64_t>(cours.size()) >= listes) return true;
      if (TCours::GetEstExtrait(k.Base, n) != 0) cours.push_back(n);
      return false;
    });
  }
  const TPositionGardee position(table);
  for (const std::uint32_t n : cours) {
    if (!table->AllerA(n)) continue;
    TraiterMessagesEnAttente();
    if (test(n)) resultat.Inserer(n);
  }
}

}  // namespace brevanor
