#pragma once
// The class service preparation print: the dialog over a column-list report and its printable,
// which draws the lines of forecast/preparation/ImpressionPreparation.h in ten columns. It
// prints the rows the preparation display shows, or, with the extraction choice, each class of
// the levels of the class display rebuilt in a table of its own (the display keeps its rows).
#include <functional>
#include <memory>

#include "forecast/preparation/ImpressionPreparation.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TImageQtImp;
class TNetBase;
class TTablePreparation;

inline constexpr const char* ClasseFicheImpPreparationServiceClasse = "TFicheImpPreparationServiceClasse";

class TImprimablePreparationServiceClasse : public TImprimableOldListe {
  BV_CLASSE(TImprimablePreparationServiceClasse)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  ~TImprimablePreparationServiceClasse() override;
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override { Courante = n; }

  std::vector<TLigneImpPreparation> Lignes;
  std::unique_ptr<TImageQtImp> ImageActive, ImageDesactive;
  TRapportOldListeZOK* Mesure = nullptr;  // not owned: measures the headers

 private:
  void Cellule(std::size_t colonne, const TRect& r, TCanevasImp& c);
  std::int32_t Courante = 0;
};

// The block of a table's shown rows under that title; with `propres`, the numbers and
// durations of courses of the print's own rows (each slot counted once).
TBlocImpPreparation BlocImpPreparation(TNetBase* base, const TTablePreparation& table, std::string titre, bool propres);
// The title of a rebuilt class: "FicImpPreparationServiceClasseServiceDeLaClasse", the class, " : "
// and its MEFs.
std::string TitreClasseImpPreparation(TNetBase* base, std::uint32_t classe);
// The title of the rows shown for the classes selected (the last one current).
std::string TitreSelectionImpPreparation(TNetBase* base, const std::vector<std::uint32_t>& classes);
// The classes of the extraction: every class of a level, levels in their order, classes by name.
std::vector<std::uint32_t> ClassesImpPreparation(TNetBase* base);
// The blocks printed: with the extraction, one per class of the extraction, rebuilt in a table
// of the print's own; otherwise the display's shown rows (none without them) for the classes
// selected.
std::vector<TBlocImpPreparation> BlocsImpPreparation(TNetBase* base, bool extraction,
                                                     const std::vector<std::uint32_t>& selection);

class TFicheImpPreparationServiceClasse : public TFicheImpQuotidienne {
 public:
  TFicheImpPreparationServiceClasse(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                    QWidget* owner = nullptr);
  ~TFicheImpPreparationServiceClasse() override;
  static TFicheImpPreparationServiceClasse* Creer(TNetBase* base, const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpPreparationServiceClasse; }
  void FormShow() override;
  TImprimablePreparationServiceClasse* Imprimable() const { return ImprimableCourant; }
  // The classes selected in the class display (the kit's selection by default).
  std::function<std::vector<std::uint32_t>()> ClassesSelectionnees;

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TNetBase* Base;
  TRapportOldListeZOK* RapportColonnes = nullptr;                   // owned by the dialog's output
  TImprimablePreparationServiceClasse* ImprimableCourant = nullptr;  // owned by the report
};

void EnregistrerFicheImpPreparationServiceClasse(std::function<TNetBase*()> base);
void RetirerFicheImpPreparationServiceClasse();

}  // namespace brevanor
