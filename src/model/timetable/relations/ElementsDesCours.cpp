/*
 * Gathers what surrounds a resource in a course, such as teachers, groups, rooms, subjects,
 * alternations or sites, one kind per call. CollecterElementsDesCours does the work; the entries
 * for a student or a relation find the resource and its rank, then call it, and the subject
 * queries read the sets it fills. Classes and parts already covered by a group of the course are
 * filtered through a working set shared per base, which must not be in use by two computations at
 * once. The rest carries values the other way: from a child course to its father's teacher
 * relation, and from a list of courses to the precisions of a complex course.
 */
#include "model/timetable/relations/ElementsDesCours.h"

#include <algorithm>

#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/ServicesPrecisions.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRel = TRelationCoursRessource;

// The services of a base, and its items module's own working set.
using TExtensionServicesPrecisions = TEtatsParBase<TServicesPrecisions>;
const char cleServicesPrecisions = 0;

IRessourcesClasses* elementsClasses(TNetBase* base) { return RessourcesClasses(base); }

IReferencesPrecisions* elementsReferences(TNetBase* base) {
  // Null covers a base without context as well as references that were not installed, so callers
  // have a single test to make.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesPrecisions(*base->Contexte(), base->GetNumero()).References;
}

std::uint32_t elementsAlternanceVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  // Without the service the empty alternation is 0, and any non-zero alternation then counts as a
  // specific one.
  return r != nullptr ? r->AlternanceVide() : 0;
}

void elementsAjouter(TEnsembleNumeros& ensemble, const std::vector<std::uint32_t>& numeros) {
  // Inserting into a set merges duplicates, so several resources can add to the same elements.
  ensemble.insert(numeros.begin(), numeros.end());
}

std::vector<std::uint32_t> elementsRessources(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                              const TypeDomaineHebdomadaire& semaines) {
  return TRel::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines);
}

// The course's classes and parts that no group of the course holds as components.
void elementsClassesHorsGroupes(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                TypeElementsDesCours& e) {
  for (const std::uint8_t g : {GenreClasse, GenrePartieDeClasse})
    for (const std::uint32_t n : elementsRessources(base, cours, g, semaines))
      if (!EstComposanteCouverte(base, g, n, cours, semaines)) e.RessourcesParGenre[g].insert(n);
}

// The alternation of a course over all 52 weeks that is the standard one of its week kind.
bool elementsAlternanceStandard(TNetBase* base, const TypeCours& c, std::uint32_t alternance) {
  // A course that does not run over the full 52 weeks has no standard alternation, whatever its
  // name.
  if (c.DomaineCours != TypeDomaineHebdomadaire::AnneeEntiere()) return false;
  IReferencesPrecisions* r = elementsReferences(base);
  if (r == nullptr) return false;
  const char* cle = nullptr;
  switch (c.Periode) {
    case PS_SemaineAB: cle = "WinAlternanceH"; break;
    case PS_SemaineQ: cle = "WinAlternanceQ"; break;
    case PS_SemaineA: cle = "WinAlternanceQ1"; break;
    case PS_SemaineB: cle = "WinAlternanceQ2"; break;
    default: return false;
  }
  std::string standard;
  TraduireCle(cle, standard);
  // The comparison is made on names: the translated text of the key must equal the name of the
  // alternation exactly. A renamed alternation therefore stops being the standard one.
  return r->NomAlternance(alternance) == standard;
}

void elementsAlternance(TNetBase* base, const TypeCours& c, std::uint32_t alternance, TypeElementsDesCours& e,
                        bool specifiqueSiNonVide) {
  // For these three statuses no alternation is collected, and Specifique keeps the value it had.
  if (c.StatutCours == SC_Remplacement || c.StatutCours == SC_Annule || c.StatutCours == SC_Permanence) return;
  // A standard alternation is left out, so an empty set can mean a usual rhythm and not just a
  // missing value.
  if (elementsAlternanceStandard(base, c, alternance)) return;
  e.Alternances.insert(alternance);
  // If the empty alternation is number 1, a relation with 5 is specific, while one with 1 is
  // collected but not specific.
  if (specifiqueSiNonVide) e.Specifique = alternance != elementsAlternanceVide(base);
}

