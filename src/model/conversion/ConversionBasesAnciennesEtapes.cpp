// The conversion's own steps over courses, relations and precisions of older bases.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/establishment/RepartitionCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/FractionnementCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// How many courses a room takes at once, as the relations see it.
std::uint32_t ecSimultane(TContexteApplication& contexte, std::int32_t numero, TNetBase* base, std::uint8_t genre,
                          std::uint32_t ressource) {
  // The relations service answers first when it is installed; otherwise the count comes straight
  // from the base.
  if (IRessourcesRelations* r = ServicesRelations(contexte, numero).Ressources)
    return r->NombreSimultane(genre, ressource);
  return NombreSimultaneRessource(base, genre, ressource);
}

// The course's first relation to the resource of that genre, the one named first when it is one.
std::uint32_t ecRelationDe(const TPrecisionsCoursComplexe& p, std::uint8_t genre, std::uint32_t ressource,
                           std::uint32_t nommee) {
  const std::vector<std::uint32_t> relations = p.RelationsDeRessource(genre, ressource);
  // Zero stands for "no relation" here, and the callers test for it before touching the
  // precisions.
  if (relations.empty()) return 0;
  // With relations 12 and 15, naming 15 gives 15, while naming 9, which the course does not have,
  // falls back to 12.
  return std::find(relations.begin(), relations.end(), nommee) != relations.end() ? nommee : relations.front();
}

// One old precision applied to the precisions of its course.
void ecAppliquer(TContexteApplication& contexte, std::int32_t numero, TPrecisionsCoursComplexe& p,
                 std::uint32_t precision) {
  TNetBase* base = p.Base();
  TypePrecisionAncienne a;
  if (!LirePrecisionAncienne(base, precision, a)) return;
  // Everything below hangs on the teacher's group: a precision whose teacher has no relation to
  // the course, or whose relation has no group index, is dropped without changing p.
  const std::uint32_t relationProf = ecRelationDe(p, GenreProfesseur, a.Professeur, 0);
  if (relationProf == 0) return;
  const std::int32_t indice = p.IndiceGroupeDeProfesseur(relationProf);
  if (indice < 0) return;
  switch (a.Genre) {
    case GenreGroupe:
    case GenrePartieDeClasse:
      // The group or part is looked up by the precision's own relation first, so that a resource
      // present several times in the course is tied to the relation the precision meant.
      if (const std::uint32_t r = ecRelationDe(p, a.Genre, a.Ressource, a.Relation); r != 0)
        p.SetExclusive(r, indice, 1);
      break;
    case GenreClasse:
      // The class is split between the teachers: this group takes its share, the others keep
      // theirs.
      if (const std::uint32_t r = ecRelationDe(p, a.Genre, a.Ressource, a.Relation); r != 0)
        p.SetRepartie(r, indice, true);
      break;
    case GenreSalle: {
      // A room taking two courses or more passes over its relations already given to a teacher.
      const bool plusieurs = ecSimultane(contexte, numero, base, GenreSalle, a.Ressource) >= 2;
      // For a room that takes a single course this predicate is false throughout, so no relation
      // is passed over. From two courses up, a relation whose primary is already non-zero is
      // reported as given, which leaves it to the teacher who holds it.
      const auto donnee = [&](std::uint32_t r) {
        const auto it = p.Primaires.find(r);
        return plusieurs && it != p.Primaires.end() && it->second != 0;
      };
      for (std::uint32_t r : RelationsCouvertesParPrecision(base, precision, donnee)) p.AffecterPrimaire(r, relationProf);
      break;
    }
    default: break;
  }
  // The group's name is read from the teacher's relation and copied only when there is one, so an
  // empty name does not overwrite what the precisions hold.
  const std::string nom = TRelationCoursRessource::GetNomGroupe(base, relationProf);
  if (!nom.empty()) p.SetNomGroupe(indice, nom);
}

}  // namespace

