/*
 * Puts classes and class parts into a group, or takes one out, while keeping the timetable
 * consistent. An addition first clears the substitute courses in its way, then gathers the
 * colliding courses of all the components into one list, asks a single question about them, and
 * only then writes the relations. The transaction is opened by the outer method, and the inner
 * steps report refusal by returning false, which travels up to the place that rolls back.
 * Extraction marks are set after that transaction has been validated. The engine adapter at the
 * top answers the collision questions through the annual constraint set and a temporary course.
 */
#include "ui/displays/models/GroupeEtComposante.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "core/objects/Format.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SemainesMoteur.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/establishment/GroupesCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

// Read by CollecterCoursEnConflit when the engine does not report the resource as occupied: one
// cause from this set is enough to list the course, and a cause outside it is ignored. The
// Intervalle entries give just two bounds, so reordering the diagnostics enumeration changes what
// they cover.
const TypeDiagnostics CausesConflitComposante =
    TypeDiagnostics::Intervalle(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) |
    TypeDiagnostics::De({DiagSuccessionMatiere}) |
    TypeDiagnostics::Intervalle(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) |
    TypeDiagnostics::Intervalle(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) |
    TypeDiagnostics::De({DiagIndisponibiliteSoupleClasse}) |
    TypeDiagnostics::Intervalle(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir) |
    TypeDiagnostics::Intervalle(DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesNbTransitions) |
    TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses, DiagIndisponibiliteDureRessource});

namespace {

constexpr std::uint8_t gecGenreConfirmation = 1;
// These are button masks, while gecOui and gecNon are answers. The numbers overlap:
// gecOuiNonAnnuler is 1 | 2 | 4 = 7, the same value as gecNon, so the two families must not be
// mixed in a comparison.
constexpr std::uint8_t gecOuiNon = 1 | 2, gecOuiNonAnnuler = 1 | 2 | 4;
constexpr std::int32_t gecOui = 6, gecNon = 7;

// Relies on the numeric order of the states: everything from EC_Impose to EC_Pose, both included,
// counts as placed.
bool gecPlace(TNetBase* base, std::uint32_t cours) {
  const std::uint8_t etat = TCours::GetEtat(base, cours);
  return etat >= EC_Impose && etat <= EC_Pose;
}

std::int32_t gecDemander(TNetBase* base, const std::string& texte, std::uint8_t boutons, const std::string& titre = {},
                         std::uint8_t genre = gecGenreConfirmation) {
  return AfficherMessageDonnees(base->Contexte(), texte, genre, boutons, titre);
}

// The component's name in the removal messages: a class's name, a part's in format 2.
std::string gecNomComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante) {
  // Any kind other than GenreClasse is read as a part, so the kind has to be checked before the
  // call, as SupprimerRelationComposanteGroupe does.
  return genre == GenreClasse ? TAccesClasses::GetNom(base, composante)
                              : TAccesPartiesDeClasse::GetNomFormate(base, composante, 2);
}

// Each component of the sets, classes first, then parts, each in increasing order.
template <class F>
bool gecPourChaqueComposante(const TEnsemblesComposantes& ensembles, F&& f) {
  // A false from f stops the walk and becomes the result. With classes {3, 8} and part {5}, f sees
  // 3, 8, 5; if it refuses 8, part 5 is never reached. Callers that need a full walk return true
  // from f, and empty sets give true.
  for (const std::uint32_t c : ensembles.Classes)
    if (!f(GenreClasse, c)) return false;
  for (const std::uint32_t p : ensembles.Parties)
    if (!f(GenrePartieDeClasse, p)) return false;
  return true;
}

// A base transaction (none without a product base): kept by Valider, rolled back otherwise.
std::unique_ptr<TTransactionGardee> gecTransaction(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // The guard object is built even when there is no transaction to hold, so callers use the
  // pointer without testing it.
  return std::make_unique<TTransactionGardee>(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
}

bool gecValider(TTransactionGardee& transaction) {
  // A non-null result is an error the caller must release. Its details are dropped here; callers
  // learn only that validation failed.
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return false;
  }
  return true;
}

}  // namespace

// ---- The engine's answers over a base

bool TMoteurComposantesGroupeBase::DiagnosticAjoutRessource(std::uint32_t cours, std::uint32_t groupe,
                                                            std::uint8_t genre, std::uint32_t ressource,
                                                            const TypeDomaineHebdomadaire& semaines,
                                                            TypeDiagnostics& causes) {
  // Cleared before any early exit, so a false without an evaluation context comes with no cause.
  // CollecterCoursEnConflit then reads the course as free of conflict.
  causes = {};
  TContexteEvaluation* evaluation = Base != nullptr && Base->Contexte() != nullptr
                                        ? ContexteEvaluation(*Base->Contexte(), Base->GetNumero())
                                        : nullptr;
  if (evaluation == nullptr) return false;
  // The set judges a resource put in for another one: the component stands for the group it
  // joins, the course's other resources staying.
  return evaluation->JeuAnnuel().RemplacantRefuse(cours, genre, ressource, GenreGroupe, groupe, MotDe(semaines),
                                                  causes);
}

