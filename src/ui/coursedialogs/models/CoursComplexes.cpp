/*
 * Drives a dialog that splits the selected courses into sessions according to a mode, or turns
 * them back into simple courses. The state shown (boxes, panel, memo, lists) is derived from the
 * base by Actualiser, which rebuilds the shared Precisions vector that the other methods walk. A
 * click on a box goes through ClicRepartition, which settles one mode, then
 * AppliquerModeRepartition, which changes the courses and calls Actualiser again, so the boxes end
 * up showing what the base holds rather than what was clicked. Since each Actualiser destroys the
 * previous Precisions, no pointer or iterator into them may be kept across it.
 */
#include "ui/coursedialogs/models/CoursComplexes.h"

#include <algorithm>
#include <span>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/models/PrecisionRessources.h"

namespace brevanor {

// From model/establishment/RepartitionCours.h, whose mode names differ from the generator's.
void SupprimerElementsGeneresInutilises(TNetBase* base);

namespace {

constexpr std::uint8_t ccGenreQuestion = 1, ccGenreErreur = 1;
constexpr std::uint8_t ccOuiNon = 1 | 2;
constexpr std::int32_t ccReponseOui = 6;
// The order of the boxes when reading the mode: standard, alternating, then the fortnights.
constexpr std::uint8_t ccOrdreLecture[4] = {1, 3, 2, 4};

// ClicRepartition uses this to decide whether a course may need the question about its
// arrangements; a course in another state is passed over without asking.
bool ccEstPlace(std::uint8_t etat) { return etat == 1 || etat == 2 || etat == 3; }

}  // namespace

// Several teachers of one simple course each teach their own group of students: placed as it
// stands the course would put them all with every student at once, so it waits for a mode.
// A course of one teacher stands as it is.
bool IApplicationCoursComplexes::RepartitionAChoisir(const TPrecisionsCoursComplexe& precisions) {
  // The teacher count is tested first, so the possible modes are worked out only for a course with
  // at least two teachers.
  return precisions.NombreProfesseurs() > 1 && !TGenerateurSeancesCoursComplexe::ModesPossibles(precisions).empty();
}

std::int32_t IApplicationCoursComplexes::ConfirmerAvecCase(const std::string&, const std::string&,
                                                           const std::string&, bool& cochee) {
  // Default for an application that shows no question: 3 is the answer Fermer takes as leave to
  // close, and the box comes back unticked.
  cochee = false;
  return 3;
}

// Only stores its arguments; the boxes, lists and Precisions are filled by Actualiser.
TModeleCoursComplexes::TModeleCoursComplexes(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TypeFicheCours& fiche, IApplicationCoursComplexes& application,
                                             bool modificationAutorisee)
    : Contexte(contexte),
      NumeroBase(numeroBase),
      Fiche(fiche),
      Application(application),
      ModificationAutorisee(modificationAutorisee) {}

TModeleCoursComplexes::~TModeleCoursComplexes() {
  // The details go first, so none of them is still alive when the generated elements left unused
  // are removed from the base. The base may already be gone, in which case there is nothing to
  // remove.
  Precisions.clear();
  if (TNetBase* base = Base()) SupprimerElementsGeneresInutilises(base);
}

// Looked up by number at each call instead of being kept, so callers get null, not a stale
// pointer, once the base no longer exists.
TNetBase* TModeleCoursComplexes::Base() const { return Contexte.BaseExistante(NumeroBase); }

std::int32_t TModeleCoursComplexes::Message(const std::string& cle, std::uint8_t genre, std::uint8_t boutons,
                                            const std::string& cleTitre, const std::string& texte) {
  // A non-empty texte wins over cle and is shown as it is, which lets callers pass text already
  // formatted or taken from an exception. The title is always a key, and an empty one gives an
  // empty title.
  return AfficherMessageDonnees(&Contexte, texte.empty() ? TraduireOuCle(cle) : texte, genre, boutons,
                                cleTitre.empty() ? std::string() : TraduireOuCle(cleTitre));
}

void TModeleCoursComplexes::Actualiser() {
  TNetBase* base = Base();
  // The counters and sets below are accumulated over the courses, so they must all be emptied
  // before the loop or a second call would mix two selections.
  Precisions.clear();
  NombreSimples = 0;
  ModesEnUtilisation.clear();
  CoursSansMode = false;
  ModesPossibles.clear();
  ProfesseurMultiple = false;
  const std::int32_t n = Fiche.Cours.GetNombreElements();
  // Positions in Fiche.Cours run from 1 to n, both included.
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::uint32_t cours = Fiche.Cours.Element(i);
    auto p = std::make_unique<TPrecisionsCoursComplexe>(Contexte, NumeroBase, cours, nullptr, Fiche.Domaine);
    p->Charger();
    if (TCours::GetParente(base, cours) == 0) ++NombreSimples;
    const std::uint8_t stocke = TCours::GetModeRepartitionReel(base, cours);
    // Only a stored value of 0 means that the course has no mode. 0x80 alone has empty low bits
    // but still counts as a mode and is converted for the dialog.
    if ((stocke & 0x7F) == 0 && (stocke & 0x80) == 0)
      CoursSansMode = true;
    else
      ModesEnUtilisation.insert(ModeDialogueDeModeReel(stocke));
    // This is a union: a box is enabled as soon as one selected course accepts its mode. Courses
    // that cannot take it are refused one by one in AppliquerModeRepartition.
    for (const std::uint8_t m : TGenerateurSeancesCoursComplexe::ModesPossibles(*p)) ModesPossibles.insert(m);
    if (Application.CoursAvecProfesseurMultiple(cours, Fiche.Domaine)) ProfesseurMultiple = true;
    Precisions.push_back(std::move(p));
  }
  const std::size_t nombre = Precisions.size();
  ResetActif = !ModesEnUtilisation.empty();
  // Courses without a mode count as one more distinct situation. Two courses both in mode 1 give
  // 1, so box 1 is ticked; one in mode 1 and one without give 2, so box 1 is greyed.
  const std::size_t compte = ModesEnUtilisation.size() + (CoursSansMode ? 1 : 0);
  for (std::uint8_t m = 1; m <= 4; ++m) {
    Cases[m - 1] = !ModesEnUtilisation.contains(m) ? EEtatCaseMode::NonCochee
                   : compte < 2                    ? EEtatCaseMode::Cochee
                                                   : EEtatCaseMode::Grisee;
    CasesActives[m - 1] = ModesPossibles.contains(m);
  }
  VueAffichee = NombreSimples == 0 && nombre == 1 && !ProfesseurMultiple;
  InitPrecisionsVisible = false;
  Memo.clear();
  // An empty selection also takes this branch (0 == 0), with no memo text.
  if (NombreSimples == static_cast<std::int32_t>(nombre)) {
    Panneau = EPanneauCoursComplexes::Precisions;
    CleTitreListe = "FicCoursComplexeConstitutionPrecision";
    InitPrecisionsVisible = true;
    PanneauCasesVisible = true;
    PersonnaliseesVisible = false;
    PanneauVisuActif = false;
    if (nombre == 1)
      Memo = {"FicCoursComplexeGrilleInvisiblePasRepart1", "FicCoursComplexeGrilleInvisiblePasRepart2",
              "FicCoursComplexeGrilleInvisiblePasRepart3", "FicCoursComplexeGrilleInvisiblePasRepart4"};
  } else if (NombreSimples > 0) {
    Panneau = EPanneauCoursComplexes::Mixte;
    CleTitreListe.clear();
  } else {
    Panneau = EPanneauCoursComplexes::Seances;
    CleTitreListe = "FicCoursComplexeSeancesEnseignement";
    PanneauVisuActif = VueAffichee;
    PersonnaliseesVisible = ModesEnUtilisation.contains(ModeDialoguePersonnalise);
    PanneauCasesVisible = !PersonnaliseesVisible;
  }
  // Comes after the choice of panel because it replaces the memo set there: with several courses
  // the multiple-selection text wins and the view is disabled, whatever the panel.
  if (nombre >= 2) {
    Memo = {"FicCoursComplexeGrilleInvisibleMultiSelection"};
    PanneauVisuActif = false;
  } else if (ProfesseurMultiple && NombreSimples == 0) {
    Memo = {"FicCoursComplexeGrilleInvisibleProfesseurNonDesignee"};
    PanneauVisuActif = false;
  }
  // Filled from the model itself, hence after the fields above are set. The read-only step stays
  // last because it overrides the active boxes and ResetActif just computed.
  Listes.RemplirPrecisions(*this);
  AppliquerLectureSeule();
}