void elementsSitesDesSalles(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            TypeElementsDesCours& e) {
  IReferencesPrecisions* r = elementsReferences(base);
  if (r == nullptr) return;
  // A room without a site answers 0, which is not put in the set.
  for (const std::uint32_t salle : elementsRessources(base, cours, GenreSalle, semaines))
    if (const std::uint32_t site = r->SiteDeSalle(salle)) e.Sites.insert(site);
}

// The course's own value of kinds 4 to 8.
void elementsValeurDuCours(TNetBase* base, std::uint8_t type, const TypeCours& c, std::uint32_t cours,
                           const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& e) {
  switch (type) {
    // Subject and weighting are inserted even when they are 0; the site and the label are inserted
    // only when set.
    case ECMatieres: e.Matieres.insert(c.Matiere); break;
    case ECPonderations: e.Ponderations.insert(c.Ponderation); break;
    case ECAlternances: elementsAlternance(base, c, c.Alternance, e, false); break;
    case ECSites:
      if (c.Site != 0) e.Sites.insert(c.Site);
      elementsSitesDesSalles(base, cours, semaines, e);
      break;
    case ECLibellesCours:
      if (c.LibelleCours != 0) e.LibellesCours.insert(c.LibelleCours);
      break;
    default: break;
  }
}

void elementsDeProfesseur(TNetBase* base, std::uint8_t type, const TypeCours& c, std::uint32_t cours,
                          const TypeRelationCoursRessource& relation, std::uint32_t numeroRelation,
                          const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& e) {
  switch (type) {
    case ECGroupes:
      // A child course leaves the group name empty, as the visit reset it just before.
      if (c.Parente != PC_CoursFils) e.NomGroupe = relation.NomGroupe;
      elementsAjouter(e.RessourcesParGenre[GenreGroupe], elementsRessources(base, cours, GenreGroupe, semaines));
      break;
    case ECClassesEtParties:
      if (c.Parente != PC_CoursFils) e.NomGroupe = relation.NomGroupe;
      elementsClassesHorsGroupes(base, cours, semaines, e);
      break;
    case ECSalles:
      elementsAjouter(e.RessourcesParGenre[GenreSalle], elementsRessources(base, cours, GenreSalle, semaines));
      break;
    case ECMatieres:
      // The teacher's subject is taken from the relation and only when it has its own. Otherwise
      // nothing is added here, and the course's subject does not replace it at this point.
      if (TRel::AMatierePropre(base, numeroRelation)) {
        e.Matieres.insert(relation.Matiere);
        e.Specifique = true;
      }
      break;
    case ECPonderations:
      if (TRel::APonderationPropre(base, numeroRelation)) {
        e.Ponderations.insert(relation.Ponderation);
        // An own weighting of 0 is collected but not reported as specific.
        e.Specifique = relation.Ponderation != 0;
      }
      break;
    case ECAlternances:
      if (TRel::AAlternancePropre(base, numeroRelation)) elementsAlternance(base, c, relation.Alternance, e, true);
      break;
    case ECSites: {
      if (c.Site != 0) e.Sites.insert(c.Site);
      elementsSitesDesSalles(base, cours, semaines, e);
      IReferencesPrecisions* r = elementsReferences(base);
      // For sites the flag comes from the base's settings, not from the course or the relation; it
      // is false when no references are installed.
      e.Specifique = r != nullptr && r->SitesSpecifiques();
      break;
    }
    case ECLibellesCours:
      if (c.LibelleCours != 0) e.LibellesCours.insert(c.LibelleCours);
      break;
    default: break;
  }
}

}  // namespace

TServicesPrecisions& ServicesPrecisions(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesPrecisions::Obtenir(contexte, &cleServicesPrecisions, numeroBase);
}

void InitialiserElementsDesCours(TypeElementsDesCours& elements) { elements = TypeElementsDesCours{}; }
void LibererElementsDesCours(TypeElementsDesCours& elements) { elements = TypeElementsDesCours{}; }

