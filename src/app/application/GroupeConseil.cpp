// The councils work group "CONS": the council sessions and, in the daily-management layout, the
// councils' participants; and its listener of the period's week sets.
#include "app/application/GroupeConseil.h"

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/GroupesVieQuotidienne.h"
#include "core/services/Services.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

// NotifierPeriodeRecalculee reaches this listener through IEcouteurPeriode, the interface named
// here, and not through its class name.
BV_DEFINIR_CLASSE(TEcouteurPeriodeConseil, TObjetInterfacable, IEcouteurPeriode)

constexpr TChaineDeRessource RS_FicheDeRenseignement{"GroupeDeTravailZOK_Conseil_RS_FicheDeRenseignement", "Fiche de renseignements"};
// This hint and the caption above serve the four participants' LISTE rows, so a new text shows in
// all four; the councils' own LISTE row and the LISTEDELEGUE row use other keys.
constexpr TChaineDeRessource RS_HintFicheDeRenseignement{"GroupeDeTravailZOK_Conseil_RS_HintFicheDeRenseignement", "Afficher la fiche de renseignements"};

namespace {
namespace conseil {

// Borrowed and never freed here: one source for the whole program, null until
// DefinirSemainesConseils is called. The object must stay alive as long as it is set, since
// PeriodeRecalculee calls through this pointer.
const ISemainesConseils* Semaines = nullptr;

// One test for three sheets: EtatFicheEleve, EtatFicheDelegue and EtatFicheResponsable all go
// through it. The RESP sheet therefore follows the students' right and has none of its own.
bool DonneesPersoEleve(const IContexteAffichages& c) {
  return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoEleve);
}

// The condition of the whole group, which needs both the feature and the right. A record that
// still holds AutoriserConseils at 1 while GestionConseils is off gives false: the feature is
// tested first and the right is then not even read.
constexpr TConditionAffichage EtatGroupeConseil{"EtatGroupeConseil", [](const IContexteAffichages& c) {
                                                  return c.Fonctionnalite("GestionConseils") &&
                                                         AutoriseEnConsultation(c, &DroitsConsultation::AutoriserConseils);
                                                }};
// Depends on the layout alone, no consultation right is asked; the rights act further down, on the
// rows of the personal sheets.
constexpr TConditionAffichage EtatDispositionQuotidienne{"EtatDispositionQuotidienne",
                                                         [](const IContexteAffichages& c) { return c.GestionQuotidienne(); }};
constexpr TConditionAffichage EtatFicheProfesseur{"EtatFicheProfesseur", [](const IContexteAffichages& c) {
                                                    return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoProf);
                                                  }};
constexpr TConditionAffichage EtatFicheEleve{"EtatFicheEleve",
                                             [](const IContexteAffichages& c) { return ElevesGeres(c) && DonneesPersoEleve(c); }};
// The exact opposite of EtatFicheEleve on ElevesGeres, with the same right. Both rows are marked
// default in the ELEVE tab, and this keeps them from holding together: with students managed and
// the right granted, LISTE holds and LISTEDELEGUE does not; with the right refused neither holds,
// and INDISPO and PLANNING, which have no condition, remain.
constexpr TConditionAffichage EtatFicheDelegue{"EtatFicheDelegue",
                                               [](const IContexteAffichages& c) { return !ElevesGeres(c) && DonneesPersoEleve(c); }};
constexpr TConditionAffichage EtatFicheResponsable{"EtatFicheResponsable", DonneesPersoEleve};

// The letters of the participants' tabs take their data from the participants' source.
constexpr TOngletDeclare OngletConseils{"default"};
// Shared by the PROF, PERSONNEL, ELEVE and RESP tabs, so a change of its condition touches the
// four at once. OngletConseils has no condition, which leaves the CONS tab independent of the
// layout.
constexpr TOngletDeclare OngletParticipants{"", &EtatDispositionQuotidienne};