void TModeleCoursComplexes::AppliquerLectureSeule() {
  InitPrecisionsActif = ModificationAutorisee;
  if (!ModificationAutorisee) {
    CasesActives.fill(false);
    ResetActif = false;
    EditionPrecisions = false;
    return;
  }
  // Only a fully ticked box blocks the editing of details. Greyed boxes do not: two courses in
  // modes 1 and 2 leave it open.
  EditionPrecisions = std::none_of(Cases.begin(), Cases.end(), [](EEtatCaseMode e) { return e == EEtatCaseMode::Cochee; });
}

// Mode 0 turns the courses back into simple ones in a single call; any other mode is applied
// course by course, so that one failure does not undo the others. Without a base or a timetable
// nothing is done, and the display is not refreshed either.
void TModeleCoursComplexes::AppliquerModeRepartition(std::uint8_t mode) {
  TNetBase* base = Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (base == nullptr || facade == nullptr) return;
  const std::size_t nombre = Precisions.size();
  ExecuterAvecPatienceDonnees(&Contexte, {}, [&] {
    if (mode != 0) {
      TPositionGardee position(TCours::Table(base));
      std::size_t echecs = 0;
      std::uint8_t dernierRefus = 0;
      std::string messageGarde, titreGarde;
      for (const auto& p : Precisions) {
        // Paired with ReprendreCoursDansGrilles at the end of the iteration: a continue or return
        // added in between would leave the course suspended in the grids.
        Application.SuspendreCoursDansGrilles(p->Cours);
        // Each course in its own transaction: a failed course stays as it was, the others go on.
        std::unique_ptr<TTransactionGardee> transaction;
        // Only a TNetBaseZoK opens a transaction here; for another base the pointer stays null and
        // the final step is skipped.
        if (zok != nullptr) transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
        // Starts false and becomes true only when Generer succeeds, so every other path ends in
        // the cancellation of the transaction.
        bool reussi = false;
        TRepartiteurCoursComplexe repartiteur;
        const std::uint8_t resultat = repartiteur.Repartir(*p, mode, OR_PaireAvecMatierePere);
        // An incomplete distribution is accepted and generates its sessions just like a complete
        // one.
        if (resultat == RR_Complete || resultat == RR_Incomplete) {
          TGenerateurSeancesCoursComplexe generateur;
          std::string message;
          try {
            if (generateur.Preparer(*p, mode)) {
              reussi = generateur.Generer();
              if (!reussi) ++echecs;
            }
          } catch (const ENommageRessource&) {
            message = TraduireOuCle("FicCoursComplexeErreurNommage");
          } catch (const ERepartitionCoursComplexe& e) {
            message = e.what();
          }
          if (!message.empty()) {
            ++echecs;
            reussi = false;
            messageGarde = message;
            titreGarde = "FicCoursComplexeCreationSeanceImpossible";
            // With several courses each message is shown at once, since only the last is kept.
            // With a single course it waits for the end of the loop, so it appears once.
            if (nombre > 1) (void)Message({}, ccGenreErreur, BoutonsMessageOk, titreGarde, message);
          }
        } else if (resultat >= RR_Incoherente && resultat <= RR_ModeImpossible) {
          ++echecs;
          dernierRefus = resultat;
        }
        if (transaction) {
          if (reussi) {
            // Valider hands over an error object when it fails, and it has to be freed here.
            if (TErreur* erreur = transaction->Valider()) Liberer(erreur);
          } else {
            transaction->Annuler();
          }
        }
        Application.ReprendreCoursDansGrilles(p->Cours);
      }
      if (echecs > 0) {
        // Only the last refusal is remembered, which is enough because this text is used for a
        // single course. With several, a tally replaces it: 2 failures out of 5 courses give the
        // values 3 and 5.
        const char* refus = dernierRefus == RR_Incoherente       ? "FicCoursComplexeEchec1CoursPrecisionsIncoherentes"
                            : dernierRefus == RR_ModeImpossible ? "FicCoursComplexeEchec1CoursModeRepartitionImpossible"
                                                                : "";
        if (nombre == 1) {
          if (!messageGarde.empty())
            (void)Message({}, ccGenreErreur, BoutonsMessageOk, titreGarde, messageGarde);
          else if (*refus != '\0')
            (void)Message(refus, ccGenreErreur, BoutonsMessageOk, "FicCoursComplexeEchecRepartition1CoursMTitre");
        } else {
          (void)Message({}, ccGenreErreur, BoutonsMessageOk, "FicCoursComplexeEchecRepartitionNsurMTitre",
                        Formater(TraduireOuCle("FicCoursComplexeEchecRepartitionNsurM"),
                                 {static_cast<std::int64_t>(nombre - echecs), static_cast<std::int64_t>(nombre)}));
        }
      }
    } else {
      std::vector<std::uint32_t> cours;
      for (const auto& p : Precisions) {
        cours.push_back(p->Cours);
        Application.SuspendreCoursDansGrilles(p->Cours);
      }
      // All the courses are suspended before this single call and resumed after it. The numbers
      // are copied into their own vector because the call takes a contiguous span.
      const TypeRefusMultiple refus = CoursPereEnSimple(*facade, std::span<const std::uint32_t>(cours), false);
      for (const std::uint32_t c : cours) Application.ReprendreCoursDansGrilles(c);
      std::int64_t total = 0;
      for (const TypeElementRefusMultiple& r : refus) total += r.Nombre;
      if (total > 0) {
        if (nombre == 1 && total == 1)
          (void)Message("FicCoursComplexeUnCoursModifModeImpossible", ccGenreErreur, BoutonsMessageOk,
                        "FicCoursComplexeUnCoursModifModeImpossibleTitre");
        else if (nombre > 1 && total >= static_cast<std::int64_t>(nombre))
          (void)Message("FicCoursComplexeNCoursModifModeImpossible", ccGenreErreur, BoutonsMessageOk,
                        "FicCoursComplexeUnCoursModifModeImpossibleTitre");
        else
          (void)Message({}, ccGenreErreur, BoutonsMessageOk, "FicCoursComplexeNsurMCoursModifModeImpossibleTitre",
                        Formater(TraduireOuCle("FicCoursComplexeNsurMCoursModifModeImpossible"),
                                 {total, static_cast<std::int64_t>(nombre)}));
      }
    }
    SupprimerElementsGeneresInutilises(base);
  });
  // Reads the modes back from the base, so a refused course shows the mode it still has.
  // Precisions is replaced here, after the loops over it have ended.
  Actualiser();
}

