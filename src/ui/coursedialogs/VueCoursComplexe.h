#pragma once
// The view of one distributed complex course inside the complex courses dialog: the father
// course's resources, the grid of its sessions (one column per teacher), the selected session's
// resources with its alternation and weighting, the session buttons (empty one or all,
// duplicate, delete), the lock of the sessions, the visible teachers and the two rows of print
// options. Resources are dragged from either list onto a session (a card or the session list)
// or out of it. Its rules are the model's (models/VueCoursComplexe.h, models/ChoixCoursComplexe.h,
// models/DessinVueCoursComplexe.h); every change is an order through the timetable facade,
// after which the view refreshes itself and tells its listener. Questions and messages are
// the kit's message boxes.
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/coursedialogs/GrilleCoursComplexe.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
#include "ui/coursedialogs/models/VueCoursComplexe.h"
#include "ui/kit/windows/MessagesSkin.h"

class QComboBox;
class QLineEdit;
class QLabel;

namespace brevanor {

class TBVMultiListes;
class TBVSkinCheckBox;
class TBVSkinPanelTitre;
class TZoKCustomList;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TContexteApplication;

// What the complex courses dialog and its view tell each other (a plain reference, never
// counted). emetteur: the widget that made the change.
struct ISuiviCoursComplexe {
  static constexpr std::string_view GUID = "{FC385004-9DEC-4064-9907-11C40E8EF85A}";
  virtual ~ISuiviCoursComplexe() = default;
  virtual void NotifierModification(QWidget* emetteur, bool rafraichir) = 0;
  virtual void NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) = 0;
  virtual void Redessiner() = 0;
};