void CollecterElementsDesCours(TNetBase* base, std::uint8_t type, std::uint32_t cours, std::uint32_t ressource,
                               bool vider, TypeElementsDesCours& elements, const TypeDomaineHebdomadaire& semaines,
                               std::uint8_t genre, std::uint32_t rang) {
  // Without this reset the sets add to what the caller already gathered, which is how results for
  // several resources are combined.
  if (vider) InitialiserElementsDesCours(elements);
  // The search below moves the current relation, and the reads may move the course table; both
  // guards give the caller its positions back on every exit.
  TPositionGardee gardeRelations(TRel::Table(base));
  TPositionGardee gardeCours(TCours::Table(base));
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return;
  // Tells the fallback at the end whether at least one relation was read.
  bool trouve = false;
  const auto visite = [&](std::uint8_t g, std::uint32_t n) {
    // The rank applies to the requested resource alone; linked ones use their first relation. With
    // rank 2 asked for a class, the class is taken at its second relation and its parts at their
    // first.
    const bool elleMeme = g == genre && n == ressource;
    if (!TRel::AllerANiemeRelation(base, g, n, cours, semaines, elleMeme ? rang : 1)) return false;
    TypeRelationCoursRessource relation;
    // AllerANiemeRelation has just made the relation current, so no other move in the table may
    // come between the two calls.
    const std::uint32_t numeroRelation = TRel::Courante(base);
    if (!TRel::Lire(base, numeroRelation, relation)) return false;
    trouve = true;
    // The name and the flag are reset for each resource found while the sets accumulate: after
    // several linked resources the sets hold everything, but these two fields describe the last
    // one found.
    elements.NomGroupe = {};
    elements.Specifique = false;
    switch (g) {
      case GenreProfesseur:
        elementsDeProfesseur(base, type, c, cours, relation, numeroRelation, semaines, elements);
        break;
      case GenreSalle:
        switch (type) {
          case ECProfesseurs:
            elementsAjouter(elements.RessourcesParGenre[GenreProfesseur],
                            elementsRessources(base, cours, GenreProfesseur, semaines));
            break;
          case ECClassesEtParties:
            elementsAjouter(elements.RessourcesParGenre[GenreGroupe],
                            elementsRessources(base, cours, GenreGroupe, semaines));
            elementsClassesHorsGroupes(base, cours, semaines, elements);
            break;
          case ECSites:
            // For a room the course's site wins, and the room's own site serves when the course
            // has none. The other kinds of resource collect both.
            if (c.Site != 0) elements.Sites.insert(c.Site);
            else if (IReferencesPrecisions* r = elementsReferences(base))
              if (const std::uint32_t site = r->SiteDeSalle(n)) elements.Sites.insert(site);
            break;
          default:
            elementsValeurDuCours(base, type, c, cours, semaines, elements);
            break;
        }
        break;
      default:  // a group, a class or a class part
        switch (type) {
          case ECProfesseurs:
          case ECGroupes:
          case ECSalles: {
            // The requested element kind is converted to the resource kind that indexes both the
            // search and the set.
            const std::uint8_t voulu = type == ECProfesseurs ? GenreProfesseur : type == ECGroupes ? GenreGroupe : GenreSalle;
            elementsAjouter(elements.RessourcesParGenre[voulu], elementsRessources(base, cours, voulu, semaines));
            break;
          }
          default:
            elementsValeurDuCours(base, type, c, cours, semaines, elements);
            break;
        }
        break;
    }
    return false;
  };
  // With the relations service the visit also receives linked resources, such as the class of a
  // part; without it, just the requested resource is examined.
  IRessourcesRelations* liees =
      base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources : nullptr;
  if (liees != nullptr) {
    TOptionsRessourcesLiees options;
    options.ClasseDePartie = true;
    options.PartiesComposantesLiens = true;
    (void)liees->ParcourirRessourcesLiees(genre, ressource, options, visite);  // the visit never stops the walk
  } else {
    (void)visite(genre, ressource);  // the visit never stops
  }
  // When no relation was found, the kinds from subjects to course labels fall back on the course's
  // own value. Kinds made of resources have no such value and add nothing.
  if (!trouve && type >= ECMatieres && type <= ECLibellesCours) elementsValeurDuCours(base, type, c, cours, semaines, elements);
}

void CollecterElementsDeLEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t type, std::uint32_t cours,
                               TypeElementsDesCours& elements, const TypeDomaineHebdomadaire& semaines) {
  InitialiserElementsDesCours(elements);
  IRessourcesClasses* classes = elementsClasses(base);
  if (classes == nullptr) return;
  // A part of the student present in the course is preferred to the class, and the first one found
  // ends the search; the class is tried when none of the parts is in the course.
  for (const std::uint32_t partie : classes->PartiesDeLEleve(eleve))
    if (!TRel::RelationsDuCoursPourRessource(base, cours, GenrePartieDeClasse, partie, &semaines).empty()) {
      // The elements were emptied on entry, so they are not cleared again here.
      CollecterElementsDesCours(base, type, cours, partie, false, elements, semaines, GenrePartieDeClasse);
      return;
    }
  if (const std::uint32_t classe = classes->ClasseDeLEleve(eleve))
    CollecterElementsDesCours(base, type, cours, classe, false, elements, semaines, GenreClasse);
}

void CollecterElementsDeRelation(TNetBase* base, std::uint8_t type, std::uint32_t relation,
                                 const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& elements, bool vider) {
  TypeRelationCoursRessource r;
  if (!TRel::Lire(base, relation, r)) {
    // An unreadable relation empties the elements even when the caller asked to keep them, so old
    // content cannot pass for an answer.
    InitialiserElementsDesCours(elements);
    return;
  }
  // The rank lets the collection come back to this very relation when the resource has several in
  // the course. A rank of 0 is raised to 1, the first relation.
  const std::uint32_t rang = std::max<std::uint32_t>(TRel::RangRelation(base, relation, semaines), 1);
  CollecterElementsDesCours(base, type, r.Cours, r.Ressource, vider, elements, semaines, r.GenreRessource, rang);
}

void AjouterClasseOuPartie(TNetBase* base, std::uint32_t numero, std::uint8_t genre, TEnsemblesParGenre& ensembles) {
  IRessourcesClasses* classes = elementsClasses(base);
  if (classes == nullptr) return;
  // A whole class is stored together with all its parts, so later tests on parts find them in the
  // set.
  const auto classeEntiere = [&](std::uint32_t classe) {
    ensembles[GenreClasse].insert(classe);
    elementsAjouter(ensembles[GenrePartieDeClasse], classes->PartiesDeClasse(classe));
  };
  if (genre == GenrePartieDeClasse) {
    const std::uint32_t classe = classes->ClasseDePartie(numero);
    // Once the class is held, its parts are in the set too and there is nothing to add.
    if (ensembles[GenreClasse].contains(classe)) return;
    // Two linked parts are replaced by their class: with part 21 held, adding a linked part 22 of
    // class 5 stores class 5 and all its parts.
    for (const std::uint32_t autre : ensembles[GenrePartieDeClasse])
      if (TRelationPartiesDeClasse::SontPartiesLiees(base, autre, numero)) {
        classeEntiere(classe);
        // The set being walked has just grown, so the walk ends here.
        return;
      }
    ensembles[GenrePartieDeClasse].insert(numero);
  } else if (genre == GenreClasse) {
    classeEntiere(numero);
  }
}

bool EstComposanteCouverte(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                           const TypeDomaineHebdomadaire& semaines) {
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return false;
  if (base == nullptr || base->Contexte() == nullptr) return false;
  TypeDomaineHebdomadaire domaine = TRel::DomaineRessourceDansCours(base, cours, genre, ressource, semaines);
  // The groups are looked up on the weeks the resource really has in the course; if it has none
  // there, the requested weeks are used.
  if (domaine.EstVide()) domaine = semaines;
  // The module's working set: the course's groups met on those weeks.
  TEnsembleNumeros& groupes = ServicesPrecisions(*base->Contexte(), base->GetNumero()).EnsembleDuModule;
  // The set is shared by the whole base, so it is emptied before use, and nothing called before
  // the closing clear may fill it for another purpose.
  groupes.clear();
  for (const std::uint32_t r : TRel::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, domaine))
    groupes.insert(TRel::GetNumeroRessource(base, r));
  bool couverte = false;
  for (const std::uint32_t g : groupes)
    if (TRelationGroupeComposante::EstComposanteDeGroupe(base, g, genre, ressource)) couverte = true;
  // Emptied again so that no group number stays behind for the next user of the set.
  groupes.clear();
  return couverte;
}

