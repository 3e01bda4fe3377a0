#pragma once
// The alignment print of the preparation: the dialog (teachers' names, hours, reduced and split
// marks, classes per page) over a column-list report, and its printable, which draws the lines
// laid out by forecast/preparation/ImpressionAlignement.h: a subject column with its total,
// then one column per class of the slice, each class cell cut into one coloured sub-cell per
// service; the footnotes after the table.
#include <functional>

#include "forecast/preparation/ImpressionAlignement.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVbsSkinComboBox;
class TListeAlignement;
class TNetBase;

inline constexpr const char* ClasseFicheImpPreparationAlignement = "TFicheImpPreparationAlignement";

class TImprimableAlignement : public TImprimableOldListe {
  BV_CLASSE(TImprimableAlignement)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override { Courante = n; }

  const TImpressionAlignement* Mise = nullptr;  // not owned, for one run
  std::string Titre;                            // the level box's text
  const std::vector<std::string>* Classes = nullptr;
  std::int32_t NombreClasses = 1;

 private:
  void Cellule(std::int32_t colonne, bool titre, const TRect& r, TCanevasImp& c);
  void CelluleClasse(const TLigneImpAlignement& l, std::size_t classe, const TRect& r, TCanevasImp& c, bool fin);
  std::int32_t Courante = 0;
};

// The run: the contents measured on the report's target, laid out, printed (preview when
// asked); false when nothing was printed.
bool ImprimerAlignement(const TDonneesImpAlignement& donnees, const TOptionsImpAlignement& options,
                        TRapportOldListeZOK& rapport, TImprimableAlignement& imprimable, bool apercu);

// The options in the dialog's bag, and back.
TOptionsImpAlignement LireOptionsImpAlignement(const TProprietes& sac);
void EcrireOptionsImpAlignement(TProprietes& sac, const TOptionsImpAlignement& o);

// The alignment list on show, which the print reads (none: nothing to print).
TListeAlignement*& ListeAlignementAffichee();

class TFicheImpPreparationAlignement : public TFicheImpQuotidienne {
 public:
  TFicheImpPreparationAlignement(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                 QWidget* owner = nullptr);
  ~TFicheImpPreparationAlignement() override;
  static TFicheImpPreparationAlignement* Creer(TNetBase* base, const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpPreparationAlignement; }
  void FormShow() override;

  TOptionsImpAlignement Options;
  TBVSkinCheckBox* CBNomProfesseur = nullptr;
  TBVSkinCheckBox* CBVolumeHoraire = nullptr;
  TBVSkinCheckBox* CBHeuresEffReduit = nullptr;
  TBVSkinCheckBox* CBHeuresEffDedoublement = nullptr;
  TBVbsSkinComboBox* ComboBoxNombreClassesPage = nullptr;
  TImprimableAlignement* Imprimable() const { return ImprimableCourant; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireSac(TProprietes& sac) override;

 private:
  TNetBase* Base;
  TRapportOldListeZOK* RapportColonnes = nullptr;     // owned by the dialog's output
  TImprimableAlignement* ImprimableCourant = nullptr;  // owned by the report
};

void EnregistrerFicheImpPreparationAlignement(std::function<TNetBase*()> base);
void RetirerFicheImpPreparationAlignement();

}  // namespace brevanor
