/*
 * Distributes the resources of one course among teacher groups, checks that distribution, and
 * moves it between memory and the database. The constructor creates the groups from the course's
 * teachers, Charger then fills them from saved records or falls back on Initialiser, the Set,
 * Affecter and Restreindre methods edit them, and Enregistrer writes them back in one transaction.
 * The editing methods share the sets held by each group, the Primaires map and NonAffectees. A
 * relation that loses its last holder returns to NonAffectees, and Reclasser decides this by
 * looking through the groups and Primaires. Verifier changes nothing and returns its findings as
 * bits.
 */
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"

#include <algorithm>
#include <cstring>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Returns the number that stands for an empty subject, or 0 when the base, its context or the
// reference service is absent. Callers compare against it, so a 0 here simply adds no second
// "empty" value.
std::uint32_t precisionsMatiereVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  return r != nullptr ? r->MatiereVide() : 0;
}

std::uint32_t precisionsMatiereCours(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  return TCours::Lire(base, cours, c) ? c.Matiere : 0;
}

// Walks both sets side by side and advances the smaller element, so it needs ascending iteration.
// For {2, 5} and {3, 5} it passes 2, then 3, and stops at 5 with true. An empty set gives false.
bool precisionsRencontre(const TEnsembleRelations& a, const TEnsembleRelations& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i < *j) ++i;
    else if (*j < *i) ++j;
    else return true;
  }
  return false;
}

// The course holds partial weeks within W: its weeks meet W without holding all of it, or one
// of its relations does. A course whose status is not normal never does.
bool precisionsCoursPartiel(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  // With W as weeks 1 to 10, a course in weeks 1 to 4 leaves a non-empty part that differs from W
  // and is partial. One in weeks 1 to 20 gives exactly W, and one in weeks 12 to 15 gives nothing,
  // so neither is partial by this test.
  const TypeDomaineHebdomadaire commun = c.DomaineCours & w;
  if (!commun.EstVide() && commun != w) return true;
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    const TypeDomaineHebdomadaire d = TRelationCoursRessource::GetDomaine(base, r) & w;
    if (!d.EstVide() && d != w) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and access

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase,
                                                   std::uint32_t cours,
                                                   std::unique_ptr<std::map<std::uint32_t, std::int32_t>> exclus,
                                                   const TypeDomaineHebdomadaire& semaines)
    : Cours(cours), ProfesseursExclus(std::move(exclus)), Semaines(semaines), ContexteApp(&contexte),
      Numero(numeroBase) {
  // In ProfesseursExclus a nonzero value excludes the teacher. A zero value counts the same as no
  // entry, and so does a null map.
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  RelationsParGenre(parGenre);
  for (const std::uint32_t r : parGenre[GenreProfesseur]) {
    if (ProfesseursExclus != nullptr) {
      const auto it = ProfesseursExclus->find(r);
      if (it != ProfesseursExclus->end() && it->second != 0) continue;
    }
    MatieresDesProfesseurs[r] = MatiereDeProfesseur(r);
  }
  const std::int32_t n = NombreProfesseurs();
  // There are at least two groups, even for a course with one teacher or none, because a single
  // teacher can split the course with himself.
  for (std::int32_t i = 0; i < std::max(n, 2); ++i) Groupes.push_back(std::make_unique<TGroupeDePrecision>(this));
  std::int32_t i = 0;
  // Groups take their teachers in the map's order of relation numbers. The index is not checked,
  // so Groupes must already hold at least one entry per teacher in the map.
  for (const auto& [relation, matiere] : MatieresDesProfesseurs) {
    Groupes[i]->RelationProfesseur = relation;
    Groupes[i]->NomGroupe = TRelationCoursRessource::GetNomGroupe(Base(), relation);
    ++i;
  }
  // A lone teacher leads both groups. The group name is set on the first one alone.
  if (n == 1) Groupes[1]->RelationProfesseur = Groupes[0]->RelationProfesseur;
  for (std::uint8_t genre = 0; genre < NombreGenresRessources; ++genre)
    for (const std::uint32_t r : parGenre[genre]) {
      // Teachers start as unassigned only when excluded, since the others already lead a group.
      // Relations of every other kind start as unassigned unless a group of the course covers
      // them.
      bool retenue = genre != GenreProfesseur;
      if (!retenue && ProfesseursExclus != nullptr) {
        const auto it = ProfesseursExclus->find(r);
        retenue = it != ProfesseursExclus->end() && it->second != 0;
      }
      if (retenue && !EstComposanteDUnGroupe(r)) NonAffectees.insert(r);
    }
}

TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;

TNetBase* TPrecisionsCoursComplexe::Base() const { return ContexteApp->BaseExistante(Numero); }

// The array length in the signature ties this to NombreGenresRessources: callers pass arrays of
// that size, so the two must both be 5 to compile. The guards stay alive for the whole query.
void TPrecisionsCoursComplexe::RelationsParGenre(std::vector<std::uint32_t> (&parGenre)[5]) const {
  TNetBase* base = Base();
  TPositionGardee gardeCours(TCours::Table(base));
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
  TRelationCoursRessource::RelationsParGenre(base, Cours, false, false, Semaines, parGenre);
}

// A teacher's own subject wins unless it is 0 or the empty subject; then the course's subject
// applies. Enregistrer does the reverse and stores the empty subject when both are equal.
std::uint32_t TPrecisionsCoursComplexe::MatiereDeProfesseur(std::uint32_t relation) const {
  TNetBase* base = Base();
  const std::uint32_t propre = TRelationCoursRessource::GetNumeroMatiere(base, relation);
  if (propre != 0 && propre != precisionsMatiereVide(base)) return propre;
  return precisionsMatiereCours(base, Cours);
}

// Throws on an index out of range, so methods that call it before their first change leave the
// distribution untouched on a bad index.
TGroupeDePrecision& TPrecisionsCoursComplexe::Groupe(std::int32_t indice) const {
  if (indice < 0 || indice >= NombreGroupes())
    throw ExceptionPrecisions("Groupe de précision " + std::to_string(indice) + " hors limites");
  return *Groupes[static_cast<std::size_t>(indice)];
}

// Returns the first match, so a teacher who leads two groups yields the lower index. The result is
// -1 when no group has this teacher.
std::int32_t TPrecisionsCoursComplexe::IndiceGroupeDeProfesseur(std::uint32_t relation) const {
  for (std::int32_t i = 0; i < NombreGroupes(); ++i)
    if (Groupes[i]->RelationProfesseur == relation) return i;
  return -1;
}

std::uint32_t TPrecisionsCoursComplexe::MatiereGroupe(std::int32_t indice) const {
  const auto it = MatieresDesProfesseurs.find(Groupe(indice).RelationProfesseur);
  return it != MatieresDesProfesseurs.end() ? it->second : 0;
}

std::vector<std::uint32_t> TPrecisionsCoursComplexe::RelationsDeRessource(std::uint8_t genre,
                                                                         std::uint32_t numero) const {
  TNetBase* base = Base();
  TPositionGardee garde(TRelationCoursRessource::Table(base));
  return TRelationCoursRessource::RelationsDuCoursPourRessource(base, Cours, genre, numero);
}

// Partitions is keyed by resource number, not by relation, so relations on the same resource share
// one entry. An entry is either a partition number or one of the codes -1 and -2. A stored 7
// returns 7, while a code or a missing entry returns 0.
std::uint32_t TPrecisionsCoursComplexe::PartitionDeRelation(std::uint32_t relation) const {
  const auto it = Partitions.find(TRelationCoursRessource::GetNumeroRessource(Base(), relation));
  if (it == Partitions.end() || it->second == -1 || it->second == -2) return 0;
  return static_cast<std::uint32_t>(it->second);
}

// The counterpart of PartitionDeRelation: it returns only the codes -1 and -2. For a real
// partition number or a missing entry it gives 0 when brut is set and -1 otherwise, so without
// brut a missing entry looks the same as a stored -1.
std::int32_t TPrecisionsCoursComplexe::CodePartition(std::uint32_t relation, bool brut) const {
  const auto it = Partitions.find(TRelationCoursRessource::GetNumeroRessource(Base(), relation));
  if (it != Partitions.end() && (it->second == -1 || it->second == -2)) return it->second;
  return brut ? 0 : -1;
}

