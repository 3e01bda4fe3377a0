/*
 * Checks the course-resource relations of a base one by one, then looks for duplicates, and on
 * request corrects or deletes what is wrong. Each check of a relation reads the record again, so
 * it sees the effect of the corrections before it. A false answer means that a fault was found,
 * even if it has been corrected, so a second run is needed to learn whether the base is now in
 * order. Changes go through the relation orders and deletions through the facade installed for the
 * base; the numbers to check are copied beforehand, because these changes disturb a walk of the
 * table.
 */
#include "model/timetable/relations/VerificationRelations.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The messages, each followed by the relation's dump.
constexpr TChaineDeRessource RS_VerifCours{"VerificationRelations_RS_Cours",
                                           "NumeroCours incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifGenre{"VerificationRelations_RS_Genre",
                                           "GenreRessource incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifRessource{"VerificationRelations_RS_Ressource",
                                               "NumeroRessource incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifTropGrand{
    "VerificationRelations_RS_TropGrand",
    "****** TEST POUR SUBSTITUTION ******* DomaineRelation trop grand  pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifDomaine{"VerificationRelations_RS_Domaine",
                                             "DomaineRelation incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifFils{
    "VerificationRelations_RS_Fils",
    "ne relation cours d'un cours fils ne peut pas porté des précisions d'alternance et de pondérations "};
constexpr TChaineDeRessource RS_VerifAlternance{"VerificationRelations_RS_Alternance",
                                                "NumeroAlternance incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifPonderation{"VerificationRelations_RS_Ponderation",
                                                 "NumeroPonderation incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifMatiere{"VerificationRelations_RS_Matiere",
                                             "NumeroMatiere incorrect pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifGroupe{"VerificationRelations_RS_Groupe",
                                            "Le cours contient un groupe mais pas toutes ses composantes "};
constexpr TChaineDeRessource RS_VerifGroupes{
    "VerificationRelations_RS_Groupes",
    "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours"};
constexpr TChaineDeRessource RS_VerifPartie{"VerificationRelations_RS_Partie",
                                            "Le cours contient en même temps une partie de classe et sa classe "};
constexpr TChaineDeRessource RS_VerifImpossible{"VerificationRelations_RS_Impossible",
                                                "Correction impossible pour la RelationCoursRessource "};
constexpr TChaineDeRessource RS_VerifImpossibleGroupe{"VerificationRelations_RS_ImpossibleGroupe",
                                                      "Correction impossible pour la relation cours ressource"};
constexpr TChaineDeRessource RS_VerifDoublon{"VerificationRelations_RS_Doublon",
                                             "Doublon pour la RelationCoursRessource "};

// The dump fields: {N°}, or {Cours, Ressource, GenreRessource} for a course's composition.
constexpr std::uint32_t verifChampsNumero = 1u;
constexpr std::uint32_t verifChampsComposition = (1u << 3) | (1u << 4) | (1u << 5);

using TRel = TRelationCoursRessource;

// The class of a class part; 0 when unknown.
std::uint32_t verifClasseDePartie(TNetBase* base, std::uint32_t partie) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? classes->ClasseDePartie(partie) : 0;
}


// The names are indexed by genre, so their order must follow the genre numbers; otherwise a
// resource would be looked up in another genre's table.
const char* verifTableRessource(std::uint8_t genre) {
  static constexpr const char* noms[NombreGenresRessources] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                               "SALLE"};
  return genre < NombreGenresRessources ? noms[genre] : "";
}

// One verification of one base: its services and the message box.
class TVerificationRelations {
 public:
  TVerificationRelations(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger, bool afficher)
      : Contexte(contexte),
        NumeroBase(numeroBase),
        Base(contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr),
        Corriger(corriger),
        Afficher(afficher) {}

  bool Relation(std::uint32_t relation);
  bool Doublons();

 private:
  TContexteApplication* Contexte;
  std::int32_t NumeroBase;
  TNetBase* Base;
  bool Corriger, Afficher;