// emetteur is the box clicked, 1 to 4. Any other value unticks all four boxes, which gives mode 0
// and so a return to simple courses, as does unticking the box itself.
void TModeleCoursComplexes::ClicRepartition(std::uint8_t emetteur, bool cochee) {
  TNetBase* base = Base();
  for (const auto& p : Precisions) {
    if (!ccEstPlace(TCours::GetEtat(base, p->Cours)) || Application.SansAmenagements(p->Cours, p->Semaines)) continue;
    // Always asked, whatever the confirmation preference.
    const std::string titre =
        Formater(TraduireOuCle("WinConstSuppressionCertainsAmenagements"),
                 {Application.PeriodeActiveAnneeEntiere() ? std::string() : " " + TraduireOuCle("FicCalcuPeriodeActive")});
    if (AfficherMessageDonnees(&Contexte, TraduireOuCle("FicCoursComplexeConfirmSuppressionAmenagements"),
                               ccGenreQuestion, ccOuiNon, titre) == ccReponseOui)
      break;
    // Puts the boxes back as the base has them after the refusal. It also empties the vector being
    // iterated, so the return must follow immediately.
    Actualiser();
    return;
  }
  for (std::uint8_t m = 1; m <= 4; ++m)
    if (m != emetteur) Cases[m - 1] = EEtatCaseMode::NonCochee;
  if (emetteur >= 1 && emetteur <= 4) Cases[emetteur - 1] = cochee ? EEtatCaseMode::Cochee : EEtatCaseMode::NonCochee;
  std::uint8_t mode = 0;
  for (const std::uint8_t m : ccOrdreLecture)
    if (Cases[m - 1] == EEtatCaseMode::Cochee) {
      mode = m;
      break;
    }
  // This already ends with Actualiser, which is why the notification below is passed true: it then
  // refills the sessions only.
  AppliquerModeRepartition(mode);
  NotifierModification(true);
}