// ---------------------------------------------------------------------------
// Editing

bool TPrecisionsCoursComplexe::EstComposanteDUnGroupe(std::uint32_t relation) const {
  TNetBase* base = Base();
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  if (!TRelationCoursRessource::GetRessource(base, relation, genre, ressource)) return false;
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return false;
  return EstComposanteCouverte(base, genre, ressource, Cours, TypeDomaineHebdomadaire::AnneeEntiere());
}

bool TPrecisionsCoursComplexe::EstRelationDuCours(std::uint32_t relation) const {
  // The test on Cours keeps an object without a course from accepting relations whose course
  // number is also 0.
  if (TRelationCoursRessource::GetNumeroCours(Base(), relation) != Cours || Cours == 0) return false;
  if (EstComposanteDUnGroupe(relation))
    throw ExceptionPrecisions("Une ressource d'un groupe ne peut pas être précisée directement");
  return true;
}

// Call this after removing the relation from a holder, because it reads the sets as they stand. It
// returns true if nothing holds the relation any more and it is now unassigned, false if a group
// or a teacher still does.
bool TPrecisionsCoursComplexe::Reclasser(std::uint32_t relation) {
  NonAffectees.erase(relation);
  for (const auto& g : Groupes)
    if (g->RessourcesExclusives.contains(relation) || g->RessourcesPartagees.contains(relation) ||
        g->RessourcesReparties.contains(relation))
      return false;
  // A primary resource attached to a teacher is held too.
  if (const auto it = Primaires.find(relation); it != Primaires.end() && it->second != 0) return false;
  NonAffectees.insert(relation);
  return true;
}

// Detaches the relation from every group whatever its form. A primary resource keeps its entry in
// Primaires with teacher 0, which means attached to nobody.
void TPrecisionsCoursComplexe::RendreNonAffectee(std::uint32_t relation) {
  for (const auto& g : Groupes) {
    g->RessourcesExclusives.erase(relation);
    g->RessourcesPartagees.erase(relation);
    g->RessourcesReparties.erase(relation);
  }
  if (const auto it = Primaires.find(relation); it != Primaires.end()) it->second = 0;
  NonAffectees.insert(relation);
}

// Mode 1 moves the relation to this group alone, mode 2 adds it here and leaves other groups as
// they are, and any other value removes it from this group. Mode 3 also skips the ownership check,
// and with it the exception for components of a group.
void TPrecisionsCoursComplexe::SetExclusive(std::uint32_t relation, std::int32_t indice, std::uint8_t mode) {
  if (mode != 3 && !EstRelationDuCours(relation)) return;
  // A teacher can be placed as a resource only if his exclusion value is exactly -1. Any other
  // value, or no entry, makes the call do nothing.
  if (TRelationCoursRessource::GetGenreRessource(Base(), relation) == GenreProfesseur) {
    if (ProfesseursExclus == nullptr) return;
    const auto it = ProfesseursExclus->find(relation);
    if (it == ProfesseursExclus->end() || it->second != -1) return;
  }
  TGroupeDePrecision& g = Groupe(indice);
  switch (mode) {
    case 1:
      RendreNonAffectee(relation);
      [[fallthrough]];
    case 2:
      g.RessourcesExclusives.insert(relation);
      NonAffectees.erase(relation);
      break;
    default:
      g.RessourcesExclusives.erase(relation);
      (void)Reclasser(relation);  // where it lands is read from the sets
      break;
  }
}

void TPrecisionsCoursComplexe::SetPartagee(std::uint32_t relation, std::int32_t indice, bool oui) {
  if (!EstRelationDuCours(relation)) return;
  TGroupeDePrecision& cible = Groupe(indice);
  if (oui) {
    // Shared relations may sit in several groups, so the shared sets of the other groups are kept.
    // The other two forms are cleared everywhere because Verifier reports mixed forms across
    // groups as well as within one.
    for (const auto& g : Groupes) {
      g->RessourcesExclusives.erase(relation);
      g->RessourcesReparties.erase(relation);
    }
    cible.RessourcesPartagees.insert(relation);
  } else {
    cible.RessourcesPartagees.erase(relation);
  }
  (void)Reclasser(relation);  // where it lands is read from the sets
}