void RelationsComposantesCouvertes(TNetBase* base, std::uint32_t cours, std::uint8_t genre, TEnsembleNumeros& ensemble,
                                   const TypeDomaineHebdomadaire& semaines) {
  // The set receives relation numbers, not resource numbers, and keeps what it already held.
  for (const std::uint32_t r : TRel::RelationsDuCoursDeGenreSurDomaine(base, cours, genre, semaines))
    if (EstComposanteCouverte(base, genre, TRel::GetNumeroRessource(base, r), cours, semaines)) ensemble.insert(r);
}

void RessourcesDuCours(TNetBase* base, std::uint32_t cours, TEnsemblesParGenre& ensembles,
                       const TEnsembleNumeros* exclues) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  if (!TCours::Existe(base, cours)) return;
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
    elementsAjouter(ensembles[g], elementsRessources(base, cours, g, annee));
  // A child course also gets the groups of its father. The excluded ones are left out of this
  // addition only: a group held by the child itself stays even when it is listed as excluded.
  if (TCours::EstFils(base, cours))
    for (const std::uint32_t groupe : elementsRessources(base, TCours::GetCoursPere(base, cours), GenreGroupe, annee))
      if (exclues == nullptr || !exclues->contains(groupe)) ensembles[GenreGroupe].insert(groupe);
  // Components go into the set of their own kind. Inserting into a std::set keeps iterators valid,
  // so the walk over the groups is not disturbed by the additions.
  for (const std::uint32_t groupe : ensembles[GenreGroupe])
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t n) {
      ensembles[g].insert(n);
      return 0u;
    });  // the visit never stops the walk
}

std::uint8_t GenresDesRessourcesDesCours(TNetBase* base, const std::vector<std::uint32_t>& liste) {
  std::uint8_t genres = 0;
  // One bit is set per resource kind met: relations of kinds 0 and 4 give 1 + 16 = 17, however
  // many there are of each. An empty list gives 0.
  for (const std::uint32_t cours : liste)
    for (const std::uint32_t r : TRel::RelationsDuCours(base, cours))
      genres |= static_cast<std::uint8_t>(1u << TRel::GetGenreRessource(base, r));
  return genres;
}

std::vector<std::uint32_t> MatieresDuCours(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return {};
  if (c.Parente == PC_CoursFils) return {c.Matiere};
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::vector<std::uint32_t> professeurs = elementsRessources(base, cours, GenreProfesseur, annee);
  // Without a teacher there is no relation to carry a subject, so the course's own is the answer.
  if (professeurs.empty()) return {c.Matiere};
  std::vector<std::uint32_t> matieres;
  for (const std::uint32_t p : professeurs) {
    TypeElementsDesCours e;
    CollecterElementsDesCours(base, ECMatieres, cours, p, true, e, annee, GenreProfesseur);
    // One entry per teacher, in relation order and with duplicates kept: subjects 4, 4 and 9 give
    // three entries. If several were gathered for one teacher the lowest number is taken, and a
    // teacher for whom none was gathered adds no entry.
    if (!e.Matieres.empty()) matieres.push_back(*e.Matieres.begin());
  }
  return matieres;
}

bool MatiereUniqueDuCours(TNetBase* base, std::uint32_t cours) {
  if (TCours::EstFils(base, cours)) return true;
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  const std::vector<std::uint32_t> matieres = MatieresDuCours(base, cours);
  // This tests that the course's own subject is among those of its teachers; the number of
  // different subjects is not looked at.
  return std::find(matieres.begin(), matieres.end(), c.Matiere) != matieres.end();
}

std::uint32_t MatiereDeLaRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                            std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  TypeElementsDesCours e;
  CollecterElementsDesCours(base, ECMatieres, cours, ressource, true, e, semaines, genre);
  // The sets are ordered, so the lowest subject number comes back; 0 means that none was found.
  return e.Matieres.empty() ? 0 : *e.Matieres.begin();
}

