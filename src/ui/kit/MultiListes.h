#pragma once
// The multi-list: skinned lists stacked in one panel, all with the same columns, sharing one
// selection (selecting in one list empties the others) and sharing the panel's height by their
// numbers of rows: each gets at most its rows, the others share what is left, and a list that
// does not get all its rows scrolls.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/SkinListe.h"

namespace brevanor {

class TBVMultiListes;

// The inner list of a list of a multi-list: the objects a window keeps for its rows and the
// rows the height sharing gave it.
class TMListe : public TZoKStringList {
 public:
  using TZoKStringList::TZoKStringList;
  std::vector<void*> Objets;  // not owned
  int LignesVisibles = 0;
};

class TBVMListe : public TBVSkinListe {
 public:
  explicit TBVMListe(TBVMultiListes* owner);
  TMListe* MListe() const;
  TColor CouleurFondDefaut() const override;
  TColor CouleurPoliceCreation() const override;
};

using TRowEvent = std::function<void(QWidget* Sender, int Index, int Value)>;
using TColSizeEvent = std::function<void(QWidget* Sender, int Index, int NumCol)>;
using TMultilisteNotifyEvent = std::function<void(QWidget* Sender, int Index)>;

class TBVMultiListes : public QWidget {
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

  bool PourFicheT = false;

  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteSuppression;
  TChaineEvent SurAccederInfoFantome;
  TRowEvent SurNombreLignesChange;
  TColSizeEvent SurRetaillerColonne;
  TMultilisteNotifyEvent SurTopLeftChange;

  // Functions on one list of a multi-list.
  static TBVMultiListes* MultiListeDeListe(const QWidget* liste);
  static int NombreLignesVisibles(const TBVMListe* liste);
  static void SetNombreLignesListe(TBVMListe* liste, int n);
  static int HauteurListe(const TBVMListe* liste);
  static int HauteurPourLignes(const TBVMListe* liste, int n);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Lier(TBVMListe* liste);
  void Trier();
  std::vector<TBVMListe*> Listes;  // children of the panel, creation order
  int NbColonnes = 2, LargeurDefaut = 64, HauteurDefaut = 24;
  bool EnDisposition = false;
};

}  // namespace brevanor