void TPrecisionsCoursComplexe::SetRepartie(std::uint32_t relation, std::int32_t indice, bool oui) {
  if (!EstRelationDuCours(relation)) return;
  TGroupeDePrecision& cible = Groupe(indice);
  if (oui) {
    for (const auto& g : Groupes) {
      g->RessourcesExclusives.erase(relation);
      g->RessourcesPartagees.erase(relation);
    }
    cible.RessourcesReparties.insert(relation);
    // This overwrites any partition or code already stored for the resource. A caller that wants
    // -2 must set it after this call, as Charger does. Removing the relation later leaves the
    // entry in place.
    Partitions[TRelationCoursRessource::GetNumeroRessource(Base(), relation)] = -1;
  } else {
    cible.RessourcesReparties.erase(relation);
  }
  (void)Reclasser(relation);  // where it lands is read from the sets
}

void TPrecisionsCoursComplexe::AffecterPrimaire(std::uint32_t relation, std::uint32_t relationProfesseur) {
  if (!EstRelationDuCours(relation)) return;
  // The relation is first detached and marked unassigned, then taken off that list only if a
  // teacher was given. Passing teacher 0 therefore just detaches it.
  RendreNonAffectee(relation);
  Primaires[relation] = relationProfesseur;
  if (relationProfesseur != 0) NonAffectees.erase(relation);
}

namespace {
// Removes from one set of a group whatever is not in garde. Removals are collected first because
// erasing during the loop would invalidate its iterator, and each erase comes before Reclasser so
// that this set no longer counts as a holder.
void precisionsRestreindre(TPrecisionsCoursComplexe& p, TEnsembleRelations& ensembleGroupe,
                           const TEnsembleRelations& garde) {
  std::vector<std::uint32_t> retirees;
  for (const std::uint32_t r : ensembleGroupe)
    if (!garde.contains(r)) retirees.push_back(r);
  for (const std::uint32_t r : retirees) {
    ensembleGroupe.erase(r);
    (void)p.Reclasser(r);  // where it lands is read from the sets
  }
}
}  // namespace

void TPrecisionsCoursComplexe::RestreindreExclusives(std::int32_t indice, const TEnsembleRelations& ensemble) {
  precisionsRestreindre(*this, Groupe(indice).RessourcesExclusives, ensemble);
}
void TPrecisionsCoursComplexe::RestreindrePartagees(std::int32_t indice, const TEnsembleRelations& ensemble) {
  precisionsRestreindre(*this, Groupe(indice).RessourcesPartagees, ensemble);
}
void TPrecisionsCoursComplexe::RestreindreReparties(std::int32_t indice, const TEnsembleRelations& ensemble) {
  precisionsRestreindre(*this, Groupe(indice).RessourcesReparties, ensemble);
}

void TPrecisionsCoursComplexe::RestreindrePrimaires(std::uint32_t relationProfesseur,
                                                    const TEnsembleRelations& ensemble) {
  std::vector<std::uint32_t> retirees;
  for (const auto& [r, prof] : Primaires)
    if (prof == relationProfesseur && !ensemble.contains(r)) retirees.push_back(r);
  for (const std::uint32_t r : retirees) {
    // The link must be zero before Reclasser runs, since a nonzero teacher there counts as a
    // holder and would keep the relation off the unassigned list.
    Primaires[r] = 0;
    (void)Reclasser(r);  // where it lands is read from the sets
  }
}

// Turns a relation shared by just one group into an exclusive one of that group; one shared by
// groups 0 and 1 stays shared. The map is built beforehand because SetExclusive changes the shared
// sets being read.
void TPrecisionsCoursComplexe::AffecterPartageesUniques() {
  std::map<std::uint32_t, std::vector<std::int32_t>> groupesDe;
  for (std::int32_t i = 0; i < NombreGroupes(); ++i)
    for (const std::uint32_t r : Groupes[i]->RessourcesPartagees) groupesDe[r].push_back(i);
  for (const auto& [r, groupes] : groupesDe)
    if (groupes.size() == 1) SetExclusive(r, groupes.front(), 1);
}

