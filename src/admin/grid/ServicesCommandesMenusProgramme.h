#pragma once
// The program's answers to the common commands' routines (admin/bases/CommandesMenus.h) over
// an application object. Kept apart from the menus' slots (app/application/menus/
// CommandesCommunes.h), whose command type has the same name: the slots reach the routines
// through admin/grid/PontCommandesProgramme.h.
#include "admin/bases/CommandesMenus.h"

namespace brevanor {

class TApplicationClientServeur;
class IMoteursCommandes;

// The program's answers to the routines, over the application object: its current base, the
// login of that base (the users' subsystem's), its establishments and settings, the program's
// windows and messages; the engines the routines end in are the slots installed before
// (`moteurs`; nil: none runs).
class TServicesCommandesMenusProgramme : public IServicesCommandesMenus {
 public:
  explicit TServicesCommandesMenusProgramme(TApplicationClientServeur& application, IMoteursCommandes* moteurs = nullptr)
      : Application(application), Moteurs(moteurs) {}
  // A base loaded; its login's rights (every right without the users' subsystem).
  TEtatCommandesMenu Etat() const override;
  std::vector<TEtablissementMenuBase> Etablissements() const override;
  std::int32_t EtablissementPrincipal() const override;
  // The merge of two establishments is not part of this program: refused, with its message.
  std::optional<std::int32_t> FusionnerEtablissements() override;
  void AfficherMatieresAnnuelles() override;
  bool BaseModifiee() const override;
  double DureePasMinutes() const override;
  void Message(const std::string& texte) override;
  bool Demander(const std::string& texte, const std::string& titre) override;
  // The base's country switch.
  bool SpecificitesSTSWEB() const override;
  bool FermerBaseCourante() override;
  // The File menu's handler opened the old base before the command: it is the current one.
  bool ChoisirEtOuvrirBase(bool avecMessage) override;
  bool OuvrirBase(const std::string& chemin) override;
  bool FichierExiste(const std::string& chemin) const override;
  // The session's recently used bases.
  std::string BaseRecente(std::int32_t rang) const override;
  int EditerOptionsChangementAnnee() override;
  bool EnregistrerBaseSous() override;
  void AfficherParametresGrille() override;
  void CacherAccueil() override;
  void LancerMiseAJour(const std::string&, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override;
  bool ImporterEnColonnes(bool pressePapier) override;
  bool Exporter(std::int32_t genre, std::int32_t etablissement) override;
  bool ExporterKLUDA(std::int32_t genre) override;
  // Some establishment of the base has its GEP files.
  bool CorrespondancesGEPEtablies(std::int32_t etablissement) const override;
  bool AssistantExportGEP(std::int32_t etablissement) override;
  std::string NomBaseAdministrative() const override;
  // The stored mail settings tested through the mail services (ReglagesCourrier.h).
  std::optional<std::string> TesterConnexionCourrier() override;
  // The sending window and the sending through the mail services.
  bool AfficherEnvoiBaseAssistance(const std::string& copie) override;
  bool EcrireCopieBase(const std::string& chemin) override;
  std::string NomFichierBase() const override;
  void SuspendreTachesAutomatiques(bool suspendre) override;
  // Through the archive windows (admin/archivewindows).
  bool ArchiverBase() override;
  bool DesarchiverBase(std::string& fichier) override;
  bool RechercherBase() override;

 private:
  TApplicationClientServeur& Application;
  IMoteursCommandes* Moteurs;
};

}  // namespace brevanor
