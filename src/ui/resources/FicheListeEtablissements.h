#pragma once
// The establishment choice list ("Liste des établissements"): a small modal rounded window
// listing the base's establishments with their national number and name, over its model
// (models/ListeEtablissements.h); OK takes the selected row, as a modification request on a
// row does.
#include <QString>
#include <cstdint>
#include <memory>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/resources/models/ListeEtablissements.h"

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

class TFicheListeEtablissement : public TBVSkinFormArrondie {
 public:
  static constexpr int HauteurBoutons = 31, LargeurBouton = 75, HauteurBouton = 25, HauteurLigne = 18;
  TFicheListeEtablissement(TNetBase* base, QWidget* owner = nullptr);
  ~TFicheListeEtablissement() override;
  std::string NomClasse() const override { return "TFicheListeEtablissement"; }
  // The window built for the base, with the given establishment preselected (0: none).
  static TFicheListeEtablissement* Creer(TNetBase* base, std::uint32_t preselection);

  void FormCreate();
  void FormShow();
  void BtnValiderClick();
  void ZOKListeSurSelection();
  void ZOKListeSurRequeteModification(int ligne);

  TListeEtablissements Modele;
  TBVSkinListe* ZOKListe = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Placer();
  // The first selected row's establishment chosen; the window closed with OK.
  void ChoisirEtFermer(int ligne);
};

// ChoisirEtablissement: the list run modally (the caption given, else its own); on OK the
// chosen establishment written and true; otherwise false, the value unchanged.
bool ChoisirEtablissement(TNetBase* base, std::uint32_t& etablissement, const QString& caption = {});

}  // namespace brevanor