// Turns the old distribution mode of a course into the kind handed to RepartirCoursComplexe. A
// result of -1 means there is nothing to convert, and the caller stops on it: mode 0 gives -1 with
// one teacher but 1 with two. The other modes ignore the number of teachers, and a mode not
// listed, such as 5, gives 0.
std::int32_t GenreRepartitionPrecisionsConverties(std::uint8_t mode, std::int32_t professeurs) {
  switch (mode) {
    case 0: return professeurs == 1 ? -1 : 1;
    case 1: return 1;
    case 2:
    case 7: return 3;
    case 3:
    case 6: return 2;
    case 4: return 4;
    default: return 0;
  }
}

// Rebuilds one simple course from its old precisions: they are gathered, applied in memory to a
// TPrecisionsCoursComplexe, saved, and then the course is handed to the distribution step. The
// answer is true only once the save has succeeded; a course that is not simple, has nothing to
// convert or fails on the way gives false.
bool ConvertirPrecisionsDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr || TCours::Table(base) == nullptr || TCours::GetParente(base, cours) != PC_CoursSimple)
    return false;
  // The numbers are copied out first, so the walk over the old precisions is over before anything
  // is applied or saved.
  std::vector<std::uint32_t> anciennes;
  (void)PourChaquePrecisionDuCours(base, cours, [&](std::uint32_t p) {
    anciennes.push_back(p);
    return false;
  });
  const std::uint8_t mode = TCours::GetModeRepartition(base, cours);
  // A course without old precisions still goes on when its mode is not 0, because the mode alone
  // asks for a distribution.
  if (anciennes.empty() && mode == 0) return false;
  std::int32_t genre = 0;
  // Building, filling and saving the precisions all sit in the try, so an ExceptionPrecisions from
  // one course becomes a plain false and ConvertirPrecisions can move to the next course.
  try {
    TPrecisionsCoursComplexe precisions(contexte, numeroBase, cours, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
    precisions.Initialiser();
    genre = GenreRepartitionPrecisionsConverties(mode, precisions.NombreProfesseurs());
    // This leaves before the old precisions are applied and before the save, so a course of mode 0
    // with a single teacher is not rewritten.
    if (genre < 0) return false;
    for (std::uint32_t p : anciennes) ecAppliquer(contexte, numeroBase, precisions, p);
    // A null result means the save went through. Otherwise the error belongs to this function,
    // which frees it and reports no conversion.
    if (TResultat* erreur = precisions.Enregistrer(false)) {
      Liberer(erreur);
      return false;
    }
  } catch (const ExceptionPrecisions&) {
    return false;
  }
  // The distribution comes after the save and outside the try. The cast loses nothing, since
  // negative kinds have already returned and the remaining ones run from 0 to 4. Without installed
  // steps the course keeps its saved precisions and still counts as converted.
  if (IEtapesConversion* etapes = EtapesConversionInstallees(contexte, numeroBase))
    etapes->RepartirCoursComplexe(cours, static_cast<std::uint8_t>(genre));
  return true;
}

// Treats the courses one at a time in two steps: relations that merely repeat the course's subject
// are given the empty subject, then the course's old precisions are converted. The conversion
// therefore starts from relations already rid of the repeated subject.
void ConvertirPrecisions(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || TRelationCoursRessource::Table(base) == nullptr) return;
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(contexte, numeroBase).References;
  const std::uint32_t vide = refs != nullptr ? refs->MatiereVide() : TMatiere::NumeroVide(base);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::uint32_t cours : NumerosSelonIndex(table, 0)) {
    const std::uint32_t matiere = TCours::GetMatiere(base, cours);
    // When the course itself has the empty subject, a relation with the same subject is already in
    // the wanted state, so only the second step is run.
    if (matiere != vide) {
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
        TypeRelationCoursRessource rel;
        if (!TypeQo::LireArticle(TRelationCoursRessource::Table(base)->Curseur(), r, &rel)) continue;
        // A relation with a subject of its own is a real difference and is kept. One whose weeks
        // do not meet the year at all is left alone too.
        if (rel.Matiere != matiere || (rel.DomaineRelation & annee).EstVide()) continue;
        TResultat* resultat = nullptr;
        // A relation the order refuses keeps its subject; the conversion goes on.
        (void)ModifierPrecisionRelationCoursRessource(&contexte, numeroBase, r, MPMatiere, {}, 0, 0, vide, &resultat);
        Liberer(resultat);
      }
    }
    (void)ConvertirPrecisionsDuCours(contexte, numeroBase, cours);
  }
}