void TModeleCoursComplexes::NotifierModification(bool depuisDialogue) {
  Listes.RemplirSeances(*this);
  if (depuisDialogue) return;
  TNetBase* base = Base();
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, NumeroBase)) {
    std::vector<std::uint32_t> peres;
    // The course numbers are copied out before Actualiser destroys the details. Only courses whose
    // parent state is 1 are passed on, and no call is made when there are none.
    for (const auto& p : Precisions)
      if (TCours::GetParente(base, p->Cours) == 1) peres.push_back(p->Cours);
    if (!peres.empty()) (void)ModifierEnumCours1(*facade, peres, 5);
  }
  Actualiser();
}

void TModeleCoursComplexes::NotifierSelectionSeance(std::uint32_t fils, bool depuisListe) {
  SeanceSelectionnee = fils;
  // A selection coming from the list leaves the stored row untouched. Otherwise the row is
  // searched from the session, and stays empty for 0 or for a session that is not listed.
  if (depuisListe) return;
  LigneSeanceSelectionnee.reset();
  if (fils == 0) return;
  for (std::size_t i = 0; i < Listes.Seances.Nombre(); ++i)
    if (TListesPrecisionsSeances::CoursDeCleSeance(Listes.Seances[i].Cle) == fils) {
      LigneSeanceSelectionnee = i;
      return;
    }
}

