#pragma once
// The selection window: a small skinned window opening next to a screen rectangle, showing a
// list of items to pick one, several, or to tick (three-state ticks), with "Valider",
// "Annuler" and "Nouveau", optional title rows and several columns. A feature drives it
// through INotifiableSelec; the standard pickers derive from it.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Alignements.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QEventLoop;

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TBVSelec;

enum TOptionSelec : std::uint16_t {
  OSModal = 1 << 0, OSLibererALaFermeture = 1 << 1, OSMultiSelection = 1 << 2, OSCoches = 1 << 3,
  OSBoutonNouveau = 1 << 4, OSAvecCreation = 1 << 5, OSTextesCentres = 1 << 6, OSSansLignesVerticales = 1 << 7,
  OSResterOuvert = 1 << 8, OSSansRecherche = 1 << 9, OSAvecModification = 1 << 10, OSRedimensionnable = 1 << 11,
  OSAvecAide = 1 << 12, OSClicsSurCoches = 1 << 13,
  // The keys typed in the window are not taken for the list's search (a decorator with edits).
  OSSansApercuTouches = 1 << 14
};
using TOptionsSelec = std::uint16_t;

// What a feature answers to its selection window. Every operation receives the window first.
class INotifiableSelec {
 public:
  // "Valider": true accepts (the window closes with OK).
  virtual bool Valider(TBVSelec* s, const std::vector<int>& selection) = 0;
  // Fills or refreshes the items and the selection; true abandons (result 3).
  virtual bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) = 0;
  virtual void Initialiser(TBVSelec* s) = 0;
  // Tick mode: 0 not ticked, 1 ticked, 2 partly ticked (grey).
  virtual int EtatParDefaut(TBVSelec* s, int item) = 0;
  virtual bool Creer(TBVSelec* s) = 0;
  virtual void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) = 0;
  virtual bool EstSelectionnable(TBVSelec* s, int item, int colonne) = 0;
  // 0 not handled; 1 handled, then refreshed with reason 1; 2 handled, the list repainted.
  virtual int CliquerCellule(TBVSelec* s, int item, const TRect& celluleEcran, int colonne) = 0;
  // The item of a typed text, or -2 to let the window search itself.
  virtual int Rechercher(TBVSelec* s, const QString& texte) = 0;

 protected:
  ~INotifiableSelec() = default;
};

// The notification objects of the features derive from this one (not reference counted):
// defaults for everything but Valider and Actualiser; the cell click is not overridable.
class TCustomNotifiableSelecSansRefcount : public INotifiableSelec {
 public:
  virtual ~TCustomNotifiableSelecSansRefcount() = default;
  void Initialiser(TBVSelec*) override {}
  int EtatParDefaut(TBVSelec*, int) override { return 0; }
  bool Creer(TBVSelec*) override { return false; }
  void SelectionModifiee(TBVSelec*, const std::vector<int>&) override {}
  bool EstSelectionnable(TBVSelec*, int, int) override { return true; }
  int CliquerCellule(TBVSelec*, int, const TRect&, int) final { return 0; }
  int Rechercher(TBVSelec*, const QString&) override { return -2; }
};


class TBVSelec : public TBVSkinFormArrondie {
 public:
  explicit TBVSelec(QWidget* owner = nullptr);
  ~TBVSelec() override;
  std::string NomClasse() const override { return "TBVSelec"; }
  void Construire() override;
  // The second step of creation: caption, skin data and the anchor (screen rectangle; an empty
  // one centres the window on the main window).
  void Preparer(const QString& caption, TBVbsSkinData* skin, const TRect& ancre);

  TBVSkinListe* ListeChoix = nullptr;
  QWidget* PanneauBoutons = nullptr;
  TBVbsSkinButton *BoutonFermer = nullptr, *BoutonValider = nullptr, *BoutonNouveau = nullptr;

