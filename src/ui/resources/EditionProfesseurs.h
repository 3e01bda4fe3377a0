#pragma once
// The editing actions of the teacher lists: the creation of a teacher from the list's creation
// row (its name, then its first name), the end of a text entry in a teacher cell, the values
// chosen or typed in the cells, the changes applied to the selected teachers, and the deletion
// of the current or the marked teachers with their reference checks. Each change runs the
// teacher orders; the questions and reports are records of models/EditionProfesseursTextes.h,
// put through the course actions' one way (courses/QuestionsActions.h). They run on the running
// context of the course and resource lists (ContexteFichesCours()), whose teacher list services
// they reach through IServicesEditionProfesseurs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/resources/models/EditionProfesseursTextes.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// What the teacher list actions need of the teachers' display and of the substitute-subject
// relations. The defaults: no display open (nothing selected, nothing marked, no sort column,
// nothing to refresh) and no substitute-subject relation (nothing to delete or create).
struct IServicesEditionProfesseurs {
  virtual ~IServicesEditionProfesseurs() = default;
  // The teachers selected in the teachers' display (the items of the teacher genre that are
  // teachers), the marked ones, and the teachers made selected again (shown at once).
  virtual std::vector<std::uint32_t> ProfesseursSelectionnes() { return {}; }
  virtual std::vector<std::uint32_t> ProfesseursMarques() { return {}; }
  virtual void SelectionnerProfesseurs(const std::vector<std::uint32_t>& professeurs) { (void)professeurs; }
  // The teacher list's sort column (-1: none), its pending re-sort, its re-sort at once, and a
  // row added for a teacher just made on the creation row (shown first until the re-sort).
  virtual std::int32_t CritereTriProfesseurs() { return -1; }
  virtual void MarquerTriProfesseursEnAttente() {}
  virtual void TrierProfesseurs() {}
  virtual void AjouterLigneNouveauProfesseur(std::uint32_t professeur) { (void)professeur; }
  // The choosers of the teacher cells (the shared selection dialog), by column: the civility
  // (1), the discipline (21), the status (27), the maximum of extra hours (31, the row from 1
  // to 21) and the preferred subject (54) chosen for the teacher; false when nothing was
  // chosen (none open).
  virtual bool ChoisirValeurProfesseur(std::int32_t colonne, std::uint32_t professeur, std::uint32_t& valeur) {
    (void)colonne;
    (void)professeur;
    (void)valeur;
    return false;
  }
  // The half-board days dialog of the teachers: the days ticked and those unticked (bit N:
  // weekday N); false when cancelled (none open).
  virtual bool ChoisirJoursDemiPension(const std::vector<std::uint32_t>& professeurs, std::uint8_t& ajoutes,
                                       std::uint8_t& retires) {
    (void)professeurs;
    (void)ajoutes;
    (void)retires;
    return false;
  }
  // The teacher's windows opened from its cells (modal): the AHE detail (18), the discharge
  // detail (19), the working-time distribution (22 to 26), its classes (34, under the title
  // given); whether the window changed something (none open: nothing).
  virtual bool OuvrirFenetreProfesseur(std::int32_t colonne, std::uint32_t professeur, const std::string& titre) {
    (void)colonne;
    (void)professeur;
    (void)titre;
    return false;
  }
  // The current display is the teacher unavailability display (weekly or annual), and its refresh.
  virtual bool AffichageIndisponibilitesProfesseurs() { return false; }
  virtual void ActualiserAffichageCourant() {}
  // After a civility change: the civility kept with the teacher's name in the service windows'
  // table brought up to date.
  virtual void MettreAJourCiviliteServices(std::uint32_t professeur) { (void)professeur; }
  // After a discipline change: the zoomed grid window's titles brought up to date when the
  // base shows disciplines in its titles and the window is registered.
  virtual void MettreAJourTitresGrilleZoom() {}
  // The refresh of every display.
  virtual void ActualiserAffichages() {}
  virtual void Bip() {}
  // The substitute-subject relations of a teacher: whether it has any, their deletion, the
  // creation of one for a subject. Their changes join the base's innermost transaction.
  virtual bool ARelationsRemplacant(std::uint32_t professeur) {
    (void)professeur;
    return false;
  }
  virtual bool SupprimerRelationsRemplacant(std::uint32_t professeur, std::string& refus) {
    (void)professeur;
    (void)refus;
    return true;
  }
  virtual bool CreerRelationRemplacant(std::uint32_t professeur, std::uint32_t matiere, std::string& refus) {
    (void)professeur;
    (void)matiere;
    (void)refus;
    return true;
  }
};

// The teacher list's columns the actions name.
inline constexpr std::int32_t ColonneProfesseurNom = 2, ColonneProfesseurPrenom = 3,
                              ColonneProfesseurCivilite = 1, ColonneProfesseurDemiPension = 5,
                              ColonneProfesseurQuotiteService = 7, ColonneProfesseurQuotiteAnnuelle = 8,
                              ColonneProfesseurAHE = 18, ColonneProfesseurDecharge = 19, ColonneProfesseurHSA = 20,
                              ColonneProfesseurDiscipline = 21, ColonneProfesseurTempsTravailPremiere = 22,
                              ColonneProfesseurTempsTravailDerniere = 26, ColonneProfesseurClasses = 34, ColonneProfesseurStatut = 27,
                              ColonneProfesseurMaxHeuresServices = 31, ColonneProfesseurRemplacant = 32,
                              ColonneProfesseurMatierePref = 54;