namespace {

// The only teacher relation of a child course on all weeks; 0 when it is not a child or has
// not exactly one.
std::uint32_t elementsProfesseurUniqueDuFils(TNetBase* base, std::uint32_t cours) {
  if (!TCours::EstFils(base, cours)) return 0;
  const std::vector<std::uint32_t> profs = TRel::RelationsDuCoursDeGenre(base, cours, GenreProfesseur);
  return profs.size() == 1 ? profs.front() : 0;
}

// The value to compare is a function applied to both course records, which lets one loop serve the
// subject, the alternation and the weighting.
template <typename Valeur>
bool elementsMemeQueLesFreres(TNetBase* base, std::uint32_t cours, Valeur valeur) {
  const std::uint32_t relation = elementsProfesseurUniqueDuFils(base, cours);
  if (relation == 0) return false;
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  const std::uint32_t professeur = TRel::GetNumeroRessource(base, relation);
  for (const std::uint32_t frere : TCours::GetCoursFils(base, TCours::GetCoursPere(base, cours))) {
    TypeCours f;
    if (frere == cours || !TCours::Lire(base, frere, f)) continue;
    // Brothers without this teacher are not compared. If the teacher's brothers both have subject
    // 7 like the course, a third with subject 9 and another teacher does not change the answer.
    if (TRel::RelationsDuCoursPourRessource(base, frere, GenreProfesseur, professeur).empty()) continue;
    if (valeur(f) != valeur(c)) return false;
  }
  // A child whose teacher appears in no other brother is also reported as identical.
  return true;
}

bool elementsReporter(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                      std::uint8_t masque, TResultat** resultat) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return false;
  // The first teacher relation of the course decides which relation of the father is updated;
  // further teachers are not considered.
  const std::vector<std::uint32_t> profs = TRel::RelationsDuCoursDeGenre(base, cours, GenreProfesseur);
  if (profs.empty()) return false;
  const std::uint32_t professeur = TRel::GetNumeroRessource(base, profs.front());
  const std::uint32_t pere = TCours::GetCoursPere(base, cours);
  const std::vector<std::uint32_t> duPere = TRel::RelationsDuCoursPourRessource(base, pere, GenreProfesseur, professeur);
  // A course that is its own father is not a child, and a father without this teacher has no
  // relation to receive the value.
  if (pere == cours || duPere.empty()) return false;
  // All three values of the child are passed, but the mask designates the one concerned, so the
  // three public functions differ by their mask alone.
  if (!ModifierPrecisionRelationCoursRessource(&contexte, numeroBase, duPere.front(), masque, {}, c.Ponderation,
                                               c.Alternance, c.Matiere, resultat))
    return false;
  // The teacher is noted for refresh after a change of alternation or weighting, not after a
  // change of subject, and not when the modification was refused.
  if (masque != MPMatiere)
    if (IRessourcesARafraichir* r = ServicesRelations(contexte, numeroBase).RessourcesARafraichir)
      r->AjouterRessource(GenreProfesseur, professeur);
  return true;
}

}  // namespace

bool MemeMatiereQueLesFreres(TNetBase* base, std::uint32_t cours) {
  return elementsMemeQueLesFreres(base, cours, [](const TypeCours& c) { return c.Matiere; });
}
bool MemeAlternanceQueLesFreres(TNetBase* base, std::uint32_t cours) {
  return elementsMemeQueLesFreres(base, cours, [](const TypeCours& c) { return c.Alternance; });
}
bool MemePonderationQueLesFreres(TNetBase* base, std::uint32_t cours) {
  return elementsMemeQueLesFreres(base, cours, [](const TypeCours& c) { return c.Ponderation; });
}

bool ReporterMatiereSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                TResultat** resultat) {
  return elementsReporter(contexte, numeroBase, cours, MPMatiere, resultat);
}
bool ReporterAlternanceSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   TResultat** resultat) {
  return elementsReporter(contexte, numeroBase, cours, MPAlternance, resultat);
}
bool ReporterPonderationSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                    TResultat** resultat) {
  return elementsReporter(contexte, numeroBase, cours, MPPonderation, resultat);
}

