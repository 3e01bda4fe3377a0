#pragma once
// The orders of the absences and the procedures the absence windows call. Every change of
// the absences goes through them and reports under module 3: creation (from the fields or a
// whole record; a first place after the last refused 5), deletion (plain: its cancellations
// lose their weeks; treated: its courses given back first), the places changed (a first
// place after the last refused 4), a hole cut on grid places of chosen weeks, the touching
// absences of a resource merged, and the cancellations the absences imply created. An order
// that runs several others is undone whole when one fails.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;
class TResultatParCode;
struct TypeAbsence;

// The fields of the kind, by position.
enum : std::uint8_t {
  ChampAbsenceIdent,
  ChampAbsenceDebut,
  ChampAbsenceFin,
  ChampAbsenceMotif,
  ChampAbsenceGenre,
  ChampAbsenceRessource,
  ChampAbsenceNumeroMotif,
  ChampAbsenceGenreParametre,
  ChampAbsenceNumeroRessource,
  ChampAbsenceRemplacement,
  ChampAbsenceMatiere,
  ChampAbsenceSupplement,
  NombreChampsAbsence,
};
extern const std::array<TChampGenre, NombreChampsAbsence> ChampsAbsence;
inline constexpr std::size_t NombreOrdresAbsence = 15;
extern const TClasseOrdreGenre OrdresAbsence[NombreOrdresAbsence];

// The course cancelled on the weeks for the cause (its cancellation grown, else made): nil
// or the refusal.
[[nodiscard]] TResultat* AnnulerCoursPourCause(TNetBase* base, std::uint32_t cours, std::int32_t cause,
                                               const TypeDomaineHebdomadaire& semaines);
// Cancels each normal course the absence hits on the weeks of its runs, the absence as cause
// (a father course is left to its children); raises on a refusal.
void CreerAnnulationsDeLAbsence(TNetBase* base, std::uint32_t absence);

// ---- Procedures (true on success, the error in resultat when given; mode 0 apply, 1 check)
// The new absence is current and its number in absence.
bool CreerAbsence(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif,
                  std::uint32_t debut, std::uint32_t fin, bool annulerCours, TResultatParCode** resultat,
                  std::uint8_t mode = 0, std::uint32_t* absence = nullptr);
bool CreerAbsenceSurModele(TNetBase* base, const TypeAbsence& modele, TResultatParCode** resultat,
                           std::uint8_t mode = 0);
bool SupprimerAbsence(TNetBase* base, std::uint32_t absence, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerAbsences(TNetBase* base, const std::vector<std::uint32_t>& absences, TResultatParCode** resultat,
                       std::uint8_t mode = 0);
bool SupprimerToutesLesAbsences(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierLesPlacesAbsence(TNetBase* base, std::uint32_t absence, std::uint32_t debut, std::uint32_t fin,
                              TResultatParCode** resultat, std::uint8_t mode = 0);
// The hole: grid places trouDebut to trouFin on the weeks.
bool TrouerTableauDeAbsences(TNetBase* base, const std::vector<std::uint32_t>& absences, std::uint32_t trouDebut,
                             std::uint32_t trouFin, const TypeDomaineHebdomadaire& semaines, bool supprimerSubstituts,
                             bool supprimerSubstitutsStd, TResultatParCode** resultat, std::uint8_t mode = 0);
// Bounds are year places, 0 for none.
bool TraiterSuppressionTableauAbsence(TNetBase* base, const std::vector<std::uint32_t>& absences,
                                      bool supprimerSubstitutsStandard, bool gererSubstitutsLies,
                                      std::uint32_t debutTraitement, std::uint32_t finTraitement,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
bool RegrouperLesAbsencesContinues(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool RegrouperLesAbsencesDeTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerLesAnnulationsCoursManquantes(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerLesAnnulationsCoursManquantesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                   TResultatParCode** resultat, std::uint8_t mode = 0);
// For a course on the grid (imposed, always placed or placed): the missing cancellations due
// to the absences of each of its teachers; true for a course off the grid.
bool CreerAnnulationsDesProfesseursDuCours(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat,
                                           std::uint8_t mode = 0);

// ---- Window operations, each one base transaction undone whole when a step fails
// Every teacher marked for refresh: their half-days of absence are counted again when next read;
// then the lists' refresh of the context runs (the current teacher list sorted again).
void ActualiserApresAbsences(TNetBase* base);
// What the resource lists do once the absences of a base changed, installed once per context
// by the lists module (empty uninstalls; none installed: nothing is done).
using TActualisationListesApresAbsences = std::function<void(TNetBase& base)>;
void InstallerActualisationListesApresAbsences(TContexteApplication& contexte, TActualisationListesApresAbsences action);
// Runs the steps in one base transaction of the week-by-week timetable, kept when they answer
// true (every teacher then marked for refresh); the error a step left in erreur is handed out in
// resultat (freed when not asked).
bool ExecuterOperationAbsences(TNetBase* base, TResultatParCode** resultat,
                               const std::function<bool(TResultatParCode*& erreur)>& etapes);
// Grid places P1 to P2 of the resource on the weeks: its absences there are cut away (their
// substitutes put down when clearing), then, unless clearing and with a reason, one absence
// per week over the open places of the range; the resource's touching absences are merged.
bool SaisirAbsenceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif,
                            bool effacer, const TypeDomaineHebdomadaire& semaines, std::uint32_t premiere,
                            std::uint32_t derniere, TResultatParCode** resultat = nullptr);
// The teachers accompanying a group, class or class part absence whose reason gives teachers
// the status "Accompagnateur" become those given: the others' accompanying absences are
// deleted (supprimer) or cut on the absence's places, each teacher given an absence of the
// reason on those places, every teacher concerned regrouped. False for another absence or
// when a step fails (nothing stays then).
bool MettreAJourAccompagnateurs(TNetBase* base, std::uint32_t absence, const std::vector<std::uint32_t>& professeurs,
                                bool supprimer, TResultatParCode** resultat = nullptr);
// What the teacher display of the absences gives the deletion of its selected teachers'
// absences (installed per base by the display; not owned).
struct IAffichageAbsencesProfesseurs {
  virtual ~IAffichageAbsencesProfesseurs() = default;
  virtual std::vector<std::uint32_t> ProfesseursSelectionnes() = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Confirmer(const std::string& texte) = 0;
  virtual void ActualiserAffichages() = 0;
};
IAffichageAbsencesProfesseurs* AffichageAbsencesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerAffichageAbsencesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IAffichageAbsencesProfesseurs* affichage);
// After the display's confirmation, every absence of the teachers it has selected is treated
// for deletion (its courses given back, their standard substitutes removed), its teacher
// marked for refresh, then the displays refreshed; one base transaction, undone whole when a
// deletion fails. False without a display, on the answer No, or when a deletion failed.
bool SupprimerAbsencesProfesseursSelectionnes(TNetBase* base, TResultatParCode** resultat = nullptr);

// The absences of the resource (linked resources excluded) meeting grid places P1 to P2 on
// some week of the set.
std::vector<std::uint32_t> AbsencesDeRessourceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::uint32_t premiere, std::uint32_t derniere);
// The year place of grid place P of week W when open, else the next open day's step 0 (its
// last step, going back, for the last one); -1 when there is none.
std::int64_t PremierePlaceOuvreeDeLaPlage(TNetBase* base, std::uint32_t place, std::int32_t semaine);
std::int64_t DernierePlaceOuvreeDeLaPlage(TNetBase* base, std::uint32_t place, std::int32_t semaine);


}  // namespace brevanor