void TMoteurComposantesGroupeBase::TesterAjoutRessource(std::uint8_t genre, std::uint32_t ressource,
                                                        std::uint32_t cours, const TypeOccupationCours& occupation) {
  if (occupation.Domaine.EstVide() || Base == nullptr || Base->Contexte() == nullptr) return;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  IAbsencesParSemaine* absences = edt.Services().Absences;
  if (absences == nullptr) return;
  const TypeOccupation ici =
      FaireOccupation(occupation.Place, occupation.Duree, occupation.Periode, occupation.Domaine);
  // Both results live outside the operation, because the operation itself is undone and they must
  // outlast it.
  std::vector<std::uint32_t> substituts;
  TypeGenes genes = 0;
  // A working course holding the resource at the occupation, analysed, then undone whole.
  (void)edt.ExecuterOperation([&] {
    const std::uint32_t essai = edt.CreerCoursTemporaire(0, {}, occupation.Duree, occupation.Domaine);
    // Number 0 means no working course was created; the list stays empty and the method ends
    // without raising anything.
    if (essai == 0) return false;
    // Releases the working course on every way out of the lambda, exceptions included. It is
    // declared before the analyser, so the analyser is destroyed first and never outlives the
    // course it examined.
    struct TLiberation {
      TEmploiDuTempsParSemaine& Edt;
      std::uint32_t Cours;
      ~TLiberation() { Edt.LibererCoursTemporaire(Cours); }
    } liberation{edt, essai};
    (void)edt.AjouterRelationTemporaire(essai, genre, ressource, occupation.Domaine);
    const std::unique_ptr<IAnalyseurSuperposition> analyseur = absences->CreerAnalyseur(29);
    if (analyseur == nullptr) return false;
    genes = analyseur->Analyser(essai, ici, 0);
    // The tested course itself and ordinary courses in collision are passed over here; only
    // substitutes are reported.
    for (const std::uint32_t genant : analyseur->CoursEnCollision())
      if (genant != cours && TSubstituts::EstSubstitut(TCours::GetStatut(Base, genant))) substituts.push_back(genant);
    return false;
  });
  // Raised after the operation has ended, so the exception meets a timetable from which the trial
  // is already gone.
  if (!substituts.empty()) throw EErreurPoseSubstitutFairePlace(genes, ici, std::move(substituts));
}

// ---- The operations

bool TComposantesGroupe::CoursAvecUneSeuleRessourceHorsGroupes(std::uint32_t cours) const {
  // The test is for exactly one: a course with none, or with two or more, gives false and does not
  // block the removal of a group's last component.
  return TRelationCoursRessource::NombreRessourcesDuCoursHorsGroupes(
             Base, cours, TypeDomaineHebdomadaire::AnneeEntiere(), false) == 1;
}

void TComposantesGroupe::CollecterCoursEnConflit(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante,
                                                 std::vector<std::uint32_t>& cours) {
  (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      Base, GenreGroupe, groupe, SC_EnseignementNormal, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune,
      [&](const TVisiteCours& v) {
        // Returning false lets the visit continue to the next course; this callback never stops it
        // early.
        if (!gecPlace(Base, v.Cours)) return false;
        TypeDiagnostics causes;
        const bool occupe = Moteur.DiagnosticAjoutRessource(v.Cours, groupe, genre, composante,
                                                            TCours::GetDomaine(Base, v.Cours), causes);
        if (!occupe && !causes.Rencontre(CausesConflitComposante)) return false;
        // The father's number is stored, so several colliding children of one father make a single
        // entry.
        const std::uint32_t pere = TCours::NumeroPere(Base, v.Cours);
        // The list is shared by successive calls, one per component, and must arrive sorted for
        // this search. With {12, 40} and father 25, the search stops at 40 and the insertion gives
        // {12, 25, 40}; meeting 25 again adds nothing.
        const auto it = std::lower_bound(cours.begin(), cours.end(), pere);
        if (it == cours.end() || *it != pere) cours.insert(it, pere);
        return false;
      });
}

