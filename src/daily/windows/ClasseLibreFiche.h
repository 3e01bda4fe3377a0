#pragma once
// The students-without-a-course display: for one chosen week, at which places the extracted
// classes and their parts have no course and how many students that sends to study hall, drawn
// as blocks on a week grid from a one-week class model of the study hall; a click on a block
// opens the list of its classes and parts with their headcounts. Its rules are
// ClasseLibreModele.h's; its week, motives and time ranges are kept for the run of the program
// and read by the study-hall minimiser window.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "daily/studyhall/Permanence.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "print/timetables/models/ImpressionPermanence.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TFicheVoirClasses;
class TNetBase;
class TObjetDomaine;
class TPlagePermanence;
class TZoKPanel;

inline constexpr const char* ClasseFicheAffClasseLibre = "TFicheAffClasseLibre";

struct TReglagesClasseLibre {
  bool Sauves = false;
  std::int32_t Semaine = 1;
  std::uint8_t Motifs = 7, Plages = 7;
};
TReglagesClasseLibre& ReglagesClasseLibre();

class TFicheAffClasseLibre;

// The week grid's row titles: centred in their rows when the grid has one step per hour and
// the base shows its day in sequences; otherwise drawn as a bar, each title centred on the
// line before its step (the times: one title more than the steps, the day's end last).
struct TTitresLignesClasseLibre {
  bool Centres = false;
  std::vector<TTitreLigne> Titres;
};
TTitresLignesClasseLibre TitresLignesClasseLibre(TNetBase* base);

// The week grid of the ranges: one column per open day, one row per step.
class TGrilleClasseLibre : public QWidget {
 public:
  TGrilleClasseLibre(TFicheAffClasseLibre& fiche, QWidget* parent);
  static constexpr int LargeurTitres = 40, HauteurTitres = 20;
  // The cell of open day j (from 0) and step s.
  QRect Case(std::uint32_t jour, std::uint32_t pas) const;
  // The place under the point; false outside the cells.
  bool PlaceEn(QPoint point, std::uint32_t& place) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TFicheAffClasseLibre& Fiche;
};

class TFicheAffClasseLibre : public TFormAffichageZOK {
 public:
  explicit TFicheAffClasseLibre(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheAffClasseLibre() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  // The model computed again for the week, motives and options; the selected range dropped.
  void Calculer(bool sansRafraichir = false);
  std::int32_t Semaine() const { return SemaineCourante; }
  std::uint8_t Motifs() const;
  std::uint8_t Plages() const;
  bool AvecNomClasse() const;
  void ChoisirSemaine(std::int32_t semaine);
  // The range at the place selected, its class list shown (none: the list closed).
  void Selectionner(TPlagePermanence* plage);
  TPermanence& Modele() { return *Permanence; }
  std::uint8_t Entite() const { return Permanence->GetEntite(); }
  TPlagePermanence* PlageSelectionnee() const { return Selection; }
  TListeClassesPlage& ListeClasses() { return Liste; }
  TNetBase* Base() const { return BaseFiche; }
  // The items of the display's selection (of its genre, else the current display's), each as
  // its resource's genre and number (genre 0xFF: an item that is no resource).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> SelectionAffichee() const;
  // The class list moved off the selected range's cell.
  void PlacerListe();
  // What the study-hall print dialog prints: the week, the criteria and the extracted classes.
  TAffichagePermanence AffichageImpression() const;

  TZoKPanel* Panel = nullptr;
  TObjetDomaine* ObjetChoixSemaine = nullptr;
  TBVLabel *TitreClasseLibre = nullptr, *LabelMotif = nullptr, *LabelPlages = nullptr, *PanelLegende = nullptr;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVSkinCheckBox *CBCoursNonRemplaces = nullptr, *CBCoursPermanence = nullptr, *CBPlacesSansCours = nullptr,
                  *CBPlageDebutFin = nullptr, *CBPlageIndispo = nullptr, *CBPlageDemiPension = nullptr,
                  *CBAvecNomClasse = nullptr;
  TGrilleClasseLibre* GrillePlagesPermanence = nullptr;
  TFicheVoirClasses* VoirClasses = nullptr;  // made at the first click

 private:
  void Disposer();
  void RemplirListe();
  TNetBase* BaseFiche;
  std::unique_ptr<TPermanence> Permanence;
  TPlagePermanence* Selection = nullptr;
  TListeClassesPlage Liste;
  std::int32_t SemaineCourante = 1;
  bool Remplissage = false;
};

// The display shown (nil when none): the minimiser window takes its options.
TFicheAffClasseLibre* FicheAffClasseLibreCourante();
void InstallerFicheAffClasseLibre(std::function<TNetBase*()> base = {});
void RetirerFicheAffClasseLibre();

}  // namespace brevanor