// The kinds that refer to the teacher among those that refuse its deletion: the empty
// teacher (0), its courses (10), its class councils (11, courses of the class-council status)
// and its meetings (22, as the teacher services tell).
TReferencesProfesseur ReferencesProfesseur(TNetBase* base, std::uint32_t professeur);
// The subjects the teacher teaches (MatieresEnseigneesDuRemplacant).
std::vector<std::uint32_t> MatieresEnseigneesProfesseur(TNetBase* base, std::uint32_t professeur);

// The values a text entry on the list keeps: the text typed (cut to 255 characters), the name
// remembered from the creation row's name cell, and whether rows were added.
struct TSaisieListeProfesseurs {
  std::string ValeurSaisie;
  std::string ValeurMemorisee;
  bool LignesAjoutees = false;
};
// The creation routines of the creation row: the name is remembered (true); the first name
// makes the teacher from the remembered name and the typed first name, marks it extracted and
// adds its row as new (true when made).
bool CreerNomProfesseurLigneCreation(TSaisieListeProfesseurs& saisie);
bool CreerPrenomProfesseurLigneCreation(TSaisieListeProfesseurs& saisie);

// The end of an accepted text entry in a teacher cell: the text trimmed and kept; on the
// creation row the column's creation routine (a re-sort when it answers true), elsewhere the
// apply routine given (then the pending re-sort when the column is the sort column, and the
// refresh); a refusal beeps and says "FicRessoProfesseurDejaDansListe". Whether to continue
// the entry: the cell was empty, the exit state has no cancel bit (2) and lacks bit 16 or the
// exit code is 2. A refusal answers no continue and sets the exit code to 0.
struct TFinSaisieProfesseur {
  std::int32_t Colonne = 0;
  bool LigneCreation = false;
  bool CelluleVide = false;
  std::uint32_t EtatSortie = 0;
  std::int32_t CodeSortie = 0;
};
bool TerminerSaisieTexteProfesseur(TSaisieListeProfesseurs& saisie, TFinSaisieProfesseur& fin,
                                   const std::string& texte, const std::function<bool(const std::string&)>& appliquer);

// The cell values of a teacher. The maximum of extra hours of the chooser's row (1 to 21);
// the hours of the first period typed (a non-zero number also makes the teacher a potential
// substitute); the potential-substitute flag toggled. True when the order succeeded.
bool ModifierMaxHeuresServicesProfesseurLigne(std::uint32_t professeur, std::int32_t ligne);
bool ModifierHeuresPremierePeriodeProfesseur(std::uint32_t professeur, const std::string& texte);
bool BasculerRemplacantPotentielProfesseur(std::uint32_t professeur);

// The cell editor of a choice column (1 civility, 5 half-board, 21 discipline, 27 status, 31
// maximum of extra hours, 32 potential substitute, 54 preferred subject) on the teacher's row:
// nothing on the creation row; the value asked of the chooser, set by the teacher's order, then
// the pending re-sort when the column is the sort column (none for 1, 5, 32, 54) and the
// refresh. Whether to continue the entry: after a civility or a discipline chosen for a teacher
// without one, a preferred subject chosen, a half-board dialog that changed nothing.
bool EditerChoixProfesseur(std::int32_t colonne, std::uint32_t professeur, bool ligneCreation);
// The cell editor of a window column (18 AHE, 19 discharge, 22 to 26 working time, 34 classes)
// on the teacher's row (nothing on the creation row): the window opened, then for 18 and 19,
// when it changed something, the re-sort pending when sorted on the column or on HSA (20) and
// the refresh; for 22 to 26 the teacher unavailability display refreshed when it is the current
// one and the re-sort pending when sorted on 22 to 26. The classes window is titled by
// "WinFrameDecoClasseTitre" with the teacher's name (format 5). Never continues the entry.
bool EditerFenetreProfesseur(std::int32_t colonne, std::uint32_t professeur, bool ligneCreation);
bool OuvrirClassesProfesseur(std::uint32_t professeur);

// The quotas typed in a cell, as durations (a day is 1): the service quota from 0 to 99 hours
// (column 7, refreshed), the annual quota from 0 (column 8, not refreshed); the re-sort pending
// on its column. False when refused or out of bounds.
bool ModifierQuotiteProfesseurCellule(std::int32_t colonne, std::uint32_t professeur, double duree);
// The half-board days dialog for the selected teachers: the days ticked added, those unticked
// taken away; whether it changed something. The displays are refreshed in every case.
bool ModifierDemiPensionSelection();

// The changes of the selected teachers with the value chosen; with two teachers or more the
// confirmation of each is asked (under the confirmation preference; the preferred subject's
// always). True when the order ran and succeeded.
bool ModifierMatierePrefSelection(std::uint32_t matiere);
bool ModifierStatutSelection(std::uint32_t statut);
bool ModifierServiceSelection(double quotite);
// The potential-substitute status of the selected teachers (confirmed first with two or more):
// with `activer` the flag set and the old substitute-subject relations deleted, then with
// `avecMatieres` one made for each subject the teacher teaches; with `desactiver` the flag
// cleared and the relations deleted; with neither, for the potential substitutes only, the
// relations deleted and, with `avecMatieres`, made again. Each teacher's change is one base
// transaction: a refused step rolls it back whole (flag and relations as before), the refusal
// is shown and the others are still treated. True when every teacher's change succeeded.
bool ModifierStatutRemplacantSelection(bool activer, bool desactiver, bool avecMatieres);

// The deletion of the current teacher: refused with its composed refusal (a notice titled
// "WinAffProfesseurSuppressionImpossible") when something refers to it, else asked and run.
bool SupprimerProfesseurCourant();
// The deletion of the marked teachers (the multi-deletion): the refused ones left out and
// named, the others asked about together and deleted; those the order kept become selected.
void SupprimerProfesseursMarques();

}  // namespace brevanor
