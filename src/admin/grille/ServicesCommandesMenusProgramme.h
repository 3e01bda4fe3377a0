#pragma once
// The program's answers to the common commands' routines (admin/bases/CommandesMenus.h) over
// an application object. Kept apart from the menus' slots (app/application/menus/
// CommandesCommunes.h), whose command type has the same name.
#include "admin/bases/CommandesMenus.h"

namespace brevanor {

class TApplicationClientServeur;

// The program's answers to the routines, over the application object. The commands not
// routed here answer "not available" through the application's message hook.
class TServicesCommandesMenusProgramme : public IServicesCommandesMenus {
 public:
  explicit TServicesCommandesMenusProgramme(TApplicationClientServeur& application) : Application(application) {}
  // A base loaded, and its login writes unless it reads in consultation. The merge is not
  // routed here: the administrator right stays unset.
  TEtatCommandesMenu Etat() const override;
  std::vector<TEtablissementMenu> Etablissements() const override { return {}; }
  std::int32_t EtablissementPrincipal() const override { return 0; }
  std::optional<std::int32_t> FusionnerEtablissements() override { return std::nullopt; }
  void AfficherMatieresAnnuelles() override {}
  bool BaseModifiee() const override;
  double DureePasMinutes() const override { return 0; }
  void Message(const std::string& texte) override;
  bool Demander(const std::string& texte) override;
  bool FermerBaseCourante() override;
  // The File menu's handler opened the old base before the command: it is the current one.
  bool ChoisirEtOuvrirBase(bool avecMessage) override;
  bool OuvrirBase(const std::string& chemin) override;
  bool FichierExiste(const std::string& chemin) const override;
  std::string BaseRecente(std::int32_t) const override { return {}; }
  int EditerOptionsChangementAnnee() override;
  bool EnregistrerBaseSous() override;
  void AfficherParametresGrille() override;
  void LancerMiseAJour(const std::string&, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  bool ImporterEnColonnes(bool) override { return false; }
  bool Exporter(std::int32_t, std::int32_t) override { return false; }
  bool ExporterKLUDA(std::int32_t) override { return false; }
  bool CorrespondancesGEPEtablies(std::int32_t) const override { return false; }
  bool AssistantExportGEP(std::int32_t) override { return false; }
  std::string NomBaseAdministrative() const override { return {}; }
  std::optional<std::string> TesterConnexionCourrier() override { return std::nullopt; }
  bool AfficherEnvoiBaseAssistance(const std::string&) override { return false; }
  bool EcrireCopieBase(const std::string& chemin) override;
  std::string NomFichierBase() const override;

 private:
  TApplicationClientServeur& Application;
};

}  // namespace brevanor