// Changes only who leads each group: resources and group names stay with the index. The count is
// checked, but not whether the relations are teachers of this course or are distinct.
void TPrecisionsCoursComplexe::Permuter(const std::vector<std::uint32_t>& relations) {
  if (static_cast<std::int32_t>(relations.size()) != NombreGroupes())
    throw ExceptionPrecisions("La permutation doit fournir un prof par groupe exactement");
  for (std::size_t i = 0; i < relations.size(); ++i) Groupes[i]->RelationProfesseur = relations[i];
}

// ---------------------------------------------------------------------------
// Default distribution, check, reading and writing

void TPrecisionsCoursComplexe::Initialiser() {
  Primaires.clear();
  NonAffectees.clear();
  Partitions.clear();
  LibellesParties.clear();
  MatieresDesProfesseurs.clear();
  for (const auto& g : Groupes) g->Vider();
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  RelationsParGenre(parGenre);
  // These counts include excluded teachers. The special cases need a course with no groups and no
  // class parts: one teacher with two classes, or two teachers with one class. Other combinations
  // leave the classes shared by all groups.
  const std::size_t t = parGenre[GenreProfesseur].size(), g = parGenre[GenreGroupe].size(),
                    c = parGenre[GenreClasse].size(), p = parGenre[GenrePartieDeClasse].size();
  int code = 0;
  if (g == 0 && p == 0) {
    if (t == 1 && c == 2) code = 1;
    else if (t == 2 && c == 1) code = 2;
    else if (t == 3 && c == 2) code = 3;
  }
  TNetBase* base = Base();
  for (std::uint8_t genre = 0; genre < NombreGenresRessources; ++genre) {
    std::size_t rang = 0;
    for (const std::uint32_t r : parGenre[genre]) {
      ++rang;
      if ((genre == GenreClasse || genre == GenrePartieDeClasse) &&
          EstComposanteCouverte(base, genre, TRelationCoursRessource::GetNumeroRessource(base, r), Cours, Semaines))
        continue;
      for (std::int32_t j = 0; j < NombreGroupes(); ++j) {
        TGroupeDePrecision& groupe = *Groupes[j];
        switch (genre) {
          case GenreProfesseur: {
            const bool exclu = ProfesseursExclus != nullptr && ProfesseursExclus->contains(r) &&
                               ProfesseursExclus->at(r) != 0;
            if (exclu) NonAffectees.insert(r);
            else MatieresDesProfesseurs[r] = MatiereDeProfesseur(r);
            break;
          }
          case GenreClasse:
            if (code == 1) {
              // With two classes, rank 1 gives (1 - 1) % 2 = 0 and goes to group 0, rank 2 gives 1
              // and goes to group 1.
              if (static_cast<std::int32_t>((rang - 1) % 2) == j) groupe.RessourcesExclusives.insert(r);
            } else if (code == 2) {
              // No entry is made in Partitions, which was cleared above. CodePartition without
              // brut then answers -1, the same code SetRepartie would have stored.
              groupe.RessourcesReparties.insert(r);
            } else {
              groupe.RessourcesPartagees.insert(r);
            }
            break;
          case GenreGroupe:
          case GenrePartieDeClasse:
            // The relation enters every group. With several teachers Verifier then reports
            // APExclusiveRepetee until it is limited to one group; with a single teacher the
            // repetition is accepted.
            groupe.RessourcesExclusives.insert(r);
            break;
          default:
            NonAffectees.insert(r);
            break;
        }
      }
    }
  }
}

