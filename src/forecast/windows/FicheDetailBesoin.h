#pragma once
// The needs and contributions dialog of a discipline, opened from the needs against means
// window: the needs by level and subject (a summary row shows its details when it is
// activated; "Changer la discipline" moves one detail), or the definitive or provisional
// teachers with their contributions (the provisional ones are created on the creation row,
// deleted from the list, and the discipline's restitution of means is entered below). Its rows
// and edits are models/DetailBesoin.h.
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "forecast/windows/models/DetailBesoin.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;
class TPanneauDotationTRMD;
struct TRect;

class TFicheDetailBesoin : public TBVSkinFormArrondie {
 public:
  TFicheDetailBesoin(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode, bool parClasse,
                     QWidget* owner = nullptr);
  ~TFicheDetailBesoin() override;
  std::string NomClasse() const override { return "TFicheDetailBesoin"; }
  // Built and laid out (the rounded window's two phases, then the form's own).
  static TFicheDetailBesoin* Creer(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode, bool parClasse);
  void FormCreate();

  TDetailBesoin& Modele() { return *Detail; }
  // The row of the model of a grid row (-1: a fixed row or none).
  int RangDe(int ligne) const;
  void Lister();
  void ActionCellule(std::uint8_t colonne, int ligne);
  void ChangerDiscipline();
  void SaisirRestitution();
  void MettreAJourBouton();

  // The dialogs, the kit's unless replaced: a discipline chosen (0: none), a Yes/No question, a
  // refusal shown, a duration entered, a name entered on the creation row.
  std::function<std::uint32_t()> ChoisirDiscipline;
  std::function<bool(const std::string&)> Demander;
  std::function<void(const std::string&)> Informer;
  std::function<bool(const TRect&, TDuree&, TDuree maximum)> SaisirDuree;
  std::function<bool(int ligne, std::string& nom)> SaisirNom;
  // The AHE editor on the current teacher (the discharge's with true).
  std::function<bool(bool decharge)> EditerAHE;

  TBVSkinListe* ListeDetail = nullptr;
  TBVSkinListe* ListeTotalDetail = nullptr;
  TBVbsSkinButton* BtnFermer = nullptr;
  TBVbsSkinButton* BtnModifierDiscipline = nullptr;
  QLabel* LabelRestitutionDeMoyens = nullptr;
  TPanneauDotationTRMD* InputRestitutionDeMoyens = nullptr;

 private:
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreTotal(std::uint8_t colonne, TRect& rect);
  void Disposer();
  std::vector<std::size_t> Choisies() const;
  QString TexteFantome(int rang) const;

  TNetBase* Base;
  std::unique_ptr<TDetailBesoin> Detail;
  std::vector<std::size_t> Affichees;
  QImage Image;
};

// The dialog run modally on the discipline for that part of the table.
void OuvrirDetailBesoinDiscipline(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode);

}  // namespace brevanor
