/*
 * Keeps courses, groups and headcounts consistent when pupil management changes class parts or is
 * abandoned. When one part replaces another, the duplicate routines take the new part out of
 * groups and courses that already hold the old one, and the control routines take conflicting
 * courses off the grid. What they change is gathered in a TGestionEleve, from which the report and
 * the final extraction are made. Searches and orders work on the tables' current records, so
 * positions are saved around them, and lists of numbers are collected before anything is modified.
 */
#include "ui/resources/models/GestionEleve.h"

#include <algorithm>
#include <vector>

#include "core/objects/Classe.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/courses/Classes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

using gelNumeros = std::vector<std::uint32_t>;

// The table's position pushed for the time of a scope, popped on every path.
class gelPosition {
 public:
  // A null table or one without a current record gives 0, and the destructor then moves nothing.
  explicit gelPosition(TNetGenre* table) : Table(table), Numero(table != nullptr ? TypeQo::ArticleCourant(table->Curseur()) : 0) {}
  ~gelPosition() {
    if (Table != nullptr && Numero != 0) (void)Table->AllerA(Numero);
  }
  gelPosition(const gelPosition&) = delete;
  gelPosition& operator=(const gelPosition&) = delete;

 private:
  TNetGenre* Table;
  std::uint32_t Numero;
};

// The line break comes first because each line is appended below the report's title. Zero and one
// have their own wording; from two on the count is formatted into the text.
void gelLigne(std::string& texte, std::size_t n, const char* aucun, const char* un, const char* plusieurs) {
  texte += "\r\n";
  if (n == 0) texte += TraduireOuCle(aucun);
  else if (n == 1) texte += TraduireOuCle(un);
  else texte += Formater(TraduireOuCle(plusieurs), {static_cast<std::int64_t>(n)});
}

// The distinct normal teaching courses the part attends over the whole year, ascending.
gelNumeros gelCoursNormaux(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  gelNumeros cours;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           base, genre, ressource, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), VisiteSansFusion))
    cours.push_back(v.Cours);
  // Sorting is required because unique removes only adjacent duplicates. The result is a separate
  // copy, so callers can change relations while they go through it.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Null when the base or its context is missing; callers test it before giving any timetable order.
TEmploiDuTemps* gelFacade(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                         : nullptr;
}

// The course's interval on the grid: its absolute first place and the place after its last.
std::pair<std::uint32_t, std::uint32_t> gelIntervalle(TNetBase* base, const TypeCours& c) {
  // The end is excluded: a course at place 10 with duration 2 gives 10 and 12, so another starting
  // at 12 does not meet it.
  const std::uint32_t debut = TCours::GetPlaceDe(base, c);
  return {debut, debut + c.Duree};
}

// A course of the list that is not a father, whose interval meets the course's and whose
// weeks meet its weeks.
bool gelCollision(TNetBase* base, std::uint32_t cours, const TypeCours& c, const gelNumeros& autres) {
  const auto [debut, fin] = gelIntervalle(base, c);
  for (const std::uint32_t k : autres) {
    TypeCours a;
    // The course itself is skipped, since it would collide with its own interval, and so is one
    // that can't be read.
    if (k == cours || !TCours::Lire(base, k, a) || a.Parente == PC_CoursPere) continue;
    const auto [debutA, finA] = gelIntervalle(base, a);
    // Both tests must hold: courses at the same places but in separate weeks do not collide.
    if (debutA < fin && debut < finA && !(a.DomaineCours & c.DomaineCours).EstVide()) return true;
  }
  return false;
}

// An order of one value over an array of records of the table (nothing for an empty array);
// its refusal leaves the records as they were.
void gelTableau(TNetGenre* table, const char* ordre, const TParametreOrdre& parametre, const gelNumeros& numeros) {
  // Without this test an empty list would still send an order to the table.
  if (table == nullptr || numeros.empty()) return;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t n : numeros) (void)tableau->Ajouter(n);
  const TParametreOrdre p[] = {parametre};
  TResultatParCode* r = nullptr;
  (void)ExecuterProcedureClasse(table, ordre, p, &r, 0, tableau.get());
  Liberer(r);
}

// Every record of the table but its empty article.
gelNumeros gelSaufVide(TNetGenre* table) {
  // The empty article is a technical record of the table, so it is taken out before an order is
  // applied to the whole list.
  gelNumeros numeros = NumerosSelonIndex(table, 0);
  const std::uint32_t vide = NumeroVideGenre(table);
  std::erase(numeros, vide);
  return numeros;
}

