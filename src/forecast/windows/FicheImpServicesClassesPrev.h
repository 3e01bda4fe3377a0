#pragma once
// The services prints of the forecast: of forecast classes (for each class chosen in the class
// list, a heading and the table of its services as the service list shows them) and of MEF (as
// the detail window shows them). Each dialog holds the print settings panel with the data choice
// and its options; its printable draws the lines of models/ImpressionServices*.h.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "forecast/windows/models/ImpressionServicesClassesPrev.h"
#include "forecast/windows/models/ImpressionServicesMEF.h"
#include "print/framework/ImprimableListe.h"
#include "print/outputs/RejeuPage.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"
#include "ui/kit/models/Couleurs.h"

class QWidget;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TRapportOldListeZOK;

// What both services prints' dialogs build alike: the switch pictures and colours of their
// printable, their options panel ("Disposition" above "Contenu", the given heights) and a check box
// following one option.
void PreparerImprimableServices(std::unique_ptr<TImageQtImp>& active, std::unique_ptr<TImageQtImp>& desactive,
                                TJeuxCouleurs& couleurs);
struct TPanneauOptionsServices {
  QWidget* Options;
  TBVSkinGroupBox* Disposition;
  TBVSkinGroupBox* Contenu;
};
TPanneauOptionsServices CreerPanneauOptionsServices(int hauteurDisposition, int hauteurContenu);
TBVSkinCheckBox* CaseOptionServices(QWidget* parent, const char* nom, const QString& libelle, bool& option, int y);
// The report of a services print measured for its run (no heading lines); the lines a page holds.
std::size_t MesurerRapportServices(TRapportOldListeZOK& rapport);
void LibererMesureServices(TRapportOldListeZOK& rapport);
// For the time of a services print's run, given its options first: the printable without lines
// and the report measured; however the run ends, the lines emptied and the measure freed.
template <class TImprimable>
class TMesureServices {
 public:
  TMesureServices(TImprimable& imprimable, TRapportOldListeZOK& rapport) : Imprimable(imprimable), Rapport(rapport) {
    Imprimable.Lignes = {};
    LignesParPage = MesurerRapportServices(Rapport);
  }
  ~TMesureServices() {
    Imprimable.Lignes = {};
    LibererMesureServices(Rapport);
  }
  TMesureServices(const TMesureServices&) = delete;
  TMesureServices& operator=(const TMesureServices&) = delete;
  std::size_t LignesParPage = 1;

 private:
  TImprimable& Imprimable;
  TRapportOldListeZOK& Rapport;
};

inline constexpr const char* ClasseFicheImpServicesClassesPrev = "TFicheImpStructureClassesPRVServices";
inline constexpr const char* ClasseFicheImpServicesMEF = "TFicheImpStructureMEFServices";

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

// The print of the services of MEF as the detail window shows them: one list per MEF or one
// merged list, its six options in the dialog's bag ("UnMEFParPage" only with one list per MEF).
class TImprimableServicesMEF : public TImprimableOldListe {
  BV_CLASSE(TImprimableServicesMEF)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  TOptionsServicesMEFImp OptionsServices;
  TLignesServicesMEFImp Lignes;
  TRapportOldListeZOK* Mesure = nullptr;  // not owned
  std::unique_ptr<TImageQtImp> ImageActive, ImageDesactive;
  TJeuxCouleurs Couleurs;

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void Dessiner(std::size_t position, std::uint8_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  std::vector<std::uint8_t> Colonnes;
  const TLigneServicesMEFImp* Courante = nullptr;
};

class TFicheImpStructureMEFServices : public TFicheImpQuotidienne {
 public:
  TFicheImpStructureMEFServices(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                QWidget* owner = nullptr);
  ~TFicheImpStructureMEFServices() override;
  static TFicheImpStructureMEFServices* Creer(TNetBase* base, const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpServicesMEF; }
  void FormShow() override;
  // "UneListeParMEF" unticked: "UnMEFParPage" unticked and disabled; ticked: enabled.
  void CheckBoxUneListeParMEFClick();

  TBVSkinCheckBox *CheckBoxUneListeParMEF = nullptr, *CheckBoxUnMEFParPage = nullptr,
                  *CheckBoxAvecServicesDesactives = nullptr, *CheckBoxAvecHeuresGEP = nullptr,
                  *CheckBoxAvecPonderation = nullptr, *CheckBoxAvecModalite = nullptr;
  TOptionsServicesMEFImp Options;

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireSac(TProprietes& sac) override;

 private:
  TNetBase* Base;
  TRapportOldListeZOK* RapportColonnes = nullptr;       // owned by the output
  TImprimableServicesMEF* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
