#pragma once
// The multi-list: skinned lists stacked in one panel, all with the same columns, sharing one
// selection (selecting in one list empties the others) and sharing the panel's height by their
// numbers of rows: each gets at most its rows, the others share what is left, and a list that
// does not get all its rows scrolls.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/LienSkin.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

class TBVMultiListes;

// The inner list of a list of a multi-list: the objects a window keeps for its rows and the
// rows the height sharing gave it.
class TMListe : public TZoKStringList {
 public:
  using TZoKStringList::TZoKStringList;
  std::vector<void*> Objets;  // not owned
  int LignesVisibles = 0;
  // The Delete key, after the list's own handling of it.
  virtual void SupprimerSelection() {}

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// The inner list of a list of a multi-list: Delete empties its selection, shares the
// multi-list's height again and gives it the focus when it shows.
class TMListeForBVSkinListe : public TMListe {
 public:
  using TMListe::TMListe;
  void SupprimerSelection() override;
};

class TBVMListe : public TBVSkinListe {
 public:
  explicit TBVMListe(TBVMultiListes* owner);
  TMListe* MListe() const;
  TColor CouleurFondDefaut() const override;
  TColor CouleurPoliceCreation() const override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

using TRowEvent = std::function<void(QWidget* Sender, int Index, int Value)>;
using TColSizeEvent = std::function<void(QWidget* Sender, int Index, int NumCol)>;
using TMultilisteNotifyEvent = std::function<void(QWidget* Sender, int Index)>;
using TMultiListeSurAccederHintEvent = std::function<QString(QWidget* Sender, int ANoListe, int AColonne, int ALigne,
                                                             std::string& ANomCol, int& ALargeurSup)>;

// Its skin link colours the panel: the skin's Legere on a record card (PourFicheT), its Light
// otherwise.
class TBVMultiListes : public TAvecLienSkin<QWidget> {
 public:
  explicit TBVMultiListes(QWidget* parent = nullptr);
  ~TBVMultiListes() override;

  // Lists are numbered from 1 in creation order.
  TBVMListe* Liste(int i) const;
  // The position of a list, or of the list whose inner list the control is; 0 for none.
  int IndiceListe(const QWidget* controle) const;
  int ListCount() const { return static_cast<int>(Listes.size()); }
  void SetListCount(int n);
  int ColCount() const { return NbColonnes; }
  void SetColCount(int n);
  int AjouterColonne(const std::string& nom, int largeur, TRappelEdition rappel = {}, TPeintreCellule cellule = {},
                     TPeintreCellule creation = {}, TPeintreCellule titre = {});
  void SupprimerColonnes();
  int DefaultColWidth() const { return LargeurDefaut; }
  void SetDefaultColWidth(int l);
  int DefaultRowHeight() const { return HauteurDefaut; }
  void SetDefaultRowHeight(int h);
  int NombreLignes(int i) const;
  void SetNombreLignes(int i, int n);
  int LargeurColonne(int numero) const;
  void SetLargeurColonne(int numero, int largeur);
  void ViderSelections();
  void Invalider();
  int HauteurAscenseur() const { return Listes.empty() ? 0 : TBVSkinListe::HauteurAscenseurListe(); }
  int HauteurNecessaire() const;
  // Shares the height among the lists and places them.
  void Disposer();

  bool PourFicheT() const { return SurFicheT; }
  void SetPourFicheT(bool v);
  bool ShowHint() const { return AvecHint; }
  void SetShowHint(bool v);
  // List 1's options (none without lists); written to every list.
  TListOptions Options() const;
  void SetOptions(TListOptions o);
  TZoKOptions ZoKOptions() const;
  void SetZoKOptions(TZoKOptions o);
  // The ghost's colours, copied into every list (and into the lists made later).
  const TColorEvent& SurAccederCouleursFantome() const { return CouleursFantome; }
  void SetSurAccederCouleursFantome(TColorEvent e);
  TColor Color = clBtnFace;
  void SetColor(TColor c);

  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteSuppression;
  TChaineEvent SurAccederInfoFantome;
  TRowEvent SurNombreLignesChange;
  TColSizeEvent SurRetaillerColonne;
  TMultilisteNotifyEvent SurTopLeftChange;
  // A list's hint: the list's 0-based position in creation order, then the list's hint arguments.
  TMultiListeSurAccederHintEvent SurListeAccederHint;

  // Functions on one list of a multi-list.
  static TBVMultiListes* MultiListeDeListe(const QWidget* liste);
  static int NombreLignesVisibles(const TBVMListe* liste);
  static void SetNombreLignesListe(TBVMListe* liste, int n);
  static int HauteurListe(const TBVMListe* liste);
  static int HauteurPourLignes(const TBVMListe* liste, int n);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void AppliquerCouleurSkin();
  void Lier(TBVMListe* liste);
  void Trier();
  std::vector<TBVMListe*> Listes;  // children of the panel, creation order
  int NbColonnes = 2, LargeurDefaut = 64, HauteurDefaut = 24;
  bool EnDisposition = false;
  bool SurFicheT = false, AvecHint = false;
  TColorEvent CouleursFantome;
};

}  // namespace brevanor