// Either source is enough: a base opened read-only, or the dialogues reporting consultation only.
// With a null base the dialogues alone decide.
bool gelLectureSeule(TNetBase* base, IDialoguesGestionEleve& dialogues) {
  return (base != nullptr && base->GetModeOuverture() == GOF_LectureSeule) || dialogues.ConsultationSeule();
}

}  // namespace

// The three lines are present even when their count is zero, each with its own "none" wording.
std::string TGestionEleve::Rapport() const {
  std::string texte = TraduireOuCle("WinAffEleveCoherenceGestionEleve");
  gelLigne(texte, CoursDepositionnes.size(), "WinAffEleveAucunCoursDepositionne", "WinAffEleveUnCoursDepositionne",
           "WinAffEleveNbCoursDepositionnes");
  gelLigne(texte, CoursModifies.size(), "WinAffEleveAucunCoursModifie", "WinAffEleveUnCoursModifie",
           "WinAffEleveNbCoursModifies");
  gelLigne(texte, GroupesModifies.size(), "WinAffEleveAucunGroupeModifie", "WinAffEleveUnGroupeModifie",
           "WinAffEleveNbGroupesModifies");
  return texte;
}

// Handles groups that contain both parts: the new part's relation is deleted and the old one's
// stays. With old part 5 and new part 8 in one group, the relation of 8 goes, so that putting 8 in
// place of 5 does not list it twice. Groups holding only the old part are untouched.
void RetirerDoublonPartieDesGroupes(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                    std::uint32_t nouvelle) {
  gelPosition position(TRelationGroupeComposante::Table(base));
  for (const TComposanteGroupe& g : TRelationGroupeComposante::ListeGroupesDeComposante(base, GenrePartieDeClasse, ancienne)) {
    const std::uint32_t groupe = g.second;
    if (!TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, nouvelle)) continue;
    if (gestion != nullptr) gestion->GroupesModifies.insert(groupe);
    // The search makes the found relation the current record, which is the one the deletion acts
    // on; the two calls must stay together and in this order.
    if (!TRelationGroupeComposante::ChercherRelationGroupeComposante(base, groupe, nouvelle, GenrePartieDeClasse)) continue;
    TResultatParCode* r = nullptr;
    (void)SupprimerRelationGroupeComposanteCourante(base, false, &r);
    Liberer(r);
  }
}

// Course counterpart of the group routine: where the old part's course also has the new part, each
// relation of the new part is given a default-constructed week domain. The old part's relations
// are left alone.
void RetirerDoublonPartieDesCours(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                  std::uint32_t nouvelle) {
  TEmploiDuTemps* facade = gelFacade(base);
  gelPosition position(TRelationCoursRessource::Table(base));
  for (const std::uint32_t cours : gelCoursNormaux(base, GenrePartieDeClasse, ancienne)) {
    const gelNumeros relations =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenrePartieDeClasse, nouvelle);
    if (relations.empty()) continue;
    // A son course is not reported, although its relations are changed like the others. The report
    // is filled before the facade is tested, so it does not depend on the change being made.
    if (gestion != nullptr && TCours::GetParente(base, cours) != PC_CoursFils) gestion->CoursModifies.insert(cours);
    if (facade == nullptr) continue;
    for (const std::uint32_t relation : relations)
      (void)SetDomaineRelationCoursRessource(*facade, relation, TypeDomaineHebdomadaire{}, {});
  }
}

void ControlerCoursDePartieRemplacee(TNetBase* base, TGestionEleve* gestion, std::uint32_t ancienne,
                                     std::uint32_t nouvelle, IDialoguesGestionEleve* dialogues) {
  // With the same part on both sides, each course would be found to hold the "new" part already
  // and would be treated as a conflict.
  if (ancienne == nouvelle) return;
  for (const std::uint32_t cours : gelCoursNormaux(base, GenrePartieDeClasse, ancienne))
    (void)ControlerCoursPourNouvellePartie(base, gestion, cours, nouvelle, dialogues);
}