// Returns a combination of AP bits, 0 when no check finds anything. A mismatch between teachers
// and groups returns at once, so the other bits are not computed in that case.
std::uint8_t TPrecisionsCoursComplexe::Verifier() const {
  const std::int32_t np = NombreProfesseurs();
  if (Cours == 0 || (np > 1 && np != NombreGroupes()) || (np == 1 && NombreGroupes() != 2)) return APGroupes;
  std::uint8_t anomalies = 0;
  TNetBase* base = Base();
  {
    TPositionGardee gardeCours(TCours::Table(base));
    TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
    // Weeks are judged only where the requested period and the course overlap. A child course is
    // judged through its parent, and a parent through its children and then itself.
    const TypeDomaineHebdomadaire w = Semaines & TCours::GetDomaine(base, Cours);
    bool partiel = false;
    switch (TCours::GetParente(base, Cours)) {
      case PC_CoursFils:
        partiel = precisionsCoursPartiel(base, TCours::GetCoursPere(base, Cours), w);
        break;
      case PC_CoursPere:
        for (const std::uint32_t fils : TCours::GetCoursFils(base, Cours))
          if (!partiel) partiel = precisionsCoursPartiel(base, fils, w);
        if (!partiel) partiel = precisionsCoursPartiel(base, Cours, w);
        break;
      default:
        partiel = precisionsCoursPartiel(base, Cours, w);
        break;
    }
    if (partiel) anomalies |= APSemainesPartielles;
  }
  TEnsembleRelations vues;
  std::map<std::uint32_t, int> comptesReparties;
  for (const auto& g : Groupes) {
    for (const std::uint32_t r : g->RessourcesExclusives) {
      // The set also holds the shared and distributed relations of earlier groups, so an exclusive
      // relation that group 0 already shares is reported here too. With one teacher, both groups
      // are his and repetition is allowed.
      if (vues.contains(r) && np > 1) anomalies |= APExclusiveRepetee;
      vues.insert(r);
    }
    // The inner loop includes the group itself, so two forms of the same relation are caught
    // within one group as well as between groups.
    for (const auto& h : Groupes)
      if (precisionsRencontre(g->RessourcesPartagees, h->RessourcesExclusives) ||
          precisionsRencontre(g->RessourcesReparties, h->RessourcesExclusives) ||
          precisionsRencontre(g->RessourcesReparties, h->RessourcesPartagees))
        anomalies |= APFormesMelees;
    vues.insert(g->RessourcesPartagees.begin(), g->RessourcesPartagees.end());
    vues.insert(g->RessourcesReparties.begin(), g->RessourcesReparties.end());
    if ((anomalies & APRepartieTropDeGroupes) == 0)
      for (const std::uint32_t r : g->RessourcesReparties)
        if (++comptesReparties[r] > 2) anomalies |= APRepartieTropDeGroupes;
    if ((anomalies & APPartitionsMelangees) == 0 && !g->RessourcesReparties.empty()) {
      // Within one group, distributed resources must share the same code, so -1 next to -2 sets
      // the bit. Codes are not compared between groups.
      const std::int32_t premier = CodePartition(*g->RessourcesReparties.begin(), false);
      for (const std::uint32_t r : g->RessourcesReparties)
        if (CodePartition(r, false) != premier) anomalies |= APPartitionsMelangees;
    }
  }
  if (!NonAffectees.empty()) anomalies |= APNonAffectees;
  return anomalies;
}

