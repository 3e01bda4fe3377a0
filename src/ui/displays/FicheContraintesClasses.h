#pragma once
// The class constraints window, a display of the classes' list: for the selected classes, the
// subject constraints of classes as a grid with one row per pair of subjects (A over B, taller
// for two subjects) and one column per kind: three incompatibilities and the forbidden
// succession as crosses (red: every selected class, grey: some), the succession of two subjects
// in two half-cells (A then B above the middle line, B then A below), and the maximum hours per
// half-day and per day. A click switches a cross or chooses a maximum, the pencil row changes a
// whole column through the quick entry, the creation row makes a new pair, and the deletion of
// a row removes its constraints. In consultation mode the grid keeps two fixed rows and no
// edit. The pair table and every change are models/ContraintesClasses.h.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/displays/models/ContraintesClasses.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"

class QPainter;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

// What the window reads of the application.
struct IContexteContraintesClasses : IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  virtual bool ModeConsultation() = 0;
  virtual bool GrandesPolices() = 0;
  // The subject codes are managed (the subject chooser shows them).
  virtual bool GestionCodeMatiere() = 0;
  // The current display refreshed after a change (it calls Actualiser).
  virtual void ActualiserAffichageCourant() = 0;
  // The work under the skin's waiting window (a refresh for more than two selected classes).
  virtual void ExecuterAvecPatience(const std::function<void()>& travail) = 0;
};

class TFicheAffContrainteClasse : public TFormAffichageZOK {
 public:
  TFicheAffContrainteClasse(TEtatContraintesClasses& etat, IContexteContraintesClasses& contexte,
                            QWidget* parent = nullptr);
  ~TFicheAffContrainteClasse() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The handlers.
  void CBAfficherUniquementClick();
  void TitreContrainteClasseResize();
  // A left-button press at a point of the inner list.
  void ListeContraintesClasseMouseDown(int x, int y);
  void ListeContraintesClasseSurSuppression();
  QString InfoFantome(int ligne) const;
  void ListeContraintesClasseSurTrierColonnes();
  // The quick entry of a column's kind (0 to 5).
  void SaisieRapideColonne(std::uint8_t genre);

  // The pair of a list row (nil for the fixed rows), the list row of a rank.
  const TPaireContraintesClasse* PaireDeLigne(int ligne) const;
  int LigneDeRang(std::size_t rang) const;
  const TTableContraintesClasse& Table() const { return Paires; }
  const std::vector<std::uint32_t>& ClassesSelectionnees() const { return Classes; }
  int LignesFixes() const;
  bool EnCreation() const { return MatiereEnAttente != 0; }

  // The questions the window asks, the application's dialogs unless replaced: the maximum over
  // a cell (the value, -1 when cancelled), the quick entry of kinds 0 to 3 and of the maximums,
  // a subject for the creation row (1 or 2; 0 when cancelled), the deletion's confirmation.
  std::function<int(std::uint8_t genre, int courant, const TRect& cellule)> ChoisirMaximum;
  std::function<bool(std::uint8_t genre, bool& affecter, bool& selection)> SaisieRapide;
  std::function<bool(std::uint8_t genre, int& valeur, bool& selection)> SaisieRapideMaximum;
  std::function<std::uint32_t(int numero, const TRect& ancre)> ChoisirMatiere;
  std::function<bool()> ConfirmerSuppression;

  TZoKPanel *PanelContrainteClasse = nullptr, *PanelMessageContraintes = nullptr,
            *PanelFenetreContraintesClasse = nullptr, *PanelListeContraintesClasse = nullptr;
  TBVSkinPanelTitre* TitreContrainteClasse = nullptr;
  TBVSkinCheckBox* CBAfficherUniquement = nullptr;
  TBVSkinListe* ListeContraintesClasse = nullptr;
  QImage Crayon, CroixRouge, CroixGrise;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void PreparerColonnes();
  void AjusterColonnes();
  void Disposer();
  void RemplirLignes();
  void Remplir();
  std::vector<std::pair<std::int32_t, std::int32_t>> SauverSelection() const;
  void RestaurerSelection(const std::vector<std::pair<std::int32_t, std::int32_t>>& paires);
  std::vector<std::size_t> RangsSelectionnes() const;
  void EditerCellule(std::uint8_t genre, int ligne, int y);
  void EditerCreation(int colonne);
  void Peindre(TZoKCustomList* liste, const std::string& colonne, int c, int r, std::uint8_t etat, TRect& rect);
  void PeindreTitre(QPainter& p, TZoKCustomList* liste, const std::string& colonne, int c, int r, const TRect& rect);
  const QImage* ImageEtat(std::uint8_t etat) const;
  std::string ColonneTri() const;
  int PasParJour() const;

  TEtatContraintesClasses& Etat;
  IContexteContraintesClasses& Contexte;
  TTableContraintesClasse Paires;
  std::vector<std::uint32_t> Classes;
  TDimensionsContraintesClasses Dimensions;
  bool Consultation = false;
  // The creation row: the subject 1 chosen, while the row is being filled.
  std::uint32_t MatiereEnAttente = 0;
};

}  // namespace brevanor
