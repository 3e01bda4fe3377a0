// The temporary relations derived from groups, and the temporary moves of courses with their
// restore: the working records of an evaluation, written straight into the record tables.
#include <algorithm>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Identifiers with the top bit set mark temporary records; the deletions below rely on this to
// spare the stored relations.
bool deplTemporaire(std::uint32_t ident) { return ident > 0x7FFFFFFFu; }

}  // namespace

// Gives a total order by place, period, Duree and then weeks, the weeks being sorted in reverse of
// ComparerDomaines.
int TypePlaceEtDuree::Comparer(const TypePlaceEtDuree& a, const TypePlaceEtDuree& b) {
  if (a.Place != b.Place) return a.Place < b.Place ? -1 : 1;
  if (a.Periode != b.Periode) return a.Periode < b.Periode ? -1 : 1;
  // Compared as unsigned, so a negative Duree sorts after the positive ones.
  const auto da = static_cast<std::uint32_t>(a.Duree), db = static_cast<std::uint32_t>(b.Duree);
  if (da != db) return da < db ? -1 : 1;
  const std::int32_t d = TMethodesDomaine::ComparerDomaines(a.Domaine, b.Domaine);
  return d == 0 ? 0 : (d > 0 ? -1 : 1);
}

// Adds to the course, as temporary relations on the same weeks, the components of the group named
// by the relation. Components already present are skipped without counting as failures, and one
// failed addition does not prevent the others. A relation that names no group is a success with
// nothing to do.
bool TEmploiDuTempsParSemaine::AjouterComposantesDuGroupe(std::uint32_t relation) {
  TypeRelationCoursRessource r;
  if (BaseObjet == nullptr || !TRelationCoursRessource::Lire(BaseObjet, relation, r)) return false;
  if (r.GenreRessource != GenreGroupe) return true;
  bool toutes = true;
  for (const auto& [genre, composante] : TAccesGroupes::ComposantesDeGroupe(BaseObjet, r.Ressource)) {
    if (TRelationCoursRessource::Existe(BaseObjet, r.Cours, genre, composante)) continue;
    if (AjouterRelationTemporaire(r.Cours, genre, composante, r.DomaineRelation) == 0) toutes = false;
  }
  return toutes;
}

// Deletes a temporary relation with those tied to it on the same course: the components of a
// group, or the groups containing a class or class part. It goes one level deep, so removing a
// class drops its groups but not their other components.
void TEmploiDuTempsParSemaine::SupprimerRelationEtDerivees(std::uint32_t relation) {
  TypeRelationCoursRessource r;
  if (BaseObjet == nullptr || !TRelationCoursRessource::Lire(BaseObjet, relation, r) || !deplTemporaire(r.Ident))
    return;
  TNetGenre* table = TRelationCoursRessource::Table(BaseObjet);
  TPositionGardee position(table);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> derivees;
  if (r.GenreRessource == GenreGroupe) {
    for (const auto& c : TAccesGroupes::ComposantesDeGroupe(BaseObjet, r.Ressource)) derivees.push_back(c);
  } else if (r.GenreRessource == GenreClasse || r.GenreRessource == GenrePartieDeClasse) {
    for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(BaseObjet, r.GenreRessource, r.Ressource))
      derivees.emplace_back(GenreGroupe, g);
  }
  (void)TypeQo::Supprimer(table->Curseur(), relation);
  // The deleted relation is still known through the copy in r; stored relations of the same course
  // are passed over even when they name a derived resource.
  for (const std::uint32_t autre : TRelationCoursRessource::RelationsDuCours(BaseObjet, r.Cours)) {
    TypeRelationCoursRessource a;
    if (!TRelationCoursRessource::Lire(BaseObjet, autre, a) || !deplTemporaire(a.Ident)) continue;
    if (std::find(derivees.begin(), derivees.end(), std::make_pair(a.GenreRessource, a.Ressource)) != derivees.end())
      (void)TypeQo::Supprimer(table->Curseur(), autre);
  }
}

void TEmploiDuTempsParSemaine::SupprimerRessourcesDuCours(std::uint32_t cours, const TypeRessourcesParGenre& ressources,
                                                           const TypeDomaineHebdomadaire& semaines) {
  if (BaseObjet == nullptr) return;
  TNetGenre* table = TRelationCoursRessource::Table(BaseObjet);
  TPositionGardee position(table);
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursSurDomaine(BaseObjet, cours, semaines)) {
    TypeRelationCoursRessource r;
    // The kind serves as an index into ressources, so it is checked against the size first.
    if (!TRelationCoursRessource::Lire(BaseObjet, relation, r) || !deplTemporaire(r.Ident) ||
        r.GenreRessource >= ressources.size())
      continue;
    if (ressources[r.GenreRessource].count(r.Ressource) != 0) (void)TypeQo::Supprimer(table->Curseur(), relation);
  }
}

void TEmploiDuTempsParSemaine::DeplacerCoursTemporairement(std::uint32_t cours, std::uint8_t etat,
                                                           std::uint32_t place, std::uint8_t periode) {
  if (BaseObjet == nullptr) return;
  TPositionGardee position(TCours::Table(BaseObjet));
  std::set<std::uint32_t> vus;
  DeplacerSansRetour(cours, etat, place, periode, vus);
}