class TFrameVisuCoursComplexe : public TBVSkinFrame, public ISuiviCoursComplexe, public ISuiviGrilleCoursComplexe {
 public:
  TFrameVisuCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* parent = nullptr);
  ~TFrameVisuCoursComplexe() override;

  // Shows the course of the precisions (none: an empty grid); its father list is the father
  // course read on the weeks of the given record (the view's own record: its class-part
  // entries are the view's); modification false makes the view read-only.
  void Afficher(const TPrecisionsCoursComplexe* precisions, const TypeFicheCours* fichePere,
                bool modificationAutorisee, ISuiviCoursComplexe* suivi);

  // ISuiviCoursComplexe
  void NotifierModification(QWidget* emetteur, bool rafraichir) override;
  void NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) override;
  void Redessiner() override;
  // ISuiviGrilleCoursComplexe: the grid's notifications, with the grid as sender.
  void NotifierSelectionSeance(TGrilleCoursComplexe& grille, std::uint32_t seance) override;
  void NotifierModification(TGrilleCoursComplexe& grille, bool rafraichir) override;

  // The button handlers (tags: 1 all sessions, 2 the selected one).
  void ViderSeances(int tag);
  void Supprimer();
  void Dupliquer();
  void CliquerVerrou();
  void ChoisirProfesseursVisibles(int indice);
  void ChoisirPartition();
  // The session list's add handler on a line (0 the list's title: an empty line).
  void AjouterRessource(std::uint8_t liste, int ligne);

  // The lines of a list kind (0 subjects ... 5 rooms) of the father or the session list, the
  // title first.
  const std::vector<TLigneVueCoursComplexe>& Lignes(bool seance, std::uint8_t liste) const;
  const TypeFicheCours& FichePere() const { return Fiche; }
  const TPartitionsCoursComplexe& Partitions() const { return PartitionsVue; }

  std::uint32_t SeanceSelectionnee() const { return Seance; }
  std::uint8_t OptionsVider() const { return OptionsViderSeances; }
  const TEtatVerrouSeances& EtatVerrou() const { return Verrou; }

  // The confirmation preference (the add question is skipped without it), the class-part naming
  // preference of the resource chooser, and the subject selection window (none: nothing opens).
  bool AfficherConfirmations = true;
  std::uint8_t AffichageNomParties = 0;
  std::function<bool(std::uint32_t& matiere)> ChoisirMatiere;
  // The base's administration mode (a school parameter): with 1 on a base built from STSWEB
  // the session's weighting shows in a read-only field whose button opens the weighting
  // selection window (ChoisirPonderationFenetre; none: nothing opens), else in the combo.
  std::uint8_t ModeAdministration = 0;
  std::function<bool(std::uint32_t& ponderation)> ChoisirPonderationFenetre;
  bool PonderationEnChamp() const;
  void BtnPonderationClick();

  TGrilleCoursComplexe* Grille = nullptr;
  TBVSkinPanelTitre* BVSkinPanelTitreGrille = nullptr;
  QLabel *LabelCoursComplexe = nullptr, *LabelSeanceSelectionnee = nullptr, *LabelNombreProf = nullptr;
  QLabel *LabelJourEtHeure = nullptr, *ImageVerrouillagePere = nullptr;
  QWidget *PanelCoursPere = nullptr, *PanelPartition = nullptr, *PanelGrilleEtTitre = nullptr;
  QWidget *PanelGrille = nullptr, *PanelSeance = nullptr, *PanelPondAlt = nullptr, *PanelBoutonCours = nullptr;
  QWidget *PanelImpressionProf = nullptr, *PanelImpressionZOKClasse = nullptr;
  TBVMultiListes *MultiListeCoursPere = nullptr, *MultiListeSeance = nullptr;
  QComboBox *ComboAlternance = nullptr, *ComboPonderation = nullptr, *ComboNombreProfsVisibles = nullptr;
  QWidget* PanelPonderation = nullptr;
  QLineEdit* EditPonderation = nullptr;
  TBVbsSkinButton* BtnPonderation = nullptr;
  TBVbsSkinButton *BtnViderSeance = nullptr, *BtnViderToutesSeances = nullptr, *BtnDupliquer = nullptr,
                  *BtnSupprimer = nullptr, *BtnChoisirPartition = nullptr;
  TBVSkinCheckBox *CBVerrouiller = nullptr, *CBImpressionMonoBloc = nullptr;
  // Teacher timetables by tag 1 classes, 2 parts, 3 groups; class timetables none, groups, parts.
  std::array<TBVSkinRadioButton*, 3> RBProfesseurs{}, RBClasses{};

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // Laid out again once shown: a multi-list laid out while hidden hides its lists.
  void showEvent(QShowEvent* e) override;
  // The lists' mouse releases give the drop point.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  using TLignesListes = std::array<std::vector<TLigneVueCoursComplexe>, NombreListesFicheCours>;
  void Disposer();
  TNetBase* BaseVue() const;
  TEmploiDuTemps* Facade() const;
  void Rafraichir();
  bool EstSuivi(QWidget* emetteur) const;
  void ModificationInterne();
  void AfficherSeance();
  void AfficherImpressions();
  void AfficherPere();
  void RemplirListes();
  void RemplirListe(bool seance);
  void ReconstruireFicheSeance();
  void AppliquerLectureSeule();
  void ChoisirAlternance(int indice);
  void ChoisirPonderation(int indice);
  // Asks, then gives the session the weighting; false when refused or unchanged.
  bool ChangerPonderation(std::uint32_t ponderation);
  void CliquerImpressionClasses(std::uint8_t valeur);
  bool Demander(const std::string& texte);
  void Signaler(const std::string& texte);
  TBVMultiListes* CreerListes(QWidget* parent, const char* nom, bool seance);
  void PeindreCellule(bool seance, TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  // The line of that rank dragged out of a list (or deleted from the keyboard), dropped at the
  // screen point.
  void Deposer(bool seance, QWidget* liste, int rang, bool clavier, const QPoint& point);
  // What lies under a screen point: the target's kind, the session it holds (0 none) and
  // whether it is the grid outside every card.
  struct TCibleVue {
    TCibleDepot Cible = TCibleDepot::Ailleurs;
    std::uint32_t Seance = 0;
    bool GrilleHorsCarte = false;
  };
  TCibleVue CibleSous(bool seance, const QPoint& point) const;
  const TLigneVueCoursComplexe* LigneDeListe(bool seance, QWidget* liste, int ligne) const;
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  ISuiviCoursComplexe* Suivi = nullptr;
  const TPrecisionsCoursComplexe* Precisions = nullptr;
  const TypeFicheCours* FicheDonnee = nullptr;
  TypeFicheCours Fiche;
  TPartitionsCoursComplexe PartitionsVue;
  TLignesListes LignesPere, LignesSeance;
  std::uint32_t Pere = 0, Seance = 0;
  bool Modification = true;
  bool EnAffichage = false;
  std::uint8_t OptionsViderSeances = ViderClassesParties;
  TEtatVerrouSeances Verrou;
  int ProfesseursVisibles = 0;
  TItemsAlternance Alternances;
  TItemsPonderation Ponderations;
  // Where the mouse was last released over one of the lists (screen point).
  QPoint PointLache;
};

}  // namespace brevanor