  void SetRecherche(bool ordonnee, int premiereLigne, int colonne);
  void AjouterControleHaut(QWidget* controle, bool ajusterLargeurs);
  QSize MesurerTexte(const QString& texte) const;
  // Single choice, modal: the chosen item, or the default result when cancelled.
  int ExecuterSimple(int nombre, int premier, int defaut, TOptionsSelec options);
  // Several items (list selection, or ticks with OSCoches), modal; cancelled: empty.
  void ExecuterMultiple(int nombre, const std::vector<int>& initiaux, TOptionsSelec options, std::vector<int>& resultat);
  // A run driven by a notification object; 3 when it abandons or the application ends.
  int Executer(INotifiableSelec* notifiable, TOptionsSelec options);
  void Fermer(int resultat);
  std::vector<int> GetSelection() const { return Selection; }
  void SetSelection(std::vector<int> selection);
  void Actualiser(int raison);
  void SetNombreLignesMax(int n) { NombreLignesMax = n; }
  int GetNombreLignesMax() const { return NombreLignesMax; }
  void SetLignesTitre(std::vector<double> facteurs) { LignesTitre = std::move(facteurs); }
  void SetColonnes(const std::vector<int>& largeurs);
  const std::vector<int>& GetColonnes() const { return Colonnes; }
  bool RepartirLargeurs(int largeur, bool exacte);
  void Disposer();
  static bool DecoderEntree(int& entree);
  static int CoderEntree(int etat, int item);

  int Nombre() const { return NombreItems; }
  TOptionsSelec Options() const { return OptionsCourantes; }
  INotifiableSelec* Notifiable() const { return Notif; }
  // The data rows the layout shows, title rows included.
  int LignesAffichees() const { return LignesVues; }
  const TRect& Ancre() const { return AncreEcran; }
  bool ValidationArmee() const { return Armee; }

  // The user's actions, as the list reports them (also used by self-tests).
  // A click on an item in tick mode, a double click on a cell (column 0 is the first data column).
  void CliquerItem(int item);
  void DoubleCliquer(int item, int colonne, Qt::KeyboardModifiers touches);
  void Valider();
  // The row of the list (item + 1) for a typed text, or -1.
  int LigneRecherchee(const QString& texte);

  // Ends every waiting non-modal run with 3 (the application is ending).
  static void SignalerFinApplication();

 protected:
  virtual QString GetTexte(int colonne, int item, int& drapeaux, QFont& police, bool selectionne);
  virtual bool DessinerCellule(int colonne, int item, const TRect& rect, QPainter& p, bool selectionne);
  virtual int Rechercher(const QString& texte);
  virtual QString GetAide(int colonne, int item);

  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Closes the window when it loses the focus or is hidden, unless OSResterOuvert.
  void FermerSurPerte();
  // Centres the window on the main window (the owner's window, else the application's first
  // visible top-level window), or on the monitor's work area without one.
  void Centrer();
  void Montrer();
  int Lancer(bool modal);
  void SelectionListeChangee();
  void DessinerDonnee(int colonne, int ligne, TRect& rect);
  void DessinerCoche(int ligne, TRect& rect);
  void Signaler();
  void Placer();
  int LargeurCoche() const { return CocheVerte.width() + 2; }
  int LargeurHorsColonnes() const;
  int LargeurMinimale() const;
  int LignesTitreCount() const { return static_cast<int>(LignesTitre.size()); }

  INotifiableSelec* Notif = nullptr;  // not owned
  std::vector<int> Selection;
  int NombreItems = 0;
  std::vector<double> LignesTitre;
  int NombreLignesMax = 25;
  std::vector<int> Colonnes;
  QImage CocheGrise, CocheVerte;
  TOptionsSelec OptionsCourantes = 0;
  TRect AncreEcran;
  bool RechercheOrdonnee = true;
  int LigneDebutRecherche = 0, ColonneRecherche = 0;
  bool Armee = false;
  int LignesVues = 0;
  bool EnDisposition = false;
  bool EnValidation = false;
  QEventLoop* Attente = nullptr;
  bool FinApplication = false;
  bool TransmissionTouche = false;  // a key being sent to the list
  bool FiltreTouches = false;
  QSize TailleDisposee;  // the window's size after the last layout
  bool RetablissementTaille = false;
};

// Creates a selection window of class T (the object, then its design), then prepares it.
template <class T, class... A>
T* CreerSelec(QWidget* owner, const QString& caption, TBVbsSkinData* skin, const TRect& ancre, A&&... args) {
  T* s = CreerFenetreArrondie<T>(owner, std::forward<A>(args)...);
  s->Preparer(caption, skin, ancre);
  return s;
}

}  // namespace brevanor
