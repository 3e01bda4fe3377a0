#pragma once
// The courses not held print dialog on the kit: the print settings panel filling the dialog
// (printer and PDF, the PDF's choice of one document per resource, no data choice) with the
// layout group (one resource per page) and the content group (reasons, statuses, teachers,
// what the courses gave rise to and the content of the courses held in their place) in its
// options area, and the run over the courses not held display's model. Its rules are those of
// print/daily/CoursNonAssuresImp.h.
#include <cstdint>
#include <functional>
#include <memory>

#include "print/daily/CoursNonAssuresImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementCoursNonAssures {
  TEnvironnementImpressionListes Impression;
  IInfosAffichageCoursNonAssures* Affichage = nullptr;  // the current display's model; none: not open
  bool VoirMotifs = true;  // the session's right to see the absence reasons
  TJeuxCouleurs Couleurs;
  INomsRessourcesImp* Noms = nullptr;  // the documents' names
  std::function<bool(std::uint32_t cours)> EstCoEnseignement;
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

class TFicheImpCoursNonAssures : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpCoursNonAssures(TEnvironnementCoursNonAssures environnement, QWidget* owner = nullptr);
  ~TFicheImpCoursNonAssures() override;
  static TFicheImpCoursNonAssures* Creer(TEnvironnementCoursNonAssures environnement);
  std::string NomClasse() const override { return ClasseFicheImpCoursNonAssures; }

  void FormShow() override;

  TBVSkinGroupBox *GBDisposition = nullptr, *GBContenu = nullptr;
  TBVSkinCheckBox *CBParPage = nullptr, *CBAvecMotif = nullptr, *CBAvecStatut = nullptr, *CBAvecProfesseur = nullptr,
                  *CBADonneLieu = nullptr, *CBAvecDetail = nullptr;

  TImprimableCoursNonAssures* Imprimable() const { return ImprimableCNA; }
  bool Classes() const { return Environnement.Affichage != nullptr && Environnement.Affichage->Reglages().Genre != 0; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TBVSkinCheckBox* Case(TBVSkinGroupBox* groupe, const char* nom, const std::string& texte, int x, int y,
                        bool TOptionsCNA::*option);

  TEnvironnementCoursNonAssures Environnement;
  TImprimableCoursNonAssures* ImprimableCNA = nullptr;  // owned by the report
};

}  // namespace brevanor