// Used by the CONS PLANNING row only. The LISTE and INDISPO rows spell out the same settings
// because they add "default" or "W", and a literal can't be joined to a pointer constant at
// compile time; a change here must be repeated there by hand. The same goes for Personnel and the
// other PERSONNEL rows.
constexpr const char* Sessions = "G 10; L TFicheListeSessionsEtConseils; M2; F 96; C 0; S 0";
constexpr const char* Personnel = "G 18; L TFicheListePersonnelConseil; M2";

// Rows of one tab follow each other, tied by their first key. Only the first row of a tab carries
// its caption and its TOngletDeclare; the next ones leave the caption as {} and name no tab.
// Moving or removing a first row therefore takes the tab's caption and layout condition with it.
// The condition inside a row is separate and concerns that row alone: EtatFicheProfesseur bears on
// the PROF LISTE row, not on its INDISPO or PLANNING.
constexpr TLigneAffichage Lignes[] = {
    {"CONS", "WinArborescenceConseilsConseils", "LISTE", "WinArborescenceListeConseil", "AffichageListe",
     "WinArborescenceListeConseilDescription", "TFicheAffichageCoursGenantSession", nullptr,
     "G 10; L TFicheListeSessionsEtConseils; M2; F 96; C 0; S 0; default", &OngletConseils},
    {"CONS", {}, "INDISPO", "WinArborescenceContraintesConseils", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrilleConseils", "TFicheAffichageIndispoConseil", nullptr,
     "G 10; L TFicheListeSessionsEtConseils; M2; F 96; W; C 0; S 0"},
    {"CONS", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffConseilSessionHintPlanning",
     "TFicheAffichagePlanningConseil", nullptr, Sessions},
    {"CONS", {}, "CNASS", "WinArborescenceConseilsCoursNonAssures", "AffichageCoursNonAssures",
     "WinArborescenceConseilsCoursNonAssuresDescription", "TFicheAffichageBilanSession", nullptr,
     "G 10; L TFicheListeSessionsEtConseils; M2"},
    {"PROF", "GroupeDeTravailZOK_ConseilProfesseur", "LISTE", RS_FicheDeRenseignement, "AffichageFiche",
     RS_HintFicheDeRenseignement, "TFicheAffichageIdentiteProfesseur", &EtatFicheProfesseur,
     "G 2; L TFicheListeProfesseurConseil; M2; W; C 2; source PS; default", &OngletParticipants},
    {"PROF", {}, "INDISPO", "WinArborescenceContraintesConseils", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrilleConseils", "TFicheAffichageIndispoProf", nullptr,
     "G 2; L TFicheListeProfesseurConseil; M2; C 2; source PS"},
    {"PROF", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffConseilSessionHintPlanning",
     "TFicheAffichagePlanningConseil", nullptr, "G 2; L TFicheListeProfesseurConseil; M2; F 1024; C 2; source PS"},
    {"PERSONNEL", "GroupeDeTravailZOK_ConseilPersonnel", "LISTE", RS_FicheDeRenseignement, "AffichageFiche",
     RS_HintFicheDeRenseignement, "TFicheAffichageInfosPersonnel", nullptr,
     "G 18; L TFicheListePersonnelConseil; M2; W; default", &OngletParticipants},
    {"PERSONNEL", {}, "INDISPO", "WinArborescenceContraintesConseils", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrilleConseils", "TFicheAffichageIndispoProf", nullptr, Personnel},
    {"PERSONNEL", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffConseilSessionHintPlanning",
     "TFicheAffichagePlanningConseil", nullptr, "G 18; L TFicheListePersonnelConseil; M2; F 1024"},
    {"ELEVE", "GroupeDeTravailZOK_ConseilEleve", "LISTE", RS_FicheDeRenseignement, "AffichageFiche",
     RS_HintFicheDeRenseignement, "TFicheAffichageInfosEleve", &EtatFicheEleve,
     "G 4; L TFicheListeEleveConseil; M2; W; C 5; source PS; default; Tabs", &OngletParticipants},
    {"ELEVE", {}, "LISTEDELEGUE", "WinGroupeDeTravilDonneeCoordonnesPersonnelle", "AffichageFiche",
     "WinArborescenceListeDescription", "TFicheAffichageIdentiteEleve", &EtatFicheDelegue,
     "G 4; L TFicheListeEleveConseil; M2; W; C 5; source PS; default"},
    {"ELEVE", {}, "INDISPO", "WinArborescenceContraintesConseils", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrilleConseils", "TFicheAffichageIndispoProf", nullptr,
     "G 4; L TFicheListeEleveConseil; M2; C 5; source PS"},
    {"ELEVE", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffConseilSessionHintPlanning",
     "TFicheAffichagePlanningConseil", nullptr, "G 4; L TFicheListeEleveConseil; M2; F 1024; C 5; source PS"},
    {"RESP", "GroupeDeTravailZOK_ConseilResponsable", "LISTE", RS_FicheDeRenseignement, "AffichageFiche",
     RS_HintFicheDeRenseignement, "TFicheAffichageInfosResponsable", &EtatFicheResponsable,
     "G 17; L TFicheListeResponsablesConseils; M2; W; C 8; source PS; default", &OngletParticipants},
    {"RESP", {}, "INDISPO", "WinArborescenceContraintesConseils", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrilleConseils", "TFicheAffichageIndispoProf", nullptr,
     "G 17; L TFicheListeResponsablesConseils; M2; C 8; source PS"},
    {"RESP", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffConseilSessionHintPlanning",
     "TFicheAffichagePlanningConseil", nullptr, "G 17; L TFicheListeResponsablesConseils; M2; F 1024; C 8; source PS"},
};

}  // namespace conseil
}  // namespace