// Replaces the neutral weighting by 0 in the relations that refer to it, and returns how many
// relations were actually written.
std::uint32_t PonderationNeutreRelations(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TRelationCoursRessource::Table(base) : nullptr;
  if (table == nullptr) return 0;
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(contexte, numeroBase).References;
  const std::uint32_t neutre = refs != nullptr ? refs->PonderationNeutre() : TPonderation::NumeroNeutre(base);
  // With no neutral weighting known, 0 would be both the value sought and the value written, so
  // there is nothing to do.
  if (neutre == 0) return 0;
  std::uint32_t n = 0;
  // The guard is created before the first read through the table's cursor and lives until the
  // return, so it spans the reads and the writes of the loop.
  const TPositionGardee garde(table);
  for (std::uint32_t r : ArticlesReferencant(table, "Ponderation", neutre)) {
    TypeRelationCoursRessource rel;
    // The weighting is checked again on the article just read, so that one which no longer carries
    // the neutral number is not rewritten.
    if (!TypeQo::LireArticle(table->Curseur(), r, &rel) || rel.Ponderation != neutre) continue;
    rel.Ponderation = 0;
    if (TypeQo::Modifier(table->Curseur(), r, &rel)) ++n;
  }
  return n;
}

// Deletes the availabilities attached to child courses in a single order. The count is all or
// nothing: the number of availabilities submitted when the order succeeds, 0 when it fails.
std::uint32_t SupprimerDisponibilitesCoursFils(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TableDisponibilite(base) : nullptr;
  if (table == nullptr || TCours::Table(base) == nullptr) return 0;
  // The numbers are collected first and the guard's block is closed before the deletion, so the
  // table is not being walked while its articles disappear.
  std::vector<std::uint32_t> supprimees;
  {
    const TPositionGardee garde(table);
    for (std::uint32_t d : NumerosSelonIndex(table, 0)) {
      TypeDisponibilite a;
      // The genre test must come before the parentage test: NumeroArticle is a course number only
      // when GenreArticle says so.
      if (TypeQo::LireArticle(table->Curseur(), d, &a) && a.GenreArticle == GA_Cours &&
          TCours::GetParente(base, a.NumeroArticle) == PC_CoursFils)
        supprimees.push_back(d);
    }
  }
  if (supprimees.empty()) return 0;
  TResultatParCode* resultat = nullptr;
  const bool ok = SupprimerDisponibilites(base, supprimees, &resultat);
  Liberer(resultat);
  return ok ? static_cast<std::uint32_t>(supprimees.size()) : 0;
}

}  // namespace brevanor

