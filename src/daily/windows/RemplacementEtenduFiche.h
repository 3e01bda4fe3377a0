#pragma once
// The extended replacement window: one course replaced in one week, at its own place or at
// another start of that week. Its week grid (one column per open day, one row per step) shows
// at each start how many teachers could take the course there, the course's own place framed;
// a start chosen lists those teachers, and validating makes the substitute there with the one
// chosen, in one transaction. The course's own place in its weeks does not block candidates
// on the causes the course shares with them. Its rules are models/SelectionRemplacantEtenduModele.h.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVLabel;
class TBVSkinCheckBox;
class TEvaluationRemplacement;
class TPseudoBloc;
class TFicheSelectionRemplacantEtendu;
class TNetBase;

// The week grid of the starts.
class TGrillePlagesRemplacants : public QWidget {
 public:
  explicit TGrillePlagesRemplacants(TFicheSelectionRemplacantEtendu& fiche, QWidget* parent);
  // The cell of a day (among the open days) and a step, in the grid's coordinates.
  QRect RectangleCellule(int jour, int pas) const;
  static constexpr int TitreColonnes = 20, TitreLignes = 40;
  static constexpr std::uint32_t CouleurGrille = 0xADADAD, CouleurBloc = 0xE1E1E1;
  // The blocks of the course's own place (in its weeks) and of the chosen start, as tall as
  // the course; their clicks go on to the grid. The choice block is made again when the start,
  // the teacher or the room changes, both when the grid is resized.
  void PlacerBlocs();
  void LibererBlocChoix();
  void LibererBlocs();
  TPseudoBloc* BlocCoursInitial() const;
  TPseudoBloc* BlocChoix() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QRect RectangleBloc(std::uint32_t place) const;
  TFicheSelectionRemplacantEtendu& Fiche;
  QPointer<TPseudoBloc> BlocInitial, Choix;
};

class TFicheSelectionRemplacantEtendu : public TBVSkinFormArrondie {
 public:
  explicit TFicheSelectionRemplacantEtendu(QWidget* owner = nullptr);
  ~TFicheSelectionRemplacantEtendu() override;
  std::string NomClasse() const override { return "TFicheSelectionRemplacantEtendu"; }
  static TFicheSelectionRemplacantEtendu* Creer();

  // For the course on its weeks (the first of them chosen), replacing the resource (genre).
  void Preparer(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                std::uint32_t remplacee);
  // Modal: true when the substitute was made.
  bool Executer(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                std::uint32_t remplacee);
  // The window opened by the simple replacement window and the course card: its results, and
  // the button "Chercher sans changer de place" (shown when asked) that ends it asking for the
  // search at the course's own place.
  static constexpr int ResultatValide = 1, ResultatAnnule = 2, ResultatSansChanger = 3;
  int ExecuterEsclave(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                      bool avecBouton, std::uint32_t remplacee, std::uint32_t& choisi);
  // The result the window ends with (ModalResult mapped onto the three above).
  int ResultatEsclave() const;
  // The place-change mode: on, the week's grid of starts and the teachers and rooms free there
  // are shown and the place button offers the search at the course's own place; off, they are
  // hidden and the button offers the search at another start.
  void DefinirModeChangementPlace(bool actif);
  bool ModeChangementPlace = true;
  void ChoisirSemaine(std::int32_t semaine);
  void ChoisirPlace(std::uint32_t place);
  void ChoisirRemplacant(std::uint32_t ressource);
  // A room free at the chosen start taken for the substitute (0: none, the room rule decides).
  void ChoisirSalle(std::uint32_t salle);
  // The rooms free at a start of the chosen week.
  std::vector<std::uint32_t> SallesLibres(std::uint32_t place) const;
  // The choice block's text: the chosen teacher's name, then the chosen room's, one a line.
  QString TexteBlocChoix() const;
  // The validation button's work: the modal result it leaves (cancel keeps the window open).
  int Valider();

  // The teachers able to take the course at a start of the chosen week.
  std::vector<std::uint32_t> Candidats(std::uint32_t place) const;
  // The chosen teacher's causes at a start (none without a choice), and his name.
  TypeDiagnostics CausesDuChoisi(std::uint32_t place) const;
  // The grid bit of the chosen teacher's availability at the place in the chosen week (28 to
  // 30; 0 none or no teacher chosen).
  std::uint32_t DisponibiliteDuChoisi(std::uint32_t place) const;
  TNetBase* BaseFiche() const { return Base; }
  QString NomChoisi() const;
  std::uint32_t PasParJour() const { return Pas; }
  int JoursOuverts() const { return Jours; }
  std::int32_t SemaineChoisie() const { return Semaine; }
  std::uint32_t Cours() const { return CoursRemplace; }
  std::uint32_t PlaceCours() const { return Place; }
  std::uint32_t DureeCours() const { return Duree; }
  bool SemaineDuCours() const { return SemainesCours.Contient(Semaine); }
  std::int64_t PlaceChoisie = -1;
  // The chosen week's day titles, in column order.
  QStringList TitresJours;
  std::uint32_t RessourceChoisie = 0;
  std::uint32_t SalleChoisie = 0;

  TGrillePlagesRemplacants* Grille = nullptr;
  TBVbsSkinComboBox* ComboSemaine = nullptr;
  TBVbsSkinComboBox* ComboRemplacants = nullptr;
  TBVbsSkinComboBox* ComboSalles = nullptr;
  TBVSkinCheckBox* CBSalleCoursInitialDispo = nullptr;
  TBVLabel* LabelChoisirPlace = nullptr;
  TBVLabel* LabelProfesseursLibres = nullptr;
  TBVLabel* LabelSallesLibres = nullptr;
  TBVbsSkinButton* BtnAnnuler = nullptr;
  TBVbsSkinButton* BtnValider = nullptr;
  TBVbsSkinButton* BtnChangementPlace = nullptr;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  void Evaluer();
  void Disposer();
  TNetBase* Base = nullptr;
  std::uint32_t CoursRemplace = 0, Place = 0, Duree = 0, Remplacee = 0;
  std::uint8_t Genre = 0;
  TypeDomaineHebdomadaire SemainesCours;
  std::int32_t Semaine = 1;
  std::uint32_t Pas = 1;
  int Jours = 0;
  std::vector<int> JoursDeColonne;  // the school-week day of each column
  std::unique_ptr<TEvaluationRemplacement> Evaluation;
  bool Remplissage = false;
  bool Esclave = false;  // opened by the simple replacement window
};

}  // namespace brevanor
