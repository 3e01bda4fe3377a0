#pragma once
// The program's side of the archives: the archiving over the application object (its current
// base, its save, the open bases), the kit's file dialogs and the progress window; the search
// window whose found bases open through the program's opening of a base.
#include <cstdint>
#include <memory>
#include <string>

#include "admin/archives/ArchivageBase.h"

class QWidget;

namespace brevanor {

class TApplicationClientServeur;
class TFicheZip;

class TApplicationArchivageProgramme : public IApplicationArchivage {
 public:
  explicit TApplicationArchivageProgramme(TApplicationClientServeur& application, QWidget* proprietaire = nullptr);
  ~TApplicationArchivageProgramme() override;
  std::string CheminBaseCourante() const override;
  bool BaseCouranteModifiee() const override;
  bool EnregistrerBaseCourante() override;
  std::optional<std::string> FichierAOuvrir(const TDemandeFichierArchive& demande) override;
  std::optional<std::string> FichierAEnregistrer(const TDemandeFichierArchive& demande) override;
  std::vector<std::string> BasesOuvertes() const override;
  void AfficherProgression(const std::string& texte) override;
  void Progression(int pourcent) override;
  void MasquerProgression() override;
  TFicheZip* FenetreProgression() const { return Fiche.get(); }

 private:
  TApplicationClientServeur& Application;
  QWidget* Proprietaire;  // not owned
  std::unique_ptr<TFicheZip> Fiche;
};

// The menu commands' operation: mode 1 archives (the current base with baseCourante), mode 0
// reads an archive back; resultat is the base file a reading wrote.
[[nodiscard]] bool ArchiverOuDesarchiverBase(TApplicationClientServeur& application, std::int32_t mode,
                                             bool baseCourante, std::string& resultat);
// The search window, shown modally; a base opened from it closes it. True when a base opened.
bool RechercherFichiersBase(TApplicationClientServeur& application);

}  // namespace brevanor