namespace brevanor {

// Looks again at the groups whose level is the one bearing the translated first-level label. A
// group created by distribution takes the level its components share; another group takes the
// level bearing its own name, provided it has no components. The rest keep their level, and the
// result counts the groups written.
std::uint32_t CorrigerNiveauxGroupes(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TAccesGroupes::Table(base) : nullptr;
  IServicesGroupes* services = ServicesDesGroupes(contexte, numeroBase);
  if (table == nullptr || services == nullptr) return 0;
  std::string libelle;
  TraduireCle("WinRessoLibelleNiveau1", libelle);
  const std::uint32_t premier = services->NiveauDeNom(libelle);
  // Without a level of that name there is no group to recognise, and comparing with 0 would pick
  // up groups that have no level.
  if (premier == 0) return 0;
  std::uint32_t n = 0;
  for (std::uint32_t g : NumerosSelonIndex(table, 0)) {
    TypeGroupe a;
    if (!TAccesGroupes::LireArticle(base, g, a) || a.Niveau != premier) continue;
    const auto composantes = TAccesGroupes::ComposantesDeGroupe(base, g);
    std::uint32_t niveau = 0;
    if (a.CreeParRepartition != 0) {
      // The level every component shares: a class's own, a part's class's.
      bool premiere = true;
      // Components of levels 3 and 3 give 3; levels 3 and 5 give 0, meaning no common level.
      for (const auto& [genre, c] : composantes) {
        const std::uint32_t classe = genre == GenreClasse ? c : TAccesPartiesDeClasse::GetClasse(base, c);
        const std::uint32_t v = TAccesClasses::GetNiveau(base, classe);
        if (premiere) niveau = v;
        else if (v != niveau) niveau = 0;
        premiere = false;
        // Once at 0 the answer cannot become a level again, so the remaining components need not
        // be read.
        if (niveau == 0) break;
      }
    } else if (composantes.empty()) {
      niveau = services->NiveauDeNom(LireTexteCourt(&a.Nom));
    }
    // Zero means that no level could be deduced; the group then keeps the one it has rather than
    // losing it.
    if (niveau == 0 || niveau == a.Niveau) continue;
    a.Niveau = niveau;
    if (TypeQo::Modifier(table->Curseur(), g, &a)) ++n;
  }
  return n;
}

// Goes through the links between class parts, taking a link and its reverse together, and sets the
// flag on the relations of two parts of the same class. The branch depends on whether the parts
// are compatible. The result counts the relations covered by the orders that succeeded.
std::uint32_t CorrigerPartiesLiees(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TRelationPartiesDeClasse::Table(base) : nullptr;
  if (table == nullptr) return 0;
  std::set<std::uint32_t> vus;
  std::uint32_t n = 0;
  for (std::uint32_t lien : NumerosSelonIndex(table, 0)) {
    if (vus.contains(lien)) continue;
    TypeRelationPartiesDeClasse l;
    if (!TRelationPartiesDeClasse::Lire(base, lien, l)) continue;
    // The same pair may be stored the other way round; asking for the parts swapped finds that
    // link, or 0 when there is none.
    const std::uint32_t inverse = TRelationPartiesDeClasse::Numero(base, l.Partie2, l.Partie1);
    // Both directions are marked before the tests below, so a pair that is skipped is not examined
    // again from its other side.
    vus.insert(lien);
    if (inverse != 0) vus.insert(inverse);
    if (l.Partie1 == l.Partie2) continue;
    if (TAccesPartiesDeClasse::GetClasse(base, l.Partie1) != TAccesPartiesDeClasse::GetClasse(base, l.Partie2))
      continue;
    const bool partagent = !TRelationPartiesDeClasse::PartiesIncompatibles(base, l.Partie1, l.Partie2);
    TResultatParCode* resultat = nullptr;
    if (partagent) {
      // Compatible parts of one partition are left as they are; from different partitions, the
      // relations between the two parts are changed together in one order.
      if (TAccesPartiesDeClasse::GetPartition(base, l.Partie1) == TAccesPartiesDeClasse::GetPartition(base, l.Partie2))
        continue;
      const std::vector<std::uint32_t> liens = TRelationPartiesDeClasse::RelationsEntreParties(base, l.Partie1, l.Partie2);
      if (ModifierDrapeauTableauRelations(base, liens, true, true, &resultat)) n += static_cast<std::uint32_t>(liens.size());
      Liberer(resultat);
    } else {
      // Incompatible parts have their link and its reverse changed by separate orders, so one may
      // succeed and be counted while the other is refused.
      for (std::uint32_t r : {lien, inverse}) {
        if (r == 0) continue;
        if (ModifierDrapeauRelation(base, r, true, true, &resultat)) ++n;
        Liberer(resultat);
        // The pointer has just been freed; clearing it keeps the next turn from handing the old
        // address on again.
        resultat = nullptr;
      }
    }
  }
  return n;
}

}  // namespace brevanor

