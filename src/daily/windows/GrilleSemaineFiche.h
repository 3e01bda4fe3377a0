#pragma once
// The week timetable of daily management: the timetable of the selected resource (teacher,
// class, group, room or student) as it stands in one week, its cancelled courses (or not, by
// the title's button) and the substitutes the week-by-week layer lays over them. Its card menu
// cancels or deletes, restores, sends to study hall or takes out, and changes the duration
// of the course for that week only; the updated course card shows the course selected. In
// consultation access the grid has no menu. Its rules are models/EmploiDuTempsSemaineModele.h.
#include <QPointer>
#include <array>
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/displays/Composition.h"

class QAction;
class QMenu;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVSkinPanelTitre;
class TGrilleZoom;
class TNetBase;
class TZoKPanel;

// What the window reads of the application; the program answers from the current display.
struct IApplicationGrilleSemaine {
  virtual ~IApplicationGrilleSemaine() = default;
  virtual TNetBase* Base() = 0;
  // The current display's genre: 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms.
  virtual std::uint8_t GenreAffichage() = 0;
  // The first selected element's resource (resource genre and number); false: none.
  virtual bool RessourceSelectionnee(std::uint8_t genreAffichage, std::uint8_t& genre, std::uint32_t& ressource) = 0;
};

// The state the daily windows share while the program runs: the cancelled courses hidden,
// whether the week timetable is current. The week of daily management is the base's
// (SemainesSelectionnees, kept in its context).
struct TEtatGrilleSemaine {
  bool MasquerCoursAnnulesSemaine = false;
  bool VieScolaireActive = false;
  // The student last picked in the student selection list (0: none).
  std::uint32_t EleveSelectionne = 0;
};
TEtatGrilleSemaine& EtatGrilleSemaine();
// The base's selected weeks of daily management (week 1 without a base).
TypeDomaineHebdomadaire SemaineVieScolaire(TNetBase* base);

// While entered it imposes the week of daily management on the displays, again after the
// periods' recomputation.
class TFicheGrilleZokSemaine : public TFormAffichageZOK, public IFicheSemainesPropres {
 public:
  explicit TFicheGrilleZokSemaine(IApplicationGrilleSemaine& application, QWidget* parent = nullptr);
  ~TFicheGrilleZokSemaine() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  bool AvecChoixPeriodes() override { return false; }
  // The display's name: "FicGrilleAbsenceClasseZOKActualise" and the dates of the week of
  // daily management.
  void NomAffichage(QString& texte) override;
  void ReimposerSemaines(std::uint32_t periode) override;

  // Another resource's week (resource genre and number).
  void AfficherRessource(std::uint8_t genre, std::uint32_t ressource);
  // The week of daily management changed.
  void ChangerSemaine(std::int32_t semaine);
  // The card menu made ready for the current course, and its four orders.
  void PreparerMenuCours();
  void AnnulerOuSupprimer();
  void Retablir();
  void BasculerPermanence();
  void ModifierDuree(int duree);
  void BasculerCoursAnnules();
  // The course sheet kept to the courses of the shown resource on the week (a substitute
  // giving way to its normal course when nothing else is left).
  void AjusterFicheCours();
  // A course to select that has no card: a normal course modified on the week while the
  // cancelled courses are hidden brings them back.
  void ReleverCours(std::uint32_t cours);
  // A class's week with or without its parts' courses, a part's with or without its class's.
  void BasculerCours();
  // The column titles of the shown week (a public holiday titled as such, its day emptied).
  void TitrerJours();
  // The title's text: the resource's label, or in student mode the student's name and first
  // name with his class in brackets; empty without a resource.
  QString TexteTitreSemaine() const;

  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  // The shown resource is a student: the students' display, or a class or group display whose
  // student selection list has a selected row (Ressource is then the student).
  bool ModeEleve = false;
  TZoKPanel* PanelFond = nullptr;
  // The host of the student selection list on a class or group display.
  TZoKPanel* PanelEleves = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVbsSkinComboBox* ComboSemaine = nullptr;
  TBVbsSkinButton* BtnMasquerAnnules = nullptr;
  TGrilleZoom* Grille = nullptr;
  QMenu* MenuCours = nullptr;
  std::array<QAction*, 4> Items{};
  // The duration asked for the current course (steps; -1 cancelled); by default the kit's
  // duration picker.
  std::function<int(int courant, int maximum)> ChoisirDuree;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::uint32_t CoursCourant() const;
  TNetBase* BaseCourante() const;
  void Disposer();
  void RemplirSemaines();
  IApplicationGrilleSemaine& Application;
  TDomaineAffiche Garde;
  bool Remplissage = false;
  TInscriptionSemainesPropres Inscription{*this};
};

// The card menu of the daily grids: its four items (cancel or delete, restore, study hall,
// duration), and their states and captions for a course on the weeks.
QMenu* CreerMenuCoursSemaine(QWidget* parent, std::array<QAction*, 4>& items);
void PreparerMenuCoursSemaine(std::array<QAction*, 4>& items, TNetBase* base, std::uint32_t cours,
                              const TypeDomaineHebdomadaire& semaines);
// The card menu's orders on a course for the weeks, shared by the daily grids; none in
// consultation access; a refusal is said.
void AnnulerOuSupprimerCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
void RetablirCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
void BasculerPermanenceCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
void ModifierDureeCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                   int duree);

// The program's week timetable, open or nil.
TFicheGrilleZokSemaine* FicheGrilleZokSemaine();

// The window's class registered under the work groups' name over the application's answers
// (not owned), and what the grids ask of the daily windows installed in the grid-module
// context; both taken away again.
void EnregistrerFenetresQuotidiennes(IApplicationGrilleSemaine& application);
// The program's answers: the current display's.
IApplicationGrilleSemaine& ApplicationGrilleSemaineProgramme();
void RetirerFenetresQuotidiennes();

}  // namespace brevanor