// Moves a course and, for a father course, its children. vus holds the courses already handled in
// this call, which ends the recursion if the relations form a loop.
void TEmploiDuTempsParSemaine::DeplacerSansRetour(std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                                  std::uint8_t periode, std::set<std::uint32_t>& vus) {
  TypeCours c;
  if (!vus.insert(cours).second || !TCours::Lire(BaseObjet, cours, c)) return;
  // Only the occupation before the first move is kept: a course moved from 10 to 20 and then to 30
  // still goes back to 10. The first entry also installs the write adjustment.
  if (OccupationsSauvees.count(cours) == 0) {
    if (OccupationsSauvees.empty()) EcrireCoursDeplacesAvantDeplacement(true);
    // The Duree field holds the state here, not a duration; the restore and the write adjustment
    // convert it back.
    OccupationsSauvees[cours] = TypePlaceEtDuree{c.Place, c.Etat, c.Periode, c.DomaineCours};
  }
  c.Place = place;
  c.Etat = etat;
  c.Periode = periode;
  // An unplaced or failed course has no weeks, and one placed again from there takes its potential
  // weeks.
  if (etat == EC_EnEchec || etat == EC_NonPlace) c.DomaineCours = {};
  else if (c.DomaineCours.EstVide()) c.DomaineCours = c.DomainePotentiel;
  (void)TypeQo::Modifier(TCours::Table(BaseObjet)->Curseur(), cours, &c);
  if (c.Parente != PC_CoursPere) return;
  // Children of a father on PS_SemaineA or PS_SemaineQ take PS_SemaineA, those of one on
  // PS_SemaineB take PS_SemaineB; 0xFF means that they keep their own period.
  const std::uint8_t periodeFils =
      periode == PS_SemaineA || periode == PS_SemaineQ ? PS_SemaineA : (periode == PS_SemaineB ? PS_SemaineB : 0xFF);
  for (const std::uint32_t fils : CoursFilsDesRelations(BaseObjet, cours)) {
    TypeCours f;
    if (!TCours::Lire(BaseObjet, fils, f)) continue;
    // A child follows the state of its father but stays at its own place.
    DeplacerSansRetour(fils, etat, f.Place, periodeFils == 0xFF ? f.Periode : periodeFils, vus);
  }
}

void TEmploiDuTempsParSemaine::RestaurerCoursDeplace(std::uint32_t cours) {
  if (BaseObjet == nullptr) return;
  TPositionGardee position(TCours::Table(BaseObjet));
  std::set<std::uint32_t> vus;
  RestaurerSansRetour(cours, vus);
}

void TEmploiDuTempsParSemaine::RestaurerSansRetour(std::uint32_t cours, std::set<std::uint32_t>& vus) {
  TypeCours c;
  if (!vus.insert(cours).second || !TCours::Lire(BaseObjet, cours, c)) return;
  TypePlaceEtDuree sauvee;
  if (const auto it = OccupationsSauvees.find(cours); it != OccupationsSauvees.end()) {
    // Copied before erase, which destroys the entry. When the last entry goes, the write
    // adjustment is withdrawn with it.
    sauvee = it->second;
    OccupationsSauvees.erase(it);
    if (OccupationsSauvees.empty()) EcrireCoursDeplacesAvantDeplacement(false);
  }
  c.Place = sauvee.Place;
  c.Etat = static_cast<std::uint8_t>(sauvee.Duree);
  c.Periode = sauvee.Periode;
  c.DomaineCours = sauvee.Domaine;
  (void)TypeQo::Modifier(TCours::Table(BaseObjet)->Curseur(), cours, &c);
  if (c.Parente != PC_CoursPere) return;
  for (const std::uint32_t fils : CoursFilsDesRelations(BaseObjet, cours)) RestaurerSansRetour(fils, vus);
}

// Installs or withdraws the function that adjusts records as they are written. The function
// captures this object, so it must be withdrawn before the object is destroyed.
void TEmploiDuTempsParSemaine::EcrireCoursDeplacesAvantDeplacement(bool avant) {
  if (BaseObjet == nullptr) return;
  if (!avant) {
    BaseObjet->DefinirAjustementEcriture({});
    return;
  }
  // A base file always takes a moved course as it stood before its first move: a save made
  // while an evaluation moves courses stores the timetable the base really holds.
  BaseObjet->DefinirAjustementEcriture([this](const TNetQo& table, std::uint32_t numero, void* memoire) {
    // The map is consulted at the time of writing, so courses moved after the installation are
    // covered without installing it again.
    const auto it = OccupationsSauvees.find(numero);
    if (it == OccupationsSauvees.end()) return;
    TNetGenre* cours = TCours::Table(BaseObjet);
    // Numbers are specific to a table, so the cursor is compared to leave alone a record of
    // another table that bears the number of a moved course.
    if (cours == nullptr || table.Curseur() != cours->Curseur()) return;
    auto* c = static_cast<TypeCours*>(memoire);
    c->Place = it->second.Place;
    c->Etat = static_cast<std::uint8_t>(it->second.Duree);
    c->Periode = it->second.Periode;
    c->DomaineCours = it->second.Domaine;
  });
}

// Returns a separate list, so a caller may restore courses while going through it.
std::vector<std::uint32_t> TEmploiDuTempsParSemaine::CoursDeplaces() const {
  std::vector<std::uint32_t> cours;
  for (const auto& entree : OccupationsSauvees) cours.push_back(entree.first);
  return cours;
}

// Takes the first entry afresh each time instead of iterating, because restoring a father course
// also erases the entries of its children.
void TEmploiDuTempsParSemaine::RestaurerCoursDeplaces() {
  while (!OccupationsSauvees.empty()) RestaurerCoursDeplace(OccupationsSauvees.begin()->first);
}

}  // namespace brevanor