// Replaces the previous source without freeing it; null is accepted and makes PeriodeRecalculee do
// nothing.
void DefinirSemainesConseils(const ISemainesConseils* semaines) { conseil::Semaines = semaines; }
const ISemainesConseils* SemainesConseils() { return conseil::Semaines; }

// Without a context or a week source the displayed domain stays as it was. The period number is
// only recorded, not passed to DomaineConseil, so the source must already answer with the new
// weeks when the notification is sent.
void TEcouteurPeriodeConseil::PeriodeRecalculee(std::uint32_t periode) {
  if (Contexte == nullptr || conseil::Semaines == nullptr) return;
  const TypeDomaineHebdomadaire semaines = conseil::Semaines->DomaineConseil();
  // Held by reference: the three writes below change the displayed domain of the context's current
  // base, and a copy would lose them.
  TDomaineAffiche& domaine = DomaineAffiche(*Contexte, Contexte->NumeroBaseCourante());
  domaine.PeriodeCourante = periode;
  domaine.Domaine = semaines;
  // Every calendar's entry receives the same weeks as Domaine, so none keeps those of the previous
  // period.
  domaine.ParCalendrier.fill(semaines);
}

// Calls the listeners one after the other, in the list's order, before returning. The list is
// owned here for the whole loop, and each listener is held by its own reference during its call;
// an element that doesn't give the interface is skipped, and an empty list does nothing.
void NotifierPeriodeRecalculee(const TApplicationClientServeur& application, std::uint32_t periode) {
  const TPossede<TListeInterfaces> ecouteurs = application.InterfacesSupportant(IEcouteurPeriode::IID);
  for (int i = 0; i < ecouteurs->Nombre(); ++i)
    if (const TRef<IEcouteurPeriode> ecouteur = Supports<IEcouteurPeriode>(ecouteurs->Element(i)))
      ecouteur->PeriodeRecalculee(periode);
}

// The activation, the deactivation and the listener's registration are the window layer's.
const TDeclarationGroupe GroupeDeTravailConseil{
    "TGroupeDeTravailConseil",
    "WinMenusConseils",
    "WinMenusConseilsCourt",
    10,
    {0x00F5FFF2, 0x00D5F2CE, 0x00C1E5B8, 0x00A5D998, 0x007ABF69, 0x0050993D, 0x00327322},
    &conseil::EtatGroupeConseil,
    conseil::Lignes,
    "ActiverGroupeConseil",
    nullptr,
    nullptr,
    "DesactiverGroupeConseil"};

}  // namespace brevanor
