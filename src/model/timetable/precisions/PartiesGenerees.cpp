// The class parts a group of precision generates for its share of the shared and split
// classes of a complex course, their names, and the search for an existing group that
// matches a group of precision.
#include <algorithm>
#include <set>

#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Nil without a base or a context, and the installed References may be nil too, so callers test
// the result before using it.
IReferencesPrecisions* partiesReferences(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesPrecisions(*base->Contexte(), base->GetNumero()).References;
}

IRessourcesClasses* partiesClasses(TNetBase* base) { return RessourcesClasses(base); }

// Falls back to default-constructed settings when no references are installed, so name building
// works without testing for them.
TReglagesPartiesGenerees partiesReglages(TNetBase* base) {
  IReferencesPrecisions* r = partiesReferences(base);
  return r != nullptr ? r->ReglagesParties() : TReglagesPartiesGenerees{};
}

// Texts without duplicates, case ignored.
struct partiesMoinsCasse {
  // Two texts that compare equal here collapse into one entry, so comparing the set's size with
  // the number of groups tells whether their texts are all different.
  bool operator()(const std::string& a, const std::string& b) const { return platform::ComparerTexteLocale(a, b) < 0; }
};
using partiesListeTextes = std::set<std::string, partiesMoinsCasse>;

}  // namespace

// ---------------------------------------------------------------------------
// TUtilPrecisions

std::string TUtilPrecisions::LibelleCourtMatiere(TNetBase* base, std::uint32_t matiere) {
  // Empty when the subject cannot be read; otherwise the first 6 characters of its label, whatever
  // its code.
  IReferencesPrecisions* r = partiesReferences(base);
  std::string code, libelle;
  if (r == nullptr || !r->LireMatiere(matiere, code, libelle)) return {};
  return platform::PremiersCaracteres(libelle, 6);
}

// With avecRepli, a subject that has no code is given the first 6 characters of its label. A
// subject that cannot be read gives an empty text either way.
std::string TUtilPrecisions::CodeMatiere(TNetBase* base, std::uint32_t matiere, bool avecRepli) {
  IReferencesPrecisions* r = partiesReferences(base);
  std::string code, libelle;
  if (r == nullptr || !r->LireMatiere(matiere, code, libelle)) return {};
  if (code.empty() && avecRepli) return platform::PremiersCaracteres(libelle, 6);
  return code;
}

// Ranks the genres 1, 3, 2, 4, 0 as 1 to 5; an unknown genre gets 0 and so ranks ahead of them.
std::uint8_t TUtilPrecisions::OrdreDuGenre(std::uint8_t genre) {
  switch (genre) {
    case 0: return 5;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    default: return 0;
  }
}

// The result only tells whether the code is non-zero, while genre is written in both cases: code 0
// sets genre 1 and returns false, and a code outside the cases, such as 5, sets genre 0 and
// returns true.
bool TUtilPrecisions::GenreDuCode(std::uint8_t code, std::uint8_t& genre) {
  switch (code) {
    case 0: case 1: genre = 1; break;
    case 2: case 7: genre = 3; break;
    case 3: case 6: genre = 2; break;
    case 4: genre = 4; break;
    default: genre = 0; break;
  }
  return code != 0;
}

// Builds the name as an optional class name followed by a text chosen by nature: -1 to -3 take a
// predefined label, 0 takes the given libelle, and another value is read as a subject number. The
// suffix is added only in the last two cases.
std::string TUtilPrecisions::NomPartieGeneree(TNetBase* base, std::uint32_t classe, std::int32_t nature,
                                              const std::string& libelle, bool court) {
  const TReglagesPartiesGenerees reglages = partiesReglages(base);
  std::string nom;
  if (reglages.AvecNomClasse)
    if (IRessourcesClasses* c = partiesClasses(base)) nom = c->Nom(GenreClasse, classe);
  if (nature >= -3 && nature <= -1) {
    // Maps -1, -2 and -3 to the indices 0, 1 and 2; for example -(-3) - 1 = 2.
    nom += reglages.LibellesPredefinis[-nature - 1];
  } else if (nature == 0) {
    if (reglages.AvecMatiere) nom += libelle;
    nom += reglages.Suffixe;
  } else {
    const auto matiere = static_cast<std::uint32_t>(nature);
    if (reglages.AvecMatiere) nom += court ? LibelleCourtMatiere(base, matiere) : CodeMatiere(base, matiere, false);
    nom += reglages.Suffixe;
  }
  return nom;
}

