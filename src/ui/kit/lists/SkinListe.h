#pragma once
// The skinned list: a rounded panel holding the named-column list, its sort strip and its two
// bar panels; it colours the list from the skin, lays its parts out, relays every event of the
// list with itself as Sender, shows cell hints, opens its menu on a selected row only and
// computes the size that shows every row and column.
#include <QLabel>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/kit/Formes.h"
#include "ui/kit/Glisser.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/CurseursTri.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

// The width and height that show every column (row), as pure functions.
int LargeurNecessaireListe(const std::vector<int>& largeurs, int ligne, bool barreV, bool bordSimple);
int HauteurNecessaireListe(const std::vector<int>& hauteurs, int ligne, bool bande, int hauteurBande, bool barreH,
                           bool bordSimple);

struct TDispositionSkinListe {
  TRect Bande, BarreV, BarreH, Liste;
};
// The layout of a W x H skinned list.
TDispositionSkinListe DisposerSkinListe(int largeur, int hauteur, bool bande, bool barreV, bool barreH);

class TBVSkinListe;
class TBVAscenseurListe;
class TBVAscenseurVListe;
class TBVAscenseurHListe;
class TBVFlatBoutonImage;

// A label of the horizontal bar panel filled by the list (number of rows, of selected rows).
// Its caption, width and visibility lay the panel out again; with Autosize the width follows
// the caption (its text width + 10) and writing the width does nothing.
struct TInfosLibelle {
  QLabel* Libelle = nullptr;
  bool Automatique = true;
  bool Autosize = false;
  void SetCaption(const QString& texte);
  void SetWidth(int largeur);
  void SetVisible(bool visible);
  void SetAutosize(bool v);
  void SetHint(const QString& texte) { Libelle->setToolTip(texte); }
};

using TSurAccederHintEvent = std::function<QString(QWidget* Sender, int AColonne, int ALigne, std::string& ANomCol,
                                                   int& ALargeurSup)>;
using TSurAutoriserHintEvent = std::function<bool(QWidget* Sender, int aNumLigne, const std::string& aNomCol)>;
using TFabriqueListe = std::function<TZoKStringList*(QWidget* owner)>;

class TBVSkinListe : public TBVPanelArrondi, public TSkinnableParLien, public TGlisserControle {
 public:
  // fabrique: the inner list's class (the base makes a TZoKStringList).
  explicit TBVSkinListe(QWidget* parent = nullptr, TFabriqueListe fabrique = {});
  ~TBVSkinListe() override;

  TZoKStringList* ListeInterne() const { return Liste; }
  QWidget* BandeTri() const { return Bande; }
  QWidget* AscenseurV() const;
  QWidget* AscenseurH() const;
  TInfosLibelle LibelleExtraction, LibelleSelection;
  QMenu* PopupMenu = nullptr;  // not owned
  bool ActualiserHint = false;
  int NombreNiveaux = 0, NiveauCourant = 0;

  // ISkinnable through the skin link.
  void AppliquerSkin(TBVbsSkinData* donnees);
  virtual TColor CouleurFondDefaut() const { return 0xFFFFFF; }
  virtual TColor CouleurPoliceCreation() const { return Liste->CouleurTexteCreation(); }