namespace brevanor {

namespace {

// Tells whether the children can keep their identifiers. Children 7, 8 and 7 fail on the
// repetition, and so does an identifier of 0 or a child that cannot be read; an empty list passes.
bool ecIdentifiantsUniques(TNetBase* base, const std::vector<std::uint32_t>& fils) {
  std::set<std::uint32_t> vus;
  for (std::uint32_t f : fils) {
    TypeCours c;
    if (!TCours::Lire(base, f, c) || c.IdentifiantCours == 0 || !vus.insert(c.IdentifiantCours).second) return false;
  }
  return true;
}

}  // namespace

// Gives new identifiers to the children of fathers sharing one identifier, as soon as one of these
// fathers has children without distinct identifiers. Children of the same rank under the different
// fathers receive the same new identifier, which keeps them matched. The result counts the
// children written.
std::uint32_t RenumeroterIdentifiantsCoursFils(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return 0;
  std::set<std::uint32_t> faits;
  std::uint32_t n = 0;
  for (std::uint32_t pere : NumerosSelonIndex(table, 0)) {
    if (faits.contains(pere) || TCours::GetParente(base, pere) != PC_CoursPere) continue;
    TypeCours p;
    if (!TCours::Lire(base, pere, p)) continue;
    // The fathers of its identifier, itself first.
    std::vector<std::uint32_t> peres{pere};
    // Identifier 0 links nothing, so such a father is treated alone.
    if (p.IdentifiantCours != 0)
      for (std::uint32_t autre : TCours::CoursDeMemeIdentifiant(base, p.IdentifiantCours))
        if (autre != pere && !faits.contains(autre) && TCours::GetParente(base, autre) == PC_CoursPere)
          peres.push_back(autre);
    // The whole family is marked at once; otherwise each of its fathers would start the same
    // renumbering again.
    faits.insert(peres.begin(), peres.end());
    bool uniques = true;
    // Each father's children are checked separately, because the same identifier under two fathers
    // of the family is the expected match and not a repetition.
    for (std::uint32_t q : peres) uniques = uniques && ecIdentifiantsUniques(base, TCours::GetCoursFils(base, q));
    if (uniques) continue;
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
    std::vector<std::uint32_t> nouveaux;
    // The series is fixed before any child is written. If the next identifier is 100 and the first
    // father has three children, it is 100, 101 and 102.
    for (std::size_t k = 0; k < fils.size(); ++k) nouveaux.push_back(TCours::IdentifiantSuivant(base) + static_cast<std::uint32_t>(k));
    // The first father is at the head of the list, so its children use up the series before a
    // longer list of another father asks for identifiers beyond it.
    for (std::uint32_t q : peres) {
      const std::vector<std::uint32_t> siens = TCours::GetCoursFils(base, q);
      for (std::size_t k = 0; k < siens.size(); ++k) {
        TypeCours c;
        if (!TCours::Lire(base, siens[k], c)) continue;
        // A child beyond the first father's count takes identifiers after them.
        c.IdentifiantCours = k < nouveaux.size() ? nouveaux[k] : TCours::IdentifiantSuivant(base);
        if (TypeQo::Modifier(table->Curseur(), siens[k], &c)) ++n;
      }
    }
  }
  return n;
}

}  // namespace brevanor

namespace brevanor {

// Moves weightings and alternations from the relations of child courses up to the child itself,
// then resets them on the relations. The result adds up relations and courses written, so one
// child with two changed relations can count for three.
std::uint32_t ReporterPonderationsEtAlternances(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* cours = base != nullptr ? TCours::Table(base) : nullptr;
  TNetGenre* relations = cours != nullptr ? TRelationCoursRessource::Table(base) : nullptr;
  if (relations == nullptr) return 0;
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(contexte, numeroBase).References;
  const std::uint32_t vide = refs != nullptr ? refs->AlternanceVide() : TAlternance::NumeroVide(base);
  IEtapesConversion* etapes = EtapesConversionInstallees(contexte, numeroBase);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t n = 0;
  for (std::uint32_t c : NumerosSelonIndex(cours, 0)) {
    TypeCours fils, pere;
    if (!TCours::Lire(base, c, fils) || fils.Parente != PC_CoursFils || fils.StatutCours != StatutCoursNormal) continue;
    if (!TCours::Lire(base, TCours::GetCoursPere(base, c), pere)) continue;
    // This copy is what decides at the end whether the child needs writing.
    const TypeCours avant = fils;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, c)) {
      TypeRelationCoursRessource rel;
      // A relation limited to part of the year cannot speak for the whole course, so it keeps its
      // own values.
      if (!TypeQo::LireArticle(relations->Curseur(), r, &rel) || (rel.DomaineRelation & annee) != annee) continue;
      // Noted before the two fields are reset, since afterwards nothing would show that the
      // relation has to be written.
      const bool aChanger = rel.Ponderation != 0 || rel.Alternance != vide;
      if (rel.Ponderation != 0) {
        // The child takes the value only while it still has its father's. With father and child at
        // 4 and relations at 7 then 9, the child becomes 7 and the second relation no longer
        // changes it; both relations end at 0.
        if (fils.Ponderation == pere.Ponderation) fils.Ponderation = rel.Ponderation;
        rel.Ponderation = 0;
      }
      if (rel.Alternance != vide) {
        // The relation's alternation is taken when the child has none different from its father's,
        // or when its week choice differs. A child with its own alternation and the father's week
        // choice goes to the other branch.
        if (fils.Alternance == pere.Alternance || fils.ChoixSemaine != pere.ChoixSemaine) {
          fils.Alternance = rel.Alternance;
        } else if (etapes != nullptr) {
          // The alternation that stands for the week choice (none known: the course keeps its own).
          if (const std::uint32_t a = etapes->AlternanceDuChoixSemaine(fils.ChoixSemaine); a != 0) fils.Alternance = a;
        }
        rel.Alternance = vide;
      }
      if (aChanger && TypeQo::Modifier(relations->Curseur(), r, &rel)) ++n;
    }
    if ((fils.Ponderation != avant.Ponderation || fils.Alternance != avant.Alternance) &&
        TypeQo::Modifier(cours->Curseur(), c, &fils))
      ++n;
  }
  return n;
}

}  // namespace brevanor