bool TComposantesGroupe::ConfirmerSuppressionSubstituts(const TEnsemblesComposantes& ensembles, std::uint32_t groupe) {
  // One entry per substitute, holding the union of the weeks in which it is in the way. A
  // substitute that hinders two courses in different weeks is unplaced once, for both week sets.
  std::map<std::uint32_t, TypeDomaineHebdomadaire> substituts;
  // Gathered into a list before testing, so the working courses that the test creates and releases
  // do not come and go during a visit of the relations.
  const std::vector<TVisiteCours> gathered = TRelationCoursRessource::CollecterCoursDeRessource(
      Base, GenreGroupe, groupe, {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence},
      TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune);
  for (const TVisiteCours& v : gathered) {
    if (!gecPlace(Base, v.Cours) || TCours::GetParente(Base, v.Cours) == PC_CoursPere) continue;
    const TypeOccupationCours occupation = TCours::GetOccupation(Base, v.Cours);
    gecPourChaqueComposante(ensembles, [&](std::uint8_t genre, std::uint32_t composante) {
      try {
        Moteur.TesterAjoutRessource(genre, composante, v.Cours, occupation);
      } catch (const EErreurPoseSubstitutFairePlace& e) {
        for (const std::uint32_t c : e.CoursGenants)
          if (TSubstituts::EstSubstitut(TCours::GetStatut(Base, c))) substituts[c] = substituts[c] | occupation.Domaine;
      } catch (const std::exception&) {
        // Another refusal of the test says nothing of substitutes.
      }
      // Continues even after a collision, so that the substitutes met by all the components are
      // known before the single question is asked.
      return true;
    });
  }
  if (substituts.empty()) return true;
  // Any answer other than Yes, a closed box included, counts as a refusal.
  if (gecDemander(Base, TraduireOuCle("WinAffGroupeEtComposanteConfimerSuppressionSubstitut"), gecOuiNon) != gecOui)
    return false;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  for (const auto& [c, semaines] : substituts) {
    TypeDomaineHebdomadaire restant;
    // A refusal here may follow substitutes already unplaced. Undoing those is left to the
    // transaction of the caller, so this method should be called inside one.
    if (!TSubstituts::DeposerSubstitut(edt, c, semaines, restant, 0)) return false;
  }
  return true;
}

bool TComposantesGroupe::AjouterComposanteEtAfficherCours(std::uint8_t genre, std::uint32_t composante,
                                                          std::uint32_t groupe) {
  if (!AjouterComposanteAuGroupe(Base, genre, composante, groupe)) return false;
  // Runs after each component, while the enclosing transaction is still open. That is why the
  // failure paths of AjouterComposantesAuGroupe refresh the displays again.
  Services.ActualiserAffichages(true, true, true, false);
  if (!CoursAAfficher.empty()) {
    Services.AfficherCoursDansFiches(CoursAAfficher);
    // Emptied at once, so the next component of the same addition does not show these courses a
    // second time.
    CoursAAfficher.clear();
    Services.MarquerReconstructionFicheCours();
  }
  return true;
}

bool TComposantesGroupe::AjouterDansTransaction(const TEnsemblesComposantes& ensembles, std::uint32_t groupe,
                                                bool& extraire, std::vector<std::uint32_t>& conflits) {
  // Comes before the search for conflicts, which therefore examines the timetable once the
  // substitutes have been unplaced.
  if (!ConfirmerSuppressionSubstituts(ensembles, groupe)) return false;
  std::uint32_t n = 0;
  gecPourChaqueComposante(ensembles, [&](std::uint8_t genre, std::uint32_t composante) {
    ++n;
    CollecterCoursEnConflit(groupe, genre, composante, conflits);
    return true;
  });
  bool deposer = false;
  if (!conflits.empty()) {
    // The order matters, since the ticks are read back by index: 0 for extraction, proposed
    // ticked, and 1 for unplacing, proposed unticked.
    std::vector<IServicesComposantesGroupe::TCase> cases{
        {TraduireOuCle("WinAffGroupeEtComposanteExtraireCesCours"), true},
        {TraduireOuCle("WinAffGroupeEtComposanteDepositionnerCesCours"), false}};
    const std::string texte = TraduireOuCle(n == 1 ? "WinAffGroupeEtComposanteLAjoutDeCetteRessource"
                                                   : "WinAffGroupeEtComposanteLAjoutDeCesRessources") +
                              "\r\n" + TraduireOuCle("WinAffGroupeEtComposanteSouhaitezVous");
    const std::int32_t reponse = Services.DemanderAvecCases(texte, gecGenreConfirmation, gecOuiNonAnnuler, cases);
    // The ticks count only with Yes. No leaves both choices false and still goes on to add the
    // components, with the colliding courses left in place.
    if (reponse == gecOui) {
      extraire = cases[0].Cochee;
      deposer = cases[1].Cochee;
    } else if (reponse != gecNon) {
      return false;  // Cancel, or the box closed
    }
  }
  if (deposer) {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*Base->Contexte(), Base->GetNumero());
    TPositionGardee position(TCours::Table(Base));
    for (const std::uint32_t c : conflits)
      if (edt != nullptr && TCours::Existe(Base, c))
        (void)DeposerUnCours(*edt, c, TypeDomaineHebdomadaire::AnneeEntiere(), 0);  // a locked course stays
  }
  // Stops at the first refused component. Those added before it remain written until the caller
  // rolls the transaction back.
  return gecPourChaqueComposante(ensembles, [&](std::uint8_t genre, std::uint32_t composante) {
    return AjouterComposanteEtAfficherCours(genre, composante, groupe);
  });
}

