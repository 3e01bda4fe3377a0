#pragma once
// The print of the headcount distribution per MEF: the print settings panel alone and the
// printable drawing the blocks of models/ImpressionRepartitionClassesPrev.h over every MEF and
// the forecast classes linked to them.
#include <cstdint>
#include <memory>

#include "forecast/windows/models/ImpressionRepartitionClassesPrev.h"
#include "forecast/windows/models/MefsClassesPrev.h"
#include "print/framework/ImprimableListe.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

inline constexpr const char* ClasseFicheImpRepartitionClassePrev = "TFicheImpRepartitionClassePrev";

class TImprimableRepartitionClassesPrev : public TImprimableOldListe {
  BV_CLASSE(TImprimableRepartitionClassesPrev)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<TLigneRepartitionImp> Lignes;
  std::size_t NombreMEF = 0;
  TJeuxCouleurs Couleurs;
  // The MEF columns a block holds with the font and page of this run.
  std::size_t ColonnesParBloc() const;

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void Dessiner(std::size_t colonne, const TRect& r, TCanevasImp& c);
  const TLigneRepartitionImp* Courante = nullptr;
};

class TFicheImpRepartitionClassePrev : public TFicheImpQuotidienne {
 public:
  TFicheImpRepartitionClassePrev(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                 QWidget* owner = nullptr);
  ~TFicheImpRepartitionClassePrev() override;
  static TFicheImpRepartitionClassePrev* Creer(TNetBase* base, const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpRepartitionClassePrev; }
  void FormShow() override;

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TNetBase* Base;
  std::unique_ptr<TMefsClassesPrev> Mefs;
  TRapportOldListeZOK* RapportColonnes = nullptr;                  // owned by the output
  TImprimableRepartitionClassesPrev* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