  // The description is read from the base by relation number, so a message about a relation that
  // is to be deleted has to come before the deletion.
  void Message(const TChaineDeRessource& texte, std::uint32_t relation, std::uint32_t champs) {
    if (Afficher)
      (void)AfficherMessageDonnees(Contexte, TexteRessource(texte) + TRel::DecrireArticle(Base, relation, champs));
  }
  bool Lire(std::uint32_t relation, TypeRelationCoursRessource& a) const { return TRel::Lire(Base, relation, a); }
  // Contexte is used here without a test. Relation returns early when Base is null, and Base is
  // null whenever the context is, so this must not be called ahead of that test.
  IReferencesEmploiDuTemps* References() const { return ServicesEmploiDuTemps(*Contexte, NumeroBase).References; }
  // The two passes of a check: the test, the message, the correction, the test again, then
  // the second message and the deletion.
  bool DeuxPasses(std::uint32_t relation, const TChaineDeRessource& texte, const std::function<bool()>& test,
                  const std::function<void()>& correction) {
    // This is the only way to answer true; a fault that the correction cures still answers false.
    if (test()) return true;
    Message(texte, relation, verifChampsNumero);
    if (!Corriger) return false;
    // A check without a correction, such as the one for an unknown course, fails its second test
    // too and goes on to the deletion.
    if (correction) correction();
    if (TRel::ExisteNumero(Base, relation) && test()) return false;
    // After a correction that made the relation disappear there is nothing left to report or
    // delete.
    if (!TRel::ExisteNumero(Base, relation)) return false;
    Message(RS_VerifImpossible, relation, verifChampsNumero);
    if (Corriger) (void)SupprimerRelation(Contexte, NumeroBase, relation);
    return false;
  }
  // One pass: the message, then the deletion.
  bool UnePasse(std::uint32_t relation, const TChaineDeRessource& texte) {
    // Serves the faults of a course's composition, for which no corrected value is tried: the
    // relation itself goes.
    Message(texte, relation, verifChampsComposition);
    if (Corriger) (void)SupprimerRelation(Contexte, NumeroBase, relation);
    return false;
  }
  // The masque names the precisions to write, and callers pass 0 for the values it does not name.
  void Precision(std::uint32_t relation, std::uint8_t masque, std::uint32_t ponderation, std::uint32_t alternance,
                 std::uint32_t matiere) {
    TResultat* r = nullptr;
    (void)ModifierPrecisionRelationCoursRessource(Contexte, NumeroBase, relation, masque, {}, ponderation, alternance,
                                                  matiere, &r);
    Liberer(r);  // a refused correction leaves the relation as it was: the second pass reports it
  }
  // Writes the relation with its weeks replaced.
  void EcrireSemaines(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines) {
    // The record is read again into a local copy and only its weeks are replaced, so the other
    // fields are written back as stored. The order's refusal is not looked at here, since the
    // second test of DeuxPasses shows whether the weeks changed.
    TypeRelationCoursRessource a;
    if (!Lire(relation, a)) return;
    a.DomaineRelation = semaines;
    TResultat* r = nullptr;
    (void)ModifierRelationCoursRessource(Contexte, NumeroBase, relation, a, &r);
    Liberer(r);
  }
  // The empty alternance given by the references is accepted without a search; when no references
  // are installed, the table alone decides.
  bool AlternanceExiste(std::uint32_t alternance) const {
    IReferencesEmploiDuTemps* r = References();
    return (r != nullptr && alternance == r->AlternanceVide()) || ExisteDansGenre(Base, "ALTERNANCE", alternance);
  }
  bool MatiereExiste(std::uint32_t matiere) const {
    IReferencesEmploiDuTemps* r = References();
    return (r != nullptr && matiere == r->MatiereVide()) || ExisteDansGenre(Base, "MATIERE", matiere);
  }
  bool GroupeComplet(std::uint32_t relation);
};