// Stops at the first relation of the course on those weeks that has group entries in the precision
// table; a base without that table has no precisions.
bool TUtilPrecisions::ExistePrecisions(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* table = TableSaisiePrecision(base);
  if (table == nullptr) return false;
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursSurDomaine(base, cours, semaines))
    if (!IndicesGroupesDeRelation(table, r).empty()) return true;
  return false;
}

// ---------------------------------------------------------------------------
// TGroupeDePrecision

void TGroupeDePrecision::Vider() {
  RessourcesExclusives.clear();
  RessourcesPartagees.clear();
  RessourcesReparties.clear();
  ViderParties();
}

// Drops what was generated or matched but keeps the resource sets, so the parts can be generated
// again from the same distribution. The part list and the two maps must be emptied together,
// because the maps hold positions in the list.
void TGroupeDePrecision::ViderParties() {
  LibelleGroupe.clear();
  GroupeCorrespondant = 0;
  PartiesGenerees.clear();
  PartiesPartagees.clear();
  PartiesReparties.clear();
}

// Compares counts only, so it relies on the maps holding no relation that is absent from the
// matching set. Exclusive resources need no part, and a group with neither shared nor split
// resources is complete.
bool TGroupeDePrecision::PartiesCompletes() const {
  return PartiesPartagees.size() == RessourcesPartagees.size() && PartiesReparties.size() == RessourcesReparties.size();
}

// Gives the group's subject only when no other group of the course has it. With subjects 12, 12
// and 30, the third group gets 30 and the first two get 0. Natures 2 to 4 give 0 without looking
// at the groups.
std::uint32_t TGroupeDePrecision::MatiereDistinctive(std::int32_t nature) const {
  if (nature >= 2 && nature <= 4) return 0;
  // The group does not know its own position, so it is found by address; a group that is not in
  // the course's list gives 0.
  std::int32_t indice = -1;
  for (std::int32_t i = 0; i < Complexe->NombreGroupes(); ++i)
    if (&Complexe->Groupe(i) == this) indice = i;
  if (indice < 0) return 0;
  const std::uint32_t matiere = Complexe->MatiereGroupe(indice);
  for (std::int32_t i = 0; i < Complexe->NombreGroupes(); ++i)
    if (i != indice && Complexe->MatiereGroupe(i) == matiere) return 0;
  return matiere;
}

// The relation's label must already be in LibellesParties when nature is 0, since the name is
// built from it here; a missing label counts as empty.
void TGroupeDePrecision::AjouterPartieGeneree(std::uint32_t relation, std::int32_t nature, bool court) {
  TNetBase* base = Complexe->Base();
  TPartieGeneree partie;
  partie.Classe = TRelationCoursRessource::GetNumeroRessource(base, relation);
  partie.Nature = nature;
  const auto libelle = Complexe->LibellesParties.find(relation);
  partie.Libelle = TUtilPrecisions::NomPartieGeneree(
      base, partie.Classe, nature, libelle != Complexe->LibellesParties.end() ? libelle->second : std::string{}, court);
  PartiesGenerees.push_back(std::move(partie));
  // The maps hold the complement of the part's position: the first part gives 0xFFFFFFFF, the
  // second 0xFFFFFFFE, and complementing again returns the position. Parts must therefore only be
  // appended, never reordered or removed singly.
  const auto complement = ~static_cast<std::uint32_t>(PartiesGenerees.size() - 1);
  // The predefined natures -1 to -3 belong to split classes; 0 and subject numbers belong to
  // shared ones.
  if (nature >= -3 && nature <= -1) PartiesReparties[relation] = complement;
  else PartiesPartagees[relation] = complement;
}