bool TComposantesGroupe::AjouterComposantesAuGroupe(const TEnsemblesComposantes& ensembles, std::uint32_t groupe,
                                                    bool& accepte) {
  // Set before anything can fail, so it is also true when the method returns false; the return
  // value has to be read first.
  accepte = true;
  bool extraire = false;
  std::vector<std::uint32_t> conflits;
  {
    const std::unique_ptr<TTransactionGardee> transaction = gecTransaction(Base);
    if (!AjouterDansTransaction(ensembles, groupe, extraire, conflits)) {
      // Cancelled explicitly rather than left to the end of the block, so the refresh below reads
      // the base after the rollback.
      transaction->Annuler();
      CoursAAfficher.clear();
      Services.ActualiserAffichages(true, true, true, false);
      return false;
    }
    if (!gecValider(*transaction)) {
      Services.ActualiserAffichages(true, true, true, false);
      return false;
    }
  }
  // Reached only with a validated addition and the transaction guard destroyed, so a rolled-back
  // addition never changes the extraction marks.
  if (extraire) {
    const bool fils = Services.CoursFilsAffiches();
    TPositionGardee position(TCours::Table(Base));
    // The pass over all courses must precede the marking of conflits; in the reverse order it
    // would override the marks just set.
    ExtraireTousLesCours(Base, false, fils);
    ExtraireListeCours(Base, conflits, fils);
    Services.ActiverAffichage("ZOK", "COURS", "LISTE");
    // The addition has succeeded at this point: the method returns true with accepte false.
    accepte = false;
  }
  return true;
}

void TComposantesGroupe::SupprimerRelationComposanteGroupe(std::uint8_t genre, std::uint32_t composante,
                                                           std::uint32_t groupe) {
  TPositionGardee position(TAccesGroupes::Table(Base));
  // An unknown group or another kind ends the call silently, before any name is read or question
  // asked.
  if (!TAccesGroupes::Existe(Base, groupe) || (genre != GenreClasse && genre != GenrePartieDeClasse)) return;
  const std::string nom = gecNomComposante(Base, genre, composante);
  const std::string nomGroupe = TAccesGroupes::GetNom(Base, groupe);
  const bool seule = TRelationGroupeComposante::NombreComposantesGroupe(Base, groupe) == 1;
  // The courses are visited only when this is the group's last component. A single normal course
  // with one resource outside groups makes the visit answer true, which is enough to refuse.
  if (seule &&
      TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
          Base, GenreGroupe, groupe, SC_EnseignementNormal, TypeDomaineHebdomadaire::AnneeEntiere(),
          OptionsVisiteAucune, [&](const TVisiteCours& v) { return CoursAvecUneSeuleRessourceHorsGroupes(v.Cours); })) {
    const char* cle = genre == GenreClasse ? "WinAffGroupeSuppressionUneRelationClasseGroupeImpossible_SS"
                                           : "WinAffGroupeSuppressionUneRelationPartieDeClasseGroupeImpossible_SS";
    (void)gecDemander(Base, Formater(TraduireOuCle(cle), {nom, nomGroupe}), BoutonsMessageOk,
                      TraduireOuCle("WinAffProfesseurSuppressionImpossible"), GenreMessageInformation);
    return;
  }
  const char* cle = genre == GenreClasse ? "WinAffGroupeConfirmationSuppressionUneRelationClasseGroupe_SS"
                                         : "WinAffGroupeConfirmationSuppressionUneRelationPartieDeClasseGroupe_SS";
  if (gecDemander(Base, Formater(TraduireOuCle(cle), {nom, nomGroupe}), gecOuiNon) != gecOui) return;
  bool enlevee = false;
  {
    const std::unique_ptr<TTransactionGardee> transaction = gecTransaction(Base);
    // Validation is attempted only if the relation was removed. Otherwise the guard rolls back on
    // leaving the block, before any display is refreshed.
    enlevee = EnleverComposanteDuGroupe(Base, genre, composante, groupe) && gecValider(*transaction);
  }
  if (enlevee) {
    Services.ViderSelectionComposantes();
    Services.ActualiserAffichages(true, true, true, true);
  }
  // Done whether or not the removal succeeded, once the user has confirmed it; the refused and
  // declined paths have returned earlier.
  Services.MarquerReconstructionFicheCours();
}

}  // namespace brevanor
