#pragma once
// The parameter list frame: one page of the main parameters window (or of the sites page)
// showing one parameter list kind (models/ListesParametres.h) in a skinned list with its
// creation row, in-place editing, the delete key and the type-ahead search; with, by kind, the
// sub-family list beside it (families), the number of weeks of the year under it
// (alternations) or the button that deletes the unused disciplines. What each kind shows and
// checks is its declaration, read by the list editor without window.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/ListesParametres.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TContexteApplication;
class TContexteParametres;
class TNetBase;
class TZoKCustomList;
struct TDemandePageParametres;
struct TRect;

class TFicheSaisieParametresEnListe : public TBVSkinFrame {
 public:
  explicit TFicheSaisieParametresEnListe(QWidget* parent = nullptr);
  ~TFicheSaisieParametresEnListe() override;

  // The frame on a kind of the current base of the application context: its controls shown by
  // kind, its columns, title and rows; the layout applied. False for a kind the program does
  // not hold (the frame stays empty). The DEP variant (absence reasons only) shows the half-day
  // absence threshold under the list in place of the class statuses.
  [[nodiscard]] bool Configurer(TContexteApplication& application, TContexteParametres& contexte, TypeListeParametres genre,
                                bool consultation, bool varianteDEP = false);
  bool VarianteDEP() const { return DEP; }
  TEditeurListeParametres* Editeur() const { return Modele.get(); }
  TEditeurListeParametres* EditeurSousFamilles() const { return ModeleSousFamilles.get(); }

  // The handlers.
  void ListeSurSelection();
  void ListeSurSuppression();
  void SousFamillesSurSelection();
  void SousFamillesSurSuppression();
  void NombreSemainesValide();
  void NombreSemainesQuitte();
  void BtnSupprimerClick();
  // A double click on the threshold: the in-place duration entry over it (0 to 1439 minutes).
  void SeuilDEPDoubleClic();
  // The threshold written (by its duration setting) and shown in hours and minutes.
  void AppliquerSeuilDEP(std::uint32_t minutes);
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // The rows of the lists again; the lists' widths and the layout.
  void Rafraichir();
  // The grid row of data row N (1-based) and back.
  int RangeeDeLigne(const TBVSkinListe* liste, std::uint32_t ligne) const;

  static constexpr int HauteurLigne = 19, HauteurListe = 366;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 public:

  TBVSkinPanel* TitreListePreferences = nullptr;
  TBVSkinPanel *PanelListePreferences = nullptr, *PanelListeComplementaire = nullptr;
  TBVSkinListe *ListePreferences = nullptr, *ListeComplementaire = nullptr;
  TBVLabel* LabelNbSemaines = nullptr;
  TBVbsSkinEdit* EditNombreSemaine = nullptr;
  TBVbsSkinButton* BtnSupprimer = nullptr;
  TBVLabel* LabelSeuilDEP = nullptr;
  TBVSkinPanel* PanelSaisieSeuilDEP = nullptr;

 private:
  void Creer();
  void Colonnes(TBVSkinListe* liste, TEditeurListeParametres& modele);
  void Remplir(TBVSkinListe* liste, TEditeurListeParametres& modele);
  // The controls placed (after every fill and resize).
  void Disposer();
  void Editer(TBVSkinListe* liste, TEditeurListeParametres& modele, TZoKCustomList* interne, std::size_t colonne,
              int rangee, bool& continuer, TypeToucheDeValidation& touche);
  void PeindreCellule(TEditeurListeParametres& modele, TZoKCustomList* liste, std::size_t colonne, int rangee,
                      TListZoKDrawState etat, TRect& rect);
  void PeindreCreation(TEditeurListeParametres& modele, TZoKCustomList* liste, std::size_t colonne, TRect& rect);
  void PeindreTitre(TEditeurListeParametres& modele, TZoKCustomList* liste, std::size_t colonne, TRect& rect);

  std::unique_ptr<TEditeurListeParametres> Modele, ModeleSousFamilles;
  bool EditionEnChaine = false;
  bool DEP = false;  // an entry validated, the editing goes on through the rows
};

// The page of a tab of the parameters window (its page parameter the kind) and the frame that
// another host makes with its kind (the sites page, kind 8).
TBVSkinFrame* CreerPageParametresEnListe(const TDemandePageParametres& demande);
TFicheSaisieParametresEnListe* CreerFicheParametresEnListe(QWidget* parent, TContexteApplication& application,
                                                          TContexteParametres& contexte, TypeListeParametres genre);

}  // namespace brevanor
