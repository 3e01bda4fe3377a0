#pragma once
// The print of the services of forecast classes: for each class chosen in the forecast class
// list (its selection, or every listed class), a heading and the table of its services as the
// service list shows them. The dialog holds the print settings panel with the data choice and
// the four options; its printable draws the lines of models/ImpressionServicesClassesPrev.h.
#include <QImage>
#include <cstdint>
#include <memory>

#include "forecast/windows/models/ImpressionServicesClassesPrev.h"
#include "print/framework/ImprimableListe.h"
#include "print/outputs/RejeuPage.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TRapportOldListeZOK;

inline constexpr const char* ClasseFicheImpServicesClassesPrev = "TFicheImpStructureClassesPRVServices";

class TImprimableServicesClassesPrev : public TImprimableOldListe {
  BV_CLASSE(TImprimableServicesClassesPrev)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  TOptionsServicesPrevImp OptionsServices;
  TLignesServicesPrevImp Lignes;
  TRapportOldListeZOK* Mesure = nullptr;  // not owned: measures "9" and "w"
  std::unique_ptr<TImageQtImp> ImageActive, ImageDesactive;
  TJeuxCouleurs Couleurs;

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void Dessiner(std::size_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  std::size_t NombreColonnes() const;
  const TLigneServicesPrevImp* Courante = nullptr;
};

class TFicheImpStructureClassesPRVServices : public TFicheImpQuotidienne {
 public:
  TFicheImpStructureClassesPRVServices(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                       QWidget* owner = nullptr);
  ~TFicheImpStructureClassesPRVServices() override;
  static TFicheImpStructureClassesPRVServices* Creer(TNetBase* base, const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpServicesClassesPrev; }
  void FormShow() override;

  TBVSkinCheckBox *CheckBoxUneClasseParPage = nullptr, *CheckBoxAvecServicesDesactives = nullptr,
                  *CheckBoxAvecPonderation = nullptr, *CheckBoxAvecModalite = nullptr;
  TOptionsServicesPrevImp Options;
  TImprimableServicesClassesPrev* Imprimable() const { return ImprimableCourant; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireSac(TProprietes& sac) override;

 private:
  TNetBase* Base;
  TRapportOldListeZOK* RapportColonnes = nullptr;               // owned by the output
  TImprimableServicesClassesPrev* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