void TPrecisionsCoursComplexe::Charger() {
  TNetBase* base = Base();
  TNetGenre* table = TableSaisiePrecision(base);
  bool lu = false;
  bool echec = table == nullptr;
  if (table != nullptr) {
    TPositionGardee garde(table);
    TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
    try {
      // Maps each saved group index to a current group, with -1 for none, because teachers may now
      // stand in another order. If the teacher of current group 0 was saved under index 1, m[1]
      // becomes 0 and the records of saved group 1 load into group 0.
      std::vector<std::int32_t> m(Groupes.size(), -1);
      const auto placer = [&m](std::size_t k, std::int32_t valeur) {
        if (k >= m.size()) m.resize(k + 1, -1);
        m[k] = valeur;
      };
      for (std::int32_t j = 0; j < NombreGroupes(); ++j) {
        const std::vector<std::uint32_t> indices = IndicesGroupesDeRelation(table, Groupes[j]->RelationProfesseur);
        if (indices.size() == 1) {
          placer(indices[0], j);
        } else if (indices.size() == 2) {
          // Two saved indices mean that one teacher led both groups. If there is still at most one
          // teacher, the groups map one to one.
          if (NombreProfesseurs() < 2) {
            placer(0, 0);
            placer(1, 1);
            break;
          }
          // There are now several teachers, so this one keeps saved group 0 and the records of
          // saved group 1 are dropped.
          placer(0, j);
          placer(1, -1);
        } else if (indices.size() > 2) {
          throw ExceptionPrecisions("Une relation prof apparaît dans plus de 2 groupes de précision");
        }
      }
      // The teacher of each group is still read below, so Vider must leave RelationProfesseur in
      // place.
      for (const std::int32_t a : m)
        if (a >= 0) Groupe(a).Vider();
      TNetGenre* partitions = TableDuGenre(base, "PARTITION");
      for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, Cours))
        for (const std::uint32_t indice : IndicesGroupesDeRelation(table, relation)) {
          // The existence test has to come right before Article(), which takes no key and gives
          // the record the table stands on.
          if (!ExisteSaisiePrecision(table, relation, indice)) continue;
          TypeSaisiePrecision saisie;
          std::memcpy(&saisie, table->Article(), sizeof saisie);
          // Set before the index is mapped, so a record whose group no longer exists still counts
          // as read and does not by itself bring back the default distribution.
          lu = true;
          const std::int32_t a = indice < m.size() ? m[indice] : -1;
          if (a < 0) continue;
          const std::uint32_t ressource = TRelationCoursRessource::GetNumeroRessource(base, relation);
          switch (saisie.FormePrecision) {
            case fpPrimaire: {
              const std::uint8_t genre = TRelationCoursRessource::GetGenreRessource(base, relation);
              if (genre == GenreSalle) AffecterPrimaire(relation, Groupe(a).RelationProfesseur);
              else if (genre == GenreProfesseur) {
                if (relation != Groupe(a).RelationProfesseur)
                  throw ExceptionPrecisions("Erreur lecture saisie précision");
              } else {
                throw ExceptionPrecisions("Saisie précision primaire ni prof ni salle");
              }
              break;
            }
            case fpRessourceExclusive:
              // Mode 2 keeps the same relation in groups loaded earlier; mode 1 would strip it
              // from them.
              SetExclusive(relation, a, 2);
              break;
            case fpPartagee:
              SetPartagee(relation, a, true);
              // A partition number is kept only if that partition still exists; otherwise the
              // relation loads as shared without one.
              if (saisie.Partition != 0 && partitions != nullptr && partitions->Existe(saisie.Partition))
                Partitions[ressource] = static_cast<std::int32_t>(saisie.Partition);
              break;
            case fpRepartie:
              SetRepartie(relation, a, true);
              if (saisie.PartitionPredefinie == 2) Partitions[ressource] = -2;
              break;
            default:
              throw ExceptionPrecisions("FormatPrecision inconnu pour SaisiePrecision");
          }
        }
    } catch (const std::exception&) {
      echec = true;
    }
  }
  // A failure midway may leave groups half filled, and Initialiser clears them before building the
  // default distribution.
  if (!lu || echec) Initialiser();
}