// Unlike AjouterPartieGeneree, this records the partition and files the part as shared whatever
// the subject. No label is passed, so with subject 0 the name is only the optional class name and
// the suffix.
void TGroupeDePrecision::AjouterPartieDeRepartition(std::uint32_t relation, std::uint32_t partition,
                                                    std::uint32_t matiere) {
  TNetBase* base = Complexe->Base();
  TPartieGeneree partie;
  partie.Classe = TRelationCoursRessource::GetNumeroRessource(base, relation);
  partie.Partition = partition;
  partie.Nature = static_cast<std::int32_t>(matiere);
  partie.Libelle = TUtilPrecisions::NomPartieGeneree(base, partie.Classe, partie.Nature, {}, false);
  PartiesGenerees.push_back(std::move(partie));
  PartiesPartagees[relation] = ~static_cast<std::uint32_t>(PartiesGenerees.size() - 1);
}

// Looks for a group of the same name, then checks that its composition agrees with this one in
// both directions. GroupeCorrespondant is cleared first and set last, so each early return leaves
// no match.
void TGroupeDePrecision::RechercherGroupeCorrespondant() {
  GroupeCorrespondant = 0;
  TNetBase* base = Complexe->Base();
  IRessourcesClasses* classes = partiesClasses(base);
  if (NomGroupe.empty() || classes == nullptr) return;
  // The search uses at most 255 characters of the name.
  const std::string nom = platform::PremiersCaracteres(NomGroupe, 255);
  std::uint32_t groupe = 0;
  // The first group whose name compares equal is kept; once it is found, the test on groupe skips
  // the remaining names.
  for (const std::uint32_t g : classes->Groupes())
    if (groupe == 0 && platform::ComparerTexteLocale(classes->Nom(GenreGroupe, g), nom) == 0) groupe = g;
  if (groupe == 0) return;
  std::vector<std::uint32_t> composantesClasses, composantesParties;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t n) {
    (g == GenreClasse ? composantesClasses : composantesParties).push_back(n);
    return 0u;
  });  // the visit never stops the walk
  const auto ressource = [base](std::uint32_t r) { return TRelationCoursRessource::GetNumeroRessource(base, r); };
  const auto genre = [base](std::uint32_t r) { return TRelationCoursRessource::GetGenreRessource(base, r); };
  // The genre is tested along with the number, because numbers of different genres may coincide.
  const auto classeDans = [&](const TEnsembleRelations& ensemble, std::uint32_t classe) {
    return std::any_of(ensemble.begin(), ensemble.end(),
                       [&](std::uint32_t r) { return genre(r) == GenreClasse && ressource(r) == classe; });
  };
  // A whole class in the existing group must be a whole class held exclusively here.
  for (const std::uint32_t c : composantesClasses)
    if (!classeDans(RessourcesExclusives, c)) return;
  // A part of the existing group is accepted if it is held exclusively itself. Otherwise its class
  // must be split here when its partition has type 2 or 4, or shared here for another type.
  for (const std::uint32_t p : composantesParties) {
    const bool exclusive = std::any_of(RessourcesExclusives.begin(), RessourcesExclusives.end(), [&](std::uint32_t r) {
      return genre(r) == GenrePartieDeClasse && ressource(r) == p;
    });
    if (exclusive) continue;
    const std::uint32_t classe = classes->ClasseDePartie(p);
    const std::uint8_t type = classes->TypePartition(classes->PartitionDePartie(p));
    if (!classeDans(type == 2 || type == 4 ? RessourcesReparties : RessourcesPartagees, classe)) return;
  }
  // The reverse check: each exclusive class or part must be a component of the group. Other genres
  // among the exclusive resources are ignored.
  for (const std::uint32_t r : RessourcesExclusives) {
    const std::uint8_t g = genre(r);
    if (g == GenreClasse && std::find(composantesClasses.begin(), composantesClasses.end(), ressource(r)) ==
                                composantesClasses.end())
      return;
    if (g == GenrePartieDeClasse && std::find(composantesParties.begin(), composantesParties.end(), ressource(r)) ==
                                        composantesParties.end())
      return;
  }
  // True only when exactly one component part belongs to the relation's class. A class with two
  // parts in the group gives a count of 2 and no match; partie is then meaningless and must not be
  // used.
  const auto partieUnique = [&](std::uint32_t relation, std::uint32_t& partie) {
    std::uint32_t trouvees = 0;
    for (const std::uint32_t p : composantesParties)
      if (classes->ClasseDePartie(p) == ressource(relation)) {
        partie = p;
        ++trouvees;
      }
    return trouvees == 1;
  };
  // Each shared relation takes the existing group's own part, and the split relations below do the
  // same, in place of a generated part.
  for (const std::uint32_t r : RessourcesPartagees) {
    std::uint32_t partie = 0;
    if (!partieUnique(r, partie)) return;
    SetPartiePartagee(r, partie);
  }
  for (const std::uint32_t r : RessourcesReparties) {
    std::uint32_t partie = 0;
    if (!partieUnique(r, partie)) return;
    SetPartieRepartie(r, partie);
  }
  GroupeCorrespondant = groupe;
}