namespace brevanor {

// Groups the courses by identifier, holding the Ident of each. Courses with identifier 0 or that
// cannot be read do not appear. ReinitialiserIdentifiantsCours compares such a picture, passed to
// it as lus, with a fresh one.
TMembresIdentifiantsCours MembresIdentifiantsCours(TNetBase* base) {
  TMembresIdentifiantsCours membres;
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return membres;
  for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
    TypeCours c;
    if (TCours::Lire(base, n, c) && c.IdentifiantCours != 0) membres[c.IdentifiantCours].insert(c.Ident);
  }
  return membres;
}

// Clears course identifiers. Without calendars, every readable course with an identifier is
// concerned; with calendars, only the courses that joined a group whose size differs from the one
// in lus.
std::uint32_t ReinitialiserIdentifiantsCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TMembresIdentifiantsCours& lus) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return 0;
  const bool calendriers = TCalendrier::Table(base) != nullptr && TCalendrier::Nombre(base) != 0;
  // Taken before the loop, so that identifiers cleared along the way do not change the sizes being
  // compared.
  const TMembresIdentifiantsCours maintenant = MembresIdentifiantsCours(base);
  std::uint32_t changes = 0;
  for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, n, c) || c.IdentifiantCours == 0) continue;
    if (calendriers) {
      const auto avant = lus.find(c.IdentifiantCours);
      const std::set<std::uint32_t> vide;
      const std::set<std::uint32_t>& membresLus = avant != lus.end() ? avant->second : vide;
      const auto apres = maintenant.find(c.IdentifiantCours);
      // If identifier 5 had courses 1 and 2 and now has 1, 2 and 3, the sizes differ and course 3
      // alone is cleared. An identifier absent from lus counts as an empty group, so all its
      // courses are cleared.
      if (apres == maintenant.end() || apres->second.size() == membresLus.size()) continue;
      if (membresLus.contains(c.Ident)) continue;
    }
    c.IdentifiantCours = 0;
    if (TypeQo::Modifier(table->Curseur(), n, &c)) ++changes;
  }
  return changes;
}

}  // namespace brevanor