// Tells whether the course conflicts with the new part, not whether it was taken off: true is also
// returned when it stays on the grid. The tests run in order until one succeeds: the part already
// in the course, the part in a course overlapping a son, then a collision on the grid. A course
// that is not normal teaching gives false.
bool ControlerCoursPourNouvellePartie(TNetBase* base, TGestionEleve* gestion, std::uint32_t cours,
                                      std::uint32_t nouvelle, IDialoguesGestionEleve* dialogues) {
  TNetGenre* tableCours = TCours::Table(base);
  TypeCours c;
  if (tableCours == nullptr || !TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  bool aRetirer = false;
  {
    gelPosition positionCours(tableCours);
    gelPosition positionRelations(TRelationCoursRessource::Table(base));
    aRetirer = !TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenrePartieDeClasse, nouvelle).empty();
    // The overlap walk receives no course number, so the table must first be moved to the son; if
    // that move fails the test is skipped.
    if (!aRetirer && c.Parente == PC_CoursFils && tableCours->AllerA(cours))
      aRetirer = TCours::ParcourirChevauchantsDuFils(base, [&](std::uint32_t autre) {
        return !TRelationCoursRessource::RelationsDuCoursPourRessource(base, autre, GenrePartieDeClasse, nouvelle).empty();
      });
    // Only a course with a place can be compared by interval, hence the three placed states;
    // fathers are left out here as they are in the list compared.
    if (!aRetirer && c.Parente != PC_CoursPere &&
        (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose)) {
      aRetirer = gelCollision(base, cours, c, gelCoursNormaux(base, GenrePartieDeClasse, nouvelle));
      // Pupils of the part also follow the courses given to their whole class, so those are
      // compared too. Class 0 means the part has none.
      if (!aRetirer)
        if (const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, nouvelle); classe != 0)
          aRetirer = gelCollision(base, cours, c, gelCoursNormaux(base, GenreClasse, classe));
    }
  }
  if (!aRetirer) return false;
  bool fait = false;
  {
    // The first scope has already put both tables back; the course table is saved again because
    // taking a course off may move it.
    gelPosition positionCours(tableCours);
    DepositionnerCours(base, cours, fait, dialogues);
  }
  // Only a course really taken off is reported so; one left on the grid (imposed, always
  // placed, or refused) is reported as modified.
  if (gestion != nullptr) (fait ? gestion->CoursDepositionnes : gestion->CoursModifies).insert(cours);
  return true;
}

// Acts on a failed or placed normal course that is not a son. The flag is set on success and left
// alone otherwise, so the caller has to start it at false.
void DepositionnerCours(TNetBase* base, std::uint32_t cours, bool& fait, IDialoguesGestionEleve* dialogues) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils ||
      (c.Etat != EC_EnEchec && c.Etat != EC_Pose))
    return;
  TEmploiDuTemps* facade = gelFacade(base);
  if (facade == nullptr) return;
  // The state chooses the order: a failed course goes through EchecUnCours, a placed one is taken
  // off for all its weeks of the year.
  const TypeEnsembleRaisonsRefus refus = c.Etat == EC_EnEchec
                                             ? EchecUnCours(*facade, cours, 11)
                                             : DeposerUnCours(*facade, cours, TCours::GetSemainesDeLAnnee(base, cours), 0);
  // Any refusal reason leaves the flag unset and the dialogues uninformed.
  if (refus != 0) return;
  fait = true;
  if (dialogues != nullptr) dialogues->CoursDepositionne(cours);
}

// False means the base can't be modified or the user declined; true means the user went through
// with it, or that there is no pupil table and so nothing to abandon.
bool AbandonnerGestionEleves(TNetBase* base, IDialoguesGestionEleve& dialogues) {
  if (TEleve::Table(base) == nullptr) return true;
  if (gelLectureSeule(base, dialogues)) return false;
  bool coche = false;
  if (!dialogues.ConfirmerAvecCase(TraduireOuCle("WinEleveAbandonDefinitif"), TraduireOuCle("WinEleveSupprimerEleves"),
                                   coche))
    return false;
  // The second question is put only when the box is ticked. Declining it does not cancel the
  // operation: the pupils are kept and the links between parts are made optional, as with an
  // unticked box.
  if (coche && dialogues.Confirmer(TraduireOuCle("WinEleveConfirmersuppressionTousEleves"))) {
    auto* zok = dynamic_cast<TNetBaseZoK*>(base);
    // A base of another type fails the cast and counts as not managed by pupil.
    const bool gestionParEleve = zok != nullptr && zok->Infos().InfosGestionEleves[0] != 0;
    TResultatParCode* r = nullptr;
    (void)TEleve::SupprimerTous(base, gestionParEleve, false, &r);
    Liberer(r);
  } else {
    RendreFacultativesRelationsParties(base);
  }
  return true;
}