// ---------------------------------------------------------------------------
// TPrecisionsCoursComplexe: the generated parts

void TPrecisionsCoursComplexe::SetLibelleParties(std::uint32_t relation, const std::string& texte) {
  // Replaces an earlier label of the relation and keeps at most 255 characters.
  LibellesParties[relation] = platform::PremiersCaracteres(texte, 255);
}

// Gives each group sharing the relation one part, after choosing the relation's label. The label
// has to be stored before parts are added, because parts of nature 0 read it back. When no group
// shares the relation, only the label is stored.
void TPrecisionsCoursComplexe::GenererPartiesPartagees(std::uint32_t relation, std::int32_t nature) {
  TNetBase* base = Base();
  const TReglagesPartiesGenerees reglages = partiesReglages(base);
  std::vector<TGroupeDePrecision*> groupes;
  std::vector<std::uint32_t> matieres;
  partiesListeTextes codes;
  for (std::int32_t i = 0; i < NombreGroupes(); ++i)
    if (Groupes[i]->RessourcesPartagees.contains(relation)) {
      // groupes and matieres are filled in step, so the same index designates a group and its
      // subject below.
      groupes.push_back(Groupes[i].get());
      matieres.push_back(MatiereGroupe(i));
      codes.insert(TUtilPrecisions::CodeMatiere(base, matieres.back(), true));
    }
  std::string libelle;
  // A single code common to the groups, case ignored, becomes the label. Different codes or an
  // empty one lead to the course's own subject, and the default label serves when that gives
  // nothing.
  if (codes.size() == 1 && !codes.begin()->empty()) {
    libelle = *codes.begin();
  } else {
    TypeCours c;
    libelle = TUtilPrecisions::CodeMatiere(base, TCours::Lire(base, Cours, c) ? c.Matiere : 0, true);
  }
  if (libelle.empty()) libelle = reglages.LibellePartieParDefaut;
  SetLibelleParties(relation, libelle);
  if (nature >= 2 && nature <= 4) {
    // Nature 0 gives the parts of all these groups the same name, made from the relation's label
    // rather than from each group's subject.
    for (TGroupeDePrecision* g : groupes) g->AjouterPartieGeneree(relation, 0, false);
  } else if (codes.size() == groupes.size() || !reglages.Suffixe.empty()) {
    // Different codes are enough to tell the parts apart, and a suffix also selects this form. A
    // group whose subject is 0 is handled as nature 0 and so uses the relation's label.
    for (std::size_t i = 0; i < groupes.size(); ++i)
      groupes[i]->AjouterPartieGeneree(relation, static_cast<std::int32_t>(matieres[i]), false);
  } else {
    partiesListeTextes courts;
    for (const std::uint32_t m : matieres) courts.insert(TUtilPrecisions::LibelleCourtMatiere(base, m));
    // Some codes repeat here, so short labels are used only if they separate every group. With
    // three groups, two codes and three short labels court is true; with two short labels the
    // codes are kept.
    const bool court = courts.size() == groupes.size();
    for (std::size_t i = 0; i < groupes.size(); ++i)
      groupes[i]->AjouterPartieGeneree(relation, static_cast<std::int32_t>(matieres[i]), court);
  }
}