// The order of the checks counts: the genre is verified before the resource because it chooses the
// table to search, and the weeks before the precisions. A relation that cannot be read, or a base
// that does not exist, answers true, as there is nothing to find wrong.
bool TVerificationRelations::Relation(std::uint32_t relation) {
  TypeRelationCoursRessource a;
  if (Base == nullptr || !Lire(relation, a)) return true;
  // The tests and corrections share a by reference, and lu refills it before each test, so a
  // correction works on the values that have just failed.
  const auto lu = [&] { return Lire(relation, a); };
  bool correct = DeuxPasses(relation, RS_VerifCours, [&] { return lu() && TCours::Existe(Base, a.Cours); }, {});
  // Asked before each further check, because the one before may have deleted the relation.
  const auto existe = [&] { return TRel::ExisteNumero(Base, relation); };
  // The &= evaluates its right side even when correct is already false, so later faults of the
  // same relation are still reported.
  if (existe())
    correct &=
        DeuxPasses(relation, RS_VerifGenre, [&] { return lu() && a.GenreRessource < NombreGenresRessources; }, {});
  if (existe())
    correct &=
        DeuxPasses(relation, RS_VerifRessource,
                   [&] { return lu() && ExisteDansGenre(Base, verifTableRessource(a.GenreRessource), a.Ressource); }, {});
  // The relation may not go beyond the potential weeks of its course. With weeks 1 to 10 and a
  // course limited to 1 to 8, the difference is 9 and 10, which is not empty, and the correction
  // writes the common part, 1 to 8.
  if (existe())
    correct &= DeuxPasses(
        relation, RS_VerifTropGrand,
        [&] { return lu() && (a.DomaineRelation - TCours::GetDomainePotentiel(Base, a.Cours)).EstVide(); },
        [&] { EcrireSemaines(relation, a.DomaineRelation & TCours::GetDomainePotentiel(Base, a.Cours)); });
  if (!existe()) return correct;
  const std::uint8_t statut = TCours::GetStatut(Base, a.Cours);
  // Relations of a course with this status are held to the checks above only; periods, precisions
  // and composition are not looked at.
  if (statut == SC_ConseilDeClasse) return correct;
  const bool normal = statut == SC_EnseignementNormal;
  if (normal && existe()) {
    ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*Contexte, NumeroBase).Calendriers;
    // Without a calendar service this gives back the relation's own weeks, so the comparison holds
    // and nothing is corrected.
    const auto dansPeriodes = [&] {
      return calendriers != nullptr
                 ? calendriers->DomaineDansPeriodes(TCours::GetCalendrier(Base, a.Cours), a.DomaineRelation)
                 : a.DomaineRelation;
    };
    correct &= DeuxPasses(
        relation, RS_VerifDomaine, [&] { return lu() && dansPeriodes() == a.DomaineRelation; },
        [&] { EcrireSemaines(relation, dansPeriodes()); });
  }
  IReferencesEmploiDuTemps* refs = References();
  const std::uint32_t alternanceVide = refs != nullptr ? refs->AlternanceVide() : 0;
  // A relation passes if its course is not a child, or if it has ponderation 0 and the empty
  // alternance. On a child course a ponderation of 4 fails, and the correction resets both
  // precisions in one order.
  if (normal && existe())
    correct &= DeuxPasses(
        relation, RS_VerifFils,
        [&] {
          return lu() && (TCours::GetParente(Base, a.Cours) != PC_CoursFils ||
                          (a.Ponderation == 0 && a.Alternance == alternanceVide));
        },
        [&] { Precision(relation, MPAlternance | MPPonderation, 0, alternanceVide, 0); });
  if (existe())
    correct &= DeuxPasses(
        relation, RS_VerifAlternance, [&] { return lu() && AlternanceExiste(a.Alternance); },
        [&] { Precision(relation, MPAlternance, 0, alternanceVide, 0); });
  // Ponderation 0 is accepted without a search. An unknown one is replaced by the neutral
  // ponderation of the references, or by 0 when there are none.
  if (existe())
    correct &= DeuxPasses(
        relation, RS_VerifPonderation,
        [&] { return lu() && (a.Ponderation == 0 || ExisteDansGenre(Base, "PONDERATION", a.Ponderation)); },
        [&] { Precision(relation, MPPonderation, refs != nullptr ? refs->PonderationNeutre() : 0, 0, 0); });
  if (existe())
    correct &= DeuxPasses(
        relation, RS_VerifMatiere, [&] { return lu() && MatiereExiste(a.Matiere); },
        [&] { Precision(relation, MPMatiere, 0, 0, refs != nullptr ? refs->MatiereVide() : 0); });
  // Reads the record once more, since the last correction may have changed it after a was filled.
  if (!existe() || !lu()) return correct;
  if (a.GenreRessource == GenreGroupe) {
    // An incomplete group ends the check here even when its components have just been created, so
    // the test for components shared with another group is reached only by a group that was
    // already complete.
    if (!GroupeComplet(relation)) return false;
    if (TRel::GroupeAvecComposanteCommune(Base, a.Ressource, a.Cours, a.DomaineRelation, true))
      return UnePasse(relation, RS_VerifGroupes);
  }
  if (a.GenreRessource == GenrePartieDeClasse) {
    const std::uint32_t classe = verifClasseDePartie(Base, a.Ressource);
    // When the part's class is in the course too, the part's relation is deleted and the class's
    // stays. A part whose class is unknown is left alone.
    if (classe != 0 &&
        TRel::CompterRessourceDansCours(Base, a.Cours, GenreClasse, classe, false, a.DomaineRelation) > 0)
      return UnePasse(relation, RS_VerifPartie);
  }
  return correct;
}

