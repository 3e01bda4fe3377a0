// The calendars in the merge of another base: the check of the two bases' calendar counts
// before any record, the copy of each source calendar (by rank, or by model and name) with its
// correspondence noted, and, once a single source calendar was copied by rank, the calendar of
// rank 1 given to the classes and courses that have none.
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

// The merge refused for that reason: shown first, then answered as an error carrying the text.
TResultat* calfRefus(TNetGenre* table, const char* cle) {
  std::string texte, titre;
  TraduireCle(cle, texte);
  TraduireCle("WinFusionImpossible", titre);
  (void)AfficherMessageDonnees(table->GetBase()->Contexte(), texte, GenreMessageInformation, BoutonsMessageOk, titre);
  return Creer<TErreur>(texte);
}

// The options byte keeps its high four bits and takes that bit.
void calfOption(TNetParametresFusion* parametres, std::uint8_t bit) {
  parametres->Options = static_cast<std::uint8_t>((parametres->Options & 0xF0u) | bit);
}

}  // namespace

TResultat* AvantFusionCalendriers(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres) {
  // Only the merge of a chosen base checks; a converted base file is taken as it is.
  if (parametres == nullptr || parametres->Genre != 1 || table->Curseur() == nullptr) return nullptr;
  const std::uint32_t d = table->NombreArticles();
  const std::uint32_t s = source != nullptr && source->Curseur() != nullptr ? source->NombreArticles() : 0;
  if (d == 0 && s == 0) return nullptr;
  if (d == 0) {
    if (s >= 2) return calfRefus(table, "WinFusionErreur2Calendriers");
    if ((parametres->Options & OptionFusionCalendrierDate) != 0) return calfRefus(table, "WinFusionErreurDateCalendrier");
    calfOption(parametres, OptionFusionCalendrierParRang);
    return nullptr;
  }
  if (s == 0) {
    calfOption(parametres, OptionFusionCalendrierDesClasses);
    return nullptr;
  }
  if (d != s) return calfRefus(table, "WinFusionErreurCalendrier");
  void* q = source->Curseur();
  TPositionGardee gardeSource(source);
  for (std::uint32_t p = 1; p <= s; ++p) {
    TypeCalendrier c;
    if (TypeQo::LireALaPosition(q, 0, p, &c) == 0) continue;
    TPositionGardee garde(table);
    if (!TCalendrier::ChercherParModeleEtLibelle(table->GetBase(), c.ModeleCalendrier, LireTexteCourt(&c.Libelle)))
      return calfRefus(table, "WinFusionErreurCalendrier");
  }
  return nullptr;
}

TResultat* FusionnerCalendrier(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeCalendrier modele = *static_cast<const TypeCalendrier*>(source);
  modele.Position = 0;
  modele.Ident = 0;
  TNetBase* base = table->GetBase();
  std::uint32_t trouve = 0;
  TResultat* echec = nullptr;
  if (parametres->Genre == 3 || (parametres->Options & OptionFusionCalendrierParRang) != 0) {
    trouve = TCalendrier::NumeroDeRang(base, modele.Rang);
    if (trouve == 0) {
      TResultatParCode* r = nullptr;
      TPositionGardee garde(table);
      if (CreerCalendrierSurModele(base, modele, &r, 0)) trouve = TCalendrier::NumeroDeRang(base, modele.Rang);
      echec = r;
    }
  } else {
    TPositionGardee garde(table);
    if (TCalendrier::ChercherParModeleEtLibelle(base, modele.ModeleCalendrier, LireTexteCourt(&modele.Libelle)))
      trouve = TypeQo::ArticleCourant(table->Curseur());
  }
  if (trouve != 0) {
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), trouve);
  }
  return echec;
}

TResultat* ApresFusionCalendriers(TNetGenre* table, TNetParametresFusion* parametres) {
  if (parametres == nullptr || parametres->Genre != 1 || (parametres->Options & OptionFusionCalendrierParRang) == 0)
    return nullptr;
  TNetBase* base = table->GetBase();
  const std::uint32_t premier = TCalendrier::NumeroDeRang(base, 1);
  if (premier == 0) return nullptr;
  TResultat* resultat = nullptr;
  if (IRessourcesClasses* classes = RessourcesClasses(base)) {
    std::vector<std::uint32_t> sans;
    for (std::uint32_t c : classes->ListeRessources(2))
      if (classes->Calendrier(2, c) == TCalendrier::NumeroVide()) sans.push_back(c);
    if (!sans.empty()) TErreur::AjouterA(classes->ModifierCalendrierClasses(sans, premier, 0), resultat, "Erreur pendant la fusion");
  }
  std::vector<std::uint32_t> cours;
  (void)TCours::PourChaqueDuCalendrier(base, TCalendrier::NumeroVide(), [&](std::uint32_t n) {
    cours.push_back(n);
    return false;
  });
  if (cours.empty()) return resultat;
  IFacadeEmploiDuTemps* facade =
      base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade : nullptr;
  // The facade writes in the mode of an order: a calendar order that does nothing carries mode 0.
  TPossede<TOrdreDBReseauModal> porteur(OrdreCreerCalendriersParDefaut(base, 0));
  for (std::uint32_t c : cours) {
    const std::uint32_t refus = facade != nullptr && porteur ? facade->CalendrierCours(porteur.get(), c, premier) : 4;
    if (refus != 0) TErreur::AjouterA(Creer<TResultatParCode>(ModuleCours, refus, c), resultat, "Erreur pendant la fusion");
  }
  return resultat;
}

bool TraduireCalendrierFusion(TNetParametresFusion* parametres, std::uint32_t& calendrier) {
  TNetGenre* source = parametres != nullptr ? TCalendrier::Table(parametres->BaseSource) : nullptr;
  return source != nullptr && parametres->Correspondances.TraduireNumeroFusion(calendrier, source);
}

}  // namespace brevanor