// With sansSaisies the teachers are still updated and the old records deleted, but no new ones are
// written. A failing step goes through echouer, which cancels the transaction and supplies a
// generic result if the step gave none.
TResultat* TPrecisionsCoursComplexe::Enregistrer(bool sansSaisies) {
  TNetBase* base = Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TNetGenre* table = TableSaisiePrecision(base);
  if (zok == nullptr || table == nullptr)
    return Creer<TResultatParCode>(ModuleSaisiePrecision, 3u, NumeroAucun, false);
  TPositionGardee garde(table);
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  const auto echouer = [&transaction](TResultat* r) {
    transaction.Annuler();
    return r != nullptr ? r : static_cast<TResultat*>(Creer<TResultatParCode>(ModuleSaisiePrecision, 3u, NumeroAucun, false));
  };
  const std::uint32_t vide = precisionsMatiereVide(base);
  std::vector<std::uint32_t> matieres(Groupes.size(), 0);
  std::set<std::uint32_t> professeursEcrits;
  for (std::size_t i = 0; i < Groupes.size(); ++i) {
    const TGroupeDePrecision& g = *Groupes[i];
    if (g.RelationProfesseur == 0) continue;  // a course without teacher: no teacher to change
    const auto it = MatieresDesProfesseurs.find(g.RelationProfesseur);
    std::uint32_t matiere = it != MatieresDesProfesseurs.end() ? it->second : 0;
    // Storing the empty subject keeps the teacher tied to the course. If both are 12, reading
    // gives 12, and if the course later changes to 15, MatiereDeProfesseur gives 15.
    if (matiere == precisionsMatiereCours(base, TRelationCoursRessource::GetNumeroCours(base, g.RelationProfesseur)))
      matiere = vide;
    // Filled before the duplicate test, so the second group of a shared teacher also has its
    // subject for the record written below.
    matieres[i] = matiere;
    // A teacher shared by two groups keeps the name of its first group.
    if (!professeursEcrits.insert(g.RelationProfesseur).second) continue;
    TResultat* r = nullptr;
    if (!ModifierPrecisionRelationCoursRessource(ContexteApp, Numero, g.RelationProfesseur, MPNomGroupe | MPMatiere,
                                                 g.NomGroupe, 0, 0, matiere, &r))
      return echouer(r);
  }
  // Old records go first, so assignments removed in memory do not survive. The deletion receives
  // no key and depends on the existence test just before it to select the record.
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, Cours))
    for (const std::uint32_t indice : IndicesGroupesDeRelation(table, relation)) {
      if (!ExisteSaisiePrecision(table, relation, indice)) continue;
      TResultatParCode* r = nullptr;
      if (!SupprimerSaisiePrecision(table, true, &r)) return echouer(r);
    }
  if (!sansSaisies)
    for (std::size_t i = 0; i < Groupes.size(); ++i) {
      const TGroupeDePrecision& g = *Groupes[i];
      // Returns null on success and otherwise the result to hand back, with the transaction
      // already cancelled. The index i is the saved group number that Charger maps back.
      const auto ecrire = [&](std::uint32_t relation, std::uint8_t forme, std::uint32_t partition,
                              std::uint32_t predefinie, std::uint32_t matiere, const std::string& nom) {
        TypeSaisiePrecision s;
        s.NumeroRelationCoursRessource = relation;
        s.IndiceGroupePrecision = static_cast<std::uint32_t>(i);
        s.DomainePrecise = TypeDomaineHebdomadaire::AnneeEntiere();
        s.FormePrecision = forme;
        s.Partition = partition;
        s.PartitionPredefinie = predefinie;
        s.Matiere = matiere;
        EcrireTexteCourt(&s.NomGroupePrecise, 255, nom);
        TResultatParCode* r = nullptr;
        return EnregistrerSaisiePrecisionSurModele(table, s, &r) ? nullptr : echouer(r);
      };
      if (g.RelationProfesseur != 0)
        if (TResultat* e = ecrire(g.RelationProfesseur, fpPrimaire, 0, 0, matieres[i], g.NomGroupe)) return e;
      for (const std::uint32_t r : g.RessourcesExclusives)
        if (TResultat* e = ecrire(r, fpRessourceExclusive, 0, 0, 0, {})) return e;
      for (const std::uint32_t r : g.RessourcesPartagees)
        if (TResultat* e = ecrire(r, fpPartagee, PartitionDeRelation(r), 0, 0, {})) return e;
      // Code -2 is saved as 2 and anything else as 1; Charger turns 2 back into -2 and leaves the
      // -1 set by SetRepartie for the rest.
      for (const std::uint32_t r : g.RessourcesReparties)
        if (TResultat* e = ecrire(r, fpRepartie, 0, CodePartition(r, false) == -2 ? 2 : 1, 0, {})) return e;
      // Detached primaries carry teacher 0, so without this test a group with no teacher would
      // match them and save them. A teacher who leads two groups gets his primaries written under
      // both.
      if (g.RelationProfesseur != 0)
        for (const auto& [r, prof] : Primaires)
          if (prof == g.RelationProfesseur)
            if (TResultat* e = ecrire(r, fpPrimaire, 0, 0, 0, {})) return e;
    }
  return transaction.Valider();
}

}  // namespace brevanor