// Every class or class part of the group has a relation in the course (a part, or its
// class); a missing one is created on the group relation's weeks.
bool TVerificationRelations::GroupeComplet(std::uint32_t relation) {
  TypeRelationCoursRessource a;
  if (!Lire(relation, a)) return true;
  // A part counts as present through its class, but a class does not count through its parts. The
  // search is given no weeks, so the group's weeks play no role in it.
  const auto present = [&](std::uint8_t genre, std::uint32_t composante) {
    if (!TRel::RelationsDuCoursPourRessource(Base, a.Cours, genre, composante).empty()) return true;
    if (genre != GenrePartieDeClasse) return false;
    const std::uint32_t classe = verifClasseDePartie(Base, composante);
    return classe != 0 && !TRel::RelationsDuCoursPourRessource(Base, a.Cours, GenreClasse, classe).empty();
  };
  // For a group made of part 12 (of class 7) and class 8, in a course that has class 7 only, part
  // 12 is covered by class 7, and class 8 alone lands in this list.
  std::vector<TGenreRessourceEtNumero> manquantes;
  for (const auto& [genre, numero] : TRelationGroupeComposante::ListeComposantesGroupe(Base, a.Ressource))
    if (!present(genre, numero)) manquantes.push_back({genre, numero});
  if (manquantes.empty()) return true;
  Message(RS_VerifGroupe, relation, verifChampsComposition);
  if (!Corriger) return false;
  for (const TGenreRessourceEtNumero& c : manquantes) {
    if (present(c.Genre, c.Numero)) continue;  // a part whose class an earlier creation brought
    TResultat* r = nullptr;
    (void)CreerRelationCoursRessourcePour(Contexte, NumeroBase, a.Cours, c.Genre, a.DomaineRelation, c.Numero, &r);
    Liberer(r);
    // The outcome is judged by presence in the course and not by the order's answer. The first
    // component that could not be added ends the loop, and those after it are not tried.
    if (!present(c.Genre, c.Numero)) {
      if (Afficher)
        (void)AfficherMessageDonnees(Contexte, TexteRessource(RS_VerifImpossibleGroupe) +
                                                   TRel::DecrireArticle(Base, relation, verifChampsComposition));
      break;
    }
  }
  return false;
}