namespace brevanor {

namespace {

using TServicesConversionEtat = TEtatsParBase<TServicesConversion>;
// The address of this constant, not its value, is the key under which the services are found, so
// it must remain a distinct object.
const char ecServicesCle = 0;

constexpr std::uint8_t ecGenreQuestion = 1;
constexpr std::uint8_t ecOui = 1, ecNon = 2;
// The answer is a code of its own and not one of the button bits above, hence the separate
// constant for the same "yes".
constexpr std::int32_t ecReponseOui = 6;

// Each layout of the print kinds changed by the change given (which answers whether it changed
// the columns, told the layout's print kind); false when the layouts are out of reach.
template <class F>
bool ecPourChaqueMiseEnPage(TContexteApplication& contexte, std::int32_t numeroBase, F&& changer) {
  IMisesEnPageCoursConversion* mises = ServicesConversion(contexte, numeroBase).MisesEnPage;
  if (mises == nullptr) return false;
  for (std::uint8_t genre : GenresImpressionColonnesCours) {
    std::vector<TColonneImpressionCours> colonnes;
    // A layout that cannot be read is skipped without ending the walk or changing the answer.
    if (!mises->Colonnes(genre, colonnes)) continue;
    if (changer(*mises, genre, colonnes)) mises->ModifierColonnes(genre, colonnes);
  }
  // True says that the layouts were reachable, even when no column was changed.
  return true;
}

}  // namespace

TServicesConversion& ServicesConversion(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesConversionEtat::Obtenir(contexte, &ecServicesCle, numeroBase);
}

// Resets the grid options when the display option is 3 and the options are not locked. True means
// the parameters could be consulted, whether or not a reset took place.
bool CorrigerOptionGrille(TContexteApplication& contexte, std::int32_t numeroBase) {
  IParametresGrilleConversion* grille = ServicesConversion(contexte, numeroBase).Grille;
  if (grille == nullptr) return false;
  if (!grille->OptionGrilleVerrouillee() && grille->OptionAffichageGrille() == 3) grille->ReinitialiserOptionsGrille();
  return true;
}

bool MarquerColonneCoursImpression(TContexteApplication& contexte, std::int32_t numeroBase) {
  return ecPourChaqueMiseEnPage(contexte, numeroBase, [](IMisesEnPageCoursConversion&, std::uint8_t, auto& colonnes) {
    for (TColonneImpressionCours& c : colonnes)
      if (c.Numero == 10) {
        // The flag is a bit, so the others survive: 5 becomes 7, while 6 already has it and the
        // layout is not written again. The search ends at the first column numbered 10.
        if ((c.Drapeaux & 2) != 0) return false;
        c.Drapeaux |= 2;
        return true;
      }
    return false;
  });
}

// Takes the two named columns out of the checked leading part of each layout and puts them back
// just after the last displayed column of that part. Columns beyond the checked part are neither
// searched nor considered displayed.
bool CorrigerOrdreColonnesImpression(TContexteApplication& contexte, std::int32_t numeroBase) {
  const auto corriger = [](IMisesEnPageCoursConversion& mises, std::uint8_t genre, auto& colonnes) {
    const std::vector<TColonneImpressionCours> avant = colonnes;
    // Capped by the real number of columns, so the iterators built from it stay within the list.
    std::size_t verifiees = std::min<std::size_t>(mises.NombreColonnesVerifiees(genre), colonnes.size());
    std::vector<TColonneImpressionCours> deplacees;
    for (std::string_view nom : {"ColCoursImpressionMonoBloc", "ColCoursImpressionSeancesprofs"}) {
      // Recomputed on every turn, because erasing a column invalidates the previous iterators and
      // shortens the checked part by one.
      const auto fin = colonnes.begin() + static_cast<std::ptrdiff_t>(verifiees);
      const auto it = std::find_if(colonnes.begin(), fin, [&](const TColonneImpressionCours& c) { return c.Nom == nom; });
      if (it == fin) continue;
      deplacees.push_back(*it);
      colonnes.erase(it);
      --verifiees;
    }
    if (deplacees.empty()) return false;
    // With A displayed, the moved column, B displayed and C hidden, removal leaves A, B, C; the
    // insertion point is 2 and the result is A, B, the moved column, C. If nothing is displayed
    // the columns go to the front.
    std::size_t apres = 0;
    for (std::size_t i = 0; i < verifiees; ++i)
      if (colonnes[i].Affichee) apres = i + 1;
    colonnes.insert(colonnes.begin() + static_cast<std::ptrdiff_t>(apres), deplacees.begin(), deplacees.end());
    // A column put back where it was leaves the list equal to the copy, and the layout is then not
    // written.
    return colonnes != avant;
  };
  return ecPourChaqueMiseEnPage(contexte, numeroBase, corriger);
}

bool CorrigerNomsGroupesPrecision(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TServicesConversion& services = ServicesConversion(contexte, numeroBase);
  if (services.Corrections == nullptr) return false;
  const std::set<std::uint32_t> corriges = services.Corrections->CorrigerNomsGroupesPrecision();
  // The corrections are already made at this point; the question concerns only whether to extract
  // the corrected courses, so it is not asked without any or without an extraction service.
  if (corriges.empty() || services.Extraction == nullptr) return true;
  if (AfficherMessageDonnees(&contexte, TraduireOuCle("VazUroVoCorrectionPreciNomDeGroupe"), ecGenreQuestion,
                             ecOui | ecNon) == ecReponseOui)
    services.Extraction->ExtraireCours(corriges);
  return true;
}

// Finds fathers with a child whose place does not fit, puts those children back at the start,
// places the father again and undoes the personalisation. The extraction marks are then rebuilt so
// that the courses treated stand out, and their numbers are returned.
std::set<std::uint32_t> ConvertirCoursPersonnalises(TContexteApplication& contexte, std::int32_t numeroBase) {
  std::set<std::uint32_t> traites;
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr) return traites;
  const std::uint32_t places = TCours::NonPlace(base);
  const auto estPlace = [](const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; };
  std::set<std::uint32_t> peres;
  for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
    TypeCours f, p;
    if (!TCours::Lire(base, n, f) || f.StatutCours != SC_EnseignementNormal || f.Parente != PC_CoursFils) continue;
    if (!TCours::LirePere(base, n, p)) continue;
    const bool pereSansPlace = !estPlace(p) || p.Place >= places;
    // A child's place is an offset within its father. With 100 places, a father at 96 and a child
    // at offset 2 lasting 3 reach 101, so the father is retained. The father's own place counts
    // only for a child in a placed state.
    if (f.Place >= places ||
        (estPlace(f) && (pereSansPlace || f.Place >= p.Duree || p.Place + f.Place + f.Duree > places)))
      peres.insert(f.CoursPere);
  }
  // Leaving here precedes every write, so a base without such courses keeps its extraction marks.
  if (peres.empty()) return traites;
  TypeDomaineHebdomadaire annee;
  for (std::int32_t w = 1; w <= 52; ++w) annee.Inclure(w);
  for (std::uint32_t pere : peres) {
    // The offsets go back to 0 before the father is placed again, so that the placing does not
    // start from the old ones.
    for (std::uint32_t fils : TCours::GetCoursFils(base, pere)) {
      TypeCours f;
      if (!TCours::Lire(base, fils, f) || f.Place == 0) continue;
      f.Place = 0;
      (void)TypeQo::Modifier(table->Curseur(), fils, &f);
    }
    DeposerCoursSurDomaine(base, pere, annee, false);
  }
  std::set<std::uint32_t> aRafraichir;
  (void)Depersonnaliser(base, false, peres, &traites, &aRafraichir);
  // Old marks are removed from the whole table first; the courses treated receive theirs at the
  // end, after the extraction has been dealt with.
  for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, n, c) || c.EstExtrait == 0) continue;
    c.EstExtrait = 0;
    (void)TypeQo::Modifier(table->Curseur(), n, &c);
  }
  if (IExtractionCoursConversion* extraction = ServicesConversion(contexte, numeroBase).Extraction) {
    const std::string texte = TraduireOuCle("VazUroVoCertainsCoursPersonnalises") + "\r\n" +
                              TraduireOuCle("VazUroVoCertainsCoursPersonnalisesSuite") + "\r\n" +
                              TraduireOuCle("VazUroVoCertainsCoursPersonnalisesFin");
    if (AfficherMessageDonnees(&contexte, texte, ecGenreQuestion, ecOui | ecNon,
                               TraduireOuCle("VazUrovoErreurLorsDelaFusionConversion")) == ecReponseOui)
      extraction->ExtraireTousLesCours();
    else
      extraction->RetirerExtraction(aRafraichir);
  }
  for (std::uint32_t n : traites) {
    TypeCours c;
    if (!TCours::Lire(base, n, c)) continue;
    c.EstExtrait = 1;
    (void)TypeQo::Modifier(table->Curseur(), n, &c);
  }
  // The session is told of a modification only when at least one course was treated.
  if (!traites.empty())
    if (IServicesRepartition* services = ServicesRepartition(contexte, numeroBase)) services->SignalerModificationSession();
  return traites;
}

}  // namespace brevanor
