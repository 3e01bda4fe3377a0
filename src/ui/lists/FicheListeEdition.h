#pragma once
// The reference-list editor's window: one small modal rounded window showing the articles of
// one kind (models/GenresListeEdition.h) in a skinned list with named columns, its creation
// row, in-place editing, the delete key and the type-ahead search, over the editor without
// window (models/EditeurListeEdition.h); one button that closes (OK), or "Fermer" and
// "Valider". The entry routine opens it on a kind and, closed with OK on a selected row, gives
// back the chosen article, left the current record of the kind's table. It is also the
// reference-list editor the identity sheets and the selection dialog are given
// (IEditeurListeReference, by the list's title key).
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/administration/UtilitairesAdresse.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/lists/models/EditeurListeEdition.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TNetBase;
class TZoKCustomList;
struct TRect;

class TFicheListeEdition : public TBVSkinFormArrondie {
 public:
  explicit TFicheListeEdition(QWidget* owner = nullptr);
  ~TFicheListeEdition() override;
  std::string NomClasse() const override { return "TFicheListeEdition"; }
  static TFicheListeEdition* Creer();

  // One opening: the kind, its caption, whether the base is in consultation and, for the
  // course labels, those that may not be chosen. The rows are read, the columns declared, the
  // list sized and the buttons laid out.
  void Preparer(TNetBase* base, const TGenreListeEdition& genre, bool consultation,
                std::vector<std::string> exclues = {});
  TEditeurListeEdition& Editeur() const { return *Modele; }

  // The list's rows again from the row table; the window's size from the rows (8 to 12 shown).
  void DimensionnerListe();
  // The handlers of the list.
  void ListeEditionSurSelection();
  void ListeEditionSurSuppression();
  int ListeEditionSurParseur(const QString& texte);
  // The grid row of data row N (1-based) and back.
  int RangeeDeLigne(std::uint32_t ligne) const;
  std::uint32_t LigneDeRangee(int rangee) const;

  static constexpr int HauteurBoutons = 31, LargeurBouton = 75, HauteurBouton = 26;

  TBVSkinPanel *PanelListeEdition = nullptr, *PanelHaut = nullptr, *PanelBoutons = nullptr;
  TBVSkinListe *ListeEdition = nullptr, *ListeTotalite = nullptr;
  TBVbsSkinButton *BtnQuitter = nullptr, *BtnValider = nullptr;

 private:
  void FormCreate();
  void PositionnerBoutons();
  void Editer(TZoKCustomList* liste, std::size_t colonne, int rangee, bool& continuer, TypeToucheDeValidation& touche);
  void PeindreCellule(TZoKCustomList* liste, std::size_t colonne, int rangee, TListZoKDrawState etat, TRect& rect);
  void PeindreCreation(TZoKCustomList* liste, std::size_t colonne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, std::size_t colonne, TRect& rect);

  std::unique_ptr<TEditeurListeEdition> Modele;
};

// Opens the editor modally at that screen point: 1 when closed with the OK button, 2 otherwise
// (at once without a kind). The selected article is then the current record of the kind's table.
int OuvrirListeEdition(TNetBase* base, const TGenreListeEdition* genre, QPoint position,
                       const std::vector<std::string>& exclues = {}, std::uint32_t* choisi = nullptr);
// The entry routine of a kind: true when closed with OK and a row selected, with its article.
bool EditerListeEdition(TNetBase* base, TypeListeEdition genre, std::uint32_t& article,
                        const std::vector<std::string>& exclues = {});

// The name of the students' administration base the program's data work groups give ("STS"
// without them), named by the deletion of a MEF that came from it.
std::string NomBaseAdministrativeListes();

// The editor the windows of other features are given: the kind of the title key asked.
class TEditeurListesReference : public IEditeurListeReference {
 public:
  explicit TEditeurListesReference(TNetBase* base) : Base(base) {}
  bool Editer(const std::string& cleTitre, std::uint32_t& numero) override;

 private:
  TNetBase* Base;  // not owned
};

}  // namespace brevanor
