#pragma once
// The timetable modifications print dialog on the kit: the print settings panel filling the
// dialog (printer and PDF, landscape unless saved otherwise), with the data choices and their
// counts of the display's resource kind (none for all courses), and the run over the
// modifications display's model for the resources of the choice. Its printable is that of
// print/daily/ModificationsImp.h.
#include <array>
#include <memory>

#include "print/daily/ModificationsImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementModifications {
  TEnvironnementImpressionListes Impression;
  IInfosAffichageModifications* Affichage = nullptr;  // the current display's model; none: not open
  ISourcesRessourcesImp* Sources = nullptr;           // the resources of the data choices
  bool ListeClassesDeployee = false;                  // the class lists show the class parts
  TJeuxCouleurs Couleurs;
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

// The print settings panel's list kind of a modifications kind (1 teachers, 2 classes, 3 rooms).
std::int32_t GenreListeModifications(std::uint8_t genre);

class TFicheImpModificationZOK : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpModificationZOK(TEnvironnementModifications environnement, QWidget* owner = nullptr);
  static TFicheImpModificationZOK* Creer(TEnvironnementModifications environnement);
  std::string NomClasse() const override { return ClasseFicheImpModificationZOK; }
  void FormShow() override;
  TImprimableModifications* Imprimable() const { return Modifications; }
  const std::array<std::int32_t, 3>& Comptes() const { return Totaux; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  std::uint8_t Genre() const { return Environnement.Affichage != nullptr ? Environnement.Affichage->Reglages().Genre : 0; }

  TEnvironnementModifications Environnement;
  TNombresParChoix Nombres{};
  std::array<std::int32_t, 3> Totaux{};
  TImprimableModifications* Modifications = nullptr;  // owned by the report
};

}  // namespace brevanor