bool TModeleCoursComplexes::Fermer() {
  // The size test must come before front(), which is undefined on an empty vector. The question is
  // reached only for a single simple course that still waits for a mode.
  if (Application.NePlusAfficherChoixModeRepartition() || Precisions.size() != 1 ||
      TCours::GetParente(Base(), Precisions.front()->Cours) != 0 ||
      !Application.RepartitionAChoisir(*Precisions.front()))
    return true;
  bool cochee = false;
  const std::int32_t reponse = Application.ConfirmerAvecCase(
      TraduireOuCle("FicCoursComplexeVousdevezChoisirUnModeRepartition"),
      TraduireOuCle("FicCoursComplexeAffecterModeRepartition"), TraduireOuCle("FicCoursComplexeNePlusAfficherCeMessage"),
      cochee);
  // The preference is saved whatever the answer, so a ticked box counts even when the dialog then
  // stays open.
  Application.DefinirNePlusAfficherChoixModeRepartition(cochee);
  return reponse == 3;
}

bool TModeleCoursComplexes::EnregistrerPrecisions(bool sansSaisies) {
  // Borrowed pointers for the length of the call; Precisions keeps ownership.
  std::vector<TPrecisionsCoursComplexe*> precisions;
  for (const auto& p : Precisions) precisions.push_back(p.get());
  return EnregistrerPrecisionsAvecMessage(precisions, sansSaisies);
}

}  // namespace brevanor