namespace {

TResultat* elementsConstruirePrecisions(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                        const std::vector<std::uint32_t>& liste,
                                        const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TPrecisionsCoursComplexe precisions(contexte, numeroBase, cours, nullptr, semaines);
  // These are relation numbers, the form in which the setters of the precisions designate a class.
  const std::vector<std::uint32_t> relationsClasses =
      TRel::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreClasse, semaines);
  precisions.Initialiser();
  IReferencesPrecisions* references = elementsReferences(base);
  // For each group, the classes of the listed course it was named after.
  std::vector<TEnsembleNumeros> classesDuGroupe(static_cast<std::size_t>(precisions.NombreGroupes()));
  TEnsembleNumeros classesListees;
  for (const std::uint32_t listeCours : liste) {
    TEnsemblesParGenre ressources;
    // The set includes the components of the groups, so a class that is present only through a
    // group counts as a class of the listed course.
    RessourcesDuCours(base, listeCours, ressources);
    TypeCours lc;
    if (!TCours::Lire(base, listeCours, lc)) continue;
    for (std::int32_t i = 0; i < precisions.NombreGroupes(); ++i) {
      TGroupeDePrecision& g = precisions.Groupe(i);
      // A listed course feeds the groups whose teacher it contains: with two such teachers it
      // feeds two groups. When two listed courses share a teacher, the later one sets the final
      // subject and name.
      if (!ressources[GenreProfesseur].contains(TRel::GetNumeroRessource(base, g.RelationProfesseur))) continue;
      precisions.SetMatiereProfesseur(g.RelationProfesseur, lc.Matiere);
      for (const std::uint8_t genre : {GenreGroupe, GenreClasse})
        for (const std::uint32_t n : ressources[genre])
          for (const std::uint32_t r : precisions.RelationsDeRessource(genre, n)) precisions.SetExclusive(r, i, 1);
      for (const std::uint32_t r : relationsClasses) {
        const std::uint32_t classe = TRel::GetNumeroRessource(base, r);
        if (ressources[GenreClasse].contains(classe)) {
          classesDuGroupe[static_cast<std::size_t>(i)].insert(r);
          classesListees.insert(r);
        }
      }
      if (references != nullptr) g.NomGroupe = references->LibelleDuCours(listeCours, semaines);
    }
  }
  // This pass waits until the whole list has been read, as a class may be attached to a group by a
  // later course. A class relation listed for group 0 alone is removed from groups 1 and 2; one
  // that no course listed is left untouched.
  for (std::int32_t i = 0; i < precisions.NombreGroupes(); ++i)
    for (const std::uint32_t r : classesListees)
      if (!classesDuGroupe[static_cast<std::size_t>(i)].contains(r)) {
        try {
          // Both calls share one try block, so a refusal of the first skips the second and the
          // loop goes on with the next relation.
          precisions.SetPartagee(r, i, false);
          precisions.SetRepartie(r, i, false);
        } catch (const ExceptionPrecisions&) {
          // a class a group of the course brings: nothing to remove
        }
      }
  // The shared classes are settled before the save, so that the saved state contains the result.
  precisions.AffecterPartageesUniques();
  // A non-null result is the error of the save and ends the work before any class part is
  // generated.
  if (TResultat* e = precisions.Enregistrer(false)) return e;
  if (references != nullptr) references->GenererPartiesDeClasses(precisions);
  return nullptr;
}

}  // namespace

TResultat* ConstruirePrecisionsDepuisCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                           std::uint32_t cours, const std::vector<std::uint32_t>& liste,
                                           const TypeDomaineHebdomadaire& semaines) {
  // Refusals of the precisions, raised while they are built or changed, become a returned error;
  // any other exception goes on to the caller.
  try {
    return elementsConstruirePrecisions(contexte, numeroBase, cours, liste, semaines);
  } catch (const ExceptionPrecisions& e) {
    // Nothing was saved: the refusal is the answer.
    return Creer<TErreur>(e.what());
  }
}

}  // namespace brevanor