// One order covers all the links between parts; with no link none is sent.
void RendreFacultativesRelationsParties(TNetBase* base) {
  const gelNumeros liens = NumerosSelonIndex(TRelationPartiesDeClasse::Table(base), 0);
  if (liens.empty()) return;
  TResultatParCode* r = nullptr;
  (void)ModifierDrapeauTableauRelations(base, liens, false, false, &r);
  Liberer(r);
}

// The flag changes only the wording of the question: both forms set the entered headcounts to 0.
// The result is 1 on every path, including read-only and a declined question.
std::int32_t RemplacerEffectifsSaisis(TContexteListes& contexte, TNetBase* base, bool remplacer,
                                      IDialoguesGestionEleve& dialogues) {
  if (gelLectureSeule(base, dialogues)) return 1;
  TGestionEleve gestion;
  // The current record for the time of the operation, cleared on every path.
  struct TCourante {
    // The context points to a local record, so the pointer must be cleared before that record
    // dies. Being declared after it, this guard is destroyed first, even when an exception leaves
    // the function.
    TContexteListes& Contexte;
    ~TCourante() { Contexte.GestionEleve = nullptr; }
  } courante{contexte};
  contexte.GestionEleve = &gestion;

  // Runs before the question and with the record already in the context, so what it changes is
  // reported even if the user then declines.
  dialogues.ReorganiserPartiesEnCommun(base, gestion);
  const std::string question =
      remplacer ? TraduireOuCle("WinEleveConfirmerRemplacementEffectifSaisi") + " " + dialogues.NomBaseAdministrative() + " ?"
                : TraduireOuCle("WinEleveConfirmerSuppressionEffectifSaisi");
  if (dialogues.Confirmer(question)) {
    // Headcount 0: the computed headcounts apply.
    const TParametreOrdre zero{"Effectif", std::uint32_t{0}};
    // The three tables are changed inside one list transaction: classes, groups, then class parts.
    ExecuterEnTransactionListes(base, [&] {
      gelTableau(TAccesClasses::Table(base), "TOrdreModifierEffectifTableauClasses", zero,
                 gelSaufVide(TAccesClasses::Table(base)));
      gelTableau(TAccesGroupes::Table(base), "TOrdreModifierEffectifTableauGroupes", zero,
                 gelSaufVide(TAccesGroupes::Table(base)));
      gelTableau(TAccesPartiesDeClasse::Table(base), "TOrdreModifierEffectifTableauPartiesDeClasse", zero,
                 gelSaufVide(TAccesPartiesDeClasse::Table(base)));
    });
  }
  // The report is shown only when something was recorded, and the extraction follows only if the
  // box of that notice is ticked.
  if (gestion.AvecModifications() &&
      dialogues.InformerAvecCase(gestion.Rapport(), TraduireOuCle("WinAffEleveExtraireDonneesSurGestionEleve"))) {
    ExtraireTousLesCours(base, false, false);
    gelNumeros cours(gestion.CoursDepositionnes.begin(), gestion.CoursDepositionnes.end());
    // Courses taken off and courses modified are extracted together: 2 and 3 make a list of 5.
    cours.insert(cours.end(), gestion.CoursModifies.begin(), gestion.CoursModifies.end());
    ExtraireListeCours(base, cours, false);
    (void)SetExtraitTousGenre(base, GenreGroupe, false);
    // The extraction mark was just cleared on all groups, so after this list is marked no group
    // from an earlier extraction remains among them.
    gelNumeros groupes(gestion.GroupesModifies.begin(), gestion.GroupesModifies.end());
    std::erase(groupes, NumeroVideGenre(TAccesGroupes::Table(base)));
    (void)SetExtraitListeGenre(base, GenreGroupe, groupes, true);
    // Courses take precedence: the group tab is opened only when no course change is reported.
    dialogues.AfficherOnglet("ZOK", gestion.AvecCoursModifies() ? "COURS" : "GROUPE");
  }
  return 1;
}

}  // namespace brevanor