bool TVerificationRelations::Doublons() {
  TNetGenre* t = TRel::Table(Base);
  if (t == nullptr) return true;
  std::vector<std::uint32_t> relations;
  {
    // The block ends the guard before any relation is changed, so the table's position is restored
    // first. The test below compares a relation only with the one kept before it, which requires
    // order 4 to bring equal course, genre and resource together.
    TPositionGardee position(t);
    for (bool ok = TypeQo::Premier(t->Curseur(), 4); ok; ok = TypeQo::Suivant(t->Curseur(), 4))
      relations.push_back(TypeQo::ArticleCourant(t->Curseur()));
  }
  IRessourcesRelations* ressources = ServicesRelations(*Contexte, NumeroBase).Ressources;
  // Without the service a resource counts as taking one course at a time, so a repeated teacher or
  // room is then a duplicate.
  const auto simultane = [&](std::uint8_t genre, std::uint32_t r) {
    return ressources != nullptr ? ressources->NombreSimultane(genre, r) : 1u;
  };
  bool correct = true;
  TypeRelationCoursRessource precedente{};
  for (const std::uint32_t n : relations) {
    TypeRelationCoursRessource a;
    if (!Lire(n, a)) continue;
    bool doublon = a.Cours == precedente.Cours && a.Ressource == precedente.Ressource &&
                   a.GenreRessource == precedente.GenreRessource;
    if (doublon) {
      switch (a.GenreRessource) {
        case GenreGroupe:
        case GenreClasse:
        case GenrePartieDeClasse:
          break;
        case GenreSalle:
        case GenreProfesseur:
          // A teacher or room that can take several courses at once may be repeated in a course: a
          // count of 3 is no duplicate, a count of 1 is.
          doublon = simultane(a.GenreRessource, a.Ressource) == 1;
          break;
        default:
          doublon = false;
      }
    }
    if (!doublon || !Corriger) {
      if (doublon) {
        correct = false;
        Message(RS_VerifDoublon, n, verifChampsNumero);
      }
      // The reference moves on only when the relation is left as it is. When correcting, with 10,
      // 11 and 12 all equal, 11 is removed and 12 is still compared with 10, so it is handled as
      // well.
      precedente = a;
      continue;
    }
    correct = false;
    Message(RS_VerifDoublon, n, verifChampsNumero);
    // A duplicate room on a child course is not simply dropped: it is moved to the parent course,
    // unless the parent already has that room at some time of the year or is the course itself.
    if (a.GenreRessource == GenreSalle && TCours::GetParente(Base, a.Cours) == PC_CoursFils) {
      const std::uint32_t pere = TCours::GetCoursPere(Base, a.Cours);
      // The search in the parent's relations moves the table's current record, which this guard
      // puts back.
      TPositionGardee position(t);
      if (pere == a.Cours ||
          TRel::AllerANiemeRelation(Base, GenreSalle, a.Ressource, pere, TypeDomaineHebdomadaire::AnneeEntiere(), 1)) {
        (void)SupprimerRelation(Contexte, NumeroBase, n);
      } else {
        a.Cours = pere;
        TResultat* r = nullptr;
        (void)ModifierRelationCoursRessource(Contexte, NumeroBase, n, a, &r);
        Liberer(r);
      }
    } else {
      (void)SupprimerRelation(Contexte, NumeroBase, n);
    }
  }
  return correct;
}

}  // namespace

// Checks the fields and composition of one relation; duplicates are not looked for here.
bool VerifierRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation,
                              bool corriger, bool afficher) {
  return TVerificationRelations(contexte, numeroBase, corriger, afficher).Relation(relation);
}

bool VerifierDoublonsRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger,
                                             bool afficher) {
  return TVerificationRelations(contexte, numeroBase, corriger, afficher).Doublons();
}

bool VerifierRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger,
                                     bool afficher) {
  TNetBase* base = contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr;
  TNetGenre* t = TRel::Table(base);
  if (t == nullptr) return true;
  std::vector<std::uint32_t> relations;
  {
    TPositionGardee position(t);
    for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
      relations.push_back(TypeQo::ArticleCourant(t->Curseur()));
  }
  TVerificationRelations verification(contexte, numeroBase, corriger, afficher);
  bool correct = true;
  // Checking one relation may delete another further down the list, hence the existence test.
  // Relations created on the way are not in this list, but Doublons makes its own list afterwards
  // and sees them.
  for (const std::uint32_t n : relations)
    if (TRel::ExisteNumero(base, n)) correct &= verification.Relation(n);
  // Doublons stands first so that it runs even when correct is already false; the other way round,
  // the && would skip it.
  return verification.Doublons() && correct;
}

// Deletes by asking the facade for an empty set of weeks with option 8, where 0 means success.
// Without a facade it answers false and the relation stays; the checks ignore this answer, so they
// then report a fault without removing it.
bool SupprimerRelation(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation) {
  TNetBase* base = contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr;
  if (!TRel::ExisteNumero(base, relation)) return false;
  IFacadeRessourcesCours* facade = ServicesRemplacement(*contexte, numeroBase).Facade;
  return facade != nullptr && facade->ModifierDomaineRelation(relation, TypeDomaineHebdomadaire(), 8) == 0;
}

bool SupprimerRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte != nullptr ? contexte->BaseExistante(numeroBase) : nullptr;
  return SupprimerRelation(contexte, numeroBase, TRel::Courante(base));
}

}  // namespace brevanor
