/*
 * Answers the questions asked before a room group's courses are spread over its rooms, then runs
 * the distribution and applies what it found. The checks follow the chain of groups above a room
 * and look for courses through a trial distributor, while the run uses the member distributor,
 * which also receives the priorities; these must therefore be set before the run they are to
 * influence. Both kinds of distributor read the same course source and the same room source. A run
 * only returns substitutions: the timetable changes when they are handed back to be applied, and
 * the group's display and statistics are renewed by a separate call.
 */
#include "engine/models/RepartitionGestionGroupeBase.h"

#include <algorithm>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/rooms/GroupesSalles.h"
#include "engine/search/EtatCalcul.h"
#include "model/orders/Genres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// The untyped pointer must be the address of a vector of TPeriodeNommee, as Periodes passes it;
// any other type would make the cast invalid.
void repartitionGroupeVisiterPeriode(TNetBase*, std::uint32_t, const TypePeriode& article, void* donnees) {
  static_cast<std::vector<TPeriodeNommee>*>(donnees)->push_back({LireTexteCourt(&article.Libelle), article.DomainePeriode});
}

}  // namespace

TRepartitionGestionGroupeBase::TRepartitionGestionGroupeBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                                             ISourceCours& cours)
    : Contexte(contexte), Numero(numeroBase), Cours(cours), Source(contexte, numeroBase), Repartiteur(cours, Source) {}

bool TRepartitionGestionGroupeBase::ACoursARepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                    bool coursExtraits) {
  // The search runs on a local distributor, so the one kept for Repartir, with its priorities, is
  // not touched by a mere check.
  TRepartiteurSalles essai(Cours, Source);
  return !essai.Rechercher(groupe, semaines, coursExtraits ? ORS_CoursExtraitsSeulement : 0).ARepartir.empty();
}

std::vector<std::uint32_t> TRepartitionGestionGroupeBase::GroupesAuDessus(std::uint32_t salle) {
  // The number of rooms goes to the walk as its bound, because a chain of distinct groups cannot
  // be longer than that.
  const auto nombreSalles = static_cast<std::uint32_t>(Cours.RessourcesDuGenre(GenreMoteurSalle).size());
  std::vector<std::uint32_t> v = SallesOccupeesParSalle(salle, 0, [&](std::uint32_t s) { return Cours.GroupeDeSalle(s); },
                                                        nombreSalles);
  // The starting room is taken out wherever it appears: GroupeEnglobantARepartir must not propose
  // the group itself, and AmenagementsPerdus reads an empty list as "no group above". With room 5
  // in group 8 and group 8 in group 12, the result for 5 is 8, 12.
  v.erase(std::remove(v.begin(), v.end(), salle), v.end());
  return v;
}

std::uint32_t TRepartitionGestionGroupeBase::GroupeEnglobantARepartir(std::uint32_t groupe,
                                                                      const TypeDomaineHebdomadaire& semaines,
                                                                      bool coursExtraits) {
  // The nearest group comes first, so when several enclosing groups have courses left, the
  // innermost of them is returned; 0 means none has.
  for (std::uint32_t pere : GroupesAuDessus(groupe))
    if (ACoursARepartir(pere, semaines, coursExtraits)) return pere;
  return 0;
}

bool TRepartitionGestionGroupeBase::AmenagementsPerdus(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines) {
  const std::vector<std::uint32_t> dessus = GroupesAuDessus(groupe);
  // The list ends with the outermost group. For groups above 8, 12 the root is 12; with an empty
  // list the group is its own root.
  const std::uint32_t racine = dessus.empty() ? groupe : dessus.back();
  const TMotSemaines mot = MotDe(semaines);
  bool substitue = false, autreStatut = false;
  for (std::uint32_t salle : Cours.RessourcesDuGenre(GenreMoteurSalle)) {
    // The root passes directly, since its own list does not contain it; another room belongs to
    // the family when the root is among the groups above it.
    if (salle != racine) {
      const std::vector<std::uint32_t> g = GroupesAuDessus(salle);
      if (std::find(g.begin(), g.end(), racine) == g.end()) continue;
    }
    for (std::uint32_t relation : Cours.RelationsDeRessource(GenreMoteurSalle, salle)) {
      TRelationMoteur r;
      TCoursMoteur c;
      if (!Cours.LireRelation(relation, r) || !Cours.LireCours(r.Cours, c)) continue;
      // A course sharing no week with those asked for cannot lose anything there.
      if ((c.DomaineCours & mot) == 0) continue;
      // Normal teaching counts only if it was changed on these weeks, whereas the three other
      // statuses count by their mere presence.
      if (c.StatutCours == StatutEnseignement) {
        substitue = substitue || Cours.CoursModifieSurDomaine(c.Numero, mot);
      } else if (c.StatutCours == StatutRemplacement || c.StatutCours == StatutAnnule ||
                 c.StatutCours == StatutPermanence) {
        autreStatut = true;
      }
    }
  }
  return substitue || autreStatut;
}

void TRepartitionGestionGroupeBase::DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>& liste) {
  Repartiteur.DefinirPriorite(genre, liste);
}

TypeDomaineHebdomadaire TRepartitionGestionGroupeBase::SemainesRepresentatives() {
  return Source.SemainesRepresentatives();
}

std::optional<TSubstitutionRessources> TRepartitionGestionGroupeBase::Repartir(std::uint32_t groupe,
                                                                               const TypeDomaineHebdomadaire& semaines,
                                                                               std::uint8_t options,
                                                                               TypeDomaineHebdomadaire& trouvees,
                                                                               IPatienceRepartition* patience) {
  return Repartiteur.Repartir(groupe, semaines, options, trouvees, patience);
}

std::vector<TPeriodeNommee> TRepartitionGestionGroupeBase::Periodes() {
  std::vector<TPeriodeNommee> v;
  TNetBase* base = Contexte.BaseExistante(Numero);
  if (base != nullptr && TablePeriodes(base) != nullptr) PourChaquePeriode(base, 2, &repartitionGroupeVisiterPeriode, &v);
  return v;
}

std::string TRepartitionGestionGroupeBase::AppliquerSubstitutions(const TSubstitutionRessources& substitutions) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero);
  // An empty text means success. A missing timetable and refused substitutions both give the same
  // failure message.
  if (edt != nullptr && AppliquerSubstitutionRessources(*edt, substitutions)) return {};
  return TexteModele("FicAffSalleGestionGroupeEchecApplication");
}

void TRepartitionGestionGroupeBase::RafraichirGroupe(std::uint32_t groupe) {
  // The list of resources to refresh may be absent; the statistics are forgotten in either case.
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(Contexte, Numero)) r->AjouterRessource(GenreMoteurSalle, groupe);
  OublierStatistiquesRessource(Contexte, Numero, GenreMoteurSalle, groupe);
}

}  // namespace brevanor