// For partition code -2 the first group that splits the relation gets nature -2 and the following
// ones -3; for another code each gets -1.
void TPrecisionsCoursComplexe::GenererPartiesReparties(std::uint32_t relation) {
  const TReglagesPartiesGenerees reglages = partiesReglages(Base());
  std::int32_t nature = -1;
  if (CodePartition(relation, false) == -2) {
    // A starting mark that is replaced before the first part is added, so 0 never reaches
    // AjouterPartieGeneree, which would file the part as shared.
    nature = 0;
    SetLibelleParties(relation, reglages.LibellePartition2);
  } else {
    SetLibelleParties(relation, reglages.LibellePartition1);
  }
  for (const auto& g : Groupes)
    if (g->RessourcesReparties.contains(relation)) {
      // Three groups in order receive -2, -3 and -3; a starting nature of -1 passes through
      // unchanged.
      if (nature == 0) nature = -2;
      else if (nature == -2) nature = -3;
      g->AjouterPartieGeneree(relation, nature, false);
    }
}

// The resource distribution of the groups is kept; only labels, parts and matches go.
void TPrecisionsCoursComplexe::ViderPartiesGenerees() {
  LibellesParties.clear();
  for (const auto& g : Groupes) g->ViderParties();
}

namespace {
using partiesEnsembleDe = const TEnsembleRelations TGroupeDePrecision::*;
using partiesAssociationDe = const TAssociationRelations TGroupeDePrecision::*;

// Collects the relations listed by the groups, then removes those that have a part in at least
// one. The set is not emptied first, so relations already in it are kept unless a part removes
// them.
void partiesSansPartie(const std::vector<std::unique_ptr<TGroupeDePrecision>>& groupes, partiesEnsembleDe ensembleDe,
                       partiesAssociationDe associationDe, TEnsembleRelations& ensemble) {
  for (const auto& g : groupes) ensemble.insert(((*g).*ensembleDe).begin(), ((*g).*ensembleDe).end());
  // Needs its own loop: if it were merged with the insertion, a later group could put back a
  // relation already removed for an earlier one.
  for (const auto& g : groupes)
    for (const auto& [r, valeur] : (*g).*associationDe) ensemble.erase(r);
}

// Keeps the relations that have a part in one group but lack it in another that lists them. If
// relation 7 is in two groups and only the first has its part, it is reported here and not by
// partiesSansPartie.
void partiesIncompletes(const std::vector<std::unique_ptr<TGroupeDePrecision>>& groupes, partiesEnsembleDe ensembleDe,
                        partiesAssociationDe associationDe, TEnsembleRelations& ensemble) {
  for (const auto& g : groupes)
    for (const auto& [r, valeur] : (*g).*associationDe) ensemble.insert(r);
  // Entries the caller left in the set go through the same test and may be removed.
  for (auto it = ensemble.begin(); it != ensemble.end();) {
    const bool incomplete = std::any_of(groupes.begin(), groupes.end(), [&](const auto& g) {
      return ((*g).*ensembleDe).contains(*it) && !((*g).*associationDe).contains(*it);
    });
    // The iterator returned by erase is used to go on, since the erased one is no longer valid.
    it = incomplete ? std::next(it) : ensemble.erase(it);
  }
}
}  // namespace

// Starting from empty sets, this result and that of PartageesIncompletes have no relation in
// common: one needs no part at all, the other at least one. The same holds for the split pair.
void TPrecisionsCoursComplexe::PartageesSansPartie(TEnsembleRelations& ensemble) const {
  partiesSansPartie(Groupes, &TGroupeDePrecision::RessourcesPartagees, &TGroupeDePrecision::PartiesPartagees, ensemble);
}
void TPrecisionsCoursComplexe::RepartiesSansPartie(TEnsembleRelations& ensemble) const {
  partiesSansPartie(Groupes, &TGroupeDePrecision::RessourcesReparties, &TGroupeDePrecision::PartiesReparties, ensemble);
}
void TPrecisionsCoursComplexe::PartageesIncompletes(TEnsembleRelations& ensemble) const {
  partiesIncompletes(Groupes, &TGroupeDePrecision::RessourcesPartagees, &TGroupeDePrecision::PartiesPartagees,
                     ensemble);
}
void TPrecisionsCoursComplexe::RepartiesIncompletes(TEnsembleRelations& ensemble) const {
  partiesIncompletes(Groupes, &TGroupeDePrecision::RessourcesReparties, &TGroupeDePrecision::PartiesReparties,
                     ensemble);
}

}  // namespace brevanor