  // Enabled and DragMode are the inner list's.
  bool Enabled() const { return Liste->isEnabledTo(this); }
  void SetEnabled(bool v) { Liste->setEnabled(v); }
  TDragMode DragMode() const override { return Liste->DragMode(); }
  void SetDragMode(TDragMode m) override { Liste->SetDragMode(m); }
  // Repaints the panel, the sort strip, the sort cursors and the inner list (nothing while the
  // list is being freed).
  void Invalidate();
  // Recolours a picture drawn in the colour set "Olive" to the list's skin (none without skin).
  void RecolorerImage(QImage& image) const;
  // The sort menu: nil until made, then owned by the list and coloured with its skin.
  TBVPopupMenu* MenuTri() const { return MenuDeTri; }
  TBVPopupMenu* CreerMenuTri();
  // The sort cursor of level 1 or 2, made on first use on the sort strip (nil for other levels);
  // CurseurTriExistant makes none.
  TCurseurTri* CurseurTri(int niveau);
  TCurseurTri* CurseurTriExistant(int niveau) const;
  // Binds the drag events of every kit control inside the list to the list's own: a source or
  // target inside the list becomes the list, points become the list's (run at construction).
  void RelayerGlisserDeposer();

  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle s);
  int NombreTris() const { return Tris; }
  // 0 to 2 sort levels: the cursors of the levels shown, the strip shown from 1 on.
  void SetNombreTris(int n);
  void Disposer();

  // Forwarded to the inner list.
  int ColCount() const { return Liste->ColCount(); }
  void SetColCount(int n);
  int RowCount() const { return Liste->RowCount(); }
  void SetRowCount(int n) { Liste->SetRowCount(n); }
  int FixedRows() const { return Liste->FixedRows(); }
  void SetFixedRows(int n) { Liste->SetFixedRows(n); }
  int FixedCols() const { return Liste->FixedCols(); }
  void SetFixedCols(int n) { Liste->SetFixedCols(n); }
  TZoKOptions ZoKOptions() const { return Liste->ZoKOptions(); }
  void SetZoKOptions(TZoKOptions o) { Liste->SetZoKOptions(o); }
  TBorderStyle BorderStyle() const { return Liste->BorderStyle(); }
  void SetBorderStyle(TBorderStyle b) { Liste->SetBorderStyle(b); }
  int AjouterColonne(const std::string& nom, int largeur, const std::string& titre = {}, TRappelEdition rappel = {},
                     TPeintreCellule cellule = {}, TPeintreCellule creation = {}, TPeintreCellule titreP = {});
  void SupprimerColonnes() { Liste->SupprimerColonnes(); }
  int NombreColonnesNommees() const { return Liste->NombreColonnesNommees(); }
  int NumeroColonne(const std::string& nom) const { return Liste->NumeroColonne(nom); }
  std::string GetNomColonne(int n) const { return Liste->GetNomColonne(n); }
  std::string GetNomColonneAffichee(int p) const { return Liste->GetNomColonneAffichee(p); }
  int NumeroColonneAffichee(int p) const { return Liste->NumeroColonneAffichee(p); }
  int NumeroColonneDeRang(int r) const { return Liste->NumeroColonneDeRang(r); }
  int GetRangColonne(int n) const { return Liste->GetRangColonne(n); }
  int GetRangColonneNommee(const std::string& nom) const { return Liste->GetRangColonneNommee(nom); }
  int GetRangColonneAffichee(int n) const { return Liste->GetRangColonneAffichee(n); }
  void SetRangColonne(const std::string& nom, int r) { Liste->SetRangColonne(nom, r); }
  void SetOrdreColonne(int v, int p) { Liste->SetOrdreColonne(v, p); }
  int GetLargeurColonne(int n) const { return Liste->GetLargeurColonne(n); }
  void SetLargeurColonne(int n, int l) { Liste->SetLargeurColonneNumero(n, l); }
  int GetLargeurColonneNommee(const std::string& nom) const { return Liste->GetLargeurColonneNommee(nom); }
  void SetLargeurColonneNommee(const std::string& nom, int l) { Liste->SetLargeurColonneNommee(nom, l); }
  bool ColonneVisible(const std::string& nom) const { return Liste->ColonneVisible(nom); }
  bool ColonneVisibleParNumero(int n) const { return Liste->ColonneVisibleParNumero(n); }
  void AfficherColonne(const std::string& nom, bool v) { Liste->AfficherColonne(nom, v); }
  void AfficherColonneParNumero(int n, bool v) {
    Liste->AfficherColonneParNumero(n, v);
    PlacerCurseursTri();
  }
  bool ColonneAffichable(const std::string& nom) const { return Liste->ColonneAffichable(nom); }
  bool ColonneAffichableParNumero(int n) const { return Liste->ColonneAffichableParNumero(n); }
  void SetColonneAffichable(const std::string& nom, bool v) { Liste->SetColonneAffichable(nom, v); }
  void SetColonneModifiable(const std::string& nom, bool v) { Liste->SetColonneModifiable(nom, v); }
  void SetTitreColonneAffichee(int p, const std::string& t) { Liste->SetTitreColonneAffichee(p, t); }
  void ReappliquerColonnes();
  std::string NomColonneEnX(int x) const { return Liste->NomColonneEnX(x); }
  int XColonneNommee(const std::string& nom) const { return Liste->XColonneNommee(nom); }
  int LargeurColonneGrille(int c) const { return Liste->LargeurColonne(c); }
  void SetLargeurColonneGrille(int c, int l) { Liste->SetLargeurColonne(c, l); }
  int HauteurLigne(int r) const { return Liste->HauteurLigne(r); }
  void SetHauteurLigne(int r, int h) { Liste->SetHauteurLigne(r, h); }
  int GetLigneHaut() const { return Liste->LigneHaut(); }
  void SetLigneHaut(int r) { Liste->SetLigneHaut(r); }
  int GetColonneGauche() const { return Liste->ColonneGauche(); }
  void SetColonneGauche(int c) { Liste->SetColonneGauche(c); }
  TInfosDessin CalculerInfosDessin() const { return Liste->CalculerInfosDessin(); }
  TListCoord CelluleAuPoint(int x, int y, const TInfosDessin& i) const { return Liste->PositionCelluleAvecInfos(x, y, i); }
  TRect RectangleDeCellule(int c, int r) const { return Liste->RectangleDeCellule(c, r); }
  void RedessinerLigne(int r) { Liste->RedessinerLigne(r); }
  void RedessinerColonne(int c) { Liste->RedessinerColonne(c); }
  QPainter* Canevas() const { return Liste->Canevas(); }
  void InitialiserLignes(int n, int mode, int haut) { Liste->InitialiserLignes(n, mode, haut); }
  std::uint32_t LigneSelectionnee(int i) const { return Liste->LigneSelectionnee(i); }
  int NombreLignesSelectionnees() const { return Liste->NombreLignesSelectionnees(); }
  void SelectionnerLigne(int r) { Liste->SelectionnerLigne(r); }
  void DeselectionnerLigne(int r) { Liste->DeselectionnerLigne(r); }
  void ViderSelection() { Liste->ViderSelection(); }
  void MontrerSelection() { Liste->MontrerSelection(); }
  // The point size of the creation label (0, the default: the list's own font size).
  int TaillePoliceCreation() const { return Liste->TaillePoliceCreation; }
  void SetTaillePoliceCreation(int taille);
  void* GetObjetAssocie() const { return Liste->ObjetAssocie; }
  void SetObjetAssocie(void* o) { Liste->ObjetAssocie = o; }
  QWidget* FicheProprietaire() const { return Liste->FicheProprietaire(); }
  bool SuppressionClavierEnCours() const { return Liste->SuppressionClavierEnCours(); }

  // Own operations.
  int LargeurNecessaire() const;
  int HauteurNecessaire() const;
  int LargeurNecessaireHorsColonnes() const;
  int LargeurLibrePourColonne(int numero) const;
  int LargeurLibrePourColonneNommee(const std::string& nom) const;
  TRect ZoneLibreSousLignes() const;
  bool EstSkinnee() const { return Lien.AvecSkin(); }
  TColor CouleurLegere() const;
  void RamenerCoinHautGauche();
  // Self-test clicks: in-process mouse events at the cell's centre (Ctrl for several rows).
  void CliquerLigne(int ligne);
  void CliquerLignes(const std::vector<std::uint32_t>& lignes);
  TListCoord DerniereCelluleHint() const { return CelluleHint; }

  // Class-level functions for the cell painters, which receive the inner list.
  static TBVSkinListe* SkinListeDeListe(const TZoKCustomList* liste);
  static TBVSkinListe* SkinListeParente(const QWidget* controle);
  static TColor CouleurFondLigneSkin(const TZoKCustomList* liste, int niveau, int nombreNiveaux = -1);
  static TColor CouleurFondSkinListe(const TZoKCustomList* liste);
  static void JeuxCouleursListe(const TZoKCustomList* liste, TJeuxCouleurs& jeu);
  static constexpr int EpaisseurBordureListe() { return 1; }
  static constexpr int LargeurAscenseurListe() { return 17; }
  static constexpr int HauteurAscenseurListe() { return 17; }

  // Events, relayed from the inner list with this list as Sender.
  TNotifyEvent OnClick, OnDblClick;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged;
  TSizeEvent SurTailleColonneChangee;
  TZoKDrawCellEvent OnDrawCell;
  THintEvent OnZoKHint;
  TKeyDownEvent OnKeyDown;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter, OnMouseLeave;
  TTopLeftEvent OnPreTopLeftChanged;
  TNotifyEvent OnRowCountChanged, OnTopLeftChanged;
  TSelectCellEvent OnSelectCell;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TColorEvent SurAccederCouleursFantome;
  TChaineEvent SurAccederInfoFantome;
  TSelectEvent SurAfficherInfos;
  TCreationEvent SurCreation;
  TDeplacementEvent SurDeplacement;
  TNotifyEvent SurModification;
  TParseurEvent SurParseur;
  TZoKContinuerEditionProc SurContinuerEdition;
  TZoKTerminerEditionProc SurTerminerEdition;
  TZoKTerminerCreationProc SurTerminerCreation;
  TRequeteEvent SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
      SurRequeteCreation;
  TSelectEvent SurRestaurerPointeurs, SurSauverPointeurs, SurSelection, SurSuppression;
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;
  // The hint of a column's header, shown whole while the pointer is on that header (an empty
  // text removes it).
  void SetHintTitre(const std::string& colonne, const QString& texte);
  QString HintTitre(const std::string& colonne) const;

  // --- Bar panels and level buttons (the panels' own code is in BarresListe)
  TBVAscenseurListe* PanneauBarre(bool vertical) const;
  bool AvecBoutonCle() const;
  void SetAvecBoutonCle(bool v);
  bool AvecBoutonDeploiement() const;
  void SetAvecBoutonDeploiement(bool v);
  bool EstDeployee() const;
  void SetEstDeployee(bool v);
  bool AvecBoutonStat() const;
  void SetAvecBoutonStat(bool v);
  bool EstStatistique() const;
  void SetEstStatistique(bool v);
  // NombreNiveaux (0 to 5) and NiveauCourant are read from the fields above and written here.
  void SetNombreNiveaux(int v);
  void SetNiveauCourant(int v);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool v);
  TBVFlatBoutonImage* AjouterBouton(bool vertical, int position);
  void RetirerBouton(bool vertical, TBVFlatBoutonImage* bouton);
  void SetAideBoutonCle(const QString& texte);
  void SetAideBoutonDeploiement(const QString& texte);
  void SetAideBoutonStat(const QString& texte);
  void SetAideNiveau(int niveau, const QString& texte);
  // A level button (slot 0 to 4) or the no-total button (slot 5) clicked.
  void ClicNiveau(int slot);
  // The bars' ranges and positions from the inner list; the corner and layout after a panel
  // changed its visibility.
  void SynchroniserBarres();
  void MettreAJourBarres();
  TNotifyEvent OnBoutonCleClick, OnBoutonDeploiementClick, OnBoutonStatClick, OnBoutonNiveauClick;

  // --- Sort cursors and the sort protocol (in CurseursTri)
  void SetColonneTri(int niveau, const std::string& nom);
  std::string GetColonneTri(int niveau) const;
  void SetLibelleTri(int niveau, const std::string& texte);
  std::string GetLibelleTri(int niveau) const;
  void PlacerCurseursTri();
  void ConstruireMenuTri();
  void ChoixMenuTri(int niveau);
  void SignalerChangementTri(TCurseurTri* curseur, bool doubleClic, int nouvelle, int ancienne);
  // An x of the inner list to its unscrolled x and back.
  int XDefile(int x) const;
  int XNonDefile(int x) const;
  // The strip's click (left button): the column under x for level 1, or the level menu.
  void ClicBandeTri(int x, const QPoint& global);
  // Binds the strip's left-button release to ClicBandeTri (run at construction).
  void RelayerClicBandeTri();
  TypeTrisChanges TrisChanges = 0;
  bool DepotEnCours = false;
  std::string ColonneClicBande;
  TSurTriEvent SurTrierColonnes, SurInverserTri;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  QWidget* PourLesAutres(QWidget* w);
  TBVFlatBoutonImage* CreerBoutonNiveau(int slot);
  void LegenderNiveaux();
  bool EnDisposition = false;
  void ColorerMenuTri(const TJeuxCouleurs& jeu);
  TJeuxCouleurs JeuCourant() const;
  bool Destruction = false;
  TBVPopupMenu* MenuDeTri = nullptr;
  TCurseurTri* Curseurs[2] = {nullptr, nullptr};
  void Relayer();
  void GererHint(int x, int y);
  void EffacerHint();
  void AjusterCoinArrondi();
  void AppliquerJeu(const TJeuxCouleurs& jeu, bool construction);
  TZoKPanel* Bande = nullptr;
  TBVAscenseurVListe* PanneauV = nullptr;
  TBVAscenseurHListe* PanneauH = nullptr;
  TZoKStringList* Liste = nullptr;
  int Tris = 0;
  bool BarreV = true, BarreH = true;
  TListCoord CelluleHint{0, 0};
  std::map<std::string, QString> HintsTitres;
};

}  // namespace brevanor
